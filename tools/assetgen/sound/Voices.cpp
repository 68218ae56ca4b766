/*
 * Renders single notes and drum hits sample by sample into buffers returned by value. playNote
 * picks the instrument for a pitched note, whose buffer covers the held time plus that voice's own
 * tail; the drums are called directly and have fixed lengths. Oscillators, filters and noise
 * generators are locals of each call, so nothing here carries over from one note to the next.
 * Velocity multiplies the finished signal, so it changes loudness and not tone.
 */
#include "sound/Voices.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

namespace {

// Vibrato that fades in after `delay`, so short notes stay steady.
double vibrato(double t, double delay, double rate, double depth) {
	// The result is a factor on frequency, exactly 1 until the delay. The sine is timed from the
	// delay and so starts at zero, which avoids a pitch jump. A depth of 0.004 swings the pitch
	// 0.4% each way, about 7 cents.
	if (t < delay) return 1.0;
	const double fade = std::min(1.0, (t - delay) / 0.2);
	return 1.0 + depth * fade * std::sin(kTau * rate * (t - delay));
}

// The pluck comes from a low pass whose cutoff falls while the note sounds, over a sine at the
// same pitch that fills in the bottom.
Samples bass(double hz, double held, float velocity) {
	const double release = 0.04;
	Samples out(static_cast<size_t>(frames(held + release)));
	Osc saw(Osc::Shape::Saw);
	Osc sub(Osc::Shape::Sine);
	Svf lp;
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// Cutoff starts at 12 times the pitch and sinks towards twice it with an 80 ms time
		// constant: a 55 Hz note goes from 660 Hz towards 110 Hz.
		lp.set(hz * (2.0 + 10.0 * std::exp(-t / 0.08)), 1.1);
		const float x = saw.next(hz) * 0.7f + sub.next(hz) * 0.5f;
		out[i] = lp.process(x).low * adsr(t, 0.003, 0.15, 0.7, release, held) * velocity;
	}
	return out;
}

Samples wobbleBass(double hz, double held, float velocity) {
	const double release = 0.03;
	Samples out(static_cast<size_t>(frames(held + release)));
	Osc saw(Osc::Shape::Saw);
	Osc square(Osc::Shape::Pulse, 0.5);
	Osc sub(Osc::Shape::Sine);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// The square sits 0.3% sharp, so at 100 Hz it beats against the saw about every three
		// seconds. The sine is an octave below.
		const float x = saw.next(hz) * 0.5f + square.next(hz * 1.003) * 0.3f + sub.next(hz * 0.5) * 0.5f;
		out[i] = x * adsr(t, 0.005, 0.05, 0.9, release, held) * velocity;
	}
	return out;
}

Samples sawLead(double hz, double held, float velocity) {
	const double release = 0.09;
	Samples out(static_cast<size_t>(frames(held + release)));
	Osc a(Osc::Shape::Saw, 0.5, 0.0), b(Osc::Shape::Saw, 0.5, 0.37);
	// The cutoff follows the pitch at five times hz, then stays at 5000 Hz for notes above 1000
	// Hz.
	Svf lp(std::min(hz * 5.0, 5000.0), 0.9);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		const double f = hz * vibrato(t, 0.18, 5.5, 0.004);
		// Both saws share the vibrato and sit 0.35% either side of it: at 440 Hz they are about 3
		// Hz apart, heard as a slow beat.
		const float x = 0.5f * (a.next(f * 1.0035) + b.next(f * 0.9965));
		out[i] = lp.process(x).low * adsr(t, 0.006, 0.12, 0.75, release, held) * velocity;
	}
	return out;
}

// Both pulse voices come through here and differ only in width, the share of the cycle the pulse
// is high.
Samples chip(double hz, double held, float velocity, double width) {
	const double release = 0.05;
	Samples out(static_cast<size_t>(frames(held + release)));
	Osc p(Osc::Shape::Pulse, width);
	OnePole soften(9000.0);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		const double f = hz * vibrato(t, 0.15, 6.0, 0.005);
		out[i] = soften.low(p.next(f)) * 0.6f * adsr(t, 0.002, 0.08, 0.6, release, held) * velocity;
	}
	return out;
}

Samples triangle(double hz, double held, float velocity) {
	const double release = 0.06;
	Samples out(static_cast<size_t>(frames(held + release)));
	Osc tri(Osc::Shape::Triangle);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		out[i] = tri.next(hz * vibrato(t, 0.2, 5.0, 0.004)) * adsr(t, 0.004, 0.1, 0.7, release, held) * velocity;
	}
	return out;
}

