/*
 * Runs the director's main loop a chosen number of times with a constant frame time and hands
 * touches to the director's queue. A queued touch waits for a later step, so callers alternate
 * touches and steps.
 */
#include "driver/FrameDriver.h"

#include <cmath>

#include "director/Director.h"

namespace mv {

void FrameDriver::step(int frames) {
	Director& director = Director::getInstance();
	for (int i = 0; i < frames; ++i) {
		director.mainLoop(m_dt);
		// Both totals grow after the loop returns, so code running inside a frame sees only the
		// frames finished before it.
		++m_frames;
		m_seconds += m_dt;
	}
}

void FrameDriver::stepSeconds(double seconds) {
	if (seconds <= 0.0) return;
	// The slack keeps 1.0 s at 1/60 from rounding to 59 frames.
	const int frames = static_cast<int>(std::floor(seconds / m_dt + 1e-6));
	step(frames > 0 ? frames : 1);
}

void FrameDriver::touchBegan(Vec2 design, int id) {
	Director::getInstance().queueTouchDesign(TouchPhase::Began, id, design);
}

void FrameDriver::touchMoved(Vec2 design, int id) {
	Director::getInstance().queueTouchDesign(TouchPhase::Moved, id, design);
}

void FrameDriver::touchEnded(Vec2 design, int id) {
	Director::getInstance().queueTouchDesign(TouchPhase::Ended, id, design);
}

void FrameDriver::touchCancelled(Vec2 design, int id) {
	Director::getInstance().queueTouchDesign(TouchPhase::Cancelled, id, design);
}

void FrameDriver::tap(Vec2 design, int id) {
	touchBegan(design, id);
	step(1);
	touchEnded(design, id);
	step(1);
}

}  // namespace mv
