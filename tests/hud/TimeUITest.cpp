// The clock on its own in a running scene: the count-down and what holds it,
// time up, the time bar and the bonus bar.
#include <optional>

#include <gtest/gtest.h>

#include "ClockFixture.h"
#include "hud/TimeUI.h"
#include "profile/GameCount.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Sprite.h"

namespace mv::test {
namespace {

class TimeUITest : public ClockTest {
protected:
	void SetUp() override {
		ClockTest::SetUp();
		clock = addToScene(TimeUI::create());
		ASSERT_NE(clock, nullptr);
	}

	static GameController& game() { return GameController::getInstance(); }

	// Sets the remaining time and steps until the bar shows it; the frames it took.
	int showTime(float t) {
		game().setTimeGame(t);
		int frames = 0;
		do {
			step();
			++frames;
		} while (clock->getDisplayedTime() != t && frames < 1000);
		return frames;
	}

	// The bonus power raised one landing at a time up to points, as the hero does.
	void landClean(int points) {
		for (int k = 1; k <= points; ++k) {
			game().setBonusPower(static_cast<float>(k));
			clock->updateBonusPower();
		}
		step(13);  // the 0.2 s fill
	}

	TimeUI* clock = nullptr;
};

TEST_F(TimeUITest, TheTimeBarClimbsAtMostPointThreeAFrameAndDropsAtOnce) {
	EXPECT_EQ(showTime(20.0f), 1);
	game().setTimeGame(40.0f);
	step();
	EXPECT_FLOAT_EQ(clock->getDisplayedTime(), 20.3f);
	step();
	EXPECT_FLOAT_EQ(clock->getDisplayedTime(), 20.6f);
	// 20 s more take 67 frames in all: 66 climbs and the last 0.2 s at once.
	EXPECT_EQ(showTime(40.0f), 65);
	EXPECT_EQ(showTime(10.0f), 1);
	EXPECT_FLOAT_EQ(clock->getTimeBar()->getPercentage(), 25.0f);
}

TEST_F(TimeUITest, TheTimeBarTintsBelowTwentyFiveAndGlowsAboveForty) {
	const Color3B white{255, 255, 255};
	const Color3B pink{255, 127, 127};
	// Climbing from 12.5 s, the last frame at or below 25 s shows 24.8 s.
	const Color3B passing{255, 252, 252};
	struct Case {
		float time;
		std::optional<float> percent;  // none: left as it was when passing 40 s
		Color3B tint;
		bool glow;
		int glowOpacity;  // -1: not checked
	};
	// In this order: between 25 and 40 s the bar keeps the tint it had.
	const Case cases[] = {
	    {25.0f, 62.5f, white, false, -1},          {12.5f, 31.25f, pink, false, -1},
	    {30.0f, 75.0f, passing, false, -1},        {40.0f, 100.0f, passing, false, -1},
	    {55.0f, std::nullopt, passing, true, 127}, {35.0f, 87.5f, passing, false, -1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.time);
		showTime(c.time);
		if (c.percent) {
			EXPECT_FLOAT_EQ(clock->getTimeBar()->getPercentage(), *c.percent);
		}
		EXPECT_EQ(clock->getTimeBar()->getSprite()->getColor(), c.tint);
		EXPECT_EQ(clock->getOverflowGlow()->isVisible(), c.glow);
		EXPECT_EQ(clock->getOverflowSparkle()->isVisible(), c.glow);
		if (c.glow) {
			EXPECT_EQ(clock->getOverflowGlow()->getColor(), (Color3B{0, 255, 0}));
			EXPECT_EQ(clock->getOverflowGlow()->getOpacity(), c.glowOpacity);
		}
	}
}

TEST_F(TimeUITest, FromSeventySecondsTheGlowKeepsTheOpacityItHad) {
	showTime(69.0f);
	EXPECT_EQ(clock->getOverflowGlow()->getOpacity(), 246);
	showTime(70.0f);
	const int passing = clock->getOverflowGlow()->getOpacity();
	EXPECT_GE(passing, 250);
	showTime(95.0f);
	EXPECT_EQ(clock->getOverflowGlow()->getOpacity(), passing);
	EXPECT_TRUE(clock->getOverflowSparkle()->isVisible());
}

TEST_F(TimeUITest, WhatHoldsTheClock) {
	enum class On { NoHero, Planet, BigCannon };
	struct Case {
		const char* name;
		bool started;
		On on;
		int step;        // tutorial step
		bool showing;    // its hint
		bool hintHolds;  // checkTutorialShow() is false
		bool counts;     // the remaining time falls
		bool played;     // the time played rises
	};
	const Case cases[] = {
	    {"frozen", false, On::Planet, -1, false, false, false, false},
	    {"running", true, On::Planet, -1, false, false, true, true},
	    {"running without a hero", true, On::NoHero, -1, false, false, true, true},
	    {"in a big cannon", true, On::BigCannon, -1, false, false, false, false},
	    {"a leap hint showing", true, On::Planet, 7, true, true, false, true},
	    {"a leap hint not yet showing", true, On::Planet, 7, false, false, true, true},
	    {"the prop hint of the first play", true, On::Planet, 10, true, true, false, true},
	    {"the hero screen's hint", true, On::Planet, 4, true, false, true, true},
	    {"a prop hint of a later play", true, On::Planet, 15, true, false, true, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		if (c.on == On::NoHero) {
			game().setNinja(nullptr);
		} else {
			heroOn(c.on == On::BigCannon ? kBigCannonRow : kPlanetRow);
		}
		tutorialAt(c.step, c.showing);
		EXPECT_EQ(TimeUI::checkTutorialShow(), !c.hintHolds);
		clock->start(c.started);
		game().setTimeGame(30.0f);
		game().setTimelThisPlay(0.0f);
		step(12);
		EXPECT_NEAR(game().getTimeGame(), c.counts ? 29.8f : 30.0f, 1e-4f);
		EXPECT_NEAR(game().getTimeThisPlay(), c.played ? 0.2f : 0.0f, 1e-4f);
	}
}

TEST_F(TimeUITest, TheLongestPlayIsKeptInWholeSeconds) {
	for (int record : {0, 2, 5}) {
		SCOPED_TRACE(record);
		GameCount::getInstance().setTimePerRound(record);
		game().setTimelThisPlay(0.0f);
		game().setTimeGame(30.0f);
		clock->start(true);
		step(150);  // 2.5 s
		EXPECT_EQ(GameCount::getInstance().getTimePerRound(), record > 2 ? record : 2);
	}
}

TEST_F(TimeUITest, TimeUpComesBelowOneSecondOnceAndSparesAStandingHero) {
	struct Case {
		const char* name;
		float time;
		int state;
		bool timeUp;
		int stateAfter;
	};
	const Case cases[] = {
	    {"one second left", 1.0f, Ninja::kInAir, false, Ninja::kInAir},
	    {"in the air", 0.999f, Ninja::kInAir, true, Ninja::kDead},
	    {"standing", 0.5f, Ninja::kStanding, true, Ninja::kStanding},
	    {"landing", 0.5f, Ninja::kLanding, true, Ninja::kLanding},
	    {"on the ship", 0.0f, Ninja::kOnShip, true, Ninja::kDead},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		clock->resume();
		heroOn(kPlanetRow, 3, c.state);
		// Frozen, so only time up changes the time; it does not need a running clock.
		clock->start(false);
		game().setTimeGame(c.time);
		step();
		EXPECT_FLOAT_EQ(game().getTimeGame(), c.timeUp ? 0.0f : c.time);
		EXPECT_EQ(hero->getNinjaState(), c.stateAfter);
		if (!c.timeUp) continue;
		// At 0 the bar is empty and red.
		EXPECT_FLOAT_EQ(clock->getTimeBar()->getPercentage(), 0.0f);
		EXPECT_EQ(clock->getTimeBar()->getSprite()->getColor(), (Color3B{255, 0, 0}));
		// The clock has stopped: time set again stays, even while running.
		clock->start(true);
		game().setTimeGame(0.5f);
		step(5);
		EXPECT_FLOAT_EQ(game().getTimeGame(), 0.5f);
	}
}

TEST_F(TimeUITest, TheBonusBarFillsATenthALandingAndFlashesWhenFull) {
	const Color3B blue{22, 167, 228};
	EXPECT_EQ(clock->getBonusBar()->getSprite(), clock->getBonusFull()) << "the bar shows the flash";
	for (int points = 1; points <= 11; ++points) {
		SCOPED_TRACE(points);
		const int redraws = clock->getBonusRedraws();
		game().setBonusPower(static_cast<float>(points));
		clock->updateBonusPower();
		step(13);
		EXPECT_EQ(clock->getBonusRedraws() - redraws, points <= 10 ? 1 : 0);
		EXPECT_FLOAT_EQ(clock->getBonusBar()->getPercentage(), static_cast<float>(points < 10 ? points * 10 : 100));
		EXPECT_EQ(clock->getBonusFull()->isVisible(), points >= 10);
		EXPECT_EQ(clock->getBonusFullGlow()->isVisible(), points >= 10);
	}
	// White, then blue, 0.3 s each, for as long as it is full; it started
	// with the tenth point, 26 frames ago.
	step(36 - 26);
	EXPECT_EQ(clock->getBonusFull()->getColor(), blue);
	step(18);
	EXPECT_EQ(clock->getBonusFull()->getColor(), (Color3B{255, 255, 255}));
}

TEST_F(TimeUITest, ACheckpointCashesTheBonusInAndDrainsTheBar) {
	struct Case {
		int points;
		float added;
		float drainFrom;
	};
	const Case cases[] = {{3, 3.0f, 30.0f}, {10, 10.0f, 99.0f}, {12, 12.0f, 99.0f}, {20, 15.0f, 99.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.points);
		landClean(c.points);
		game().setTimeGame(20.0f);
		clock->addBonus();
		EXPECT_FLOAT_EQ(game().getTimeGame(), 20.0f + c.added);
		EXPECT_FLOAT_EQ(game().getBonusPower(), 0.0f);
		EXPECT_FALSE(clock->getBonusFull()->isVisible());
		EXPECT_FALSE(clock->getBonusFullGlow()->isVisible());
		// No flash left to tint the bar while it empties and fills again.
		EXPECT_EQ(clock->getBonusFull()->getColor(), (Color3B{255, 255, 255}));
		step();
		EXPECT_NEAR(clock->getBonusBar()->getPercentage(), c.drainFrom * (1.0f - 1.0f / 90.0f), 0.05f);
		for (int i = 0; i < 3; ++i)
			EXPECT_TRUE(clock->getBurst(i)->isVisible()) << i;
		stepSeconds(1.5);
		EXPECT_FLOAT_EQ(clock->getBonusBar()->getPercentage(), 0.0f);
		stepSeconds(0.25);
		for (int i = 0; i < 3; ++i)
			EXPECT_FALSE(clock->getBurst(i)->isVisible()) << i;
	}
}

TEST_F(TimeUITest, ANewRunEmptiesTheBonusBarAndKeepsTheDisplayedTime) {
	landClean(10);
	clock->start(true);
	game().setTimeGame(3.0f);
	step();
	clock->reset();
	EXPECT_FALSE(clock->isStart());
	EXPECT_FLOAT_EQ(clock->getBonusBar()->getPercentage(), 0.0f);
	EXPECT_FALSE(clock->getBonusFull()->isVisible());
	EXPECT_FALSE(clock->getBonusFullGlow()->isVisible());
	// The next run's 55 s fill the bar up visibly.
	game().initPlayGameData();
	step();
	EXPECT_NEAR(clock->getDisplayedTime(), 3.0f - 1.0f / 60.0f + 0.3f, 1e-4f);
}

}  // namespace
}  // namespace mv::test
