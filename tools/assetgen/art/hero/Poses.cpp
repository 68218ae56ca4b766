#include "art/hero/Poses.h"

#include <algorithm>
#include <cmath>

namespace assetgen::hero {

namespace {

double smooth(double t) {
	t = std::clamp(t, 0.0, 1.0);
	return t * t * (3 - 2 * t);
}

// Head-first flight: the frame's up is the direction of travel, so cloth
// streams down the frame.
Pose flight(int hero) {
	Pose p;
	p.hip = {0, -41};
	p.lean = 8;
	p.head = 10;
	p.backUpper = 150;
	p.backFore = 165;
	p.frontUpper = 30;
	p.frontFore = 45;
	p.swordHand = 1;
	p.sword = 25;
	p.frontThigh = 18;
	p.frontShin = -22;
	p.backThigh = -10;
	p.backShin = -38;
	p.scarf = -8;
	p.eyes = 2;
	switch (hero) {
		case 2:  // a drill dive: arms and blade lead the way
			p.frontUpper = 165;
			p.frontFore = 172;
			p.sword = 178;
			p.backUpper = 150;
			p.backFore = 175;
			p.lean = 4;
			p.head = 4;
			p.frontThigh = 6;
			p.frontShin = -8;
			p.backThigh = -6;
			p.backShin = -18;
			break;
		case 3:  // blade held up in front of the chest
			p.frontUpper = 60;
			p.frontFore = 150;
			p.sword = 172;
			p.backUpper = 70;
			p.backFore = 140;
			break;
		case 4:
			p.sword = 10;
			p.frontUpper = 25;
			p.frontFore = 40;
			break;
		case 5:
			p.frontUpper = 20;
			p.frontFore = 35;
			p.sword = 40;
			p.tail = 10;
			break;
		default:
			break;
	}
	return p;
}

// The spinning slash of the big kills: tucked, blade straight out.
Pose whirl(int hero) {
	Pose p = flight(hero);
	p.lean = 22;
	p.head = 12;
	p.frontUpper = 100;
	p.frontFore = 95;
	p.sword = 96;
	p.backUpper = 200;
	p.backFore = 230;
	p.frontThigh = 85;
	p.frontShin = -10;
	p.backThigh = 55;
	p.backShin = -45;
	p.smear = 165;
	p.smearAlpha = 0.9;
	p.scarf = -120;
	p.tail = -30;
	p.eyes = 2;
	return p;
}

Pose windUp(int hero) {
	Pose p = flight(hero);
	p.lean = -6;
	p.head = 4;
	p.frontUpper = 165;
	p.frontFore = 195;
	p.sword = 205;
	p.backUpper = 95;
	p.backFore = 80;
	p.frontThigh = 55;
	p.frontShin = -15;
	p.backThigh = 15;
	p.backShin = -35;
	p.eyes = 2;
	return p;
}

Pose slash(int hero) {
	Pose p = flight(hero);
	p.lean = 14;
	p.frontUpper = 95;
	p.frontFore = 85;
	p.sword = 72;
	p.smear = 140;
	p.smearAlpha = 0.95;
	p.backUpper = -40;
	p.backFore = -20;
	p.frontThigh = 35;
	p.frontShin = -20;
	return p;
}

Pose followThrough(int hero) {
	Pose p = flight(hero);
	p.lean = 18;
	p.head = 14;
	p.frontUpper = 30;
	p.frontFore = 10;
	p.sword = -15;
	p.smear = 95;
	p.smearAlpha = 0.55;
	p.backUpper = -60;
	p.backFore = -40;
	return p;
}

}  // namespace

const HeroFrames& frames(int hero) {
	static const HeroFrames kFrames[5] = {
	    {144, 0.81, 2, 4, 10, 7, {26, -40}}, {136, 0.80, 2, 4, 5, 10, {0, 0}},   {144, 0.80, 5, 4, 7, 7, {12, 7}},
	    {160, 0.80, 4, 5, 8, 4, {16, -25}},  {144, 0.80, 4, 5, 5, 4, {18, -15}},
	};
	return kFrames[std::clamp(hero, 1, 5) - 1];
}

Place bodyPlace(int hero) {
	const HeroFrames& f = frames(hero);
	return {f.bodySize * 0.5, f.bodySize * 0.5, f.scale, 1.5, false};
}

Pose standPose(int hero) {
	Pose p;
	p.hip = {0, -38};
	p.lean = 4;
	p.head = -2;
	p.frontUpper = 25;
	p.frontFore = 70;
	p.backUpper = -22;
	p.backFore = 0;
	p.frontThigh = 16;
	p.frontShin = -4;
	p.backThigh = -14;
	p.backShin = -16;
	p.swordHand = 0;
	p.scarf = -62;
	p.wave = 0.2;
	p.tail = 5;
	if (hero == 4) {
		p.frontUpper = 35;
		p.frontFore = 80;
		p.frontThigh = 20;
		p.backThigh = -18;
		p.backShin = -20;
		p.hip = {0, -37.5};
		p.eyes = 2;
	}
	if (hero == 2) p.scarf = -40;
	return p;
}

Pose jumpPose(int hero, int frame) {
	Pose p = flight(hero);
	const HeroFrames& f = frames(hero);
	if (hero == 3) {
		// Named 1..5 but played 1,2,3,5,4,5,3,2: 4 is the deepest tuck.
		static const double kTuck[5] = {0, 0.25, 0.5, 1.0, 0.75};
		const double t = kTuck[std::clamp(frame, 1, 5) - 1];
		Pose tuck = p;
		tuck.frontThigh = 95;
		tuck.frontShin = -5;
		tuck.backThigh = 80;
		tuck.backShin = -20;
		// The upper body holds still so the sword light stays on the blade.
		Pose r = lerp(p, tuck, t);
		r.wave = t * 0.5;
		r.scarf = -8 - 25 * t;
		return r;
	}
	const double ph = static_cast<double>(frame - 1) / f.jump;
	p.wave = ph;
	// Legs kick a little through the cycle so the flight is never still.
	const double s = std::sin(2 * M_PI * ph);
	p.frontThigh += 8 * s;
	p.frontShin -= 10 * s;
	p.backThigh -= 6 * s;
	p.backShin += 8 * s;
	p.tail += 12 * s;
	return p;
}

Pose killSmallPose(int hero, int frame) {
	const HeroFrames& f = frames(hero);
	const int n = f.killSmall;
	frame = std::clamp(frame, 0, n - 1);
	if (hero == 5) {
		// A flurry played twice over: down-slash, up-slash, and back.
		Pose down = slash(hero);
		Pose up = followThrough(hero);
		up.sword = 150;
		up.frontUpper = 140;
		up.frontFore = 150;
		up.smear = -120;
		up.smearAlpha = 0.9;
		const Pose seq[5] = {windUp(hero), down, followThrough(hero), up, lerp(up, windUp(hero), 0.5)};
		Pose r = seq[frame];
		r.wave = static_cast<double>(frame) / n;
		r.tail = 25 * std::sin(2 * M_PI * frame / n);
		return r;
	}
	Pose r;
	if (frame == 0) {
		r = windUp(hero);
	} else if (frame == 1) {
		r = slash(hero);
	} else if (frame == n - 1) {
		r = lerp(followThrough(hero), flight(hero), 0.6);
		r.smear = 35;
		r.smearAlpha = 0.25;
	} else {
		r = followThrough(hero);
		if (frame == 3 && n == 5) {
			// Hero 4's heavy chop carries further.
			r = lerp(followThrough(hero), flight(hero), 0.3);
			r.sword = -35;
			r.smear = 60;
			r.smearAlpha = 0.4;
		}
	}
	r.wave = static_cast<double>(frame) / n;
	return r;
}

Pose killBigPose(int hero, int frame) {
	const HeroFrames& f = frames(hero);
	const int n = f.killBig;
	frame = std::clamp(frame, 0, n - 1);
	Pose r;
	if (n == 5) {
		// Played twice over: five steps of one turn, seamless.
		r = whirl(hero);
		r.spin = 72.0 * frame;
	} else if (frame == 0) {
		r = windUp(hero);
		r.lean = -12;
		r.frontThigh = 75;
		r.backThigh = 40;
	} else if (frame == n - 1) {
		r = lerp(whirl(hero), flight(hero), 0.55);
		r.smear = 50;
		r.smearAlpha = 0.3;
	} else {
		// Frames 1..n-2 carry the turn; it eases out toward the end.
		const double t = static_cast<double>(frame) / (n - 2);
		r = whirl(hero);
		r.spin = 360.0 * smooth(0.15 + 0.85 * t) / smooth(1.0);
		if (frame == n - 2) r.spin = 360;
	}
	r.wave = static_cast<double>(frame) / n;
	return r;
}

}  // namespace assetgen::hero
