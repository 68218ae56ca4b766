/*
 * Synthesises the play-field sounds, each as a stack of layers. A layer is a gliding tone or
 * filtered noise, given its loudness curve by an envelope over time in seconds, then mixed into
 * the first layer and passed to finish. Where a filter has to move along with the sound, the
 * samples are computed in a loop instead of with the glide and bandNoise helpers. Noise seeds are
 * fixed numbers, so a sound comes out the same on each run.
 */
#include <cmath>

#include "sound/Effects.h"
#include "sound/Voices.h"

namespace assetgen::synth {

Samples landOnPlanet() {
	Samples out = glide(Osc::Shape::Sine, 0.22, 150.0, 60.0);
	shape(out, [](double t) { return pluckEnv(t, 0.002, 0.06); });
	// The grit's envelope is much shorter than the tone's, 0.015 against 0.06, so it colours only
	// the moment of contact.
	Samples grit = bandNoise(0.22, 900.0, 300.0, 0.8, 41);
	shape(grit, [](double t) { return 0.5 * pluckEnv(t, 0.001, 0.015); });
	mixInto(out, grit, 0, 1.0f);
	return finish(out, 0.8f);
}

Samples jumpWhoosh() {
	const double len = 0.28;
	Samples out = bandNoise(len, 500.0, 2600.0, 1.5, 43);
	// The exponent moves the peak forward: the sine reaches 1 at about 0.09 s of the 0.28 s
	// instead of halfway. It is zero at both ends.
	shape(out, [len](double t) { return std::sin(kPi * std::pow(t / len, 0.6)); });
	Samples chirp = glide(Osc::Shape::Sine, len, 300.0, 750.0);
	shape(chirp, [](double t) { return 0.3 * pluckEnv(t, 0.01, 0.09); });
	mixInto(out, chirp, 0, 1.0f);
	return finish(out, 0.75f);
}

Samples cannonIn() {
	// Thump plus the clank of inharmonic metal partials.
	const double len = 0.35;
	Samples out = glide(Osc::Shape::Sine, len, 110.0, 55.0);
	shape(out, [](double t) { return pluckEnv(t, 0.002, 0.1); });
	// The ratios are not whole numbers, so the partials at 517, 1133 and 1716 Hz don't fuse into
	// one pitch. Higher ones are quieter, at about 0.25, 0.17 and 0.14.
	for (double ratio : {4.7, 10.3, 15.6}) {
		Samples part = glide(Osc::Shape::Sine, len, 110.0 * ratio, 108.0 * ratio);
		shape(part, [ratio](double t) { return 0.25 / std::sqrt(ratio / 4.7) * pluckEnv(t, 0.001, 0.12); });
		mixInto(out, part, 0, 1.0f);
	}
	Samples thud = bandNoise(len, 400.0, 150.0, 0.7, 47);
	shape(thud, [](double t) { return 0.6 * pluckEnv(t, 0.001, 0.03); });
	mixInto(out, thud, 0, 1.0f);
	return finish(out, 0.85f);
}

Samples cannonOut() {
	// A blast: falling noise and a deep "fwoomp".
	const double len = 0.6;
	Samples out(static_cast<size_t>(frames(len)));
	Noise noise(53);
	Svf lp;
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		lp.set(sweep(t, 0.35, 5000.0, 250.0), 0.8);
		out[i] = lp.process(noise.next()).low * pluckEnv(t, 0.003, 0.12);
	}
	Samples boom = glide(Osc::Shape::Sine, len, 200.0, 40.0);
	shape(boom, [](double t) { return 0.9 * pluckEnv(t, 0.005, 0.14); });
	mixInto(out, boom, 0, 1.0f);
	// Saturating after the mix distorts noise and boom together. It has to come before finish,
	// which sets the peak.
	saturate(out, 1.5f);
	return finish(out, 0.85f);
}

Samples slashSmall() {
	// Sword: a fast falling swish ending on a thin metallic ring.
	const double len = 0.26;
	Samples out = bandNoise(len, 7000.0, 2500.0, 1.2, 59);
	shape(out, [](double t) { return pluckEnv(t, 0.01, 0.04); });
	for (double hz : {2900.0, 4130.0}) {
		Samples ring = glide(Osc::Shape::Sine, len, hz, hz);
		// The subtraction delays the ring 30 ms behind the swish; pluckEnv receives negative times
		// until then.
		shape(ring, [](double t) { return 0.12 * pluckEnv(t - 0.03, 0.002, 0.07); });
		mixInto(out, ring, 0, 1.0f);
	}
	return finish(out, 0.75f);
}

