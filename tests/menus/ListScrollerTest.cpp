// The panel's scroll physics on a recording list: where drags start, how a
// fling glides and stops, and how the ends spring back.
#include <cmath>

#include <gtest/gtest.h>

#include "menus/RecordingList.h"
#include "menus/lists/ListScroller.h"
#include "support/Created.h"
#include "support/EngineTest.h"

using mv::test::created;

namespace {

// The list's y grows towards later rows. It rests at kTop on the first row and, with 1000 rows of
// 110 points, at 60 + 110000 = 110060 on the last.
constexpr float kTop = 358.0f;
constexpr float kMargin = 60.0f;
const mv::Rect kArea(214.0f, 97.0f, 531.0f, 445.0f);
const mv::Vec2 kInside(480.0f, 200.0f);

class ListScrollerTest : public mv::test::EngineTest {
protected:
	void SetUp() override {
		EngineTest::SetUp();
		list = created(RecordingList::create(5));
		scene->addChild(list);
		list->setPosition(4.0f, kTop);
		list->resetStartData();
		list->resetWithRows(1000);
		scroller.setBounds(kTop, kMargin);
		scroller.setTouchArea(kArea);
		scroller.setList(list);
	}
	// A drag of `step` points every 16 ms, `steps` times, from kInside.
	void drag(float step, int steps) {
		// Each move comes 16 ms after the one before, past the 10 ms sampling limit, so each one
		// halves the gap to step / 0.016. Ten moves of 20 points give 1250 * (1 - 1/1024), about
		// 1248.8 pt/s.
		int64_t t = 1000;
		mv::Vec2 p = kInside;
		scroller.touchBegan(3, p, t);
		for (int i = 0; i < steps; ++i) {
			t += 16;
			p.y += step;
			scroller.touchMoved(3, p, t);
		}
		scroller.touchEnded(3);
	}
	RecordingList* list = nullptr;
	ListScroller scroller;
};

TEST_F(ListScrollerTest, ADragStartingOutsideThePanelDoesNotMoveTheList) {
	scroller.touchBegan(1, mv::Vec2(100.0f, 200.0f), 0);
	scroller.touchMoved(1, mv::Vec2(100.0f, 400.0f), 50);
	scroller.touchEnded(1);
	EXPECT_FALSE(scroller.isDragging());
	EXPECT_FALSE(scroller.isGliding());
	EXPECT_FLOAT_EQ(list->getPositionY(), kTop);
	// A second finger inside while the first drags is not a new drag.
	scroller.touchBegan(1, kInside, 0);
	// This point also lies inside kArea, so only the drag already held by touch 1 can turn it
	// away.
	scroller.touchBegan(2, kInside + mv::Vec2(0, 10), 5);
	scroller.touchMoved(2, kInside + mv::Vec2(0, 100), 30);
	EXPECT_FLOAT_EQ(list->getPositionY(), kTop);
	EXPECT_EQ(scroller.getDraggingTouch(), 1);
}

TEST_F(ListScrollerTest, VelocityIsSampledOnlyAfterTenMilliseconds) {
	scroller.touchBegan(1, kInside, 1000);
	scroller.touchMoved(1, kInside + mv::Vec2(0, 5), 1010);  // 10 ms: no sample
	EXPECT_FLOAT_EQ(scroller.getVelocity(), 0.0f);
	// The time runs from the touch's start, as the first move took no sample, but the distance is
	// this move's 20 points alone. Counting all 25 would give 625. The list itself follows both
	// moves.
	scroller.touchMoved(1, kInside + mv::Vec2(0, 25), 1020);  // 20 ms since: (20 / 0.02 + 0) / 2
	EXPECT_FLOAT_EQ(scroller.getVelocity(), 500.0f);
	EXPECT_FLOAT_EQ(list->getPositionY(), kTop + 25.0f);
}

TEST_F(ListScrollerTest, AFlingGlidesDeceleratingAndStopsAtTheStopSpeed) {
	drag(20.0f, 10);  // 1250 pt/s
	ASSERT_TRUE(scroller.isGliding());
	const float v0 = scroller.getVelocity();
	EXPECT_NEAR(v0, 1250.0f, 2.0f);
	const float y0 = list->getPositionY();
	const float dt = 1.0f / 60.0f;
	int frames = 0;
	float lastV = v0;
	while (scroller.isGliding() && frames < 1000) {
		scroller.step(dt);
		++frames;
		// The frame that ends the glide is left out, so nothing is claimed about the velocity once
		// the list has stopped.
		if (scroller.isGliding()) {
			EXPECT_NEAR(lastV - scroller.getVelocity(), ListScroller::kDeceleration * dt, 0.01f);
			lastV = scroller.getVelocity();
		}
	}
	// Stops once the speed is at most 100 pt/s: (1250 - 100) / 1000 s.
	EXPECT_NEAR(frames * dt, (v0 - ListScroller::kStopSpeed) / ListScroller::kDeceleration, 2 * dt);
	// The glide covers the distance of uniform deceleration to that speed.
	const float expected = (v0 * v0 - 100.0f * 100.0f) / (2.0f * ListScroller::kDeceleration);
	// From 1248.8 pt/s this is about 775 points. The tolerance is a little over one frame's travel
	// at full speed (1250 / 60, about 21), since the glide advances in whole frames.
	EXPECT_NEAR(list->getPositionY() - y0, expected, 25.0f);
	EXPECT_FALSE(scroller.isCorrecting());
	EXPECT_GT(list->getTopRow(), 5);
}

TEST_F(ListScrollerTest, PastEitherEndTheListSpringsBackAtSixMillisecondsAPoint) {
	struct Case {
		const char* what;
		float startY, dragStep;
		float restY;
	};
	const float last = kMargin + 1000 * 110.0f;
	const Case cases[] = {
	    {"pulled down past the first row", kTop, -4.0f, kTop},
	    {"pushed up past the last row", last - 20.0f, 4.0f, last},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		list->setPositionY(c.startY);
		drag(c.dragStep, 20);  // slow, then settles via the glide or at once
		for (int i = 0; i < 600 && scroller.isGliding(); ++i)
			scroller.step(1.0f / 60.0f);
		ASSERT_TRUE(scroller.isCorrecting());
		// Measured before any further step, because the duration is set by the overshoot at which
		// the spring-back starts: 50 points would take 0.3 s.
		const float distance = std::fabs(list->getPositionY() - c.restY);
		EXPECT_LE(distance, ListScroller::kOverscroll);
		EXPECT_NEAR(scroller.getCorrectionDuration(), distance * 0.006f, 1e-4f);
		for (int i = 0; i < 600 && scroller.isCorrecting(); ++i)
			scroller.step(1.0f / 60.0f);
		EXPECT_FLOAT_EQ(list->getPositionY(), c.restY);
	}
}

TEST_F(ListScrollerTest, ThePullStopsAtTheOverscroll) {
	drag(-30.0f, 10);
	// The moves add up to 300 points. No step follows the drag, so the list has not begun to
	// spring back.
	EXPECT_FLOAT_EQ(list->getPositionY(), kTop - ListScroller::kOverscroll);
}

TEST_F(ListScrollerTest, AFlingAcrossManyRowsRefillsNoMoreThanTheNodesPerFrame) {
	// Close to 3750 pt/s, this glide covers some 7000 points, or over 60 rows. The bound of 5 is
	// the number of nodes SetUp gives the list.
	drag(60.0f, 10);
	ASSERT_TRUE(scroller.isGliding());
	while (scroller.isGliding()) {
		list->fills.clear();
		scroller.step(1.0f / 60.0f);
		EXPECT_LE(list->fills.size(), 5u);
	}
}

}  // namespace
