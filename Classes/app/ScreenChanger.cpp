/*
 * Picks a design area by aspect ratio and remembers where the 960 x 640 frame sits in it. Init
 * must run before scp or the offset getters are of use, since the offsets stay 0 until then.
 */
#include "app/ScreenChanger.h"

#include "director/Director.h"

namespace {

float g_offsetX = 0.0f;
float g_offsetY = 0.0f;

// Truncates, and rounds up only when the dropped fraction is more than float noise.
float ceilTolerant(float value) {
	const auto whole = static_cast<float>(static_cast<int>(value));
	return value - whole > 0.00001f ? whole + 1.0f : whole;
}

}  // namespace

ScreenChanger::Fit ScreenChanger::fitFor(float width, float height) {
	Fit fit;
	// A zero height gives aspect 0 and so ends in the last branch, with the plain frame and no
	// offsets.
	const float aspect = height > 0.0f ? width / height : 0.0f;
	// The limits lie just under 1.775, 1.5 and 1.25 so that float error cannot push an exact ratio
	// into the next branch. Here 88 is (1136 - 960) / 2.
	if (aspect >= 1.77499f) {
		fit.area = mv::Size(1136.0f, 640.0f);
		fit.offsetX = 88.0f;
	} else if (aspect >= 1.49999f) {
		fit.area = mv::Size(ceilTolerant(640.0f * aspect), 640.0f);
		fit.offsetX = (fit.area.width - 960.0f) / 2.0f;
	} else if (aspect >= 1.24999f) {
		// A 4:3 screen gets 960 x 720 and an offsetY of 40.
		fit.area = mv::Size(960.0f, ceilTolerant(960.0f / aspect));
		fit.offsetY = (fit.area.height - 640.0f) / 2.0f;
	} else {
		fit.area = mv::Size(960.0f, 640.0f);
	}
	return fit;
}

void ScreenChanger::Init(int) {
	mv::Director& director = mv::Director::getInstance();
	const mv::Size frame = director.getFrameSize();
	const Fit fit = fitFor(frame.width, frame.height);
	g_offsetX = fit.offsetX;
	g_offsetY = fit.offsetY;
	director.setDesignResolutionSize(fit.area, mv::ResolutionPolicy::ExactFit);
}

mv::Vec2 ScreenChanger::scp(float x, float y) {
	return mv::Vec2(x + g_offsetX, y + g_offsetY);
}

float ScreenChanger::getOffsetX() {
	return g_offsetX;
}

float ScreenChanger::getOffsetY() {
	return g_offsetY;
}
