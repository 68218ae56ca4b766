// Music: renders a score into a loop that plays seamlessly: exactly a whole
// number of bars long, every note mixed in circularly (what rings past the
// end continues at the start) and every effect run to its steady state, so
// the last sample leads into the first like any other pair.
//
// Parts are written one bar at a time on a 16-step grid:
//   bass   x root, o root an octave up, f fifth, - hold, . rest
//   arp    0-9 chord tone (past the top: an octave up), c whole chord, - . as above
//   drums  x hit, X accent, o open hat (hat only), t tom (fill only), . rest
// Melody bars are space-separated tokens, one per `melodyStep` beats: a note
// name ("F#5"), "-" to hold the one before, "." for a rest.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/Synth.h"
#include "sound/Voices.h"

namespace assetgen::synth {

struct Score {
	double bpm = 120.0;
	int bars = 4;
	// One chord a bar, cycled ("A3 C4 E4"); its lowest note is the bass root.
	std::vector<const char*> chords;

	const char* bass = nullptr;
	Voice bassVoice = Voice::Bass;
	// Bass filter sweeps per beat (0: none); the loop holds a whole number.
	int wobblePerBeat = 0;
	float bassGain = 1.0f;

	Voice padVoice = Voice::None;
	float padGain = 0.0f;

	const char* arp = nullptr;
	Voice arpVoice = Voice::None;
	float arpGain = 0.0f;

	std::vector<const char*> melody;  // one string a bar, cycled
	double melodyStep = 0.5;
	Voice leadVoice = Voice::None;
	float leadGain = 0.0f;

	const char* kick = nullptr;
	const char* snare = nullptr;
	const char* hat = nullptr;
	const char* clap = nullptr;
	const char* fill = nullptr;  // replaces the snare in the last bar

	float swing = 0.0f;  // off 16ths late by this part of a step
	float echo = 0.0f;   // feedback of the echo on lead and arp (0: dry)
	double echoBeats = 0.75;
};

// A named loop: a score at a tempo and key.
struct Track {
	const char* path;  // "sound/m_back_1.ogg"
	const Score* score;
	double tempoScale = 1.0;
	int transpose = 0;
	bool busyHats = false;  // ghost hats on every free 16th
	uint32_t seed = 1;
};

// Every music track of the game.
const std::vector<Track>& musicTracks();

// The loop of one track.
Samples renderLoop(const Track& track);

}  // namespace assetgen::synth
