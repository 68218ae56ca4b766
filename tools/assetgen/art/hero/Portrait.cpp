#include "art/hero/Portrait.h"

#include <algorithm>

#include "art/hero/Figure.h"
#include "art/hero/Poses.h"

namespace assetgen::hero {

void drawPortrait(Paint& p, int hero, double cx, double cy, double headPx) {
	const Look& L = look(hero);
	Pose pose = standPose(hero);
	// Facing the viewer a little more: no lean, the head upright.
	pose.lean = 0;
	pose.head = 0;
	Place place;
	place.scale = headPx / (2 * L.headRadius);
	place.outline = std::max(2.0, headPx / 22);
	const Vec head = toFrame(pose, place, solve(L, pose).headCentre);
	place.cx = cx - head.x;
	place.cy = cy - head.y;
	drawFigure(p, L, pose, place);
}

}  // namespace assetgen::hero
