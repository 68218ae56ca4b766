// SpecialNinja0..SpecialNinja4: the special-stage hero for heroes 1..5. They
// share all behaviour (SpecialNinja) and differ only in their table row: the
// frames and timing of their animations, where the sword light sits in a
// leap, their body height, and the bug types they favour (GameData::goodBug).
//
// Made through SpecialNinja::createForHero(hero) or SpecialNinjaN::create();
// each needs its hero atlas ("ninjaN.plist") and the play set loaded, as the
// game scene does. Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "special/SpecialNinja.h"

// The frames of one animation: a printf pattern taking the hero number and
// a frame number (null: an animation with no frames, which ends at once),
// the frame numbers in playing order, seconds per frame and how many times
// one run plays them.
struct SpecialNinjaFrames {
	static constexpr int kMaxFrames = 10;
	const char* pattern;
	int frames[kMaxFrames];
	int count;
	float delay;
	unsigned loops;
};

// One hero's table row (SpecialNinjaTables.cpp).
struct SpecialNinjaRow {
	float bodyHeight;
	mv::Vec2 swordLight;  // where the sword light sits in a leap
	SpecialNinjaFrames stand;
	SpecialNinjaFrames leap;
	SpecialNinjaFrames killSmall;
	SpecialNinjaFrames killBig;
	SpecialNinjaFrames swordLeap;
	SpecialNinjaFrames swordKillSmall;
	SpecialNinjaFrames swordKillBig;
};

// The shared body of the five variants: their overrides read the row of
// their hero.
class SpecialNinjaHero : public SpecialNinja {
public:
	// Rows of heroes 1..5 (index hero - 1).
	static const SpecialNinjaRow HEROES[kHeroCount];

	void setSwordLightJumpPosition() override;
	bool isGoodBug(int type) const override;

protected:
	SpecialNinjaHero() = default;

	// Body height from the row, then the shared set-up.
	bool initHero(int hero);
	void initAnimation() override;
	const SpecialNinjaRow& row() const { return HEROES[hero() - 1]; }
};

class SpecialNinja0 final : public SpecialNinjaHero {
public:
	static SpecialNinja0* create();
	SpecialNinja0() = default;
};

class SpecialNinja1 final : public SpecialNinjaHero {
public:
	static SpecialNinja1* create();
	SpecialNinja1() = default;
};

class SpecialNinja2 final : public SpecialNinjaHero {
public:
	static SpecialNinja2* create();
	SpecialNinja2() = default;
};

class SpecialNinja3 final : public SpecialNinjaHero {
public:
	static SpecialNinja3* create();
	SpecialNinja3() = default;
};

class SpecialNinja4 final : public SpecialNinjaHero {
public:
	static SpecialNinja4* create();
	SpecialNinja4() = default;
};