// Two-operator FM; the index decays faster than the level, so the attack is
// bright and the ring pure.
Samples fm(double hz, double held, float velocity, double ratio, double index, double indexTau, double tau,
           double ring) {
	// The ring takes the place of a release, so the tail lasts this long however short the note
	// was.
	const double length = held + ring;
	Samples out(static_cast<size_t>(frames(length)));
	double pc = 0.0, pm = 0.0;
	const double dc = hz / kRate, dm = hz * ratio / kRate;
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// Modulation depth in radians. For the bell it starts at 2.2 and is down to about 0.81
		// after 0.25 s.
		const double idx = index * std::exp(-t / indexTau);
		const double y = std::sin(kTau * pc + idx * std::sin(kTau * pm));
		pc += dc;
		pm += dm;
		// Phases count cycles, so dropping a whole one leaves the sine unchanged. One subtraction
		// is enough while each step is below 1.
		if (pc >= 1.0) pc -= 1.0;
		if (pm >= 1.0) pm -= 1.0;
		// Damped after release; the last few ms fade so the tail ends at zero.
		double env = pluckEnv(t, 0.002, tau);
		// This reaches about 3.6% at the end of the ring, which is why the short linear fade below
		// is still needed.
		if (t > held) env *= std::exp(-(t - held) / (ring * 0.3));
		const double end = length - t;
		if (end < 0.01) env *= end / 0.01;
		out[i] = static_cast<float>(y * env) * velocity;
	}
	return out;
}

// Fills a delay line with one period of soft noise, then feeds it back through an average and an
// all-pass, so the loop length sets the pitch.
Samples pluck(double hz, double held, float velocity, uint32_t seed) {
	const double release = 0.08;
	Samples out(static_cast<size_t>(frames(held + release)));
	// The averaging filter gives N + 1/2 samples of delay; an all-pass makes
	// up the fraction, so high notes stay in tune.
	const double delay = kRate / hz - 0.5;
	// Taking 0.1 off before the floor keeps the fraction between 0.1 and 1.1 when the minimum of 2
	// doesn't apply, and so the all-pass coefficient small. A delay of 99.7 gives period 99,
	// fraction 0.7 and coefficient about 0.18; 100.05 also gives 99, with fraction 1.05.
	const size_t period = static_cast<size_t>(std::max(2.0, std::floor(delay - 0.1)));
	const double frac = delay - static_cast<double>(period);
	const double c = (1.0 - frac) / (1.0 + frac);
	// Higher notes lose energy faster on a real string; keep them ringing less.
	const double decay = std::clamp(1.0 - hz / 90000.0, 0.975, 0.9995);
	std::vector<double> y(out.size() + period + 1, 0.0);
	Noise noise(seed);
	OnePole soft(hz * 6.0);
	// Seeds period + 1 samples because the first pass of the loop below reads back to y[0].
	for (size_t i = 0; i <= period && i < y.size(); ++i)
		y[i] = soft.low(noise.next());
	double apIn = 0.0, apOut = 0.0;
	for (size_t i = period + 1; i < y.size(); ++i) {
		const double a = decay * 0.5 * (y[i - period] + y[i - period - 1]);
		// The all-pass needs the previous input and output, so apIn may only be updated after this
		// line.
		apOut = c * a + apIn - c * apOut;
		apIn = a;
		y[i] = apOut;
	}
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// The filtered burst is quieter than the other voices; 2.5 brings it level.
		out[i] = 2.5f * static_cast<float>(y[i]) * adsr(t, 0.001, 0.01, 1.0, release, held) * velocity;
	}
	return out;
}

Samples pad(double hz, double held, float velocity) {
	const double release = 0.45;
	Samples out(static_cast<size_t>(frames(held + release)));
	// The outer saws are 0.4% flat and sharp. At 250 Hz that makes 249, 250 and 251 Hz, a slow
	// drift instead of a fixed tone.
	Osc a(Osc::Shape::Saw, 0.5, 0.0), b(Osc::Shape::Saw, 0.5, 0.31), c(Osc::Shape::Saw, 0.5, 0.67);
	Svf lp(std::min(hz * 3.0, 2500.0), 0.7);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		const float x = (a.next(hz * 0.996) + b.next(hz) + c.next(hz * 1.004)) / 3.0f;
		out[i] = lp.process(x).low * adsr(t, 0.25, 0.3, 0.8, release, held) * velocity;
	}
	return out;
}

Samples flute(double hz, double held, float velocity, uint32_t seed) {
	const double release = 0.08;
	Samples out(static_cast<size_t>(frames(held + release)));
	Osc s(Osc::Shape::Sine), tri(Osc::Shape::Triangle);
	Noise noise(seed);
	// The breath noise is filtered around the octave above the note, so it follows the pitch.
	Svf breath(hz * 2.0, 3.0);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		const double f = hz * vibrato(t, 0.15, 5.0, 0.005);
		// Extra breath at the onset: the noise gain starts at 0.21 and settles to 0.06 with a 30
		// ms time constant.
		const float chiff = 0.15f * std::exp(static_cast<float>(-t / 0.03));
		const float x = s.next(f) + 0.15f * tri.next(f * 2.0) + (0.06f + chiff) * breath.process(noise.next()).band;
		out[i] = x * adsr(t, 0.035, 0.1, 0.8, release, held) * velocity;
	}
	return out;
}

}  // namespace

