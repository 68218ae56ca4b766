/*
 * Moves a MotionStreak by hand through chosen positions and time steps and checks which points it
 * keeps. A test sets a position and then calls update, in that order, because update is what
 * records the position and ages the points. Index 0 is the oldest point. The last test adds the
 * streak to a scene and lets the driver update it instead.
 */
#include <gtest/gtest.h>

#include "streak/MotionStreak.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

constexpr float kDt = 1.0f / 60.0f;

using MotionStreakTest = test::EngineTest;

MotionStreak* makeStreak(float fade = 0.5f, float minSeg = 10.0f) {
	return MotionStreak::create(fade, minSeg, 8.0f, Color3B{255, 255, 255}, nullptr);
}

TEST_F(MotionStreakTest, RecordsAPointOnlyAfterMovingMinSeg) {
	MotionStreak* streak = makeStreak();
	const struct {
		float x;
		size_t points;
	} steps[] = {
	    {0, 1},   // the first position always
	    {0, 1},   // standing still
	    {9, 1},   // less than minSeg
	    {10, 2},  // exactly minSeg from the last point
	    {15, 2},  // 5 from the last point, though 15 from the first
	    {40, 3},  // a long jump is one point
	};
	for (const auto& s : steps) {
		streak->setPosition({s.x, 0});
		streak->update(kDt);
		EXPECT_EQ(streak->getPointCount(), s.points) << "at x = " << s.x;
	}
	EXPECT_EQ(streak->getPoint(2), Vec2(40, 0));
	EXPECT_EQ(streak->getPoint(1), Vec2(10, 0));
}

TEST_F(MotionStreakTest, PointsOlderThanTheFadeTimeGo) {
	MotionStreak* streak = makeStreak(0.5f, 1.0f);
	for (int i = 0; i < 10; ++i) {
		streak->setPosition({i * 5.0f, 0});
		streak->update(kDt);
	}
	ASSERT_EQ(streak->getPointCount(), 10u);
	// Point i was recorded 9 - i frames before the newest, so its age becomes (9 - i) / 60 + 0.41
	// s: 0.51 s for point 3, 0.493 s for point 4. Points 4 to 9 stay.
	for (int i = 0; i < 20; ++i)
		streak->update(0.0205f);  // 0.41 s standing still
	EXPECT_EQ(streak->getPointCount(), 6u) << "the first four are older than 0.5 s";
	EXPECT_LT(streak->getPointAge(0), 0.5f);
	// The newest point passes 0.5 s in the sixth frame. The empty streak then records x = 45
	// again, and that point is only about 0.4 s old at the end.
	for (int i = 0; i < 30; ++i)
		streak->update(kDt);
	EXPECT_EQ(streak->getPointCount(), 1u) << "only the position, recorded again";
	EXPECT_EQ(streak->getPoint(0), Vec2(45, 0));
}

TEST_F(MotionStreakTest, TheBuffersNeverOutgrowTheirCapacity) {
	MotionStreak* streak = makeStreak(0.1f, 1.0f);
	EXPECT_EQ(streak->getCapacity(), 8u);  // 0.1 s at 60 frames per second, plus two
	// The first point is only 0.099 s old at the end, so none goes by age and the capacity alone
	// drops points.
	for (int i = 0; i < 100; ++i) {
		streak->setPosition({i * 2.0f, 0});
		streak->update(0.001f);  // faster than 60 frames per second
	}
	EXPECT_EQ(streak->getPointCount(), 8u);
	EXPECT_EQ(streak->getPoint(7), Vec2(198, 0)) << "the oldest went first";
}

TEST_F(MotionStreakTest, RecordsItsPositionInTheParentIgnoringItsOwnTransform) {
	Node* parent = Node::create();
	parent->setPosition({50, 50});
	parent->setScale(2.0f);
	MotionStreak* streak = makeStreak();
	streak->setRotation(30);
	streak->setScale(3.0f);
	streak->setAnchorPoint({1, 1});
	parent->addChild(streak);
	streak->setPosition({12, 7});
	streak->update(kDt);
	EXPECT_EQ(streak->getPoint(0), Vec2(12, 7));
}

TEST_F(MotionStreakTest, ResetForgetsThePoints) {
	MotionStreak* streak = makeStreak();
	for (int i = 0; i < 5; ++i) {
		streak->setPosition({i * 20.0f, 0});
		streak->update(kDt);
	}
	streak->reset();
	EXPECT_EQ(streak->getPointCount(), 0u);
	// An empty streak records its position without having moved.
	streak->update(kDt);
	EXPECT_EQ(streak->getPointCount(), 1u);
}

TEST_F(MotionStreakTest, AnUnusableFadeTimeWarnsAndLastsOneFrame) {
	test::LogCapture log;
	MotionStreak* streak = MotionStreak::create(0.0f, 5.0f, 4.0f, Color3B{}, "");
	ASSERT_NE(streak, nullptr);
	EXPECT_EQ(log.warnings("streak"), 1);
	EXPECT_EQ(streak->getTexture(), nullptr) << "no name: plain colour";
	// One frame at 60 per second, plus two.
	EXPECT_EQ(streak->getCapacity(), 3u);
}

TEST_F(MotionStreakTest, RunsOnItsOwnInTheScene) {
	MotionStreak* streak = makeStreak(1.0f, 1.0f);
	scene->addChild(streak);
	for (int i = 0; i < 10; ++i) {
		streak->setPosition({i * 3.0f, 0});
		driver.step();
	}
	EXPECT_EQ(streak->getPointCount(), 10u);
}

}  // namespace
}  // namespace mv
