/*
 * Renders a Track into one seamless buffer. renderLoop sets up a Grid whose length is a rounded
 * sample count, then Render writes drums, bass, pad, arp and melody each to its own bus of that
 * length, so gains, wobble and echo can be applied per part before the final mix. Grid turns bars
 * and steps into sample positions, and mixCircular places the notes there. The parts share one
 * running note counter that feeds the random seeds, so the order in which they are rendered
 * affects the sound.
 */
#include "sound/Music.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace assetgen::synth {

namespace {

// Four steps to a beat, four beats to a bar. Pattern characters beyond 16 are ignored, and a
// shorter pattern leaves the rest of the bar empty.
constexpr int kSteps = 16;  // per bar
// Notes start this late so the loop point falls just before the downbeat,
// between attacks.
constexpr double kLeadIn = 0.004;

// Splits at spaces, and runs of spaces give no empty tokens. The results are views, so the
// characters of `text` must outlive them.
std::vector<std::string_view> tokens(std::string_view text) {
	std::vector<std::string_view> out;
	size_t i = 0;
	while (i < text.size()) {
		while (i < text.size() && text[i] == ' ')
			++i;
		const size_t start = i;
		while (i < text.size() && text[i] != ' ')
			++i;
		if (i > start) out.push_back(text.substr(start, i - start));
	}
	return out;
}

std::vector<int> chordNotes(const char* chord) {
	std::vector<int> notes;
	for (std::string_view t : tokens(chord)) {
		// A negative number marks a token that is not a note; it is left out of the chord.
		const int n = noteNumber(t);
		if (n >= 0) notes.push_back(n);
	}
	return notes;
}

// Scrambles the track seed with a running number, so neighbouring notes get unrelated seeds. The
// result is never 0.
uint32_t mixSeed(uint32_t seed, uint32_t n) {
	uint32_t h = seed * 0x9e3779b1u ^ (n + 0x7f4a7c15u);
	h ^= h >> 15;
	h *= 0x2c1b3c6du;
	h ^= h >> 12;
	return h ? h : 1u;
}

// The loop's clock: where a step or beat falls, in samples.
struct Grid {
	long length = 0;
	double perBeat = 0.0;
	double swing = 0.0;

	long step(int bar, int step) const {
		double beat = bar * 4.0 + step / 4.0;
		double at = beat * perBeat + kLeadIn * kRate;
		// Swing delays only the odd 16ths. With swing 0.5, step 3 of bar 1 moves from beat 4.75 to
		// 4.875, before the lead-in is added.
		if (step % 2 == 1) at += swing * perBeat / 4.0;
		return std::lround(at);
	}
	double seconds(double beats) const { return beats * perBeat / kRate; }
};

// Steps a note at `from` is held: itself plus the "-" after it.
int heldSteps(std::string_view bar, size_t from) {
	// Counts within the one-bar pattern, so a hold can't cross the bar line. "x---" gives 4 steps,
	// one beat.
	int n = 1;
	for (size_t i = from + 1; i < bar.size() && bar[i] == '-'; ++i)
		++n;
	return n;
}

struct Render {
	const Track& track;
	const Score& score;
	Grid grid;
	uint32_t notes = 0;

	// Counts up before mixing, so each call in a render gets a new number. Adding or removing one
	// seeded note changes the seeds of those rendered after it.
	uint32_t nextSeed() { return mixSeed(track.seed, ++notes); }

	// Bar 3 of a two-chord score gets chord 1. The modulo needs at least one chord, for scores
	// that have a bass, pad or arp.
	const char* chordOf(int bar) const { return score.chords[static_cast<size_t>(bar) % score.chords.size()]; }

	void note(Samples& bus, Voice voice, int midi, long at, double heldSeconds, float velocity) {
		Samples n = playNote(voice, midiHz(midi + track.transpose), heldSeconds, velocity, nextSeed());
		mixCircular(bus, n, static_cast<int>(at), 1.0f);
	}

	void bass(Samples& bus) {
		if (!score.bass) return;
		const std::string_view pattern = score.bass;
		for (int bar = 0; bar < score.bars; ++bar) {
			const std::vector<int> chord = chordNotes(chordOf(bar));
			if (chord.empty()) continue;
			int root = chord.front();
			// Folds the root into the octave 36 to 47, whatever register the chord is written in:
			// 57 becomes 45. `transpose` is added later, in note(), so it can move the bass out of
			// that range.
			while (root > 47)
				root -= 12;
			while (root < 36)
				root += 12;
			for (size_t s = 0; s < pattern.size() && s < kSteps; ++s) {
				const char c = pattern[s];
				int midi = root;
				if (c == 'o')
					midi += 12;
				else if (c == 'f')
					midi += 7;
				else if (c != 'x')
					continue;
				// Ends 12 ms before the next grid position, leaving a small gap between notes. At
				// 120 bpm "x-" lasts 0.25 s and is held for 0.238 s.
				const double held = grid.seconds(heldSteps(pattern, s) / 4.0) - 0.012;
				note(bus, score.bassVoice, midi, grid.step(bar, static_cast<int>(s)), held, 0.9f);
			}
		}
	}

