// Synth: the small synthesiser kit the effects and music loops are built
// from. Everything is mono at AssetSet::kSampleRate. Noise comes from seeded
// generators and nothing reads the clock, so every sound is the same bytes on
// every run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen::synth {

using Samples = std::vector<float>;

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

// --- Pitch and time ---

// Sample count of a duration (rounded, never negative).
int frames(double seconds);
// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractional for glides.
double midiHz(double note);
// MIDI number of a note name ("C4", "F#3", "Bb5", "E#3"); -1 when malformed.
int noteNumber(std::string_view name);

// --- Sources ---

// White noise in -1..1 (xorshift32); the same seed gives the same noise.
class Noise {
public:
	explicit Noise(uint32_t seed);
	float next();

private:
	uint32_t m_state;
};

// An oscillator that keeps its phase across frequency changes (glides stay
// continuous). Saw and pulse are band-limited with PolyBLEP.
class Osc {
public:
	enum class Shape { Sine, Triangle, Saw, Pulse };

	explicit Osc(Shape shape, double pulseWidth = 0.5, double startPhase = 0.0)
	    : m_shape(shape), m_width(pulseWidth), m_phase(startPhase) {}

	// The next sample at hz.
	float next(double hz);

private:
	Shape m_shape;
	double m_width;
	double m_phase;
};

// --- Filters ---

// State-variable filter (trapezoidal): low, band and high pass from one
// state, stable under per-sample cutoff changes. Band pass has unity peak.
class Svf {
public:
	struct Out {
		float low, band, high;
	};

	Svf(double hz = 1000.0, double q = 0.707) { set(hz, q); }
	// Cutoff (clamped below Nyquist) and resonance; may change every sample.
	void set(double hz, double q);
	Out process(float x);

private:
	double m_k = 1.0, m_a1 = 0.0, m_a2 = 0.0, m_a3 = 0.0;
	double m_ic1 = 0.0, m_ic2 = 0.0;
};

// One-pole low pass; high pass is the input minus it.
class OnePole {
public:
	explicit OnePole(double hz) { set(hz); }
	void set(double hz);
	float low(float x);
	float high(float x) { return x - low(x); }

private:
	double m_a = 0.0;
	double m_z = 0.0;
};

// --- Envelopes (t in seconds) ---

// Attack, decay to sustain while held, then release; 0 after the release.
float adsr(double t, double attack, double decay, double sustain, double release, double held);
// A short linear rise, then exponential decay with time constant tau.
float pluckEnv(double t, double attack, double tau);
// Exponential sweep from a to b over the duration (held at b after it).
double sweep(double t, double duration, double a, double b);

// --- Buffers ---

// Adds src * gain into dst from offset on; what runs past the end is dropped.
void mixInto(Samples& dst, const Samples& src, int offset, float gain);
// Adds src * gain into a loop from offset on, wrapping past the end, so a
// note that rings over the loop point continues at its start.
void mixCircular(Samples& loop, const Samples& src, int offset, float gain);
// Scales to the given peak (silence stays silence).
void normalise(Samples& s, float peak);
// Short linear fades at both ends, so a one-shot starts and ends at zero.
void fadeEdges(Samples& s, double inSeconds, double outSeconds);
// tanh saturation with the given drive, scaled back to the same peak range.
void saturate(Samples& s, float drive);
// Multiplies each sample by env(t), t in seconds.
template <class Env>
void shape(Samples& s, Env env) {
	for (size_t i = 0; i < s.size(); ++i)
		s[i] *= static_cast<float>(env(static_cast<double>(i) / kRate));
}

// --- Building blocks for effects ---

// Noise through a band pass swept exponentially from fromHz to toHz.
Samples bandNoise(double seconds, double fromHz, double toHz, double q, uint32_t seed);
// A tone gliding exponentially from fromHz to toHz, phase-continuous.
Samples glide(Osc::Shape shape, double seconds, double fromHz, double toHz);
// Ends a one-shot: fades its edges and scales it to the given peak.
Samples finish(Samples s, float peak = 0.85f);

}  // namespace assetgen::synth
