// Touch: one finger on the screen, in design points (origin bottom-left).
#pragma once

#include "base/Geometry.h"

namespace mv {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
	int id = 0;
	Vec2 location;  // where the finger is now
	Vec2 previous;  // where it was at the last event of this touch
	Vec2 start;     // where it began
};

// Receives the touches it claims. The dispatcher calls these on the frame-loop
// thread while input is processed at the start of a frame.
class TouchDelegate {
public:
	virtual ~TouchDelegate() = default;

	// Return true to claim the touch: only a claimer hears its moved, ended
	// and cancelled events.
	virtual bool touchBegan(const Touch& touch) = 0;
	virtual void touchMoved(const Touch&) {}
	virtual void touchEnded(const Touch&) {}
	virtual void touchCancelled(const Touch&) {}
};

}  // namespace mv