	void pad(Samples& bus) {
		if (score.padVoice == Voice::None) return;
		for (int bar = 0; bar < score.bars; ++bar) {
			const std::vector<int> chord = chordNotes(chordOf(bar));
			// Scales by the square root of the chord size so larger chords don't grow much louder:
			// three notes play at about 0.58 each.
			const float v = 1.0f / std::sqrt(static_cast<float>(std::max<size_t>(1, chord.size())));
			for (int midi : chord)
				note(bus, score.padVoice, midi, grid.step(bar, 0), grid.seconds(4.0) - 0.1, v);
		}
	}

	void arp(Samples& bus) {
		if (!score.arp) return;
		const std::string_view pattern = score.arp;
		for (int bar = 0; bar < score.bars; ++bar) {
			std::vector<int> chord = chordNotes(chordOf(bar));
			if (chord.empty()) continue;
			for (int& n : chord)
				n += 12;
			const int size = static_cast<int>(chord.size());
			for (size_t s = 0; s < pattern.size() && s < kSteps; ++s) {
				const char c = pattern[s];
				const double held = grid.seconds(heldSteps(pattern, s) / 4.0) * 0.8;
				const long at = grid.step(bar, static_cast<int>(s));
				if (c == 'c') {
					for (int n : chord)
						note(bus, score.arpVoice, n, at, held, 0.6f);
				} else if (c >= '0' && c <= '9') {
					// Digits beyond the chord wrap into higher octaves. With three notes, '4' is
					// the second tone (4 % 3 = 1) raised one more octave (4 / 3 = 1).
					const int i = c - '0';
					note(bus, score.arpVoice, chord[static_cast<size_t>(i % size)] + 12 * (i / size), at, held, 0.8f);
				}
			}
		}
	}

	void melody(Samples& bus) {
		if (score.melody.empty() || score.leadVoice == Voice::None) return;
		// A melodyStep of 0.5 beats gives 8 tokens a bar, and token i then falls on step 2i.
		// Tokens past the bar's end are dropped.
		const int perBar = static_cast<int>(std::lround(4.0 / score.melodyStep));
		for (int bar = 0; bar < score.bars; ++bar) {
			const std::vector<std::string_view> t =
			    tokens(score.melody[static_cast<size_t>(bar) % score.melody.size()]);
			for (size_t i = 0; i < t.size() && static_cast<int>(i) < perBar; ++i) {
				const int midi = noteNumber(t[i]);
				if (midi < 0) continue;
				int held = 1;
				for (size_t j = i + 1; j < t.size() && t[j] == "-"; ++j)
					++held;
				const int step = static_cast<int>(std::lround(i * score.melodyStep * 4.0));
				note(bus, score.leadVoice, midi, grid.step(bar, step), grid.seconds(held * score.melodyStep) - 0.02,
				     0.85f);
			}
		}
	}

	void drumLine(Samples& bus, const char* line, int bar, char kind) {
		if (!line) return;
		const std::string_view pattern = line;
		for (size_t s = 0; s < pattern.size() && s < kSteps; ++s) {
			const char c = pattern[s];
			if (c == '.' || c == '-') continue;
			const float v = c == 'X' ? 1.0f : 0.8f;
			const long at = grid.step(bar, static_cast<int>(s));
			Samples hit;
			// Tested before `kind`, so a 't' is a tom on any line. Its pitch falls along the bar,
			// from 170 Hz at step 0 to 74 Hz at step 12.
			if (c == 't')
				hit = tom(170.0 - 8.0 * static_cast<double>(s), 0.9f);
			else if (kind == 'k')
				hit = kick(v);
			else if (kind == 's')
				hit = snare(v * 0.8f, nextSeed());
			else if (kind == 'h')
				hit = hat(c == 'o', v * 0.7f, nextSeed());
			else
				hit = clap(v * 0.8f, nextSeed());
			mixCircular(bus, hit, static_cast<int>(at), 1.0f);
		}
	}

