/*
 * Runs interval actions on nodes frame by frame and checks the values halfway, at the end and
 * after a stop. A table row gives a factory for the action and the expected result; the test puts
 * a node into a known state, runs the action, steps a frame driver and reads the node back. For
 * whole-node checks, apply writes a State and stateOf reads one, so fields the action should leave
 * alone are compared too. Frame counts on the fixture's driver rest on 60 frames per second: 30
 * steps are half a second.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "ActionTestSupport.h"
#include "action/CompositeActions.h"
#include "action/IntervalActions.h"
#include "action/SplineActions.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

using IntervalActionsTest = test::ActionTest;
using test::expectNear;
using test::ProgressNode;

// Everything an interval action may change on its target.
struct State {
	Vec2 position;
	float scaleX = 1.0f;
	float scaleY = 1.0f;
	float rotation = 0.0f;
	uint8_t opacity = 255;
	Color3B color;
	bool visible = true;
	float percentage = 0.0f;
	// Compares the floats exactly, without a tolerance, which is what lets the end checks insist
	// on the precise final value.
	bool operator==(const State&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The
// byte-sized opacity and colour channels are cast to int because a stream would print them as
// characters.
void PrintTo(const State& s, std::ostream* os) {
	*os << "{pos (" << s.position.x << ", " << s.position.y << ") scale (" << s.scaleX << ", " << s.scaleY << ") rot "
	    << s.rotation << " opacity " << int(s.opacity) << " color (" << int(s.color.r) << ", " << int(s.color.g) << ", "
	    << int(s.color.b) << ") visible " << s.visible << " percent " << s.percentage << "}";
}

// The initializers are matched to the members of State by position, so a reordered or added field
// must be changed here as well. Swapping two floats such as the scales would still compile.
State stateOf(const ProgressNode* n) {
	return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(),
	        n->getOpacity(),  n->getColor(),  n->isVisible(), n->getPercentage()};
}

void apply(ProgressNode* n, const State& s) {
	n->setPosition(s.position);
	n->setScaleX(s.scaleX);
	n->setScaleY(s.scaleY);
	n->setRotation(s.rotation);
	n->setOpacity(s.opacity);
	n->setColor(s.color);
	n->setVisible(s.visible);
	n->setPercentage(s.percentage);
}

// Values chosen so that start + (end - start) * 1 is not the end in float.
const State kStart{{0.7f, 10.1f}, 0.7f, 1.3f, 10.1f, 200, {10, 20, 30}, true, 12.5f};

// The action comes from a factory because the table is walked once per frame length and each run
// needs a new action. toEnd edits a copy of kStart, so it names just the fields the action changes
// and the others are expected to stay at their start values.
struct EndCase {
	const char* what;
	std::function<FiniteTimeAction*()> make;
	std::function<void(State&)> toEnd;  // from kStart
	// False for Blink and DelayTime: their end state equals the start state, so a node may already
	// match it before the last frame.
	bool changesBeforeTheEnd;
};

const std::vector<EndCase>& endCases() {
	static const std::vector<EndCase> cases = {
	    {"MoveTo",
	     [] {
		     return MoveTo::create(1.0f, {0.1f, 0.7f});
	     },
	     [](State& s) {
		     s.position = {0.1f, 0.7f};
	     },
	     true},
	    {"MoveBy",
	     [] {
		     return MoveBy::create(1.0f, {-0.6f, -9.4f});
	     },
	     [](State& s) { s.position = kStart.position + Vec2(-0.6f, -9.4f); }, true},
	    {"ScaleTo uniform", [] { return ScaleTo::create(1.0f, 0.3f); }, [](State& s) { s.scaleX = s.scaleY = 0.3f; },
	     true},
	    {"ScaleTo per axis", [] { return ScaleTo::create(1.0f, 0.1f, 2.9f); },
	     [](State& s) {
		     s.scaleX = 0.1f;
		     s.scaleY = 2.9f;
	     },
	     true},
	    {"ScaleBy", [] { return ScaleBy::create(1.0f, 1.7f, 0.3f); },
	     [](State& s) {
		     // The factors multiply the starting scale: 0.7 * 1.7 is about 1.19 and 1.3 * 0.3
		     // about 0.39. The products are written out in float so that the exact comparison can
		     // hold.
		     s.scaleX = 0.7f * 1.7f;
		     s.scaleY = 1.3f * 0.3f;
	     },
	     true},
	    {"RotateTo", [] { return RotateTo::create(1.0f, 0.7f); }, [](State& s) { s.rotation = 0.7f; }, true},
	    {"RotateBy", [] { return RotateBy::create(1.0f, -190.3f); }, [](State& s) { s.rotation = 10.1f + -190.3f; },
	     true},
	    {"FadeIn", [] { return FadeIn::create(1.0f); }, [](State& s) { s.opacity = 255; }, true},
	    {"FadeOut", [] { return FadeOut::create(1.0f); }, [](State& s) { s.opacity = 0; }, true},
	    {"FadeTo", [] { return FadeTo::create(1.0f, 77); }, [](State& s) { s.opacity = 77; }, true},
	    {"TintTo", [] { return TintTo::create(1.0f, 250, 0, 128); },
	     [](State& s) {
		     s.color = {250, 0, 128};
	     },
	     true},
	    {"ProgressTo", [] { return ProgressTo::create(1.0f, 87.3f); }, [](State& s) { s.percentage = 87.3f; }, true},
	    {"ProgressFromTo", [] { return ProgressFromTo::create(1.0f, 40.0f, 87.3f); },
	     [](State& s) { s.percentage = 87.3f; }, true},
	    {"CardinalSplineTo",
	     [] {
		     return CardinalSplineTo::create(1.0f, {{5.0f, 5.0f}, {0.7f, 0.1f}, {0.1f, 0.7f}}, 0.2f);
	     },
	     [](State& s) {
		     s.position = {0.1f, 0.7f};
	     },
	     true},
	    {"CatmullRomBy",
	     [] {
		     // The points are offsets from the start position. The last one, (-0.6, -9.4), added
		     // to (0.7, 10.1) gives an end near (0.1, 0.7).
		     return CatmullRomBy::create(1.0f, {{0.0f, 0.0f}, {3.0f, 3.0f}, {-0.6f, -9.4f}});
	     },
	     [](State& s) { s.position = kStart.position + Vec2(-0.6f, -9.4f); }, true},
	    {"Blink", [] { return Blink::create(1.0f, 3); }, [](State&) {}, false},
	    {"DelayTime", [] { return DelayTime::create(1.0f); }, [](State&) {}, false},
	};
	return cases;
}

TEST_F(IntervalActionsTest, EveryIntervalActionEndsExactlyOnItsDuration) {
	struct Timing {
		float dt;
		int framesToEnd;  // the first frame whose summed time reaches 1 s
	};
	// Sixty frames of 1/60 s meet the duration, while 0.07 s frames step over it: 14 frames give
	// 0.98 s and 15 give 1.05 s. The second timing shows that an overshooting last frame still
	// lands on the end value.
	for (Timing timing : {Timing{1.0f / 60.0f, 60}, Timing{0.07f, 15}}) {
		for (const EndCase& c : endCases()) {
			SCOPED_TRACE(testing::Message() << c.what << " at dt " << timing.dt);
			FrameDriver frames(timing.dt);
			ProgressNode* node = addNode<ProgressNode>();
			apply(node, kStart);
			State end = kStart;
			c.toEnd(end);

			node->runAction(c.make());
			// Stops one frame short, where the action must still be running and, if it changes
			// anything on the way, must not show its end state yet.
			frames.step(timing.framesToEnd - 1);
			EXPECT_TRUE(running(node));
			if (c.changesBeforeTheEnd) {
				EXPECT_NE(stateOf(node), end);
			}
			// This one frame has to do both things: set the exact end state and take the finished
			// action off the node.
			frames.step(1);
			EXPECT_FALSE(running(node));
			EXPECT_EQ(stateOf(node), end);
			node->removeFromParent();
		}
	}
}

TEST_F(IntervalActionsTest, HalfwayTheValueIsTheLinearBlendOfStartAndEnd) {
	struct Case {
		const char* what;
		std::function<void(ProgressNode*)> setUp;
		std::function<FiniteTimeAction*()> make;
		std::function<void(const ProgressNode*)> check;
	};
	const Case cases[] = {
	    {"MoveTo", [](ProgressNode* n) { n->setPosition(0, 0); },
	     [] {
		     return MoveTo::create(1.0f, {100.0f, -50.0f});
	     },
	     [](const ProgressNode* n) {
		     expectNear(n->getPosition(), {50.0f, -25.0f});
	     }},
	    // The blend of the end values, not a geometric mean.
	    {"ScaleBy", [](ProgressNode* n) { n->setScale(1.5f); }, [] { return ScaleBy::create(1.0f, 2.0f); },
	     [](const ProgressNode* n) { EXPECT_NEAR(n->getScaleX(), 2.25f, 1e-4); }},
	    {"RotateBy", [](ProgressNode* n) { n->setRotation(10.0f); }, [] { return RotateBy::create(1.0f, 90.0f); },
	     [](const ProgressNode* n) { EXPECT_NEAR(n->getRotation(), 55.0f, 1e-3); }},
	    {"FadeTo", [](ProgressNode* n) { n->setOpacity(200); }, [] { return FadeTo::create(1.0f, 100); },
	     [](const ProgressNode* n) { EXPECT_EQ(n->getOpacity(), 150); }},
	    {"TintTo",
	     [](ProgressNode* n) {
		     n->setColor({200, 100, 50});
	     },
	     [] { return TintTo::create(1.0f, 0, 0, 0); },
	     [](const ProgressNode* n) {
		     EXPECT_EQ(n->getColor(), (Color3B{100, 50, 25}));
	     }},
	    // From-to starts at its own start, whatever the target showed.
	    {"ProgressFromTo", [](ProgressNode* n) { n->setPercentage(12.5f); },
	     [] { return ProgressFromTo::create(1.0f, 40.0f, 80.0f); },
	     [](const ProgressNode* n) { EXPECT_NEAR(n->getPercentage(), 60.0f, 1e-3); }},
	    {"ProgressTo", [](ProgressNode* n) { n->setPercentage(20.0f); }, [] { return ProgressTo::create(1.0f, 80.0f); },
	     [](const ProgressNode* n) { EXPECT_NEAR(n->getPercentage(), 50.0f, 1e-3); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		ProgressNode* node = addNode<ProgressNode>();
		c.setUp(node);
		node->runAction(c.make());
		driver.step(30);
		c.check(node);
	}
}

TEST_F(IntervalActionsTest, RotateToTakesTheShortWayAndEndsOnTheGivenAngle) {
	struct Case {
		float from, to;
		// Half of the shorter turn added to the start. For 0 to 270 the turn is -90, so halfway is
		// -45, or 315. For -400 to 400 the difference of 800 leaves 80, so halfway is -360, or 0.
		float halfway;  // modulo 360
	};
	const Case cases[] = {
	    {0, 90, 45},   {350, 10, 0},  {10, 350, 0},   {0, 270, 315},
	    {0, 180, 90},  // exactly half a turn goes clockwise
	    {0, -180, 90}, {720, 30, 15}, {-400, 400, 0}, {100, 100, 100},
	};
	// Distance around the circle, from 0 to 180. Without the second step, 359.995 and 0 would seem
	// almost a full turn apart instead of 0.005.
	auto circularDistance = [](float a, float b) {
		const float d = std::fmod(std::fabs(a - b), 360.0f);
		return std::min(d, 360.0f - d);
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
		Node* node = addNode();
		node->setRotation(c.from);
		node->runAction(RotateTo::create(1.0f, c.to));
		driver.step(30);
		EXPECT_LT(circularDistance(node->getRotation(), c.halfway), 1e-2f) << node->getRotation();
		driver.step(30);
		// Unlike the halfway check this one is not modulo 360: a turn from 0 to -180 goes through
		// +90 but must finish reading -180, not 180.
		EXPECT_EQ(node->getRotation(), c.to);
	}
}

// A blink is two changes, so an even number of changes brings back the starting visibility. Three
// blinks in 0.5 s have half-slices of five frames: the changes fall near frames 1, 5, 10, 15, 20
// and 25.
TEST_F(IntervalActionsTest, BlinkTogglesEvenlyAndEndsWithTheVisibilityItStartedWith) {
	struct Case {
		bool visible;
		unsigned times;
		float duration;
	};
	const float dt = 1.0f / 60.0f;
	for (Case c : {Case{true, 5, 1.0f}, Case{false, 5, 1.0f}, Case{true, 3, 0.5f}, Case{true, 1, 0.2f}}) {
		SCOPED_TRACE(testing::Message() << "visible " << c.visible << ", " << c.times << " in " << c.duration);
		Node* node = addNode();
		node->setVisible(c.visible);
		node->runAction(Blink::create(c.duration, c.times));
		std::vector<int> changes;  // frames at which visibility changed
		bool last = c.visible;
		// Five frames beyond the duration, so that a change arriving after the end would be
		// recorded and spoil the count.
		const int frames = static_cast<int>(std::ceil(c.duration / dt)) + 5;
		for (int f = 1; f <= frames; ++f) {
			driver.step(1);
			if (node->isVisible() != last) changes.push_back(f);
			last = node->isVisible();
		}
		EXPECT_EQ(node->isVisible(), c.visible);
		ASSERT_EQ(changes.size(), 2 * c.times);
		// Change k is due at k half-slices; it shows on the first frame at or after that.
		const double half = c.duration / c.times / 2.0;
		for (size_t k = 0; k < changes.size(); ++k) {
			// Change 0 is due at time zero but cannot be seen before the first frame, hence the
			// lower bound of dt. The tolerance is one frame plus a little for rounding.
			EXPECT_NEAR(changes[k] * static_cast<double>(dt), std::max(k * half, static_cast<double>(dt)), dt + 1e-6)
			    << "change " << k;
		}
		node->removeFromParent();
	}
}

TEST_F(IntervalActionsTest, StoppingLeavesTheTargetAsItIs) {
	struct Case {
		const char* what;
		std::function<Action*()> make;
		int framesBeforeStop;
	};
	// The frame counts stop each action where its effect is visible. The sequence is 0.25 s into
	// its second child after 0.75 s. The repeated rotation has done two rounds of 0.4 s and about
	// 0.37 s of the third, so it does not stop on a full turn.
	const Case cases[] = {
	    {"MoveTo halfway",
	     [] {
		     return MoveTo::create(1.0f, {100.0f, 40.0f});
	     },
	     30},
	    {"Blink while hidden", [] { return Blink::create(1.0f, 2); }, 3},
	    {"FadeOut", [] { return FadeOut::create(1.0f); }, 20},
	    {"Sequence in its second child",
	     [] {
		     return Sequence::create(MoveBy::create(0.5f, {100.0f, 0.0f}), ScaleTo::create(0.5f, 3.0f));
	     },
	     45},
	    {"RepeatForever", [] { return RepeatForever::create(RotateBy::create(0.4f, 360.0f)); }, 70},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		ProgressNode* node = addNode<ProgressNode>();
		Action* action = node->runAction(c.make());
		driver.step(c.framesBeforeStop);
		const State atStop = stateOf(node);
		// Guards against an empty test: if the node still had the default values, staying
		// unchanged after the stop would prove nothing.
		EXPECT_NE(atStop, State{}) << "the action has changed something by now";
		node->stopAction(action);
		// A further second is long enough for the finite actions in the table to have finished, so
		// one that went on running would show in the state.
		driver.step(60);
		EXPECT_EQ(stateOf(node), atStop);
		EXPECT_FALSE(running(node));
	}
}

TEST_F(IntervalActionsTest, ProgressOnANodeWithoutProgressWarnsAndChangesNothing) {
	// Has to exist before runAction, because the warning is expected as soon as the action starts
	// and is counted before the first frame.
	test::LogCapture log;
	Node* node = addNode({3.0f, 4.0f});
	node->runAction(ProgressTo::create(0.5f, 50.0f));
	EXPECT_EQ(log.warnings("action"), 1);
	// The action still lasts its full 0.5 s and then ends by itself, even though it has nothing to
	// change.
	driver.step(30);
	EXPECT_FALSE(running(node));
	EXPECT_EQ(node->getPosition(), Vec2(3.0f, 4.0f));
}

TEST_F(IntervalActionsTest, SplinePassesThroughItsPointsAndTensionShapesTheCurve) {
	const std::vector<Vec2> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
	struct Case {
		float tension;
		// The tangents at the two middle corners push the curve outwards to the right. Tension 0.5
		// halves the bulge of 12.5 to 6.25, and tension 1 leaves the straight edge at x = 100.
		float midX;  // halfway along the middle segment: 100 (1 + (1 - tension) / 8)
	};
	for (Case c : {Case{0.0f, 112.5f}, Case{0.5f, 106.25f}, Case{1.0f, 100.0f}}) {
		SCOPED_TRACE(testing::Message() << "tension " << c.tension);
		// Starts away from the path to show that the points of the "to" form are absolute and not
		// measured from the node.
		Node* node = addNode({-5.0f, -5.0f});
		node->runAction(CardinalSplineTo::create(3.0f, square, c.tension));  // 1 s per segment
		driver.step(60);
		// Inner points get a tolerance, since summed frame times may miss the segment boundary
		// slightly. The last point is compared exactly.
		expectNear(node->getPosition(), square[1], 1e-2f);
		driver.step(30);
		expectNear(node->getPosition(), {c.midX, 50.0f});
		driver.step(30);
		expectNear(node->getPosition(), square[2], 1e-2f);
		driver.step(60);
		EXPECT_EQ(node->getPosition(), square[3]);
	}
	// Catmull-Rom is tension 0; "by" measures the points from the start position.
	Node* node = addNode({10.0f, 20.0f});
	node->runAction(CatmullRomBy::create(3.0f, square));
	// 90 frames are 1.5 s, the middle of the second of three segments, so the offset is the
	// tension 0 value from the table above.
	driver.step(90);
	expectNear(node->getPosition(), Vec2(10.0f, 20.0f) + Vec2(112.5f, 50.0f));
	driver.step(90);
	EXPECT_EQ(node->getPosition(), Vec2(10.0f, 120.0f));
}

}  // namespace
}  // namespace mv
