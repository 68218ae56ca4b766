/*
 * Checks how composite actions share out frame time among their children, by stepping a scene
 * frame by frame and comparing node state with hand-computed values. The common rule is that time
 * a child does not use goes to whatever follows it in the same frame, so sequences, spawns and
 * repeats lose nothing at a boundary. Tests that need an awkward frame length build their own
 * FrameDriver, and the others use the fixture's driver. Restarting, cloning and the factories'
 * refusal of bad arguments are covered as well.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "ActionTestSupport.h"
#include "action/CompositeActions.h"
#include "action/EaseActions.h"
#include "action/InstantActions.h"
#include "action/IntervalActions.h"
#include "action/SplineActions.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

using CompositeActionsTest = test::ActionTest;
using test::expectNear;

TEST_F(CompositeActionsTest, TimeLeftWhenAChildEndsFlowsIntoTheNextInTheSameFrame) {
	FrameDriver frames(0.1f);
	Node* node = addNode();
	// The move covers 200 points a second, so the 0.05 s left over in frame 3 gives x = 10. Frame
	// 8 reaches 0.8 s, past the 0.75 s total, and x stops at 100.
	Sequence* seq = Sequence::create(DelayTime::create(0.25f), MoveBy::create(0.5f, {100.0f, 0.0f}));
	EXPECT_FLOAT_EQ(seq->getDuration(), 0.75f);
	node->runAction(seq);
	// The delay ends 0.05 s into frame 3; the move gets that 0.05 s at once.
	const float expectedX[] = {0, 0, 10, 30, 50, 70, 90, 100};
	for (float x : expectedX) {
		frames.step(1);
		EXPECT_NEAR(node->getPositionX(), x, 1e-3) << "frame " << frames.framesRun();
	}
	EXPECT_FALSE(running(node));
}

TEST_F(CompositeActionsTest, AnAwkwardFrameTimeStillReachesEachEndExactlyAndCarriesTheRest) {
	FrameDriver frames(0.07f);
	Node* node = addNode({0.7f, 10.1f});
	Vec2 seenAtEnd;
	node->runAction(Sequence::create(MoveTo::create(1.0f, {0.1f, 0.7f}),
	                                 CallFuncN::create([&](Node* n) { seenAtEnd = n->getPosition(); }),
	                                 MoveBy::create(0.5f, {10.0f, 0.0f})));
	// 14 frames make 0.98 s, just short of the move's end, so the callback has not run and
	// seenAtEnd keeps its default.
	frames.step(14);
	EXPECT_EQ(seenAtEnd, Vec2());
	frames.step(1);  // 1.05 s: the move ends exactly, 0.05 s go to the next one
	// Compared without a tolerance: the move must land on its target itself, not on a sum of
	// rounded steps, before the callback reads the position.
	EXPECT_EQ(seenAtEnd, Vec2(0.1f, 0.7f));
	EXPECT_NEAR(node->getPositionX(), 0.1f + 1.0f, 1e-4);
	// 22 frames make 1.54 s, past the 1.5 s total. The second move starts from the exact end of
	// the first, so its own end is exact too.
	frames.step(7);
	EXPECT_EQ(node->getPosition(), Vec2(0.1f + 10.0f, 0.7f));
	EXPECT_FALSE(running(node));
}

TEST_F(CompositeActionsTest, SpawnLastsAsLongAsItsLongestChildAndPassesOnWhatItLeaves) {
	FrameDriver frames(0.1f);
	Node* node = addNode();
	int fired = 0;
	// Both delays end in frame 5, 0.05 s and 0.08 s before its end: only the
	// longer one's remainder is left over.
	Spawn* spawn = Spawn::create(DelayTime::create(0.45f), CallFunc::create([&] { ++fired; }), DelayTime::create(0.42f),
	                             ScaleTo::create(0.2f, 2.0f));
	EXPECT_FLOAT_EQ(spawn->getDuration(), 0.45f);
	node->runAction(Sequence::create(spawn, MoveBy::create(0.5f, {100.0f, 0.0f})));
	frames.step(1);
	EXPECT_EQ(fired, 1);
	// The scale is halfway after 0.1 s of its 0.2 s: 1 + 0.5 = 1.5.
	EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-4);
	frames.step(3);
	EXPECT_EQ(node->getScaleX(), 2.0f);
	// At 0.4 s the scaling is over, but the spawn still waits for its 0.45 s delay, so the move
	// has not begun.
	EXPECT_EQ(node->getPositionX(), 0.0f);
	frames.step(1);
	// Frame 5 ends at 0.5 s and leaves 0.05 s at 200 points a second, which is 10. Passing on the
	// shorter delay's 0.08 s would give 16.
	EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3);
	EXPECT_EQ(fired, 1);
}

TEST_F(CompositeActionsTest, RepeatCarriesTimeBetweenRoundsAndEndsAfterExactlyNRounds) {
	FrameDriver frames(0.1f);
	Node* node = addNode();
	Repeat* repeat = Repeat::create(MoveBy::create(0.25f, {10.0f, 0.0f}), 3);
	EXPECT_FLOAT_EQ(repeat->getDuration(), 0.75f);
	int after = 0;
	node->runAction(Sequence::create(repeat, CallFunc::create([&] { ++after; })));
	// 40 points a second throughout: no time is lost at a round's end.
	for (int f = 1; f <= 7; ++f) {
		frames.step(1);
		// Frame 3 crosses a round's end: 10 from the first round plus 0.05 s of the second, worth
		// 2, makes 12.
		EXPECT_NEAR(node->getPositionX(), 4.0f * f, 1e-3) << "frame " << f;
	}
	EXPECT_EQ(after, 0);
	// Frame 8 reaches 0.8 s, past the 0.75 s total. The repeat stops at 30 and the callback runs
	// in that same frame.
	frames.step(1);
	EXPECT_EQ(node->getPositionX(), 30.0f);
	EXPECT_EQ(after, 1);
	// More frames must not start a fourth round.
	frames.step(5);
	EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(CompositeActionsTest, ZeroDurationRoundsRunAllAtOnceInARepeatAndOncePerFrameForever) {
	Node* node = addNode();
	int repeated = 0;
	int forever = 0;
	int pairs = 0;
	// A round without duration uses up no time. A counted repeat can still run all its rounds at
	// once, but an endless one has to stop after one round per frame or the frame would not
	// finish.
	node->runAction(Repeat::create(CallFunc::create([&] { ++repeated; }), 5));
	node->runAction(RepeatForever::create(CallFunc::create([&] { ++forever; })));
	node->runAction(RepeatForever::create(
	    Sequence::create(CallFunc::create([&] { ++pairs; }), CallFunc::create([&] { ++pairs; }))));
	driver.step(1);
	EXPECT_EQ(repeated, 5);
	EXPECT_EQ(forever, 1);
	EXPECT_EQ(pairs, 2);
	driver.step(3);
	EXPECT_EQ(repeated, 5);
	EXPECT_EQ(forever, 4);
	EXPECT_EQ(pairs, 8);
	// The counted repeat has finished and gone; the two endless ones remain.
	EXPECT_EQ(node->numberOfRunningActions(), 2u);
}

TEST_F(CompositeActionsTest, RepeatsDoNotDriftOverTenThousandFrames) {
	// 0.37 s rounds are 22.2 frames of 1/60 s; round k must end in the first
	// frame whose summed time reaches k x 0.37 s.
	const float roundTime = 0.37f;
	const int frameCount = 10000;
	Node* node = addNode();
	int foreverRounds = 0;
	int repeatRounds = 0;
	// Builds a separate sequence for each caller, so the two repeats share neither timers nor
	// counters. The pointer is captured by value because the parameter is gone when the callback
	// runs.
	auto round = [&](int* counter) {
		return Sequence::create(DelayTime::create(roundTime), CallFunc::create([counter] { ++*counter; }));
	};
	node->runAction(RepeatForever::create(round(&foreverRounds)));
	// Far more rounds than the test can reach, so the count does not end this repeat early.
	node->runAction(Repeat::create(round(&repeatRounds), 100000));
	const double dt = static_cast<double>(driver.getDt());
	int mismatches = 0;
	for (int f = 1; f <= frameCount; ++f) {
		driver.step(1);
		const double rounds = f * dt / roundTime;
		// Frame 111 falls on the end of round 5 (1.85 s), where rounding alone decides which frame
		// sees it. Frames within 1e-5 s of a boundary are left out.
		if (std::fabs(rounds - std::round(rounds)) * roundTime < 1e-5) continue;  // too close to call
		const int expected = static_cast<int>(std::floor(rounds));
		if (foreverRounds != expected || repeatRounds != expected) ++mismatches;
	}
	EXPECT_EQ(mismatches, 0);
	// 10000 frames last about 166.67 s, which holds 450 whole rounds.
	EXPECT_EQ(foreverRounds, static_cast<int>(frameCount * dt / roundTime));
	EXPECT_EQ(repeatRounds, foreverRounds);
}

TEST_F(CompositeActionsTest, RestartingASequenceFromItsOwnCallBackStartsItOverNextFrame) {
	Node* node = addNode();
	int calls = 0;
	Sequence* seq = nullptr;
	// seq is captured by reference because it is still null while the callback is being built; it
	// is set before the first frame runs.
	seq = Sequence::create(CallFunc::create([&] {
		                       ++calls;
		                       if (calls < 3) node->runAction(seq);
	                       }),
	                       MoveBy::create(1.0f, {60.0f, 0.0f}));
	node->runAction(seq);
	for (int f = 1; f <= 2; ++f) {
		driver.step(1);
		EXPECT_EQ(calls, f);
		EXPECT_EQ(node->getPositionX(), 0.0f) << "the old run ended at the restart";
	}
	driver.step(1);  // the third run goes on into the move
	EXPECT_EQ(calls, 3);
	// The third call does not restart and takes no time, so the whole frame goes to the move: 60
	// points a second for 1/60 s is 1.
	EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-3);
	driver.step(1);
	EXPECT_EQ(calls, 3);
	EXPECT_NEAR(node->getPositionX(), 2.0f, 1e-3);
}

TEST_F(CompositeActionsTest, CloneIsAnIndependentUnstartedCopy) {
	Node* first = addNode({0.0f, 0.0f});
	Node* second = addNode({500.0f, 0.0f});
	int calls = 0;
	Sequence* original = Sequence::create(MoveBy::create(0.5f, {100.0f, 0.0f}), CallFunc::create([&] { ++calls; }),
	                                      Repeat::create(RotateBy::create(0.25f, 90.0f), 2));
	first->runAction(original);
	driver.step(15);
	// Copied midway, the copy still starts from the beginning on its own node.
	second->runAction(original->clone());
	// The original reaches 30 frames and ends its move, while the copy has run 15 and is halfway
	// from 500 to 600.
	driver.step(15);
	EXPECT_EQ(first->getPositionX(), 100.0f);
	EXPECT_NEAR(second->getPositionX(), 550.0f, 1e-3);
	EXPECT_EQ(calls, 1);
	driver.step(45);
	EXPECT_EQ(second->getPositionX(), 600.0f);
	// Both copies' callbacks count into the same variable, so one call from each makes 2.
	EXPECT_EQ(calls, 2);
	EXPECT_EQ(first->getRotation(), 180.0f);
	EXPECT_EQ(second->getRotation(), 180.0f);
	EXPECT_FALSE(running(first));
	EXPECT_FALSE(running(second));
}

TEST_F(CompositeActionsTest, FactoriesRejectBadArgumentsWithAWarning) {
	auto some = [] { return DelayTime::create(1.0f); };
	const std::vector<std::pair<const char*, std::function<Action*()>>> cases = {
	    {"sequence of one", [&] { return Sequence::create({some()}); }},
	    {"sequence with a null", [&] { return Sequence::create(some(), nullptr); }},
	    {"empty spawn", [] { return Spawn::create(std::vector<FiniteTimeAction*>{}); }},
	    {"spawn with a null",
	     [&] {
		     return Spawn::create({nullptr, some()});
	     }},
	    {"repeat of null", [] { return Repeat::create(nullptr, 3); }},
	    {"repeat zero times", [&] { return Repeat::create(some(), 0); }},
	    {"repeat forever of null", [] { return RepeatForever::create(nullptr); }},
	    {"empty CallFunc", [] { return CallFunc::create(nullptr); }},
	    {"empty CallFuncN", [] { return CallFuncN::create(nullptr); }},
	    {"empty CallFuncND", [] { return CallFuncND::create(nullptr, nullptr); }},
	    {"one-point spline",
	     [] {
		     return CardinalSplineTo::create(1.0f, {{1.0f, 1.0f}}, 0.0f);
	     }},
	    {"ease of null", [] { return EaseSineIn::create(nullptr); }},
	    {"zero rate", [&] { return EaseIn::create(some(), 0.0f); }},
	    {"negative rate", [&] { return EaseInOut::create(some(), -2.0f); }},
	    {"zero period", [&] { return EaseElasticOut::create(some(), 0.0f); }},
	};
	// A fresh LogCapture per row starts the count at zero, so one warning means that this factory
	// warned exactly once.
	for (const auto& [what, make] : cases) {
		SCOPED_TRACE(what);
		test::LogCapture log;
		EXPECT_EQ(make(), nullptr);
		EXPECT_EQ(log.warnings("action"), 1);
	}
}

}  // namespace
}  // namespace mv