	void drums(Samples& bus) {
		for (int bar = 0; bar < score.bars; ++bar) {
			drumLine(bus, score.kick, bar, 'k');
			const bool last = bar == score.bars - 1;
			drumLine(bus, last && score.fill ? score.fill : score.snare, bar, 's');
			drumLine(bus, score.hat, bar, 'h');
			drumLine(bus, score.clap, bar, 'c');
			if (!track.busyHats) continue;
			for (int s = 0; s < kSteps; ++s) {
				// The length test comes first, so a short pattern is not read past its end and its
				// missing steps count as free. A '-' counts as taken.
				const bool taken = score.hat && static_cast<size_t>(s) < std::strlen(score.hat) && score.hat[s] != '.';
				if (taken) continue;
				mixCircular(bus, hat(false, s % 2 ? 0.3f : 0.45f, nextSeed()), static_cast<int>(grid.step(bar, s)),
				            1.0f);
			}
		}
	}
};

// A low pass swept by a cosine with a whole number of cycles in the loop.
// Two passes: the second starts from the state the first ended in.
void wobble(Samples& bus, int cycles) {
	Svf lp;
	const double n = static_cast<double>(bus.size());
	Samples out(bus.size());
	for (int pass = 0; pass < 2; ++pass) {
		for (size_t i = 0; i < bus.size(); ++i) {
			const double phase = cycles * static_cast<double>(i) / n;
			// Because `cycles` is whole, the cutoff is back at 140 Hz when the loop ends, having
			// peaked at 1840 Hz in each cycle.
			lp.set(140.0 + 1700.0 * (0.5 - 0.5 * std::cos(kTau * phase)), 2.2);
			out[i] = lp.process(bus[i]).low;
		}
	}
	bus = std::move(out);
}

// Three echoes read circularly, darkened by a low pass run to steady state.
Samples echoOf(const Samples& dry, long delay, float feedback) {
	const long n = static_cast<long>(dry.size());
	Samples wet(dry.size(), 0.0f);
	float gain = feedback;
	for (int tap = 1; tap <= 3; ++tap, gain *= feedback) {
		// The shift stays below n, so adding n in the index below keeps it from going negative.
		// With feedback 0.5 the taps have gains 0.5, 0.25 and 0.125.
		const long shift = (tap * delay) % n;
		for (long i = 0; i < n; ++i)
			wet[static_cast<size_t>(i)] += gain * dry[static_cast<size_t>((i - shift + n) % n)];
	}
	OnePole dark(2500.0);
	for (int pass = 0; pass < 2; ++pass) {
		for (float& v : wet)
			v = dark.low(v);
	}
	return wet;
}

}  // namespace

Samples renderLoop(const Track& track) {
	const Score& score = *track.score;
	Render r{track, score, {}};
	const double beats = score.bars * 4.0;
	const double bpm = score.bpm * track.tempoScale;
	r.grid.length = std::lround(beats * 60.0 / bpm * kRate);
	// Derived from the rounded length, not from the tempo, so that the bars fill the buffer
	// exactly.
	r.grid.perBeat = static_cast<double>(r.grid.length) / beats;
	r.grid.swing = score.swing;

	const size_t n = static_cast<size_t>(r.grid.length);
	Samples drums(n), bass(n), pad(n), arp(n), lead(n);
	r.drums(drums);
	r.bass(bass);
	r.pad(pad);
	r.arp(arp);
	r.melody(lead);
	if (score.wobblePerBeat > 0) wobble(bass, score.wobblePerBeat * static_cast<int>(beats));

	Samples wet;
	if (score.echo > 0.0f) {
		Samples send(n);
		// The echo is scaled by leadGain in the mix, so the arp is divided by it here to keep its
		// own level: gains 0.3 and 0.6 send 0.5, which returns as 0.3. The floor of 0.01 avoids
		// dividing by zero.
		for (size_t i = 0; i < n; ++i)
			send[i] = lead[i] + arp[i] * score.arpGain / std::max(0.01f, score.leadGain);
		wet = echoOf(send, std::lround(score.echoBeats * r.grid.perBeat), score.echo);
	}

	Samples mix(n);
	for (size_t i = 0; i < n; ++i) {
		mix[i] = 0.6f * drums[i] + 0.7f * score.bassGain * bass[i] + score.padGain * pad[i] + score.arpGain * arp[i] +
		         score.leadGain * lead[i];
		if (!wet.empty()) mix[i] += 0.45f * score.leadGain * wet[i];
	}
	// Levelled before saturating so the amount of distortion doesn't depend on how loud the parts
	// add up, then again to set the final level.
	normalise(mix, 0.95f);
	saturate(mix, 1.3f);
	normalise(mix, 0.8f);
	return mix;
}

}  // namespace assetgen::synth
