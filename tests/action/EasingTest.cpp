/*
 * Tests the easing curves first as plain functions and then through the actions that wrap them.
 * The function tests check exact ends, known values, symmetry and range, with allCurves() feeding
 * the checks that apply across the whole set. The action tests move nodes with eased actions and
 * compare positions with the curve evaluated at the same elapsed time. Overshooting and bouncing
 * curves matter most there, because they can send a wrapped action outside its range or back in
 * time.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "ActionTestSupport.h"
#include "action/CompositeActions.h"
#include "action/EaseActions.h"
#include "action/Easing.h"
#include "action/InstantActions.h"
#include "action/IntervalActions.h"

namespace mv {
namespace {

using EaseActionsTest = test::ActionTest;
using Curve = std::function<float(float)>;

// The name is more than a label: the range test skips curves whose name starts with "back" or
// "elastic", so a new curve's name decides whether it is range-checked.
struct NamedCurve {
	const char* name;
	Curve f;
};

// Every curve, with the rates and periods the game uses.
std::vector<NamedCurve> allCurves() {
	std::vector<NamedCurve> curves = {
	    {"exponentialIn", easing::exponentialIn},
	    {"exponentialOut", easing::exponentialOut},
	    {"exponentialInOut", easing::exponentialInOut},
	    {"sineIn", easing::sineIn},
	    {"sineOut", easing::sineOut},
	    {"sineInOut", easing::sineInOut},
	    {"backIn", easing::backIn},
	    {"backOut", easing::backOut},
	    {"backInOut", easing::backInOut},
	    {"bounceIn", easing::bounceIn},
	    {"bounceOut", easing::bounceOut},
	    {"bounceInOut", easing::bounceInOut},
	};
	// The lambdas capture the rate by value because they are called after the loop variable is
	// gone. A rate below 1 starts fast, 1 is linear and above 1 starts slowly. Entries for
	// different rates share a name.
	for (float rate : {0.3f, 2.0f, 1.0f, 3.7f}) {
		curves.push_back({"easeIn", [rate](float t) { return easing::easeIn(t, rate); }});
		curves.push_back({"easeOut", [rate](float t) { return easing::easeOut(t, rate); }});
		curves.push_back({"easeInOut", [rate](float t) { return easing::easeInOut(t, rate); }});
	}
	for (float period : {0.3f, 0.45f}) {
		curves.push_back({"elasticIn", [period](float t) { return easing::elasticIn(t, period); }});
		curves.push_back({"elasticOut", [period](float t) { return easing::elasticOut(t, period); }});
		curves.push_back({"elasticInOut", [period](float t) { return easing::elasticInOut(t, period); }});
	}
	return curves;
}

TEST(EasingTest, EveryCurveIsExactlyZeroAtTheStartAndOneAtTheEnd) {
	// Exact equality matters because an eased action must finish precisely on its target. The bare
	// exponential formula would give 2^-10, about 0.001, at the start instead of 0, so the ends
	// cannot be left to the formula.
	for (const NamedCurve& c : allCurves()) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.f(0.0f), 0.0f);
		EXPECT_EQ(c.f(1.0f), 1.0f);
		// Out of range input is held at the ends (nested eases can overshoot).
		EXPECT_EQ(c.f(-0.2f), 0.0f);
		EXPECT_EQ(c.f(1.2f), 1.0f);
	}
}

TEST(EasingTest, ValuesInBetweenFollowTheFormulas) {
	struct Case {
		const char* what;
		float value, expected;
	};
	// The expected values are constants rather than calls to the same formulas, so a changed
	// constant or branch in a curve shows up here. For example, easeInOut at 0.75 with rate 2 is 1
	// - 0.5 x 0.5^2 = 0.875, and bounceIn at 0.3 is 1 - bounceOut(0.7) = 0.069375.
	const Case cases[] = {
	    {"easeIn 0.5^2", easing::easeIn(0.5f, 2.0f), 0.25f},
	    {"easeIn rate 0.3 starts fast", easing::easeIn(0.5f, 0.3f), 0.8122524f},
	    {"easeOut 0.25^(1/2)", easing::easeOut(0.25f, 2.0f), 0.5f},
	    {"easeOut rate 0.3", easing::easeOut(0.5f, 0.3f), 0.0992126f},
	    {"easeInOut first half", easing::easeInOut(0.25f, 2.0f), 0.125f},
	    {"easeInOut second half", easing::easeInOut(0.75f, 2.0f), 0.875f},
	    {"easeInOut rate 0.3", easing::easeInOut(0.25f, 0.3f), 0.4061262f},
	    {"exponentialIn", easing::exponentialIn(0.5f), 0.03125f},
	    {"exponentialOut", easing::exponentialOut(0.5f), 0.96875f},
	    {"exponentialInOut first half", easing::exponentialInOut(0.25f), 0.015625f},
	    {"exponentialInOut second half", easing::exponentialInOut(0.75f), 0.984375f},
	    {"sineIn", easing::sineIn(0.5f), 0.2928932f},
	    {"sineOut", easing::sineOut(0.5f), 0.7071068f},
	    {"sineInOut", easing::sineInOut(0.25f), 0.1464466f},
	    {"backIn", easing::backIn(0.5f), -0.0876975f},
	    {"backOut", easing::backOut(0.5f), 1.0876975f},
	    {"backInOut uses the larger overshoot", easing::backInOut(0.25f), -0.0996818f},
	    {"bounceOut second parabola", easing::bounceOut(0.5f), 0.765625f},
	    {"bounceOut third parabola", easing::bounceOut(0.8f), 0.94f},
	    {"bounceIn", easing::bounceIn(0.3f), 0.069375f},
	    {"elasticOut", easing::elasticOut(0.5f), 1.015625f},
	    {"elasticIn", easing::elasticIn(0.25f), -0.0055243f},
	    {"elasticOut period 0.45", easing::elasticOut(0.1f, 0.45f), 0.9131759f},
	};
	for (const Case& c : cases) {
		EXPECT_NEAR(c.value, c.expected, 2e-6) << c.what;
	}
}

// Mirroring means out(t) = 1 - in(1 - t): backIn(0.5) is -0.0876975 and backOut(0.5) is 1.0876975,
// which add up to 1. An in-out curve must be its own mirror, which also forces it through 0.5 at t
// = 0.5.
TEST(EasingTest, InAndOutMirrorEachOtherAndInOutIsPointSymmetric) {
	struct Family {
		const char* name;
		Curve in, out, inOut;
	};
	// Elastic curves also take a period, so lambdas make the one-argument call. The power ease has
	// no in and out entries because its out curve is the inverse of the in curve, not its mirror:
	// at 0.5 with rate 2, easeOut gives 0.7071, where a mirror would give 0.75.
	const Family families[] = {
	    {"exponential", easing::exponentialIn, easing::exponentialOut, easing::exponentialInOut},
	    {"sine", easing::sineIn, easing::sineOut, easing::sineInOut},
	    {"back", easing::backIn, easing::backOut, easing::backInOut},
	    {"bounce", easing::bounceIn, easing::bounceOut, easing::bounceInOut},
	    {"elastic", [](float t) { return easing::elasticIn(t); }, [](float t) { return easing::elasticOut(t); },
	     [](float t) { return easing::elasticInOut(t); }},
	    {"ease rate 2.5 (in-out only)", nullptr, nullptr, [](float t) { return easing::easeInOut(t, 2.5f); }},
	};
	for (const Family& f : families) {
		SCOPED_TRACE(f.name);
		for (float t : {0.05f, 0.2f, 0.37f, 0.5f, 0.61f, 0.9f}) {
			// A Curve built from nullptr is empty and tests false, which skips the mirror check
			// for the power ease.
			if (f.in) {
				EXPECT_NEAR(f.out(t), 1.0f - f.in(1.0f - t), 1e-5) << "t " << t;
			}
			EXPECT_NEAR(f.inOut(t), 1.0f - f.inOut(1.0f - t), 1e-5) << "t " << t;
		}
	}
}

TEST(EasingTest, BackAndElasticOvershootWhileTheOthersStayInRange) {
	auto extremes = [](const Curve& f) {
		// Starting from the end values 0 and 1 means a curve that stays in range returns exactly
		// that pair, and anything beyond it is overshoot.
		float lo = 0.0f, hi = 1.0f;
		for (int i = 1; i < 1000; ++i) {
			const float v = f(i / 1000.0f);
			lo = std::min(lo, v);
			hi = std::max(hi, v);
		}
		return std::pair{lo, hi};
	};
	EXPECT_NEAR(extremes(easing::backIn).first, -0.1f, 2e-3) << "back pulls about 10 % back";
	EXPECT_NEAR(extremes(easing::backOut).second, 1.1f, 2e-3);
	auto [inOutLo, inOutHi] = extremes(easing::backInOut);
	EXPECT_LT(inOutLo, -0.09f);
	EXPECT_GT(inOutHi, 1.09f);
	// The bounds are loose on purpose: they ask for a clear swing past the ends, not for a
	// particular peak.
	EXPECT_GT(extremes([](float t) { return easing::elasticOut(t); }).second, 1.2f);
	EXPECT_LT(extremes([](float t) { return easing::elasticIn(t); }).first, -0.2f);

	for (const NamedCurve& c : allCurves()) {
		const std::string name = c.name;
		if (name.starts_with("back") || name.starts_with("elastic")) continue;
		auto [lo, hi] = extremes(c.f);
		EXPECT_GE(lo, 0.0f) << c.name;
		// The tiny allowance on top absorbs float rounding near 1; the lower bound has none.
		EXPECT_LE(hi, 1.0f + 1e-6f) << c.name;
	}
}

TEST_F(EaseActionsTest, EachWrapperFeedsItsCurveToTheWrappedAction) {
	using Make = std::function<ActionInterval*(ActionInterval*)>;
	struct Case {
		const char* what;
		Make make;
		Curve curve;
	};
	const Case cases[] = {
	    {"EaseIn 0.3", [](ActionInterval* a) { return EaseIn::create(a, 0.3f); },
	     [](float t) { return easing::easeIn(t, 0.3f); }},
	    {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); },
	     [](float t) { return easing::easeIn(t, 2.0f); }},
	    {"EaseOut 0.3", [](ActionInterval* a) { return EaseOut::create(a, 0.3f); },
	     [](float t) { return easing::easeOut(t, 0.3f); }},
	    {"EaseInOut 2", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); },
	     [](float t) { return easing::easeInOut(t, 2.0f); }},
	    {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, easing::exponentialIn},
	    {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, easing::exponentialOut},
	    {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
	     easing::exponentialInOut},
	    {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, easing::sineIn},
	    {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, easing::sineOut},
	    {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, easing::sineInOut},
	    {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, easing::backIn},
	    {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, easing::backOut},
	    {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, easing::backInOut},
	    {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, easing::bounceIn},
	    {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, easing::bounceOut},
	    {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, easing::bounceInOut},
	    {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); },
	     [](float t) { return easing::elasticIn(t); }},
	    {"EaseElasticOut 0.45", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
	     [](float t) { return easing::elasticOut(t, 0.45f); }},
	    {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); },
	     [](float t) { return easing::elasticInOut(t); }},
	};
	const double dt = static_cast<double>(driver.getDt());
	// Every row runs a one-second move of 100 points, so x is 100 times the curve's value at the
	// elapsed time. EaseIn with rate 2 gives 25 at frame 30, and EaseBackIn puts the node at about
	// -8.77, behind its start.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Node* node = addNode();
		ActionInterval* eased = c.make(MoveBy::create(1.0f, {100.0f, 0.0f}));
		EXPECT_EQ(eased->getDuration(), 1.0f);
		// A copy behaves the same.
		Node* twin = addNode();
		// Cloned before the original runs, so both start in the same frame and their positions can
		// be compared exactly.
		twin->runAction(eased->clone());
		node->runAction(eased);
		int frame = 0;
		for (int f : {7, 15, 30, 45, 53}) {
			// The list holds absolute frame numbers, so this steps just the difference from the
			// last one checked.
			driver.step(f - frame);
			frame = f;
			const float t = static_cast<float>(f * dt);
			EXPECT_NEAR(node->getPositionX(), 100.0f * c.curve(t), 1e-3) << "frame " << f;
			EXPECT_EQ(twin->getPositionX(), node->getPositionX());
		}
		// The last 7 frames complete one second; the node must land on 100 whatever the curve did
		// on the way.
		driver.step(60 - frame);
		EXPECT_EQ(node->getPositionX(), 100.0f);
		EXPECT_FALSE(running(node));
	}
}

TEST_F(EaseActionsTest, AnEasedSequenceFollowsEasedTimeBackAndForthAcrossItsChildren) {
	Node* node = addNode();
	int calls = 0;
	node->runAction(
	    EaseBounceOut::create(Sequence::create(MoveBy::create(0.8f, {100.0f, 0.0f}), CallFunc::create([&] { ++calls; }),
	                                           MoveBy::create(0.2f, {0.0f, 100.0f}))));
	// Where the sequence puts the node at eased time e.
	auto expected = [](float e) {
		// The sequence lasts one second, so eased time equals seconds within it. At e = 0.9 the
		// first move is done and the second is halfway, giving (100, 50); at e = 0.75 the node is
		// back at (93.75, 0).
		return Vec2(100.0f * std::min(1.0f, e / 0.8f), 100.0f * std::max(0.0f, (e - 0.8f) / 0.2f));
	};
	const double dt = static_cast<double>(driver.getDt());
	bool wentBack = false;
	float highest = 0.0f;
	for (int f = 1; f < 60; ++f) {
		driver.step(1);
		const float e = easing::bounceOut(static_cast<float>(f * dt));
		// Notes that the curve really fell back below the first move's end after passing it.
		// Without such a dip the loop would not exercise running backwards.
		if (highest > 0.8f && e < 0.8f) wentBack = true;
		highest = std::max(highest, e);
		test::expectNear(node->getPosition(), expected(e), 1e-2f);
		// The callback sits at 0.8 and must fire on the first crossing alone, although the bounce
		// crosses that point again. Hence the comparison with the highest eased time so far, not
		// the current one.
		EXPECT_EQ(calls, highest >= 0.8f ? 1 : 0) << "frame " << f;
	}
	EXPECT_TRUE(wentBack) << "the bounce takes the time back into the first move";
	driver.step(1);
	EXPECT_EQ(node->getPosition(), Vec2(100.0f, 100.0f));
	EXPECT_EQ(calls, 1);
}

TEST_F(EaseActionsTest, EasedRepeatAndSpawnEndExactly) {
	Node* repeated = addNode();
	repeated->runAction(EaseInOut::create(Repeat::create(MoveBy::create(0.5f, {10.0f, 0.0f}), 2), 2.0f));
	Node* spawned = addNode();
	spawned->runAction(
	    EaseSineIn::create(Spawn::create(MoveBy::create(1.0f, {100.0f, 0.0f}), ScaleTo::create(0.5f, 2.0f))));
	driver.step(15);  // eased time 0.125: a quarter into the first round
	// The two rounds last 1 s together, so 0.125 s is a quarter of the first 0.5 s round and gives
	// 2.5 of its 10 points.
	EXPECT_NEAR(repeated->getPositionX(), 2.5f, 1e-3);
	driver.step(15);
	const float e = easing::sineIn(0.5f);
	EXPECT_NEAR(spawned->getPositionX(), 100.0f * e, 1e-2);
	// The scaling takes half the spawn's time, so it advances twice as fast: at e = 0.2929 it is
	// 58.6 % done and the scale is about 1.586.
	EXPECT_NEAR(spawned->getScaleX(), 1.0f + 2.0f * e, 1e-3) << "the shorter child runs at its own pace";
	driver.step(30);
	EXPECT_EQ(repeated->getPositionX(), 20.0f);
	EXPECT_EQ(spawned->getPositionX(), 100.0f);
	EXPECT_EQ(spawned->getScaleX(), 2.0f);
}

}  // namespace
}  // namespace mv
