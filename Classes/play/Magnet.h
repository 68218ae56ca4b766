// Magnet: the rings drawn around the hero while the magnet prop runs: four
// "magnet.png" rings that close in on the hero, each fading in as it starts
// to shrink and jumping back out when it has shrunk to nothing.
//
// A child of the hero (z 10, at (0, -12), turned 90 degrees), made when the
// hero is made; the hero shows or hides it with the magnet state. Its step is
// a timed callback started at creation, so it runs just before the hero's,
// and it keeps running for the whole play, shown or not. The shrink is per
// frame, not per second. A step allocates nothing. Frame-loop thread only.
#pragma once

#include "node/Node.h"

namespace mv {
class Sprite;
}

class Magnet : public mv::Node {
public:
	static constexpr int kRingCount = 4;
	// Starting scales of the rings, and what each loses per frame.
	static const float RING_SCALES[kRingCount];
	static constexpr float kShrink = 0.006f;
	// A ring at or below this jumps back to kOuterScale.
	static constexpr float kInnerScale = 0.006f;
	static constexpr float kOuterScale = 0.4f;
	// Between these a ring fades in as it shrinks.
	static constexpr float kFadeStart = 0.3f;

	// The four rings, the step started; autoreleased.
	static Magnet* createMagnet();
	bool init() override;

	// Marks the rings shown and starts the step (createMagnet does it).
	void show();
	bool isShown() const { return m_shown; }

	// One frame of the rings closing in.
	void update(float dt) override;

	void pause();
	void resume();

	mv::Sprite* getRing(int i) const { return i >= 0 && i < kRingCount ? m_rings[i] : nullptr; }

	Magnet() = default;

private:
	static void applyFade(mv::Sprite* ring);

	mv::Sprite* m_rings[kRingCount] = {};
	bool m_shown = false;
};
