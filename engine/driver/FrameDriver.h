// FrameDriver: steps the director with a fixed frame time and feeds it
// touches in design points. Tests, the headless runner and the autoplay bot
// drive the game through it.
#pragma once

#include <cstdint>

#include "base/Geometry.h"

namespace mv {

class FrameDriver {
public:
	// dt: the fixed frame time in seconds.
	explicit FrameDriver(float dt = 1.0f / 60.0f) : m_dt(dt) {}

	// Runs n frames.
	void step(int frames = 1);
	// Runs as many whole frames as fit in seconds (at least one for > 0).
	void stepSeconds(double seconds);
	// Runs frames until pred() holds after one, at most limit; the frames it
	// took, or -1 if it never held.
	template <class Pred>
	int stepUntil(Pred pred, int limit) {
		for (int i = 1; i <= limit; ++i) {
			step();
			if (pred()) return i;
		}
		return -1;
	}

	// Queues a touch event for the next frame (design points).
	void touchBegan(Vec2 design, int id = 0);
	void touchMoved(Vec2 design, int id = 0);
	void touchEnded(Vec2 design, int id = 0);
	void touchCancelled(Vec2 design, int id = 0);
	// Began, one frame, ended: a tap as short as a frame allows. Runs 2 frames.
	void tap(Vec2 design, int id = 0);

	float getDt() const { return m_dt; }
	uint64_t framesRun() const { return m_frames; }
	double secondsRun() const { return m_seconds; }

private:
	float m_dt;
	uint64_t m_frames = 0;
	double m_seconds = 0.0;
};

}  // namespace mv