// The seed matters only to Pluck and Flute; the other voices ignore it. Voice::None gives an empty
// buffer, so callers must accept a note with no samples.
Samples playNote(Voice voice, double hz, double held, float velocity, uint32_t seed) {
	switch (voice) {
		case Voice::None:
			return {};
		case Voice::Bass:
			return bass(hz, held, velocity);
		case Voice::WobbleBass:
			return wobbleBass(hz, held, velocity);
		case Voice::SawLead:
			return sawLead(hz, held, velocity);
		case Voice::Chip:
			return chip(hz, held, velocity, 0.25);
		case Voice::ChipThin:
			return chip(hz, held, velocity, 0.125);
		case Voice::Triangle:
			return triangle(hz, held, velocity);
		case Voice::Bell:
			// The ratio of 3.5 puts partials off the harmonic series: at 200 Hz the first
			// sidebands land at 500 and 900 Hz. The electric piano's ratio of 1 keeps them on
			// multiples of hz.
			return fm(hz, held, velocity, 3.5, 2.2, 0.25, 0.6, 0.9);
		case Voice::EPiano:
			return fm(hz, held, velocity, 1.0, 1.6, 0.15, 0.5, 0.25);
		case Voice::Pluck:
			return pluck(hz, held, velocity, seed);
		case Voice::Pad:
			return pad(hz, held, velocity);
		case Voice::Flute:
			return flute(hz, held, velocity, seed);
	}
	// Reached only by a value outside the enum. With no default case, compilers can warn when a
	// new voice isn't handled.
	return {};
}

Samples kick(float velocity) {
	Samples out(static_cast<size_t>(frames(0.35)));
	Osc body(Osc::Shape::Sine);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// The pitch drop makes the thump: 158 Hz at the start, about 88 Hz after 35 ms, then
		// settling towards 48 Hz.
		const double f = 48.0 + 110.0 * std::exp(-t / 0.035);
		const float click = t < 0.004 ? static_cast<float>(1.0 - t / 0.004) * 0.3f : 0.0f;
		out[i] = (body.next(f) * pluckEnv(t, 0.001, 0.16) + click) * velocity;
	}
	fadeEdges(out, 0.0, 0.02);
	return out;
}

Samples snare(float velocity, uint32_t seed) {
	Samples out(static_cast<size_t>(frames(0.25)));
	Noise noise(seed);
	Svf band(1900.0, 0.8);
	OnePole low(300.0);
	Osc tone(Osc::Shape::Sine);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// Drawn once per sample and fed to both filters, so the band and the high part come from
		// the same noise.
		const float n = noise.next();
		const float rattle = (band.process(n).band + 0.4f * low.high(n)) * pluckEnv(t, 0.001, 0.07);
		const float body = tone.next(185.0 * (1.0 + 0.3 * std::exp(-t / 0.01))) * pluckEnv(t, 0.001, 0.04);
		out[i] = (0.7f * rattle + 0.6f * body) * velocity;
	}
	fadeEdges(out, 0.0, 0.02);
	return out;
}

// Open and closed hats share the noise and the filter; only the length and the decay time differ.
Samples hat(bool open, float velocity, uint32_t seed) {
	const double length = open ? 0.3 : 0.08;
	Samples out(static_cast<size_t>(frames(length)));
	Noise noise(seed);
	Svf hp(7500.0, 0.9);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		out[i] = hp.process(noise.next()).high * pluckEnv(t, 0.0005, open ? 0.09 : 0.018) * velocity * 0.6f;
	}
	fadeEdges(out, 0.0, 0.01);
	return out;
}

Samples clap(float velocity, uint32_t seed) {
	Samples out(static_cast<size_t>(frames(0.25)));
	Noise noise(seed);
	Svf band(1200.0, 1.4);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// Three quick hands, then the room.
		float env = 0.0f;
		// The hands start at 0, 11 and 22 ms and the room at 33 ms. Taking the maximum keeps
		// overlapping tails from adding up. Times before a hand's start are negative, so the
		// spacing relies on pluckEnv giving nothing above zero there.
		for (int k = 0; k < 3; ++k)
			env = std::max(env, pluckEnv(t - 0.011 * k, 0.0005, 0.005));
		env = std::max(env, 0.6f * pluckEnv(t - 0.033, 0.001, 0.06));
		out[i] = band.process(noise.next()).band * env * velocity * 1.4f;
	}
	fadeEdges(out, 0.0, 0.02);
	return out;
}

Samples tom(double hz, float velocity) {
	Samples out(static_cast<size_t>(frames(0.4)));
	Osc body(Osc::Shape::Sine);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// The pitch starts 60% high and falls to hz with a 40 ms time constant, so a 100 Hz tom
		// begins at 160 Hz.
		out[i] = body.next(hz * (1.0 + 0.6 * std::exp(-t / 0.04))) * pluckEnv(t, 0.001, 0.13) * velocity;
	}
	fadeEdges(out, 0.0, 0.02);
	return out;
}

}  // namespace assetgen::synth
