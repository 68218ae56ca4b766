/*
 * Builds the short sounds for buttons, dialogs, rewards and praise. They follow a common path: lay
 * out notes with phrase, or shape noise and gliding tones, mix further layers into the same
 * buffer, and pass the result to finish for fading and scaling. Since finish sets the overall
 * level, the gains inside an effect only balance its layers against each other. Noise seeds are
 * fixed numbers, so an effect comes out the same each time.
 */
#include <cmath>
#include <initializer_list>

#include "sound/Effects.h"
#include "sound/Voices.h"

namespace assetgen::synth {

namespace {

// held is how long the note is kept down, not its full length; a voice may ring on after it.
struct Hit {
	double at;  // seconds
	const char* note;
	double held;  // seconds
	float gain;
};

// Notes of one voice laid out in time, over `seconds` of silence.
Samples phrase(Voice voice, double seconds, std::initializer_list<Hit> hits, uint32_t seed = 7) {
	Samples out(static_cast<size_t>(frames(seconds)));
	for (const Hit& h : hits) {
		// Notes are added together, so hits may overlap or start at once to form a chord. A tail
		// that runs past the buffer is cut off by mixInto, so `seconds` must leave room for the
		// last note to ring. The seed goes up by one per hit, giving each note its own.
		mixInto(out, playNote(voice, midiHz(noteNumber(h.note)), h.held, h.gain, seed++), frames(h.at), 1.0f);
	}
	return out;
}

// Tiny high bell grains scattered over a span: the glitter under rewards.
Samples sparkle(double seconds, double from, double span, int grains, uint32_t seed) {
	Samples out(static_cast<size_t>(frames(seconds)));
	Noise pick(seed);
	for (int i = 0; i < grains; ++i) {
		// Maps the noise from -1..1 to 0..1, so a grain starts between `from` and `from + span`.
		// The next draw picks a pitch between 3000 and 5500 Hz. Both use the same generator, so
		// swapping the draws or adding one changes the whole pattern.
		const double at = from + span * (0.5 + 0.5 * pick.next());
		const double hz = 3000.0 + 2500.0 * (0.5 + 0.5 * pick.next());
		Samples g = playNote(Voice::Bell, hz, 0.01, 0.25f, 0);
		// An extra decay over the bell's own: a grain is down to about 37% after 60 ms, which
		// keeps it a glint and not a note.
		shape(g, [](double t) { return std::exp(-t / 0.06); });
		mixInto(out, g, frames(at), 1.0f);
	}
	return out;
}

}  // namespace

Samples buttonClick() {
	Samples out(static_cast<size_t>(frames(0.09)));
	Noise noise(3);
	OnePole hp(2000.0);
	Osc blip(Osc::Shape::Sine);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		const float tick = hp.high(noise.next()) * pluckEnv(t, 0.0003, 0.002);
		// The pitch falls from 1500 to 1100 Hz in 30 ms and then stays there. The noise tick dies
		// about nine times faster than this tone, so it is heard as the attack.
		out[i] = 0.6f * tick + blip.next(sweep(t, 0.03, 1500.0, 1100.0)) * pluckEnv(t, 0.001, 0.018);
	}
	return finish(out, 0.8f);
}

Samples buttonToggle() {
	Samples out = phrase(Voice::Chip, 0.18, {{0.0, "A5", 0.04, 0.8f}, {0.06, "E6", 0.06, 0.9f}});
	// One filter runs across both notes, rounding off the upper harmonics of the chip voice.
	OnePole soft(5000.0);
	for (float& v : out)
		v = soft.low(v);
	return finish(out, 0.75f);
}

Samples dialogShow() {
	const double len = 0.4;
	Samples air = bandNoise(len, 400.0, 3500.0, 1.8, 11);
	// The 0.7 power pulls the swell forward: it peaks where (t / len)^0.7 is 0.5, about 0.15 s
	// into the 0.4 s. The quiet tone below keeps a symmetric swell and peaks at 0.2 s.
	shape(air, [len](double t) { return std::sin(kPi * std::pow(t / len, 0.7)); });
	Samples tone = glide(Osc::Shape::Sine, len, 300.0, 900.0);
	shape(tone, [len](double t) { return 0.15 * std::sin(kPi * t / len); });
	mixInto(air, tone, 0, 1.0f);
	return finish(air, 0.7f);
}

