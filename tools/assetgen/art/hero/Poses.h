// Poses: every in-game pose of the five heroes, and where the body frames put
// the figure.
//
// The game centres the body sprite on the hero's node, which stands half
// the hero's height above the star's rim and turns so that "up" in the frame
// points along the flight. So every body frame of a hero has the same size
// with the figure's centre on the frame's centre and its feet half the
// hero's height below it; the frames are larger than the hero only to leave
// room for the sword.
#pragma once

#include "art/hero/Figure.h"

namespace assetgen::hero {

struct HeroFrames {
	int bodySize;   // square body frames
	double scale;   // pixels per figure unit: hero height / 100
	int jump;       // jump frames, named 1..jump
	int killSmall;  // named 0..killSmall-1
	int killBig;
	int light;        // sword light frames
	Vec lightOffset;  // where the game puts the sword light in flight (points, y up)
};

const HeroFrames& frames(int hero);
Place bodyPlace(int hero);

Pose standPose(int hero);
// `frame` as the frame is named: 1.. for jumps, 0.. for the kills.
Pose jumpPose(int hero, int frame);
Pose killSmallPose(int hero, int frame);
Pose killBigPose(int hero, int frame);

}  // namespace assetgen::hero
