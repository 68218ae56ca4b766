// Ninja1..Ninja5: the five heroes. They share all behaviour (Ninja) and
// differ only in their table row: collision size, the frames and timing of
// their animations, where the sword light sits in flight and the bug types
// they favour (GameData::goodBug).
//
// Made through Ninja::createNinja(type) or createNinja1()..createNinja5();
// each needs its hero atlas ("ninjaN.plist") loaded, as the play set does.
// Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "play/Ninja.h"

// The frames of one animation: printf pattern taking the hero number and a
// frame number, the frame numbers in playing order, seconds per frame and
// how many times one run plays them.
struct NinjaFrames {
	static constexpr int kMaxFrames = 10;
	const char* pattern;
	int frames[kMaxFrames];
	int count;
	float delay;
	unsigned loops;
};

// One hero's table row.
struct NinjaHeroRow {
	float width;
	float height;
	mv::Vec2 swordLight;  // where the sword light sits in flight
	NinjaFrames jump;
	NinjaFrames killSmall;
	NinjaFrames killBig;
	NinjaFrames swordLightFrames;
	float killFlashDelay;  // each of the kill flash's two frames
};

// The shared body of the five heroes: their overrides read the row of their
// type.
class NinjaHero : public Ninja {
public:
	// Rows of heroes 1..5 (index ninjaType - 1).
	static const NinjaHeroRow HEROES[kTypeCount];

	void setSwordLightJumpPosition() override;
	void initAnimation() override;
	bool isGoodBug(int type) const override;

protected:
	// Body and light sprites, size, then the shared set-up (initNinja).
	bool initHero(int type);
	const NinjaHeroRow& row() const { return HEROES[getNinjaType() - 1]; }
};

class Ninja1 final : public NinjaHero {
public:
	static Ninja1* createNinja1();
};

class Ninja2 final : public NinjaHero {
public:
	static Ninja2* createNinja2();
};

class Ninja3 final : public NinjaHero {
public:
	static Ninja3* createNinja3();
};

class Ninja4 final : public NinjaHero {
public:
	static Ninja4* createNinja4();
};

class Ninja5 final : public NinjaHero {
public:
	static Ninja5* createNinja5();
};
