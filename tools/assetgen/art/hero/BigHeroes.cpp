/*
 * Draws the animation frames of the five menu heroes, each into an atlas of its own. Every hero
 * function starts from the pose given by ready, changes it into a few main poses, and makes the
 * frames between them by formula or by blending. The longer moves of heroes 2 and 4 go through a
 * list of timed keys, while hero 3 blends pairs of poses directly. All finished poses end in
 * addFrame, which names the frame and registers its painter, so frame numbers and names have to
 * stay in step with whatever plays them.
 */
#include "art/hero/BigHeroes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/hero/Figure.h"

namespace assetgen::hero {

namespace {

// A pose and the moment it is reached, counted in frames; fractions are allowed.
struct Key {
	double t;
	Pose pose;
};

// Eases in and out: 0.25 gives about 0.16, 0.5 stays 0.5. The clamp keeps inputs outside 0..1 from
// overshooting the end poses.
double smooth(double t) {
	t = std::clamp(t, 0.0, 1.0);
	return t * t * (3 - 2 * t);
}

// The pose at time t along keys sorted by time, eased between keys.
Pose sample(const std::vector<Key>& keys, double t) {
	// Needs at least one key, since front() on an empty vector is undefined. Times before the
	// first key or after the last hold that key's pose.
	if (t <= keys.front().t) return keys.front().pose;
	for (size_t i = 1; i < keys.size(); ++i) {
		if (t <= keys[i].t) {
			// The lower bound avoids dividing by zero when two keys share a time. For hero 4 at
			// frame 16, between keys 15.5 and 17, u is 0.33 and eases to about 0.26.
			const double u = (t - keys[i - 1].t) / std::max(1e-9, keys[i].t - keys[i - 1].t);
			return lerp(keys[i - 1].pose, keys[i].pose, smooth(u));
		}
	}
	return keys.back().pose;
}

// One menu hero: frame size, where the feet go, pixels per unit.
struct Sheet {
	// Counts from 0, while hero numbers start at 1.
	int slot;
	int w, h;
	double centreX;  // figure centre across the frame, 0..1
	double feetY;
	double scale;
};

// The vertical position is 50 units above the feet line, scaled to pixels. Hero 1 gets x = 400 *
// 0.42 = 168 and y = 364 - 50 * 3.2 = 204.
Place placeOf(const Sheet& s) {
	return {s.w * s.centreX, s.feetY - 50 * s.scale, s.scale, 4.0, false};
}

void addFrame(AssetSet& set, const Sheet& s, int k, const Pose& pose) {
	// Only the look uses the hero number; the atlas and file names keep the slot, so hero 1 is
	// drawn into herobig0.
	const int hero = s.slot + 1;
	const Place place = placeOf(s);
	set.frame("herobig" + std::to_string(s.slot),
	          "hero_big_" + std::to_string(s.slot) + "_" + std::to_string(k) + ".png", s.w, s.h,
	          [hero, pose, place](Paint& p) { drawFigure(p, look(hero), pose, place); });
}

Pose ready(int hero) {
	Pose p;
	p.hip = {0, -37};
	p.lean = 6;
	p.head = -3;
	p.frontUpper = 40;
	p.frontFore = 95;
	p.backUpper = -30;
	p.backFore = 10;
	p.frontThigh = 22;
	p.frontShin = -6;
	p.backThigh = -18;
	p.backShin = -22;
	p.swordHand = 1;
	p.sword = 120;
	p.scarf = -70;
	p.eyes = 0;
	if (hero == 4) {
		p.frontUpper = 150;
		p.frontFore = 230;
		p.sword = 215;  // resting on the shoulder
		p.backUpper = 10;
		p.backFore = 60;
		p.frontThigh = 24;
		p.backThigh = -22;
		p.eyes = 2;
	}
	return p;
}

// Hero 1 hovers: a crouch in the air, blade out, scarf streaming.
void hero1(AssetSet& set) {
	const Sheet s{0, 400, 380, 0.42, 364, 3.2};
	for (int k = 0; k < 8; ++k) {
		// Dividing by the frame count makes frame 8 equal to frame 0, so the loop closes without
		// showing a pose twice.
		const double ph = k / 8.0;
		Pose p = ready(1);
		p.hip = {0, -40 + 1.2 * std::sin(2 * M_PI * ph)};
		p.frontThigh = 55;
		p.frontShin = -5;
		p.backThigh = -5;
		p.backShin = -45;
		p.frontUpper = 55;
		p.frontFore = 80;
		p.sword = 45;
		p.backUpper = 120;
		p.backFore = 150;
		p.lean = 10;
		p.scarf = -100 + 6 * std::sin(2 * M_PI * ph);
		p.wave = ph;
		p.eyes = k == 5 ? 1 : 2;
		addFrame(set, s, k, p);
	}
}

// Hero 2 breathes (14, 15), then twirls her blade once (0..13) and settles.
void hero2(AssetSet& set) {
	const Sheet s{1, 400, 400, 0.5, 333, 2.7};
	Pose idle = ready(2);
	idle.scarf = -50;
	Pose breathe = idle;
	breathe.hip.y += 0.8;
	breathe.frontUpper += 4;
	breathe.backUpper -= 4;
	breathe.wave = 0.5;
	breathe.eyes = 0;
	Pose wind = idle;
	wind.hip = {0, -34};
	wind.lean = -4;
	wind.frontUpper = 160;
	wind.frontFore = 200;
	wind.sword = 220;
	wind.backUpper = 60;
	wind.backFore = 100;
	wind.frontThigh = 30;
	wind.backThigh = -26;
	wind.eyes = 2;
	// Builds one moment of the swing from wind, so the legs and back arm stay the same throughout
	// and only the blade, front arm, smear and lean vary.
	auto twirl = [&](double sword, double upper, double fore, double smear, double lean) {
		Pose p = wind;
		p.hip = {0, -36};
		p.sword = sword;
		p.frontUpper = upper;
		p.frontFore = fore;
		p.smear = smear;
		p.smearAlpha = 0.85;
		p.lean = lean;
		p.scarf = -30;
		return p;
	};
	// From key 2 to key 9 the sword angle only falls, from 220 to -250, and is not wrapped, so the
	// blade keeps turning one way. Frames 1, 3, 10 and 12 have no key and are blends.
	const std::vector<Key> keys = {
	    {0, idle},
	    {2, wind},
	    {4, twirl(120, 120, 110, 110, 12)},
	    {5, twirl(40, 80, 50, 120, 16)},
	    {6, twirl(-40, 20, -30, 120, 10)},
	    {7, twirl(-120, -60, -100, 110, 0)},
	    {8, twirl(-190, -140, -175, 110, -4)},
	    {9, twirl(-250, -200, -235, 90, 2)},
	    {11, lerp(idle, wind, 0.2)},
	    {13, idle},
	};
	for (int k = 0; k <= 13; ++k) {
		Pose p = sample(keys, k);
		p.wave = k / 14.0;
		// Set after sampling so that it replaces whatever the blend gave for the eyes.
		if (k >= 3 && k <= 9) p.eyes = 2;
		addFrame(set, s, k, p);
	}
	addFrame(set, s, 14, idle);
	addFrame(set, s, 15, breathe);
}

// Hero 3 breathes (0, 6), crouches (4..11), springs (12..15), balls up to
// spin (16) and lands back through 15, 14, 13.
void hero3(AssetSet& set) {
	const Sheet s{2, 360, 400, 0.48, 330, 2.6};
	Pose idle = ready(3);
	idle.sword = 160;
	idle.frontUpper = 30;
	idle.frontFore = 100;
	idle.scarf = -75;
	Pose breathe = idle;
	breathe.hip.y += 1.0;
	breathe.wave = 0.5;
	breathe.head += 3;
	Pose crouch = idle;
	crouch.hip = {0, -25};
	crouch.lean = 26;
	crouch.head = -12;
	crouch.frontThigh = 75;
	crouch.frontShin = -20;
	crouch.backThigh = 40;
	crouch.backShin = -60;
	crouch.frontUpper = -30;
	crouch.frontFore = 0;
	crouch.sword = -75;
	crouch.backUpper = -50;
	crouch.backFore = -20;
	crouch.scarf = -40;
	crouch.eyes = 2;
	Pose spring = idle;
	spring.hip = {0, -44};
	spring.lean = 2;
	spring.head = 8;
	spring.frontThigh = 8;
	spring.frontShin = -2;
	spring.backThigh = -10;
	spring.backShin = -14;
	spring.frontUpper = 170;
	spring.frontFore = 175;
	spring.sword = 140;
	spring.backUpper = 165;
	spring.backFore = 175;
	spring.scarf = -5;
	spring.eyes = 2;
	Pose ball = spring;
	ball.hip = {0, -44};
	ball.lean = 30;
	ball.head = 20;
	ball.frontThigh = 120;
	ball.frontShin = -5;
	ball.backThigh = 110;
	ball.backShin = -15;
	ball.frontUpper = 70;
	ball.frontFore = 20;
	ball.sword = -10;
	ball.backUpper = 60;
	ball.backFore = 10;
	ball.scarf = -140;
	ball.eyes = 1;
	addFrame(set, s, 0, idle);
	// The numbering jumps from 0 to 4; this function registers no frames 1 to 3.
	addFrame(set, s, 4, lerp(idle, breathe, 0.2));
	addFrame(set, s, 5, lerp(idle, breathe, 0.6));
	addFrame(set, s, 6, breathe);
	for (int k = 7; k <= 11; ++k) {
		// The fraction runs from 0.2 at frame 7 to 1 at frame 11, which is therefore the full
		// crouch that the next loop starts from.
		Pose p = lerp(breathe, crouch, smooth((k - 6) / 5.0));
		p.wave = (k - 6) / 10.0;
		addFrame(set, s, k, p);
	}
	for (int k = 12; k <= 15; ++k) {
		Pose p = lerp(crouch, spring, smooth((k - 11) / 3.0));
		// Frame 14 already reaches the full spring, so 15 goes a quarter of the way towards the
		// ball and leads into 16.
		if (k == 15) p = lerp(spring, ball, 0.25);
		p.wave = (k - 11) / 6.0;
		addFrame(set, s, k, p);
	}
	addFrame(set, s, 16, ball);
}

// Hero 4 leans on his planted sword, then heaves it up, chops and plants it again.
void hero4(AssetSet& set) {
	const Sheet s{3, 360, 360, 0.38, 282, 2.1};
	Pose rest = ready(4);
	rest.lean = 4;
	rest.frontUpper = 20;
	rest.frontFore = 80;
	rest.backUpper = 40;
	rest.backFore = 85;
	rest.sword = 22;
	Pose restB = rest;
	restB.hip.y += 0.9;
	restB.frontUpper += 3;
	restB.backUpper += 3;
	restB.head += 2;
	Pose lift = rest;
	lift.frontUpper = 170;
	lift.frontFore = 200;
	lift.backUpper = 165;
	lift.backFore = 195;
	lift.sword = 225;
	lift.lean = -8;
	lift.hip = {0, -38};
	Pose chop = rest;
	chop.hip = {0, -32};
	chop.lean = 22;
	chop.frontUpper = 80;
	chop.frontFore = 70;
	chop.sword = 62;
	chop.smear = 150;
	chop.smearAlpha = 0.9;
	chop.backUpper = 70;
	chop.backFore = 65;
	chop.frontThigh = 45;
	chop.frontShin = -10;
	chop.backThigh = -30;
	chop.backShin = -30;
	Pose follow = chop;
	follow.sword = 28;
	follow.frontUpper = 45;
	follow.frontFore = 50;
	follow.backUpper = 40;
	follow.backFore = 50;
	follow.smear = 60;
	follow.smearAlpha = 0.4;
	// The last key lies at 25, one past the last frame, so frame 24 is still on its way to rest
	// and frame 0 completes the loop.
	const std::vector<Key> keys = {
	    {0, rest},  {3, restB},   {6, rest},    {9, restB},   {12, rest},
	    {14, lift}, {15.5, chop}, {17, follow}, {19, follow}, {22, lerp(rest, follow, 0.3)},
	    {25, rest},
	};
	for (int k = 0; k < 25; ++k) {
		Pose p = sample(keys, k);
		// The chop's key falls between two frames, so sampling would give only blends around it.
		// This puts the full blow on frame 15; frame 16 is already moving into the follow-through.
		if (k == 15) p = chop;
		p.wave = k / 25.0;
		p.eyes = k == 7 ? 1 : 2;
		addFrame(set, s, k, p);
	}
}

// Hero 5 waits with the tail swishing and the blade twirling low.
void hero5(AssetSet& set) {
	const Sheet s{4, 320, 330, 0.5, 294, 2.7};
	for (int k = 0; k < 12; ++k) {
		const double ph = k / 12.0, sw = std::sin(2 * M_PI * ph);
		Pose p = ready(5);
		// The body bobs twice for each swish of the tail, as its sine runs at double speed. The
		// head's sine is shifted by 1 radian, about two frames, so it does not move in step with
		// the tail.
		p.hip.y += 0.8 * std::sin(4 * M_PI * ph);
		p.tail = 28 * sw;
		p.wave = ph;
		p.head = -3 + 3 * std::sin(2 * M_PI * ph + 1);
		p.frontUpper = 45;
		p.frontFore = 100 + 10 * sw;
		p.sword = 150 + 20 * sw;
		p.eyes = k == 8 ? 1 : 0;
		addFrame(set, s, k, p);
	}
}

}  // namespace

void addBigHeroes(AssetSet& set) {
	hero1(set);
	hero2(set);
	hero3(set);
	hero4(set);
	hero5(set);
}

}  // namespace assetgen::hero
