/*
 * Computes star positions and flight states from plain numbers, keeping no state. Placement solves
 * the arc for a horizontal reach, while flightPosition and flightSpeed solve it for a step count;
 * the two agree only when given the same speed and acceleration.
 */
#include "app/LeapGeometry.h"

#include <cmath>

#include "app/GameController.h"
#include "app/starlists/StarLists.h"

namespace LeapGeometry {

namespace {

float radians(float degrees) {
	return degrees * kPi / 180.0f;
}

}  // namespace

mv::Vec2 countNextPoint(mv::Vec2 p, float r, float angle, float d, float speed, int type) {
	const float a = radians(angle);
	const float c = std::cos(a);
	float y = p.y + r * std::sin(a) + std::tan(a) * d;
	if (type != 0) {
		// Horizontal speed is speed times cos, so d = 200 at speed 10 and 60 degrees takes 40
		// steps, and the fall is 0.125 * 40 * 40 = 200 points. The angle must stay clear of 90
		// degrees, where cos nears 0.
		const float steps = d / speed / c;
		y += GameController::getA() / 2.0f * steps * steps;
	}
	return {p.x + r * c + d, y};
}

mv::Vec2 countMidPoint(mv::Vec2 p, float r, float angle, float d, float speed, int type) {
	return countNextPoint(p, r, angle, d / 2.0f, speed, type);
}

mv::Vec2 placeNext(mv::Vec2 p, const float* row, const float* nextRow) {
	using namespace StarLists;
	const mv::Vec2 centre = countNextPoint(p, row[kRadius], row[kAngle], row[kReach], GameController::getNinjaSpeed(),
	                                       row[kType] != 0.0f ? 1 : 0);
	// An offset of 5 on a star of radius 60 moves it 30 points.
	const float tenth = nextRow[kRadius] / 10.0f;
	return centre + mv::Vec2(nextRow[kOffsetX] * tenth, nextRow[kOffsetY] * tenth);
}

mv::Vec2 pointAt(mv::Vec2 centre, float distance, float angle) {
	const float a = radians(angle);
	return centre + mv::Vec2(std::cos(a), std::sin(a)) * distance;
}

mv::Vec2 flightPosition(mv::Vec2 launch, mv::Vec2 launchSpeed, float a, float t) {
	return {launch.x + t * launchSpeed.x, launch.y + t * launchSpeed.y + a / 2.0f * t * t};
}

mv::Vec2 flightSpeed(mv::Vec2 launchSpeed, float a, float t) {
	return {launchSpeed.x, launchSpeed.y + a * t};
}

}  // namespace LeapGeometry