Samples squishSmall() {
	// A bug pops: a falling blip and a wet, wobbling band of noise.
	const double len = 0.22;
	Samples out = glide(Osc::Shape::Sine, len, 1000.0, 180.0);
	shape(out, [](double t) { return pluckEnv(t, 0.001, 0.03); });
	Samples wet(static_cast<size_t>(frames(len)));
	Noise noise(61);
	Svf band;
	for (size_t i = 0; i < wet.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// Swings the band's centre between 450 and 1350 Hz, 28 times a second, so about six
		// wobbles fit into the sound.
		band.set(900.0 * (1.0 + 0.5 * std::sin(kTau * 28.0 * t)), 3.0);
		wet[i] = band.process(noise.next()).band * pluckEnv(t - 0.01, 0.005, 0.05);
	}
	mixInto(out, wet, 0, 0.9f);
	return finish(out, 0.8f);
}

Samples hitBig() {
	// A heavy slash into something soft: swish, squelch, thump.
	const double len = 0.4;
	Samples out = bandNoise(len, 6000.0, 2000.0, 1.0, 67);
	shape(out, [](double t) { return 0.7 * pluckEnv(t, 0.005, 0.03); });
	Samples squelch(static_cast<size_t>(frames(len)));
	Osc sq(Osc::Shape::Pulse, 0.4);
	Svf lp;
	for (size_t i = 0; i < squelch.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		lp.set(sweep(t, 0.2, 2200.0, 300.0), 3.0);
		// Pitch and cutoff fall over the same 0.2 s, so the tone darkens as it drops. Squelch and
		// thump both start 20 ms late, letting the swish lead.
		squelch[i] = lp.process(sq.next(sweep(t, 0.2, 160.0, 60.0))).low * pluckEnv(t - 0.02, 0.004, 0.1);
	}
	mixInto(out, squelch, 0, 0.8f);
	Samples thump = glide(Osc::Shape::Sine, len, 120.0, 50.0);
	shape(thump, [](double t) { return pluckEnv(t - 0.02, 0.002, 0.07); });
	mixInto(out, thump, 0, 0.8f);
	return finish(out, 0.85f);
}

Samples bigBugBoom() {
	const double len = 1.0;
	Samples out(static_cast<size_t>(frames(len)));
	Noise noise(71);
	Svf lp;
	OnePole crackHp(3000.0);
	for (size_t i = 0; i < out.size(); ++i) {
		const double t = static_cast<double>(i) / kRate;
		// Drawn once and fed to both filters, so rumble and crack are the low and high parts of
		// the same noise. A second next() call would change the sequence.
		const float n = noise.next();
		lp.set(sweep(t, 0.6, 3000.0, 180.0), 0.9);
		const float rumble = lp.process(n).low * pluckEnv(t, 0.004, 0.25);
		const float crack = crackHp.high(n) * pluckEnv(t, 0.0005, 0.008);
		out[i] = rumble + 0.6f * crack;
	}
	Samples body = glide(Osc::Shape::Sine, len, 90.0, 30.0);
	shape(body, [](double t) { return pluckEnv(t, 0.004, 0.3); });
	mixInto(out, body, 0, 1.0f);
	saturate(out, 2.0f);
	return finish(out, 0.9f);
}

Samples loseSting() {
	// Four falling "wah" notes, the last one wobbling away.
	const double starts[4] = {0.0, 0.3, 0.6, 0.9};
	const double notes[4] = {67, 66, 65, 64};  // G4 F#4 F4 E4
	Samples out(static_cast<size_t>(frames(1.8)));
	for (int k = 0; k < 4; ++k) {
		const bool last = k == 3;
		const double held = last ? 0.75 : 0.26;
		// The extra 0.1 s holds the release after `held`. The first three notes last 0.36 s but
		// start 0.3 s apart, so they overlap slightly; the last ends at 1.75 s, inside the 1.8 s
		// buffer.
		Samples n(static_cast<size_t>(frames(held + 0.1)));
		Osc a(Osc::Shape::Saw), b(Osc::Shape::Saw, 0.5, 0.5);
		Svf lp;
		for (size_t i = 0; i < n.size(); ++i) {
			const double t = static_cast<double>(i) / kRate;
			// On the last note the vibrato grows to its full depth of 1.2 percent over 0.3 s,
			// while the pitch sags by 3 percent in the line below.
			const double wobble = last ? 1.0 + 0.012 * std::min(1.0, t / 0.3) * std::sin(kTau * 6.0 * t) : 1.0;
			const double hz = midiHz(notes[k]) * wobble * (last ? sweep(t, held, 1.0, 0.97) : 1.0);
			// The mute opens then closes on each note.
			lp.set(300.0 + 1800.0 * std::sin(kPi * std::min(1.0, t / held)), 1.5);
			// The second saw is tuned 0.4 percent sharp, which makes the pair beat slowly, about
			// 1.6 times a second on G4. Halving the sum keeps it at the level of one oscillator.
			n[i] = lp.process(0.5f * (a.next(hz) + b.next(hz * 1.004))).low * adsr(t, 0.02, 0.05, 0.9, 0.1, held);
		}
		mixInto(out, n, frames(starts[k]), 1.0f);
	}
	return finish(out, 0.8f);
}

}  // namespace assetgen::synth
