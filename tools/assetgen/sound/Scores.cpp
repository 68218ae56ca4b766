// The scores of the game's music. Each in-game track has its own key, groove
// and lead; the "_up" set replays the first four faster, a tone higher and
// with busier hats.
#include "sound/Music.h"

namespace assetgen::synth {

namespace {

// Menus: calm, F major, harp-like plucks under a flute.
const Score kMenu{
    .bpm = 92,
    .bars = 4,
    .chords = {"F3 A3 C4", "D3 F3 A3", "Bb3 D4 F4", "C3 E3 G3 Bb3"},
    .bass = "x-------f-------",
    .padVoice = Voice::Pad,
    .padGain = 0.25f,
    .arp = "0.1.2.1.3.1.2.1.",
    .arpVoice = Voice::Pluck,
    .arpGain = 0.5f,
    .melody = {"A4 - C5 - F5 - E5 -", "D5 - - - A4 - - -", "Bb4 - D5 - F5 - G5 -", "E5 - - - C5 - - -"},
    .leadVoice = Voice::Flute,
    .leadGain = 0.55f,
    .kick = "x.......x.......",
    .hat = "....x.......x...",
    .echo = 0.35f,
    .echoBeats = 0.75,
};

// Track 1: A minor run, pumping bass, square lead.
const Score kBack1{
    .bpm = 124,
    .bars = 8,
    .chords = {"A3 C4 E4", "F3 A3 C4", "C4 E4 G4", "G3 B3 D4", "A3 C4 E4", "F3 A3 C4", "C4 E4 G4", "E3 G#3 B3"},
    .bass = "x.x.x.x.x.x.o.x.",
    .arp = "0.2.1.2.0.2.1.2.",
    .arpVoice = Voice::Pluck,
    .arpGain = 0.3f,
    .melody = {"E5 . E5 D5 E5 - C5 -", "A4 - C5 - F5 - E5 D5", "E5 - G5 - E5 D5 C5 -", "D5 - - - B4 - D5 -",
               "E5 . E5 D5 E5 - A5 -", "G5 - F5 - E5 - C5 D5", "E5 - G5 - C6 - B5 G5", "G#5 - - - E5 - B4 -"},
    .leadVoice = Voice::Chip,
    .leadGain = 0.65f,
    .kick = "x...x...x...x...",
    .snare = "....x.......x...",
    .hat = "..x...x...x...x.",
    .fill = "....x.......x.xx",
    .echo = 0.25f,
    .echoBeats = 0.75,
};

// Track 2: D dorian funk, e-piano, swung 16th hats.
const Score kBack2{
    .bpm = 120,
    .bars = 8,
    .chords = {"D3 F3 A3 C4", "G3 B3 F4 A4", "D3 F3 A3 C4", "G3 B3 F4 A4", "Bb3 D4 F4 A4", "C4 E4 G4", "D3 F3 A3 C4",
               "A3 C#4 E4 G4"},
    .bass = "x..x..o...x.f.x.",
    .padVoice = Voice::Pad,
    .padGain = 0.2f,
    .melody = {"D5 - F5 G5 A5 - . C6", "A5 G5 F5 - D5 - . .", "D5 - F5 G5 A5 - C6 D6", "B5 - A5 - G5 - . .",
               "F5 - A5 - D6 - C6 A5", "G5 - E5 - C5 - E5 G5", "F5 E5 D5 - A4 - C5 D5", "E5 - C#5 - A4 - . ."},
    .leadVoice = Voice::EPiano,
    .leadGain = 0.6f,
    .kick = "x.....x...x.....",
    .snare = "....x.......x...",
    .hat = "x.x.x.x.x.x.x.x.",
    .fill = "....x.......x.tt",
    .swing = 0.2f,
    .echo = 0.2f,
    .echoBeats = 0.5,
};

// Track 3: E minor drive, galloping bass, saw lead over chip arps.
const Score kBack3{
    .bpm = 132,
    .bars = 8,
    .chords = {"E3 G3 B3", "C3 E3 G3", "D3 F#3 A3", "E3 G3 B3", "E3 G3 B3", "C3 E3 G3", "D3 F#3 A3", "B2 D#3 F#3"},
    .bass = "x.xxx.xxx.xxx.xx",
    .arp = "0121012101210121",
    .arpVoice = Voice::ChipThin,
    .arpGain = 0.18f,
    .melody = {"B4 - E5 - G5 - F#5 E5", "E5 - G5 - C6 - B5 A5", "F#5 - - - D5 - A5 -", "G5 F#5 E5 - B4 - - -",
               "B4 - E5 - G5 - B5 -", "C6 - B5 - G5 - E5 -", "A5 - F#5 - D5 - F#5 A5", "B5 - - - D#5 - F#5 -"},
    .leadVoice = Voice::SawLead,
    .leadGain = 0.65f,
    .kick = "x.....x.x.......",
    .snare = "....x.......x...",
    .hat = "x.x.x.x.x.x.x.x.",
    .fill = "....x...tttttttt",
};

// Track 4: G major shuffle, whistled tune over off-beat plucks.
const Score kBack4{
    .bpm = 120,
    .bars = 8,
    .chords = {"G3 B3 D4", "E3 G3 B3", "C4 E4 G4", "D4 F#4 A4", "G3 B3 D4", "E3 G3 B3", "A3 C4 E4 G4", "D4 F#4 A4 C5"},
    .bass = "x...f...o...f...",
    .arp = "..c...c...c...c.",
    .arpVoice = Voice::Pluck,
    .arpGain = 0.3f,
    .melody = {"D5 - B4 - D5 - G5 -", "G5 F#5 E5 - B4 - - -", "C5 - E5 - G5 - E5 -", "F#5 - - - A5 - F#5 -",
               "G5 - B5 - A5 G5 F#5 G5", "E5 - - - G5 - B5 -", "A5 - G5 - E5 - C5 -", "D5 - - - F#5 - A5 -"},
    .leadVoice = Voice::Flute,
    .leadGain = 0.5f,
    .kick = "x.....x.x.......",
    .snare = "....x.......x...",
    .hat = "x.x.x.x.x.x.x.x.",
    .swing = 0.33f,
};

// Track 5: G minor, wide and heroic: pad, bell arps, brassy lead, tom fill.
const Score kBack5{
    .bpm = 128,
    .bars = 8,
    .chords = {"G3 Bb3 D4", "Eb3 G3 Bb3", "Bb3 D4 F4", "F3 A3 C4", "G3 Bb3 D4", "Eb3 G3 Bb3", "C4 Eb4 G4", "D3 F#3 A3"},
    .bass = "x.x.x.x.x.x.x.x.",
    .padVoice = Voice::Pad,
    .padGain = 0.3f,
    .arp = "0.1.2.3.2.1.0.1.",
    .arpVoice = Voice::Bell,
    .arpGain = 0.2f,
    .melody = {"G4 - - - D5 - - -", "Eb5 - D5 - C5 - Bb4 -", "D5 - - - F5 - Bb5 -", "A5 - - - F5 - C5 -",
               "G5 - - - F5 - D5 -", "Eb5 - G5 - Bb5 - G5 -", "C6 - Bb5 - G5 - Eb5 -", "F#5 - - - - - D5 -"},
    .leadVoice = Voice::SawLead,
    .leadGain = 0.7f,
    .kick = "x.......x.x.....",
    .snare = "....x.......x...",
    .hat = "x.x.x.x.x.x.x.x.",
    .fill = "....x...t.t.tttt",
    .echo = 0.2f,
    .echoBeats = 0.75,
};

// Auto jump: A minor, machine-like 16th arps and sparse beeps.
const Score kAuto{
    .bpm = 140,
    .bars = 8,
    .chords = {"A3 C4 E4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4", "A3 C4 E4", "A3 C4 E4", "D3 F3 A3", "E3 G#3 B3"},
    .bass = ".xxx.xxx.xxx.xxx",
    .arp = "0123321001233210",
    .arpVoice = Voice::Chip,
    .arpGain = 0.35f,
    .melody = {"A5 . . . . . E5 .", "A5 . . . C6 . B5 .", "A5 . . . . . C6 .", "B5 . . . G5 . D6 .",
               "A5 . . . . . E5 .", "A5 . . . C6 . E6 .", "D6 . . . C6 . A5 .", "B5 . G#5 . E5 . B4 ."},
    .leadVoice = Voice::ChipThin,
    .leadGain = 0.6f,
    .kick = "x...x...x...x...",
    .snare = "....x.......x...",
    .hat = "xxxxxxxxxxxxxxxx",
    .echo = 0.3f,
    .echoBeats = 0.75,
};

// Magnet: F# minor, half-time, a wobbling bass pulled by the beat.
const Score kMagnet{
    .bpm = 108,
    .bars = 4,
    .chords = {"F#3 A3 C#4", "D3 F#3 A3", "B3 D4 F#4", "C#3 E#3 G#3"},
    .bass = "x---------------",
    .bassVoice = Voice::WobbleBass,
    .wobblePerBeat = 2,
    .bassGain = 0.6f,
    .padVoice = Voice::Pad,
    .padGain = 0.25f,
    .melody = {"C#5 - F#5 - A5 - G#5 F#5", "F#5 - - - D5 - - -", "D5 - F#5 - B5 - A5 F#5", "G#5 - - - E#5 - C#5 -"},
    .leadVoice = Voice::Bell,
    .leadGain = 0.45f,
    .kick = "x.....x...x.....",
    .snare = "........x.......",
    .hat = "x.x.x.x.x.x.x.x.",
    .echo = 0.4f,
    .echoBeats = 0.75,
};

// Double score: D major, bouncy octave bass, claps, bright lead.
const Score kDouble{
    .bpm = 136,
    .bars = 8,
    .chords = {"D3 F#3 A3", "A3 C#4 E4", "B3 D4 F#4", "G3 B3 D4", "D3 F#3 A3", "A3 C#4 E4", "G3 B3 D4", "A3 C#4 E4"},
    .bass = "x.o.x.o.x.o.x.o.",
    .arp = "0.2.1.2.0.2.1.2.",
    .arpVoice = Voice::Pluck,
    .arpGain = 0.3f,
    .melody = {"F#5 - A5 - D6 - A5 -", "C#6 - B5 - A5 - E5 -", "D5 - F#5 - B5 - A5 F#5", "G5 - - - B5 - D6 -",
               "A5 - F#5 - A5 - D6 -", "E6 - C#6 - A5 - C#6 -", "B5 - A5 - G5 - F#5 E5", "E5 - - - A5 - C#6 -"},
    .leadVoice = Voice::ChipThin,
    .leadGain = 0.65f,
    .kick = "x...x...x...x...",
    .hat = "..x...x...x...x.",
    .clap = "....x.......x...",
};

// Special stage: E lydian, dreamy bells and pad, no snare, long echoes.
const Score kSpecial{
    .bpm = 100,
    .bars = 4,
    .chords = {"E3 G#3 B3 D#4", "E3 F#3 A#3 C#4", "E3 G#3 B3 D#4", "F#3 A#3 C#4 E4"},
    .bass = "x-------x-------",
    .padVoice = Voice::Pad,
    .padGain = 0.4f,
    .arp = "0213021302130213",
    .arpVoice = Voice::Bell,
    .arpGain = 0.25f,
    .melody = {"B5 - - - - - G#5 -", "A#5 - - - C#6 - - -", "D#6 - - - B5 - G#5 -", "A#5 - - - - - - -"},
    .leadVoice = Voice::Flute,
    .leadGain = 0.45f,
    .kick = "x.......x.......",
    .hat = "....x.......x...",
    .echo = 0.45f,
    .echoBeats = 0.75,
};

}  // namespace

// Hands out the one table that ties each music file to a score. It is built on the first call and
// kept until the program ends; C++ runs such a static initialiser once even if several threads
// arrive together. A row holds the address of a Score above, not a copy, so an edit to kBack1
// changes both m_back_1 and m_back_1_up. When editing a score, keep its lists in step with its
// bars: kMenu has 4 bars, 4 chords and 4 melody strings, while kBack1 has 8 of each.
const std::vector<Track>& musicTracks() {
	// The "_up" rows reuse the first four scores and differ from the plain rows in their numbers:
	// a factor, a shift of 2 and a true flag, against 1.0, 0 and false. With 1.25, kBack1 goes
	// from 124 to 155 bpm and kBack2 from 120 to 150. Track 3 is already the fastest of the four
	// at 132, and its smaller 1.2 gives 158.4. The last number is different in every row, also
	// between a plain track and its faster twin, so give a new row its own.
	static const std::vector<Track> kTracks = {
	    {"sound/m_menu_back.ogg", &kMenu, 1.0, 0, false, 11},
	    {"sound/m_back_1.ogg", &kBack1, 1.0, 0, false, 21},
	    {"sound/m_back_2.ogg", &kBack2, 1.0, 0, false, 22},
	    {"sound/m_back_3.ogg", &kBack3, 1.0, 0, false, 23},
	    {"sound/m_back_4.ogg", &kBack4, 1.0, 0, false, 24},
	    {"sound/m_back_5.ogg", &kBack5, 1.0, 0, false, 25},
	    // No m_back_5_up: the faster set plays m_back_5 too.
	    {"sound/m_back_1_up.ogg", &kBack1, 1.25, 2, true, 31},
	    {"sound/m_back_2_up.ogg", &kBack2, 1.25, 2, true, 32},
	    {"sound/m_back_3_up.ogg", &kBack3, 1.2, 2, true, 33},
	    {"sound/m_back_4_up.ogg", &kBack4, 1.25, 2, true, 34},
	    {"sound/m_back_auto.ogg", &kAuto, 1.0, 0, false, 41},
	    {"sound/m_back_magnet.ogg", &kMagnet, 1.0, 0, false, 42},
	    {"sound/m_back_double.ogg", &kDouble, 1.0, 0, false, 43},
	    {"sound/m_backspecial.ogg", &kSpecial, 1.0, 0, false, 44},
	};
	// The reference matters to addSounds, which stores a reference to each row inside a callback
	// instead of copying the row. Those references stay good because the table is const, so it
	// can't grow and move its elements, and because it outlives the function. Returned by value,
	// the rows would die with the caller's loop and leave the callbacks pointing at freed memory.
	return kTracks;
}

}  // namespace assetgen::synth
