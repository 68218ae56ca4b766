// Effects: the glowing frames that go with the heroes. All are bright cores
// fading to transparent so they read both blended and added.
#pragma once

#include "Paint.h"

namespace assetgen::hero {

struct Size {
	int w = 0, h = 0;
};

// "swordjump_<hero>_<k>.png": the light on the blade while leaping. The game
// centres it at the hero's light offset, so the frame is laid out around
// that point and lines up with the blade of the jump frames.
Size swordLightSize(int hero);
void drawSwordLight(Paint& p, int hero, int frame);

// "swordkillsmall1.png": the flash of a kill, shown at half scale.
constexpr Size kKillFlashSize{128, 128};
void drawKillFlash(Paint& p, int hero);

// "ninja_kill_big_sword_<k>.png": one crescent of the big-kill whirl; the
// game spins three of them.
constexpr Size kBigSwordSize{180, 180};
void drawBigSword(Paint& p, int frame, int count);

// "ninja_direct.png": the facing marker above a standing hero, anchored at
// its bottom centre.
constexpr Size kDirectSize{30, 100};
void drawDirectionMarker(Paint& p, int hero);

// A four-point sparkle.
void sparkle(Paint& p, double x, double y, double r, Rgba c);

}  // namespace assetgen::hero
