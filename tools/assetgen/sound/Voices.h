// Voices: the instruments the effects and the music loops play. A note is
// rendered on its own, with its release tail, and mixed in by the caller.
#pragma once

#include <cstdint>

#include "sound/Synth.h"

namespace assetgen::synth {

enum class Voice {
	None,
	Bass,        // filtered saw, plucky
	WobbleBass,  // saw and square held open, for a filter on the bus
	SawLead,     // two detuned saws, warm low pass, vibrato
	Chip,        // 25% pulse
	ChipThin,    // 12.5% pulse, brighter
	Triangle,    // soft and round
	Bell,        // FM, inharmonic, long ring
	EPiano,      // FM tine, short ring
	Pluck,       // plucked string (Karplus-Strong)
	Pad,         // three detuned saws, slow
	Flute,       // sine with breath and vibrato
};

// One note of `held` seconds at hz; velocity 0..1; the seed shapes any noise.
Samples playNote(Voice voice, double hz, double held, float velocity, uint32_t seed);

// --- Drums ---

Samples kick(float velocity);
Samples snare(float velocity, uint32_t seed);
Samples hat(bool open, float velocity, uint32_t seed);
Samples clap(float velocity, uint32_t seed);
Samples tom(double hz, float velocity);

}  // namespace assetgen::synth
