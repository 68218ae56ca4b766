// The special stage's stars: size, reach, turning and the pop-in.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "SpecialFixture.h"
#include "base/Ref.h"
#include "special/SpecialStar.h"
#include "sprite/Sprite.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

// Slack for values reached in a few float operations; the turn added up over many frames gets a
// wider margin below.
constexpr float kNear = 1e-4f;

class SpecialStarTest : public SpecialFixture {
protected:
	SpecialStar* makeStar() { return add(SpecialStar::create()); }
};

TEST_F(SpecialStarTest, StartsAtRadiusEightyTurningTwoAtItsDefaultPlace) {
	SpecialStar* star = makeStar();
	EXPECT_FLOAT_EQ(star->getR(), 80.0f);
	EXPECT_FLOAT_EQ(star->getSpeed(), 2.0f);
	EXPECT_EQ(star->getPosition(), Vec2(300.0f, 300.0f));
	EXPECT_FLOAT_EQ(star->getSprite()->getScale(), 1.0f);
	EXPECT_EQ(star->getSprite()->getDisplayFrame(),
	          Director::getInstance().getSpriteFrameCache().findFrame("b_back_special_star0.png"));
}

TEST_F(SpecialStarTest, TheRadiusScalesThePictureAndABadOneIsRefused) {
	struct Case {
		float r;
		float expectedR;
		bool warned;
	};
	// One star goes through the rows in order, so a refused radius must leave the last good one.
	// That is why the four bad rows expect 120, a scale of 120 / 80 = 1.5.
	const Case cases[] = {
	    {60.0f, 60.0f, false},
	    {120.0f, 120.0f, false},
	    {0.0f, 120.0f, true},
	    {-20.0f, 120.0f, true},
	    {std::numeric_limits<float>::quiet_NaN(), 120.0f, true},
	    {std::numeric_limits<float>::infinity(), 120.0f, true},
	    {80.0f, 80.0f, false},
	};
	SpecialStar* star = makeStar();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.r);
		// A fresh capture for each row, so the count after setR() belongs to that call.
		LogCapture log;
		star->setR(c.r);
		EXPECT_FLOAT_EQ(star->getR(), c.expectedR);
		EXPECT_FLOAT_EQ(star->getSprite()->getScale(), c.expectedR / 80.0f);
		EXPECT_EQ(log.warnings("special"), c.warned ? 1 : 0);
	}
}

TEST_F(SpecialStarTest, AHeroLandsWithinFortyOutsideTheRim) {
	struct Case {
		float r;
		Vec2 offset;
		bool lands;
	};
	// The limit is the radius plus 40 and counts as a landing: 120 for r 80, 100 for r 60. (-72,
	// -96) is exactly 120 long, since 5184 + 9216 = 14400, so it shows that the real distance is
	// used and not each axis by itself.
	const Case cases[] = {
	    {80.0f, {0.0f, 0.0f}, true},    {80.0f, {0.0f, 119.9f}, true},   {80.0f, {0.0f, 120.0f}, true},
	    {80.0f, {0.0f, 120.1f}, false}, {80.0f, {-72.0f, -96.0f}, true}, {80.0f, {-72.1f, -96.1f}, false},
	    {60.0f, {100.0f, 0.0f}, true},  {60.0f, {100.1f, 0.0f}, false},
	};
	// Both under one moved parent: the test is in that parent's space.
	Node* arena = add(Node::create());
	arena->setPosition(-300.0f, 250.0f);
	auto* star = SpecialStar::create();
	arena->addChild(star);
	star->setPosition(700.0f, 500.0f);
	Node* hero = Node::create();
	arena->addChild(hero);
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "r " << c.r << " offset " << c.offset.x << "," << c.offset.y);
		star->setR(c.r);
		hero->setPosition(star->getPosition() + c.offset);
		EXPECT_EQ(star->checkCollision(hero), c.lands);
	}
	// A missing hero is an ordinary miss.
	EXPECT_FALSE(star->checkCollision(nullptr));
}

TEST_F(SpecialStarTest, TurnsBySpeedDegreesPerSixtiethOfASecond) {
	struct Case {
		float speed;
		int frames;
	};
	const Case cases[] = {{2.0f, 30}, {-2.5f, 30}, {0.0f, 10}};
	SpecialStar* star = makeStar();
	// Gets the star's first frame out of the way before a rotation is taken as the starting point.
	step();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.speed);
		star->setSpeed(c.speed);
		// Half a second is 30 sixtieths, so speed 2 gives 60 degrees and speed -2.5 gives -75.
		EXPECT_NEAR(star->getRotateSpeed(0.5f), c.speed * 30.0f, kNear);
		const float before = star->getSprite()->getRotation();
		step(c.frames);
		// remainder() brings the difference into -180..180, so a wrap of the stored angle does no
		// harm. This works while a row turns less than half a turn; the largest here is 75
		// degrees.
		const float turned = std::remainder(star->getSprite()->getRotation() - before, 360.0f);
		EXPECT_NEAR(turned, c.speed * static_cast<float>(c.frames), 1e-3f);
		// The star node itself keeps still; only its picture turns.
		EXPECT_FLOAT_EQ(star->getRotation(), 0.0f);
	}
}

