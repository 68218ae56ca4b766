// Tap: a finger down and up at a design point of the screen, one frame each,
// as the tests that press buttons need it.
#pragma once

#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "touch/Touch.h"

namespace mv::test {

inline void tapDesign(FrameDriver& driver, Vec2 point) {
	Director::getInstance().queueTouchDesign(TouchPhase::Began, 1, point);
	driver.step();
	Director::getInstance().queueTouchDesign(TouchPhase::Ended, 1, point);
	driver.step();
}

}  // namespace mv::test
