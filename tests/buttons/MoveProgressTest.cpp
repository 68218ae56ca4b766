/*
 * Runs three kinds of striped progress bar frame by frame and compares their cover, stripes, fill
 * timing and spark with values worked out in the tests. A bar shows its fill by covering the rest:
 * the cover's percentage is 100 minus the bar's own, and the spark sits at the edge between them.
 * Tests make a bar through the fixture, set or start a percentage and step the driver, counting 60
 * frames to a second. The last test checks that bars and buttons already in use allocate no
 * memory.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "buttons/WidgetFixture.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Sprite.h"
#include "widgets/Button.h"
#include "widgets/MoveProgress.h"
#include "widgets/NewScissorLayer.h"

namespace mv {
namespace {

class MoveProgressTest : public test::WidgetFixture {
protected:
	// The kind is also the index into kKinds. The casts give the three branches one common type,
	// which the conditional operator needs.
	StripeProgress* make(int kind) {
		StripeProgress* bar = kind == 0   ? static_cast<StripeProgress*>(MoveProgress::create(false))
		                      : kind == 1 ? static_cast<StripeProgress*>(MoveProgress::create(true))
		                                  : static_cast<StripeProgress*>(ESMoveProgress::create());
		bar->setPosition(400.0f, 300.0f);
		scene->addChild(bar);
		return bar;
	}
	// The downcast is valid because kind 2 builds an ESMoveProgress.
	ESMoveProgress* makeExperienceBar() { return static_cast<ESMoveProgress*>(make(2)); }
};

const char* const kKinds[] = {"plain", "achievement", "experience"};

// The x range of the cover's drawn part, in the bar's space (centred on it).
std::pair<float, float> coverSpan(ProgressTimer* cover) {
	const ProgressTimer::Mesh mesh = cover->buildMesh(cover->nodeToParentTransform());
	// Starts inverted so the first vertex replaces both. An empty mesh would return lo above hi,
	// which is why callers skip a full bar.
	float lo = 1e9f;
	float hi = -1e9f;
	for (size_t i = 0; i < mesh.vertexCount; ++i) {
		lo = std::min(lo, mesh.vertices[i].x);
		hi = std::max(hi, mesh.vertices[i].x);
	}
	return {lo, hi};
}

TEST_F(MoveProgressTest, APercentageIsClampedAndLeavesTheLeftPartUncovered) {
	struct Case {
		float asked;
		float shown;
	};
	const Case cases[] = {{-5.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 40.0f}, {100.0f, 100.0f}, {150.0f, 100.0f}};
	for (int kind = 0; kind < 3; ++kind) {
		StripeProgress* bar = make(kind);
		const float width = bar->getStyle().clip.width;
		EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f) << kKinds[kind] << " starts empty";
		for (const Case& c : cases) {
			SCOPED_TRACE(testing::Message() << kKinds[kind] << " at " << c.asked);
			bar->setPercentage(c.asked);
			EXPECT_FLOAT_EQ(bar->getPercentage(), c.shown);
			EXPECT_FLOAT_EQ(bar->getCover()->getPercentage(), 100.0f - c.shown);
			if (c.shown >= 100.0f) continue;  // a full bar draws no cover at all
			// The cover hides the right-hand share, from the fill front on.
			const auto [lo, hi] = coverSpan(bar->getCover());
			EXPECT_NEAR(hi, width / 2.0f, 0.01f);
			// At 40 percent the cover begins at -0.5 + 0.4 = -0.1 of the width from the centre and
			// runs to the right edge.
			EXPECT_NEAR(lo, -width / 2.0f + width * c.shown / 100.0f, 0.01f);
		}
	}
}

TEST_F(MoveProgressTest, TheStripesScrollAtFiftyPointsASecondAndAlwaysFillTheClip) {
	for (int kind = 0; kind < 3; ++kind) {
		SCOPED_TRACE(kKinds[kind]);
		StripeProgress* bar = make(kind);
		const MoveProgressStyle& style = bar->getStyle();
		EXPECT_EQ(bar->getClip()->getContentSize(), style.clip);
		const Rect view = bar->getClip()->getViewRect();
		EXPECT_FLOAT_EQ(view.minX() + view.size.width / 2.0f, 400.0f) << "the clip is centred on the bar";
		EXPECT_FLOAT_EQ(view.minY() + view.size.height / 2.0f, 300.0f) << "the clip is centred on the bar";
		const float start0 = bar->getStripe(0)->getPositionX();
		int wraps = 0;
		float last0 = start0;
		// Ten seconds at 50 points a second make 500 points of travel, enough for each kind to
		// wrap at least once.
		for (int frame = 1; frame <= 600; ++frame) {
			driver.step();
			const float x0 = bar->getStripe(0)->getPositionX();
			const float x1 = bar->getStripe(1)->getPositionX();
			// Stripes move right, so a smaller x can only mean a jump back by wrapBack. Adding the
			// jumps back gives the unbroken distance checked below.
			if (x0 < last0) ++wraps;
			last0 = x0;
			// Unwrapped, stripe 0 has gone 50 points a second.
			EXPECT_NEAR(x0 + wraps * style.wrapBack - start0, frame * 50.0f / 60.0f, 0.05f) << "frame " << frame;
			// Side by side, they cover the whole clip wherever they are; the
			// experience bar's layout leaves its 4 leftmost points (under the
			// frame) open just before a wrap.
			const float half = style.stripeStep / 2.0f;
			// Zero unless the first stripe's resting place leaves a gap at the left edge of the
			// clip.
			const float leftOpen = std::max(0.0f, style.stripeX - half);
			const float lo = std::min(x0, x1) - half;
			const float hi = std::max(x0, x1) + half;
			EXPECT_LE(lo, leftOpen + 0.01f) << "frame " << frame;
			EXPECT_GE(hi, style.clip.width - 0.01f) << "frame " << frame;
			EXPECT_NEAR(std::abs(x0 - x1), style.stripeStep, 0.05f) << "frame " << frame;
			// Stops at the first bad frame instead of repeating the failure for the rest of the
			// 600.
			if (::testing::Test::HasFailure()) return;
		}
		EXPECT_GT(wraps, 0);
	}
}

TEST_F(MoveProgressTest, FillingTakesASecondAndAHalfPerBarOverItsLaps) {
	struct Case {
		const char* name;
		float from;
		float to;
		int laps;
		float seconds;
		int wraps;  // times the bar runs full and starts again from empty
	};
	// A full bar takes 1.5 seconds. One lap from 30 to 50 fills the remaining 70 percent in 1.05
	// s, then 50 percent from empty in 0.75 s. Three laps put two whole bars, 3 s, between those
	// parts.
	const Case cases[] = {
	    {"straight up", 20.0f, 60.0f, 0, 0.6f, 0},
	    {"empty to full", 0.0f, 100.0f, 0, 1.5f, 0},
	    {"asked beyond full", 0.0f, 150.0f, 0, 1.5f, 0},
	    {"asked below what it shows: back down at the same pace", 60.0f, 20.0f, 0, 0.6f, 0},
	    {"one lap", 30.0f, 50.0f, 1, 1.05f + 0.75f, 1},
	    {"three laps", 30.0f, 50.0f, 3, 1.05f + 3.0f + 0.75f, 3},
	    {"negative laps count as none", 10.0f, 40.0f, -2, 0.45f, 0},
	};
	ESMoveProgress* bar = makeExperienceBar();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		bar->setPercentage(c.from);
		const float seconds = bar->setPercentageTo(c.to, c.laps);
		EXPECT_NEAR(seconds, c.seconds, 1e-4f);
		const float target = std::min(c.to, 100.0f);
		// Frame by frame: it arrives when it says, and wraps once per lap.
		const int frames = static_cast<int>(std::lround(seconds * 60.0f));
		int wraps = 0;
		float last = bar->getPercentage();
		for (int frame = 1; frame <= frames + 2; ++frame) {
			driver.step();
			const float now = bar->getPercentage();
			// Steady filling moves about 1.1 points a frame in either direction, so a drop of more
			// than 50 is a wrap and never the downward fill.
			if (now < last - 50.0f) ++wraps;
			// Two frames of slack on either side of the computed end allow for rounding of the
			// frame times.
			if (frame == frames - 2) {
				EXPECT_NE(now, target) << "arrived early";
			}
			last = now;
		}
		EXPECT_FLOAT_EQ(bar->getPercentage(), target);
		EXPECT_EQ(wraps, c.wraps);
	}
}

TEST_F(MoveProgressTest, SettingAPercentageEndsAFillUnderWay) {
	ESMoveProgress* bar = makeExperienceBar();
	bar->resetPercentage();
	bar->setPercentageTo(80.0f, 2);
	driver.stepSeconds(0.5);
	// The fill would need 1.5 + 1.5 + 1.2 = 4.2 seconds, so it is still under way here and would
	// still be moving at the check below.
	bar->setPercentage(25.0f);
	driver.stepSeconds(2.0);
	EXPECT_FLOAT_EQ(bar->getPercentage(), 25.0f);
	// And a new fill replaces the old one.
	bar->setPercentageTo(90.0f, 3);
	bar->setPercentageTo(50.0f, 0);
	// 25 to 50 percent takes 0.375 seconds, while the replaced fill with its three laps would be
	// far from done.
	driver.stepSeconds(1.0);
	EXPECT_FLOAT_EQ(bar->getPercentage(), 50.0f);
}

TEST_F(MoveProgressTest, TheSparkRidesTheFillFrontAndFadesAtEitherEnd) {
	struct Case {
		float shown;
		uint8_t opacity;
	};
	// Opacity rises over the first 5 percent and falls over the last 5: at 2 it is 2/5 of 255 =
	// 102, at 97 it is 3/5 of 255 = 153.
	const Case cases[] = {
	    {0.0f, 0}, {2.0f, 102}, {5.0f, 255}, {50.0f, 255}, {95.0f, 255}, {97.0f, 153}, {100.0f, 0},
	};
	ESMoveProgress* bar = makeExperienceBar();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.shown);
		bar->setPercentage(c.shown);
		driver.step();
		Sprite* spark = bar->getSpark();
		EXPECT_EQ(spark->getOpacity(), c.opacity);
		// The front travels 334 points, from x -182 when empty to 152 when full; at 50 percent it
		// is at -15.
		EXPECT_NEAR(spark->getPositionX(), 152.0f - (100.0f - c.shown) / 100.0f * 334.0f, 1e-3f);
		EXPECT_FLOAT_EQ(spark->getPositionY(), 2.0f);
	}
	// It plays its fifteen frames.
	SpriteFrame* first = bar->getSpark()->getDisplayFrame();
	driver.stepSeconds(0.3);
	EXPECT_NE(bar->getSpark()->getDisplayFrame(), first);
}

TEST_F(MoveProgressTest, SteadyFramesOfBarsAndButtonsAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	for (int kind = 0; kind < 3; ++kind)
		make(kind)->setPercentage(60.0f);
	int taps = 0;
	struct Counter {
		int* taps;
		void tapCallBack(Button*) { ++*taps; }
	} counter{&taps};
	Button* button = NormalButton::create(frame("accept_all_up.png"), frame("accept_all_down.png"),
	                                      {&counter, &Counter::tapCallBack});
	button->setPosition(200.0f, 200.0f);
	scene->addChild(button);
	driver.tap(Vec2(200.0f, 200.0f));  // the first touch sizes the dispatcher's lists
	driver.step(10);

	// Read after the warm-up tap and ten frames, so set-up allocations stay out of the difference.
	const uint64_t before = AllocationCounter::total();
	for (int i = 0; i < 5; ++i) {
		driver.tap(Vec2(200.0f, 200.0f));
		driver.step(20);
	}
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
	// Five taps in the loop and the one before it, which shows that the measured frames really
	// handled touches.
	EXPECT_EQ(taps, 6);
}

}  // namespace
}  // namespace mv
