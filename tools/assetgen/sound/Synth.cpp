/*
 * Implements the sample-level kit: pitch and time conversion, noise and oscillators, filters,
 * envelopes and buffer operations. The sources and filters carry state from one sample to the
 * next, so they are called once per sample in order, while the envelopes are pure functions of
 * time. The building blocks at the end join these parts into whole buffers, and finish is the
 * usual last step for a one-shot.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

// Rounds to the nearest sample: 0.008 s is 352.8, so 353 samples.
int frames(double seconds) {
	return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}

// Twelve steps double the frequency: note 69 gives 440 Hz and note 81 gives 880 Hz.
double midiHz(double note) {
	return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// "F#3" starts from F = 5, the sharp makes it 6, and 12 * (3 + 1) + 6 = 54. The pitch may leave
// 0..11 and still come out right: "Cb4" is 60 - 1 = 59, the same as "B3".
int noteNumber(std::string_view name) {
	static constexpr int kPitch[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
	if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
	int pc = kPitch[name[0] - 'A'];
	size_t i = 1;
	if (name[i] == '#') {
		++pc;
		++i;
	} else if (name[i] == 'b') {
		--pc;
		++i;
	}
	// Catches a name that ends after its accidental, such as "C#", which has no octave.
	if (i >= name.size()) return -1;
	int octave = 0;
	for (; i < name.size(); ++i) {
		if (name[i] < '0' || name[i] > '9') return -1;
		octave = octave * 10 + (name[i] - '0');
	}
	return 12 * (octave + 1) + pc;
}

// Xorshift stays at zero forever once its state is zero, so a zero seed is swapped for a fixed
// non-zero one.
Noise::Noise(uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}

float Noise::next() {
	m_state ^= m_state << 13;
	m_state ^= m_state >> 17;
	m_state ^= m_state << 5;
	// The top 24 bits fit a float exactly and map to -1 up to just under 1.
	return static_cast<float>(m_state >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

namespace {

// The PolyBLEP residual that rounds off a step at phase 0.
double blep(double t, double dt) {
	// t is the phase and dt the phase step per sample, so a correction applies within one sample
	// on either side of the step. It is -1 just after the step and close to 1 just before it, and
	// it fades to 0 one sample away.
	if (t < dt) {
		t /= dt;
		return t + t - t * t - 1.0;
	}
	if (t > 1.0 - dt) {
		t = (t - 1.0) / dt;
		return t * t + t + t + 1.0;
	}
	return 0.0;
}

}  // namespace

float Osc::next(double hz) {
	// The cap of half a cycle per sample is what lets the single subtraction below bring the phase
	// back under 1.
	const double dt = std::min(0.5, std::abs(hz) / kRate);
	const double t = m_phase;
	double y = 0.0;
	switch (m_shape) {
		case Shape::Sine:
			y = std::sin(kTau * t);
			break;
		case Shape::Triangle:
			y = 4.0 * std::abs(t - 0.5) - 1.0;
			break;
		case Shape::Saw:
			y = 2.0 * t - 1.0 - blep(t, dt);
			break;
		case Shape::Pulse: {
			y = t < m_width ? 1.0 : -1.0;
			y += blep(t, dt);
			// The falling edge sits at m_width, so the phase is shifted to put that edge at 0
			// before the same correction is applied with the opposite sign.
			y -= blep(std::fmod(t + 1.0 - m_width, 1.0), dt);
			// With a width of 0.25 the raw mean is -0.5; removing it moves the levels from 1 and
			// -1 to 1.5 and -0.5.
			y -= 2.0 * m_width - 1.0;  // no DC at narrow widths
			break;
		}
	}
	m_phase += dt;
	if (m_phase >= 1.0) m_phase -= 1.0;
	return static_cast<float>(y);
}

void Svf::set(double hz, double q) {
	// The tangent corrects the cutoff for the trapezoidal integration. It grows without bound at
	// half the sample rate, hence the limit at 0.49.
	const double g = std::tan(kPi * std::clamp(hz, 10.0, kRate * 0.49) / kRate);
	m_k = 1.0 / std::max(0.05, q);
	m_a1 = 1.0 / (1.0 + g * (g + m_k));
	m_a2 = g * m_a1;
	m_a3 = g * m_a2;
}

Svf::Out Svf::process(float x) {
	const double v3 = x - m_ic2;
	const double v1 = m_a1 * m_ic1 + m_a2 * v3;
	const double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
	m_ic1 = 2.0 * v1 - m_ic1;
	m_ic2 = 2.0 * v2 - m_ic2;
	// Scaling the band output by m_k, which is 1/q, holds its peak at one for any resonance. The
	// three outputs add up to the input.
	return {static_cast<float>(v2), static_cast<float>(m_k * v1), static_cast<float>(x - m_k * v1 - v2)};
}

void OnePole::set(double hz) {
	m_a = 1.0 - std::exp(-kTau * std::clamp(hz, 1.0, kRate * 0.49) / kRate);
}

float OnePole::low(float x) {
	// Moves the state a fixed fraction towards the input. As high() calls this too, use one of the
	// two per sample, or the filter advances twice.
	m_z += m_a * (x - m_z);
	return static_cast<float>(m_z);
}

float adsr(double t, double attack, double decay, double sustain, double release, double held) {
	auto level = [&](double u) {
		if (u < 0.0) return 0.0;
		if (u < attack) return u / attack;
		if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
		return sustain;
	};
	if (t < held) return static_cast<float>(level(t));
	const double r = (t - held) / release;
	// Release starts from the level reached at that moment, so a note let go during its attack
	// doesn't jump. The fall is squared: halfway through, a quarter of that level is left.
	return r >= 1.0 ? 0.0f : static_cast<float>(level(held) * (1.0 - r) * (1.0 - r));
}

float pluckEnv(double t, double attack, double tau) {
	if (t < 0.0) return 0.0f;
	if (t < attack) return static_cast<float>(t / attack);
	return static_cast<float>(std::exp(-(t - attack) / tau));
}

double sweep(double t, double duration, double a, double b) {
	const double u = std::clamp(t / duration, 0.0, 1.0);
	// Equal times give equal ratios, so both ends must be non-zero and of the same sign. From 300
	// to 900 Hz the midpoint is about 520, not 600.
	return a * std::pow(b / a, u);
}

void mixInto(Samples& dst, const Samples& src, int offset, float gain) {
	for (size_t i = 0; i < src.size(); ++i) {
		const long j = offset + static_cast<long>(i);
		if (j < 0) continue;
		if (j >= static_cast<long>(dst.size())) break;
		dst[static_cast<size_t>(j)] += src[i] * gain;
	}
}

void mixCircular(Samples& loop, const Samples& src, int offset, float gain) {
	const long n = static_cast<long>(loop.size());
	if (n == 0) return;
	// The remainder of a negative offset is negative in C++, so the length is added and the
	// remainder taken again: -3 in a loop of 10 becomes 7.
	long j = ((offset % n) + n) % n;
	for (float v : src) {
		loop[static_cast<size_t>(j)] += v * gain;
		if (++j == n) j = 0;
	}
}

void normalise(Samples& s, float peak) {
	float top = 0.0f;
	for (float v : s)
		top = std::max(top, std::abs(v));
	// Leaves near silence alone instead of dividing by almost zero.
	if (top <= 1e-9f) return;
	const float k = peak / top;
	for (float& v : s)
		v *= k;
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
	const size_t in = std::min(s.size(), static_cast<size_t>(frames(inSeconds)));
	const size_t out = std::min(s.size(), static_cast<size_t>(frames(outSeconds)));
	// The first and last samples are multiplied by exactly 0. A zero-length fade skips its loop,
	// so it doesn't divide by zero.
	for (size_t i = 0; i < in; ++i)
		s[i] *= static_cast<float>(i) / static_cast<float>(in);
	for (size_t i = 0; i < out; ++i)
		s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void saturate(Samples& s, float drive) {
	// Makes an input of 1 come out as 1 again; the drive must not be zero.
	const float k = 1.0f / std::tanh(drive);
	for (float& v : s)
		v = std::tanh(v * drive) * k;
}

Samples bandNoise(double seconds, double fromHz, double toHz, double q, uint32_t seed) {
	Samples out(static_cast<size_t>(frames(seconds)));
	Noise noise(seed);
	Svf band;
	for (size_t i = 0; i < out.size(); ++i) {
		// Only the coefficients change here; the filter keeps its state, so the sweep runs without
		// clicks.
		band.set(sweep(static_cast<double>(i) / kRate, seconds, fromHz, toHz), q);
		out[i] = band.process(noise.next()).band;
	}
	return out;
}

Samples glide(Osc::Shape shape, double seconds, double fromHz, double toHz) {
	Samples out(static_cast<size_t>(frames(seconds)));
	Osc osc(shape);
	for (size_t i = 0; i < out.size(); ++i)
		out[i] = osc.next(sweep(static_cast<double>(i) / kRate, seconds, fromHz, toHz));
	return out;
}

Samples finish(Samples s, float peak) {
	// Fading comes first because it can lower the loudest sample; scaling afterwards still hits
	// the requested peak.
	fadeEdges(s, 0.001, 0.008);
	normalise(s, peak);
	return s;
}

}  // namespace assetgen::synth
