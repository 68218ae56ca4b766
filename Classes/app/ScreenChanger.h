// ScreenChanger: fits the 960 x 640 design frame the game is laid out in to
// the real screen. Init picks a design area from the screen's aspect, hands
// it to the director with the exact-fit policy, and keeps the offsets of the
// 960 x 640 frame inside it: scp() moves a frame point into the area, and
// edge-hugging nodes add or subtract the offsets themselves.
//
// Static; Init runs at launch, after the view is attached. Frame-loop thread only.
#pragma once

#include "base/Geometry.h"

class ScreenChanger {
public:
	// The design area and offsets for a screen of width x height pixels.
	struct Fit {
		mv::Size area;
		float offsetX = 0.0f;
		float offsetY = 0.0f;
	};

	// Computes the fit for the director's frame size and applies it. The
	// platform code is not used by the adaptation.
	static void Init(int platform);
	// The fit for a screen (landscape: width >= height is expected).
	static Fit fitFor(float width, float height);

	// A point of the 960 x 640 frame in the design area.
	static mv::Vec2 scp(float x, float y);
	static float getOffsetX();
	static float getOffsetY();
};