Samples settingsShow() {
	// Two wood-block knocks, the second higher: a panel latching open.
	Samples out(static_cast<size_t>(frames(0.2)));
	// Shared by both knocks, so the second gets fresh noise and isn't an exact copy of the first.
	Noise noise(5);
	for (int k = 0; k < 2; ++k) {
		const double hz = k == 0 ? 780.0 : 1040.0;
		Osc body(Osc::Shape::Sine);
		Svf band(hz * 2.3, 4.0);
		const int start = frames(0.045 * k);
		for (int i = 0; i < frames(0.12); ++i) {
			const double t = i / kRate;
			const float x = body.next(hz) * pluckEnv(t, 0.0005, 0.025) +
			                0.5f * band.process(noise.next()).band * pluckEnv(t, 0.0003, 0.006);
			// Writes without a bounds check, so the last knock has to end inside the buffer: it
			// starts at 0.045 s and lasts 0.12 s, which is 0.165 of 0.2 s. Recheck this sum when
			// changing the spacing, length or number of knocks.
			out[static_cast<size_t>(start + i)] += x * (k == 0 ? 0.8f : 1.0f);
		}
	}
	return finish(out, 0.75f);
}

Samples numberTick() {
	// Looped while a number counts up: one tick, silent by the end.
	Samples out(static_cast<size_t>(frames(0.1)));
	Osc sq(Osc::Shape::Pulse, 0.5);
	OnePole soft(6000.0);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// With a time constant of 9 ms the tick is about 11 time constants down after 0.1 s, so
		// repeats join without a click.
		out[i] = soft.low(sq.next(2100.0)) * pluckEnv(t, 0.0005, 0.009);
	}
	return finish(out, 0.6f);
}

Samples levelUp() {
	Samples out =
	    phrase(Voice::Chip, 1.4,
	           {{0.0, "C5", 0.08, 0.7f}, {0.09, "E5", 0.08, 0.75f}, {0.18, "G5", 0.08, 0.8f}, {0.27, "C6", 0.6, 0.9f}});
	// The harmony enters at 0.27 s together with the top C6, so the run ends in a full C major
	// chord. The bells follow slightly later as an echo above it.
	mixInto(out, phrase(Voice::SawLead, 1.4, {{0.27, "E5", 0.6, 0.5f}, {0.27, "G5", 0.6, 0.5f}}), 0, 1.0f);
	mixInto(out, phrase(Voice::Bell, 1.4, {{0.3, "C7", 0.1, 0.25f}, {0.42, "G6", 0.1, 0.2f}}), 0, 1.0f);
	return finish(out);
}

Samples costLife() {
	// A life leaves: two falling notes, the second sagging.
	Samples out = phrase(Voice::Triangle, 0.5, {{0.0, "E5", 0.1, 0.8f}});
	// Falls two and a half semitones, from about 494 Hz to 427 Hz; the fractional note number ends
	// it between two keys.
	Samples sag = glide(Osc::Shape::Triangle, 0.3, midiHz(71), midiHz(68.5));
	shape(sag, [](double t) { return pluckEnv(t, 0.005, 0.12); });
	mixInto(out, sag, frames(0.12), 0.9f);
	return finish(out, 0.75f);
}

Samples gemsToTop() {
	Samples out = phrase(Voice::Bell, 0.7, {{0.0, "E6", 0.15, 0.9f}, {0.04, "B6", 0.15, 0.6f}});
	// Six grains land between 0.02 and 0.17 s, over the two bell notes.
	mixInto(out, sparkle(0.7, 0.02, 0.15, 6, 17), 0, 1.0f);
	return finish(out, 0.8f);
}

Samples lifeToTop() {
	// A soft heartbeat thump, then a warm rising pair.
	Samples out = phrase(Voice::Triangle, 0.55, {{0.03, "C5", 0.09, 0.7f}, {0.13, "G5", 0.25, 0.8f}});
	// Drops from 110 to 70 Hz with a 30 ms decay, so it has mostly faded before the second note at
	// 0.13 s.
	Samples thump = glide(Osc::Shape::Sine, 0.12, 110.0, 70.0);
	shape(thump, [](double t) { return pluckEnv(t, 0.002, 0.03); });
	mixInto(out, thump, 0, 0.8f);
	return finish(out, 0.8f);
}

Samples rewardShow() {
	Samples out =
	    phrase(Voice::Bell, 0.8,
	           {{0.0, "C6", 0.05, 0.6f}, {0.05, "E6", 0.05, 0.65f}, {0.1, "G6", 0.05, 0.7f}, {0.15, "C7", 0.2, 0.75f}});
	// The glitter starts with the third note at 0.1 s and spreads until 0.45 s, past the start of
	// the last one.
	mixInto(out, sparkle(0.8, 0.1, 0.35, 14, 23), 0, 1.0f);
	return finish(out, 0.8f);
}

Samples rewardFly() {
	const double len = 0.45;
	Samples air = bandNoise(len, 600.0, 4500.0, 2.5, 29);
	// The second factor falls from 1 to 0.6, so the swell leans towards its start as the noise
	// band rises from 600 to 4500 Hz.
	shape(air, [len](double t) { return std::sin(kPi * t / len) * (1.0 - 0.4 * t / len); });
	Samples tone = glide(Osc::Shape::Sine, len, 500.0, 1500.0);
	shape(tone, [len](double t) { return 0.12 * std::sin(kPi * t / len); });
	mixInto(air, tone, 0, 1.0f);
	return finish(air, 0.7f);
}