TEST_F(SpecialStarTest, ManyTurnsKeepTheAngleWithinOneTurn) {
	SpecialStar* star = makeStar();
	star->setSpeed(-5.0f);
	step(600);  // 3000 degrees
	const float rotation = star->getSprite()->getRotation();
	EXPECT_LT(std::fabs(rotation), 360.0f);
	// 3000 degrees is eight turns and 120 more, so both -120 and 240 pass. The margin allows for
	// rounding over 600 additions.
	EXPECT_NEAR(std::remainder(rotation + 3000.0f, 360.0f), 0.0f, 0.05f);
}

TEST_F(SpecialStarTest, PopsInAfterARandomWaitOvershootingThenSettlingAtItsSize) {
	// The two sizes settle at scales 1 and 0.75, with peaks 0.1 higher at 1.1 and 0.85.
	for (float r : {80.0f, 60.0f}) {
		SCOPED_TRACE(r);
		SpecialStar* star = makeStar();
		star->setR(r);
		star->show();
		EXPECT_FLOAT_EQ(star->getSprite()->getScale(), 0.0f);
		// show() has just set the scale to 0, so the first positive scale marks the end of the
		// wait.
		const int wait = stepUntil([&] { return star->getSprite()->getScale() > 0.0f; }, 60);
		ASSERT_GT(wait, 0);
		EXPECT_LE(wait, 32);  // under half a second, and a frame to start
		// The grow eases in at rate 0.3: it starts fast.
		const float first = star->getSprite()->getScale();
		// For radius 80 the first visible frame must already be past 0.33, for radius 60 past
		// 0.255.
		EXPECT_GT(first, 0.3f * (r / 80.0f + 0.1f));
		float peak = first;
		int frames = 0;
		// Ends when the sprite has no running actions, which also requires that the endless turn
		// is not one of them. The limit of 60 keeps a pop-in that never ends from hanging the
		// test.
		while (frames < 60) {
			step();
			++frames;
			peak = std::max(peak, star->getSprite()->getScale());
			if (star->getSprite()->numberOfRunningActions() == 0) break;
		}
		EXPECT_NEAR(peak, r / 80.0f + 0.1f, kNear);
		EXPECT_GE(frames, 31);
		EXPECT_LE(frames, 34);
		EXPECT_FLOAT_EQ(star->getSprite()->getScale(), r / 80.0f);
	}
}

TEST_F(SpecialStarTest, TwoStarsShownTogetherDoNotPopInStep) {
	// Over a few visits the waits differ between the stars of an arena.
	SpecialStar* a = makeStar();
	SpecialStar* b = makeStar();
	bool differed = false;
	// Two random waits can be equal by chance, so one differing visit out of five is enough.
	for (int visit = 0; visit < 5 && !differed; ++visit) {
		a->show();
		b->show();
		// -1 means not seen yet. Each show() puts the scale back to 0, so a later visit can be
		// timed the same way.
		int startA = -1;
		int startB = -1;
		for (int frame = 1; frame <= 60; ++frame) {
			step();
			if (startA < 0 && a->getSprite()->getScale() > 0.0f) startA = frame;
			if (startB < 0 && b->getSprite()->getScale() > 0.0f) startB = frame;
		}
		differed = startA != startB;
	}
	EXPECT_TRUE(differed);
}

TEST_F(SpecialStarTest, ShowingAgainMidwayStartsTheWholePopInOver) {
	SpecialStar* star = makeStar();
	star->show();
	step(50);
	star->show();
	EXPECT_FLOAT_EQ(star->getSprite()->getScale(), 0.0f);
	// A pop-in takes at most about 32 frames of waiting and 34 of growing, so 120 frames see it
	// through.
	step(120);
	EXPECT_FLOAT_EQ(star->getSprite()->getScale(), 1.0f);
}

TEST_F(SpecialStarTest, ANewRadiusDuringThePopInSettlesAtTheNewSize) {
	SpecialStar* star = makeStar();
	star->show();
	step(40);
	star->setR(60.0f);
	step(120);
	EXPECT_FLOAT_EQ(star->getSprite()->getScale(), 0.75f);
	// The second show checks that 60 / 80 = 0.75 has become the size to settle at, and was not
	// just applied once.
	star->show();
	step(120);
	EXPECT_FLOAT_EQ(star->getSprite()->getScale(), 0.75f);
}

TEST_F(SpecialStarTest, PauseHoldsTheTurnAndThePopIn) {
	SpecialStar* star = makeStar();
	star->show();
	star->pause();
	const float rotation = star->getSprite()->getRotation();
	// Longer than a whole pop-in, so an action that ignored the pause would have changed the scale
	// by now.
	step(120);
	EXPECT_FLOAT_EQ(star->getSprite()->getRotation(), rotation);
	EXPECT_FLOAT_EQ(star->getSprite()->getScale(), 0.0f);
	star->resume();
	step(120);
	EXPECT_FLOAT_EQ(star->getSprite()->getScale(), 1.0f);
	// 120 frames at 2 degrees make 240, not a full turn, so the angle must differ even if it
	// wraps.
	EXPECT_NE(star->getSprite()->getRotation(), rotation);
}

}  // namespace
}  // namespace mv::test
