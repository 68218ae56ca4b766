// LeapGeometry: the arithmetic of a leap, shared by the world driver, the hero
// and the bug rings so that the course is laid out on the arc the hero flies:
// where the next star and a leap's bug ring go, and where the hero is after t
// steps of flight.
//
// Design points; angles in degrees counter-clockwise from +x; one step is
// 1/60 s. A leap out of a planet (type != 0) is an arc under
// GameController::getA(); a leap out of a cannon (type 0) is straight.
#pragma once

#include "base/Geometry.h"

namespace LeapGeometry {

// π as the course was laid out with.
constexpr float kPi = 3.1415925f;

// The next star's centre, before its own offsets: from the star at p of radius
// r, launched from the rim at angle degrees and reaching d further along x; a
// planet's leap drops by the arc's fall over d / (speed cos angle) steps.
mv::Vec2 countNextPoint(mv::Vec2 p, float r, float angle, float d, float speed, int type);
// The same with half the reach: the middle of the leap, where its bug ring sits.
mv::Vec2 countMidPoint(mv::Vec2 p, float r, float angle, float d, float speed, int type);
// The centre of the star of nextRow placed after the star of row at p, its own
// offsets (tenths of its radius) included, at the hero's leap speed.
mv::Vec2 placeNext(mv::Vec2 p, const float* row, const float* nextRow);

// The point at distance from centre along angle (a launch point, a rim point).
mv::Vec2 pointAt(mv::Vec2 centre, float distance, float angle);
// The hero after t steps of a flight from launch at launchSpeed (points per
// step) under vertical acceleration a (0 for a straight shot).
mv::Vec2 flightPosition(mv::Vec2 launch, mv::Vec2 launchSpeed, float a, float t);
// Its velocity then.
mv::Vec2 flightSpeed(mv::Vec2 launchSpeed, float a, float t);

}  // namespace LeapGeometry