Samples endMoney() {
	Samples out = phrase(Voice::Chip, 0.5, {{0.0, "B5", 0.06, 0.8f}, {0.07, "E6", 0.3, 0.9f}});
	// Leaves the first note alone and lets the second die away from its start. At 0.37 s, where
	// its hold ends, exp(-2) leaves about 14%.
	shape(out, [](double t) { return t < 0.07 ? 1.0 : std::exp(-(t - 0.07) / 0.15); });
	return finish(out, 0.75f);
}

Samples newHighScore() {
	// Four quick notes climb to G6 at 0.3 s, then G6 and A6 alternate every 0.1 s until the last
	// G6 is held.
	Samples out = phrase(Voice::SawLead, 1.6,
	                     {{0.0, "G5", 0.06, 0.7f},
	                      {0.07, "A5", 0.06, 0.72f},
	                      {0.14, "B5", 0.06, 0.75f},
	                      {0.21, "D6", 0.06, 0.8f},
	                      {0.3, "G6", 0.08, 0.9f},
	                      {0.4, "A6", 0.08, 0.8f},
	                      {0.5, "G6", 0.08, 0.85f},
	                      {0.6, "A6", 0.08, 0.8f},
	                      {0.7, "G6", 0.5, 0.9f}});
	// A G major chord under the lead; it enters with the first G6 and is held until 1.2 s, the
	// same moment the lead's last note is let go.
	mixInto(out, phrase(Voice::Pad, 1.6, {{0.3, "G4", 0.9, 0.35f}, {0.3, "B4", 0.9, 0.35f}, {0.3, "D5", 0.9, 0.35f}}),
	        0, 1.0f);
	mixInto(out, phrase(Voice::Bell, 1.6, {{0.7, "G6", 0.2, 0.3f}, {0.7, "D7", 0.2, 0.2f}}), 0, 1.0f);
	return finish(out);
}

Samples checkpointChime() {
	Samples out = phrase(Voice::Bell, 1.1, {{0.0, "E6", 0.4, 0.8f}, {0.12, "B6", 0.5, 0.7f}});
	// Sounds with the second bell and two octaves below the first E6, giving the thin bells some
	// body.
	mixInto(out, phrase(Voice::Triangle, 1.1, {{0.12, "E5", 0.3, 0.3f}}), 0, 1.0f);
	return finish(out, 0.8f);
}

// Each word of praise sits higher and sounds brighter than the one before:
// triangle, soft square, saw, then bells with glitter.
Samples praiseGood() {
	Samples out = phrase(Voice::Triangle, 0.45, {{0.0, "E5", 0.08, 0.8f}, {0.1, "A5", 0.22, 0.9f}});
	return finish(out, 0.75f);
}

Samples praiseCool() {
	Samples out =
	    phrase(Voice::Chip, 0.55, {{0.0, "A5", 0.06, 0.75f}, {0.08, "C#6", 0.06, 0.8f}, {0.16, "E6", 0.25, 0.9f}});
	// Takes the edge off the chip voice, more strongly than the 5000 Hz filter in buttonToggle, so
	// this word stays softer than the saw of praiseGreatJob.
	OnePole soft(4000.0);
	for (float& v : out)
		v = soft.low(v);
	return finish(out, 0.75f);
}

Samples praiseGreatJob() {
	// The last two hits share the start 0.21, so the run ends on two notes at once, with G6
	// quieter under C7.
	Samples out = phrase(Voice::SawLead, 0.8,
	                     {{0.0, "C6", 0.06, 0.75f},
	                      {0.07, "E6", 0.06, 0.8f},
	                      {0.14, "G6", 0.06, 0.85f},
	                      {0.21, "C7", 0.35, 0.9f},
	                      {0.21, "G6", 0.35, 0.5f}});
	return finish(out);
}

Samples praisePerfect() {
	Samples out = phrase(
	    Voice::ChipThin, 1.1,
	    {{0.0, "D6", 0.05, 0.7f}, {0.06, "F#6", 0.05, 0.75f}, {0.12, "A6", 0.05, 0.8f}, {0.18, "D7", 0.3, 0.8f}});
	// The three bells form a D major chord on the moment the run reaches D7, so the last chip note
	// and the chord are heard as one hit.
	mixInto(out, phrase(Voice::Bell, 1.1, {{0.18, "F#6", 0.4, 0.4f}, {0.18, "A6", 0.4, 0.4f}, {0.18, "D7", 0.4, 0.5f}}),
	        0, 1.0f);
	// Eighteen grains between 0.2 and 0.7 s fill the ringing chord and start just after its
	// attack, which stays clear.
	mixInto(out, sparkle(1.1, 0.2, 0.5, 18, 31), 0, 1.0f);
	return finish(out);
}

}  // namespace assetgen::synth
