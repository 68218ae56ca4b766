// The heroes' calls: a buzzing glottal source through three vowel formants,
// each hero with its own register, vowels and melody, so they are told apart
// by ear ("ha-ya!", "hi-ya", "ho-ho", "hey!", "woo-hoo").
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sound/Effects.h"

namespace assetgen::synth {

namespace {

struct Vowel {
	std::array<double, 3> hz;
	std::array<double, 3> width;
};

constexpr Vowel kA{{800, 1150, 2900}, {80, 90, 120}};
constexpr Vowel kE{{530, 1840, 2480}, {60, 100, 120}};
constexpr Vowel kI{{300, 2250, 3000}, {50, 100, 120}};
constexpr Vowel kO{{450, 800, 2830}, {70, 80, 100}};
constexpr Vowel kU{{325, 700, 2530}, {50, 60, 100}};

struct Syllable {
	const Vowel* vowel;
	double at, length;    // seconds
	double fromHz, toHz;  // pitch glide
	bool breathy;         // starts with an "h"
};

Samples sing(const std::vector<Syllable>& syllables, double formantScale, double seconds, uint32_t seed) {
	Samples out(static_cast<size_t>(frames(seconds)));
	Noise noise(seed);
	for (const Syllable& s : syllables) {
		Osc source(Osc::Shape::Saw);
		OnePole tilt(1800.0);
		std::array<Svf, 3> formant;
		for (size_t f = 0; f < 3; ++f) {
			const double hz = s.vowel->hz[f] * formantScale;
			formant[f].set(hz, hz / s.vowel->width[f]);
		}
		static constexpr std::array<float, 3> kGain = {1.0f, 0.6f, 0.25f};
		const int start = frames(s.at);
		for (int i = 0; i < frames(s.length) && start + i < static_cast<int>(out.size()); ++i) {
			const double t = i / kRate;
			const double hz = sweep(t, s.length, s.fromHz, s.toHz) * (1.0 + 0.012 * std::sin(kTau * 5.5 * t));
			const double voiceOn = s.breathy ? std::clamp((t - 0.03) / 0.02, 0.0, 1.0) : 1.0;
			const float breath = s.breathy ? 0.5f * static_cast<float>(1.0 - voiceOn) : 0.03f;
			const float x = static_cast<float>(voiceOn) * tilt.low(source.next(hz)) + breath * noise.next();
			float y = 0.0f;
			for (size_t f = 0; f < 3; ++f)
				y += kGain[f] * formant[f].process(x).band;
			out[static_cast<size_t>(start + i)] += y * adsr(t, 0.015, 0.05, 0.85, 0.06, s.length - 0.06);
		}
	}
	return out;
}

}  // namespace

Samples heroSelect(int hero) {
	switch (hero) {
		case 1:  // "ha-YA!": bright, rising
			return finish(sing({{&kA, 0.0, 0.13, 220, 240, true}, {&kA, 0.15, 0.3, 294, 340, false}}, 1.0, 0.5, 101));
		case 2:  // "hi-ya": high and quick
			return finish(sing({{&kI, 0.0, 0.11, 392, 415, true}, {&kA, 0.13, 0.28, 523, 466, false}}, 1.2, 0.45, 102));
		case 3:  // "HO-ho": deep, two even beats
			return finish(sing({{&kO, 0.0, 0.15, 131, 131, true}, {&kO, 0.2, 0.25, 147, 123, true}}, 0.9, 0.5, 103));
		case 4:  // "hey!": one upward glide
			return finish(sing({{&kE, 0.0, 0.35, 196, 294, true}}, 1.05, 0.4, 104));
		default:  // "woo-HOO": swooping up twice
			return finish(sing({{&kU, 0.0, 0.16, 262, 330, false}, {&kO, 0.18, 0.3, 392, 466, true}}, 1.1, 0.52, 105));
	}
}

}  // namespace assetgen::synth
