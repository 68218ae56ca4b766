// The leap arithmetic the course is laid out with: the next star and the bug
// ring sit on the very path the hero flies.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "app/StarData.h"

namespace mv::test {
namespace {

using namespace LeapGeometry;

TEST(LeapGeometryTest, TheFlightFromTheRimPassesThroughTheNextStarAndTheRing) {
	struct Case {
		float r;
		float angle;
		float reach;
		int type;
	};
	const Case cases[] = {
	    {65, 25, 350, 1}, {80, 50, 400, 1},  {40, -60, 225, 1}, {55, 70, 350, 1},
	    {60, 20, 900, 1}, {80, -15, 600, 0}, {80, 30, 2200, 0},
	};
	const float v = GameController::getNinjaSpeed();
	const Vec2 p(-200.0f, -200.0f);
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.angle) + " degrees, reach " + std::to_string(c.reach));
		const float a = c.type != 0 ? GameController::getA() : 0.0f;
		const Vec2 launch = pointAt(p, c.r, c.angle);
		const Vec2 speed = pointAt(Vec2(), v, c.angle);
		const float steps = c.reach / speed.x;

		const Vec2 next = countNextPoint(p, c.r, c.angle, c.reach, v, c.type);
		const Vec2 flown = flightPosition(launch, speed, a, steps);
		EXPECT_NEAR(flown.x, next.x, 0.05f);
		EXPECT_NEAR(flown.y, next.y, 0.05f);

		const Vec2 mid = countMidPoint(p, c.r, c.angle, c.reach, v, c.type);
		const Vec2 halfway = flightPosition(launch, speed, a, steps / 2.0f);
		EXPECT_NEAR(halfway.x, mid.x, 0.05f);
		EXPECT_NEAR(halfway.y, mid.y, 0.05f);

		// Speed changes only vertically, by a per step.
		const Vec2 later = flightSpeed(speed, a, steps);
		EXPECT_FLOAT_EQ(later.x, speed.x);
		EXPECT_NEAR(later.y, speed.y + a * steps, 1e-3f);
	}
}

TEST(LeapGeometryTest, AStarIsShiftedByItsOwnOffsetsInTenthsOfItsRadius) {
	const Vec2 p(100.0f, 50.0f);
	const float v = GameController::getNinjaSpeed();
	// A 70 planet set 4 tenths low.
	const float* from = StarData::STAR_LIST_EASY_4[0];
	const float* to = StarData::STAR_LIST_EASY_4[1];
	const Vec2 plain = countNextPoint(p, from[1], from[2], from[3], v, 1);
	EXPECT_FLOAT_EQ(placeNext(p, from, to).x, plain.x);
	EXPECT_NEAR(placeNext(p, from, to).y, plain.y - 28.0f, 1e-3f);

	// Out of a cannon the shot is straight.
	const float cannon[10] = {0, 80, 30, 500, 0, 5, 3, 0, 0, 0};
	const float shifted[10] = {1, 50, 0, 0, 0, 0, 0, -3, 6, 0};
	const Vec2 line = pointAt(p, 80.0f, 30.0f) + Vec2(500.0f, 500.0f * std::tan(30.0f * kPi / 180.0f));
	const Vec2 placed = placeNext(p, cannon, shifted);
	EXPECT_NEAR(placed.x, line.x - 15.0f, 1e-3f);
	EXPECT_NEAR(placed.y, line.y + 30.0f, 1e-3f);
}

}  // namespace
}  // namespace mv::test
