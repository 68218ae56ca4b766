// The hero's rules: taps and their refusals, the leap, the mid-air leap and
// the cannon shot, the landing bookkeeping (combo, bonus, checkpoints,
// counters), the big-bug slow motion, the auto-jump pickup and the revive.
// The bugs' side is played by setting what a bug sets on the hero.
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "NinjaFixture.h"
#include "hud/CheckPointTime.h"
#include "hud/ComboHits.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/Bug.h"
#include "play/FaceCS.h"
#include "play/Magnet.h"
#include "play/Ship.h"
#include "play/TutorialLayer.h"
#include "profile/GameCount.h"
#include "touch/TouchDispatcher.h"

namespace mv::test {
namespace {

// Checks the rules of a play through the hero: which taps are taken, how a leap, a mid-air leap
// and a cannon shot move, and what a landing adds to score, combo, bonus, time and counters. A
// test typically isolates one or two stars, stands the hero on one, taps or forces a state, steps
// frames and then reads the hero, GameController and GameCount. Those last two are singletons
// shared by the cases, so counters are zeroed or compared with a value taken before. The flags
// that bugs would set during a leap are set by hand between standing and landing, since the
// landing reads and clears them.
constexpr float kPi = 3.1415925f;

float radians(float degrees) {
	return degrees * kPi / 180.0f;
}

using NinjaTest = NinjaFixture;

// --- The tap while standing ---

TEST_F(NinjaTest, ATapCloseToTheLaunchAngleLeapsExactlyAlongItAndOtherwiseAlongTheFacing) {
	// turns checks that the stored angle is reduced to one turn before it is compared.
	struct Case {
		const char* name;
		float theta;   // the star's launch angle
		float facing;  // the hero's (mathematical degrees)
		float turns;   // whole turns the star has carried the hero (negative: clockwise)
		bool snaps;
	};
	// Whole degrees of the rim angle (-facing, kept in [0, 360)) against the
	// launch angle truncated towards zero: within 2 of each other.
	const Case cases[] = {
	    {"on the launch angle", 30.0f, 30.0f, 0, true},
	    {"2 degrees above", 30.0f, 32.0f, 0, true},
	    {"just past 2 above", 30.0f, 32.3f, 0, false},
	    {"2.8 below: truncation widens the lower side", 30.0f, 27.2f, 0, true},
	    {"3.2 below", 30.0f, 26.8f, 0, false},
	    {"far off", 30.0f, 60.0f, 0, false},
	    {"a downward launch", -15.0f, -13.0f, 0, true},
	    {"a downward launch, 3 off", -15.0f, -12.0f, 0, false},
	    {"a fraction below zero truncates up: -15.7 counts as -15", -15.7f, -13.4f, 0, true},
	    {"... so 2.3 below it is too far", -15.7f, -18.0f, 0, false},
	    {"after two turns clockwise", 30.0f, 31.0f, -2, true},
	    {"after three turns anticlockwise", -15.0f, -16.0f, 3, true},
	};
	// Traced for a launch angle of 30, which is 330 on the rim: facing 32.3 gives 327.7, cut to
	// 327, which is 3 away and leaps along the facing. Facing 27.2 gives 332.8, cut to 332, which
	// is 2 away and snaps.
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		Row row = kStillPlanet;
		row[2] = c.theta;
		static Row held;  // the star keeps a pointer to its row
		held = row;
		Star* star = isolate(0, held, Vec2(100.0f, 50.0f));
		// Whole turns are added to the rim angle: facing 31 after -2 turns is passed as 689 and
		// must be stored as 329.
		standOn(star, -c.facing - 360.0f * c.turns);
		EXPECT_GE(hero->getAngle(), 0.0f);
		EXPECT_LT(hero->getAngle(), 360.0f);

		ASSERT_TRUE(tap());
		ASSERT_EQ(hero->getNinjaState(), Ninja::kInAir);
		EXPECT_NEAR(speed(), 10.0f, 1e-4f);
		// With a snap both the direction and the starting point come from the launch angle, so a
		// near miss and a perfect tap fly the same path.
		const float along = c.snaps ? c.theta : c.facing;
		EXPECT_NEAR(heading(), along, 1e-3f);
		// The hero's centre is half its height above the surface: 80 + 81 / 2 = 120.5 for hero 1.
		const float rim = star->getR() + hero->getHeight() / 2.0f;
		const Vec2 from = star->getPosition() + Vec2(std::cos(radians(along)), std::sin(radians(along))) * rim;
		EXPECT_NEAR(hero->getPositionX(), from.x, 1e-3f);
		EXPECT_NEAR(hero->getPositionY(), from.y, 1e-3f);
	}
}

// --- Refusals ---

TEST_F(NinjaTest, RefusesTapsOnTheClockInCannonsPausedLockedInTheStageAndWhereTheTutorialHoldsIt) {
	// setUp runs after the hero stands on a planet and brings in the one condition that may refuse
	// the tap.
	struct Case {
		const char* name;
		std::function<void()> setUp;
		bool taken;
	};
	// Returns a function that holds t by value, because it is called long after this one has
	// returned.
	auto timeLeft = [](float t) { return [t] { GameController::getInstance().setTimeGame(t); }; };
	// Hides the fixture's step() within this test; here it means a tutorial step, with its hint
	// shown on request.
	auto step = [](int s, bool hint) {
		return [s, hint] {
			TutorialManager::getInstance().setStep(s);
			if (hint) TutorialManager::getInstance().show();
		};
	};
	const Case cases[] = {
	    {"free", [] {}, true},
	    {"exactly 1 s left", timeLeft(1.0f), true},
	    {"under 1 s left", timeLeft(0.99f), false},
	    {"locked", [this] { hero->lockNinja(2.0f); }, false},
	    {"paused", [] { GameController::getInstance().setPause(true); }, false},
	    {"in a big cannon", [this] { standOn(isolate(1, kBigCannon, Vec2(300.0f, 0.0f)), -35.0f); }, false},
	    {"in the special stage", [] { ScaleNode::setStageType(ScaleNode::kSpecialStage); }, false},
	    {"tutorial 5 before its hint", step(5, false), false},
	    {"tutorial 7 before its hint", step(7, false), false},
	    {"tutorial 5 with its hint", step(5, true), true},
	    {"tutorial 8", step(8, true), false},
	    {"tutorial 9", step(9, true), false},
	    {"tutorial 10", step(10, true), false},
	    {"tutorial 15", step(15, true), false},
	    {"tutorial 18", step(18, true), false},
	    {"tutorial 21", step(21, true), false},
	    {"tutorial 11", step(11, true), true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A whole new game for each case, so a lock, a clock or a tutorial step does not reach the
		// next one.
		buildQuietGame();
		standOn(isolate(0, kStillPlanet), -30.0f);
		c.setUp();
		// Read after setUp, since the big cannon case moves the hero to another star.
		const int before = hero->getNinjaState();
		EXPECT_EQ(tap(), c.taken);
		EXPECT_EQ(hero->getNinjaState(), c.taken ? Ninja::kInAir : before);
		// Pause and stage type are global and are put back by hand, or they would refuse the taps
		// of the following cases.
		GameController::getInstance().setPause(false);
		ScaleNode::setStageType(ScaleNode::kNormalStage);
	}
}

TEST_F(NinjaTest, TheTutorialMovesOnWithTheLeapItAskedFor) {
	buildQuietGame();
	standOn(isolate(0, kStillPlanet), -30.0f);
	TutorialManager& tutorial = TutorialManager::getInstance();
	tutorial.setStep(6);
	tutorial.show();
	// The leap itself moves the tutorial from step 6 to 7 and hides the hint that was shown for
	// it.
	ASSERT_TRUE(tap());
	EXPECT_EQ(tutorial.getStep(), 7);
	EXPECT_FALSE(game->getTutorialLayer()->isVisible());
}

TEST_F(NinjaTest, ALockEndsAfterItsTime) {
	build();
	standOn(isolate(0, kStillPlanet), -30.0f);
	hero->lockNinja(0.5f);
	driver.stepSeconds(0.45);
	// A refused tap must not renew the lock: the tap at 0.55 s is taken, although it comes just
	// 0.1 s after this one.
	EXPECT_FALSE(tap());
	driver.stepSeconds(0.1);
	EXPECT_TRUE(tap());
}

// --- The ship ---

TEST_F(NinjaTest, TheFirstTapDropsTheHeroOffTheWaitingShipEvenInTheFirstPlaysTutorial) {
	buildGame();  // the first play: tutorial step 5, its hint not yet shown
	ASSERT_EQ(TutorialManager::getInstance().getStep(), 5);
	Ship* ship = world->getShip();
	ship->setState(Ship::kArriving);
	// Taken means that the touch is consumed, not that it acts: the hero stays on the ship until
	// the ship waits.
	EXPECT_TRUE(tap()) << "taken while the ship comes in";
	EXPECT_EQ(hero->getNinjaState(), Ninja::kOnShip);

	ship->setState(Ship::kWaiting);
	// Through the touch dispatcher: the hero takes touches at -1 and swallows them.
	TouchDispatcher& touches = Director::getInstance().getTouchDispatcher();
	EXPECT_TRUE(touches.hasDelegate(hero));
	driver.tap(Vec2(480.0f, 320.0f));
	EXPECT_EQ(hero->getNinjaState(), Ninja::kFallingIn);
	EXPECT_TRUE(hero->isVisible());
	// At least dropping, because the ship may have moved on to a later state by the time the tap
	// returns.
	EXPECT_GE(ship->getState(), Ship::kDropping);
	// The clock of the play starts with this tap, not with the building of the scene.
	EXPECT_TRUE(game->getGameMenuLayer()->getTimeUI()->isStart());
	EXPECT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kLanding; }, 120), 0);
	EXPECT_EQ(hero->getOnStar(), world->getStar(0));

	// Leaving the scene lets go of the touches.
	Ninja* gone = hero;
	runScene(Scene::create());
	EXPECT_FALSE(touches.hasDelegate(gone));
}

// --- Mid-air leap ---

TEST_F(NinjaTest, OneMidAirLeapAfterALeapFromAPlanetAndNoneOutOfACannonOrDuringABigSlash) {
	struct Case {
		const char* name;
		const Row* row;
		int jumpState;
		bool allowed;
	};
	const Case cases[] = {
	    {"from a planet", &kStillPlanet, Ninja::kFlying, true},
	    {"while slashing a small bug", &kStillPlanet, Ninja::kKillingSmall, true},
	    {"while slashing a big bug", &kStillPlanet, Ninja::kKillingBig, false},
	    {"out of a cannon", &kCannon, Ninja::kFlying, false},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		// Zeroed for each case, as the counter is shared and the checks below expect exactly 0 or
		// 1.
		GameCount::getInstance().setDoubleJumpTimes(0);
		Star* star = isolate(0, *c.row);
		standOn(star, -star->getNextAngle());
		ASSERT_TRUE(tap());
		step(3);
		// Forced after the leap, which would otherwise leave its own sub-state.
		hero->setJumpState(c.jumpState);
		const Vec2 velocity(hero->getSpeedX(), hero->getSpeedY());

		// The tap is consumed in the refused cases too; the refusal shows in the unchanged
		// velocity and counters.
		EXPECT_TRUE(tap());
		if (!c.allowed) {
			EXPECT_EQ(hero->getJumpDree(), 1);
			EXPECT_EQ(Vec2(hero->getSpeedX(), hero->getSpeedY()), velocity);
			EXPECT_EQ(GameCount::getInstance().getDoubleJumpTimes(), 0);
			continue;
		}
		EXPECT_EQ(hero->getJumpDree(), 2);
		// The kick replaces the velocity whatever the first leap was: 8 a frame, 20 degrees right
		// of straight up, or about 2.74 across and 7.52 up.
		EXPECT_NEAR(hero->getSpeedX(), 10.0f * std::sin(radians(20.0f)) * 0.8f, 1e-4f);
		EXPECT_NEAR(hero->getSpeedY(), 10.0f * std::cos(radians(20.0f)) * 0.8f, 1e-4f);
		EXPECT_FLOAT_EQ(hero->getRotation(), 30.0f);
		EXPECT_EQ(GameCount::getInstance().getDoubleJumpTimes(), 1);

		// The kick starts a new arc from here; a third tap does nothing.
		const Vec2 kickedAt = hero->getPosition();
		step(2);
		EXPECT_GT(hero->getPositionY(), kickedAt.y);
		EXPECT_TRUE(tap());
		EXPECT_EQ(hero->getJumpDree(), 2);
		EXPECT_EQ(GameCount::getInstance().getDoubleJumpTimes(), 1);
		// Gravity has lowered the upward speed in the two frames since the kick. Had the third tap
		// kicked again, it would be back at the full 7.52.
		EXPECT_LT(hero->getSpeedY(), 10.0f * std::cos(radians(20.0f)) * 0.8f);
	}
}

// --- Flight ---

TEST_F(NinjaTest, ACannonShotIsStraightTwiceAsFastAndStopsAtTheNextStarsCentre) {
	build();
	Star* cannon = isolate(0, kCannon);
	// The next star of the course, off the line of the shot: it is never reached.
	Star* next = world->getStar(1);
	// Placed after isolate(), which sent it away with the others. At 45 degrees from the cannon it
	// is well off the shot at 20 degrees.
	next->setPosition(600.0f, 600.0f);
	standOn(cannon, -20.0f);
	ASSERT_TRUE(tap());
	// A leap from a planet starts at 10, a cannon shot at 20.
	EXPECT_NEAR(speed(), 20.0f, 1e-4f);
	EXPECT_NEAR(heading(), 20.0f, 1e-3f);
	EXPECT_EQ(audio.plays("m_cannon_out"), 1);
	EXPECT_TRUE(cannon->getEffectSprite()->isVisible()) << "the recoil";
	const Vec2 from = hero->getPosition();
	const Vec2 along(std::cos(radians(20.0f)), std::sin(radians(20.0f)));

	float furthest = from.x;
	// At about 18.8 a frame to the right, 150 frames would carry the hero some 2800, far past the
	// star at 600 if nothing held it.
	for (int frame = 0; frame < 150; ++frame) {
		step();
		ASSERT_EQ(hero->getNinjaState(), Ninja::kInAir);
		const Vec2 off = hero->getPosition() - from;
		// The cross product with a unit vector is the distance from the line of the shot; near 0
		// means no gravity and no steering.
		EXPECT_NEAR(off.x * along.y - off.y * along.x, 0.0f, 1e-2f) << "frame " << frame;
		EXPECT_NEAR(speed(), 20.0f, 1e-3f);
		furthest = std::max(furthest, hero->getPositionX());
	}
	// Pulled back each time it passes, it hovers just short of the centre.
	EXPECT_LE(furthest, next->getPositionX() + 1e-3f);
	// Within one and a half frames of flight, 30 units, of the centre at 600.
	EXPECT_GT(hero->getPositionX(), next->getPositionX() - 1.5f * 20.0f);
}

TEST_F(NinjaTest, ALeapFromAPlanetIsAnArcRecomputedFromItsLaunchPoint) {
	build();
	standOn(isolate(0, kStillPlanet), -30.0f);
	ASSERT_TRUE(tap());
	const Vec2 from = hero->getPosition();
	const Vec2 v(hero->getSpeedX(), hero->getSpeedY());
	// Uneven frames, one of them a hitch counted as 0.04 s.
	const float frames[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.2f, 1.0f / 60.0f};
	// Counted in sixtieths of a second, the unit of the speeds.
	float t = 0.0f;
	for (float dt : frames) {
		driver = FrameDriver(dt);
		step();
		// Frames above 0.05 s count as 0.04 s, so the 0.2 s hitch adds 2.4 instead of 12. The four
		// frames come to 1 + 2 + 2.4 + 1 = 6.4.
		t += (dt > 0.05f ? 0.04f : dt) * 60.0f;
		EXPECT_NEAR(hero->getPositionX(), from.x + v.x * t, 1e-3f);
		// Computed from the launch point and the total time, so uneven frames add no drift. At t =
		// 6.4 gravity has taken 0.125 x 6.4 x 6.4 = 5.12 off the height and 1.6 off the speed.
		EXPECT_NEAR(hero->getPositionY(), from.y + v.y * t - 0.125f * t * t, 1e-2f);
		EXPECT_NEAR(hero->getSpeedY(), v.y - 0.25f * t, 1e-3f);
		// Facing along the velocity.
		EXPECT_NEAR(hero->getNinjaRotation(), heading(), 1e-2f);
	}
}

TEST_F(NinjaTest, ABigBugSlowsTheHeroToOneStepInFiveFramesUntilItsSlashEnds) {
	build();
	standOn(isolate(0, kStillPlanet, Vec2(-3000.0f, 0.0f)), -30.0f);
	ASSERT_TRUE(tap());
	step(2);
	// A big bug is touched: what the bug does to the hero.
	Bug* bug = world->getBugList(2)->getBugByIndex(0);
	bug->setBugState(Bug::kBigHit);
	// The hero must know its bug before the slash ends, because the end of the slash is what kills
	// it.
	hero->setBug(bug);
	hero->setJumpState(Ninja::kKillingBig);
	hero->playToAnimation(Ninja::kAnimKillBig);
	EXPECT_TRUE(hero->getKillBigSwords()->isVisible());

	std::vector<bool> moved;
	// The limit of 100 frames ends the loop if the slash never does.
	while (hero->getJumpState() == Ninja::kKillingBig && moved.size() < 100) {
		const Vec2 before = hero->getPosition();
		step();
		moved.push_back(hero->getPosition() != before);
	}
	// Hero 1's slash: ten frames of 0.06 s.
	ASSERT_NEAR(static_cast<int>(moved.size()), 36, 1);
	// Frames 0, 5, 10 and so on move the hero and the four between hold it. The last frame is left
	// out, since the slash ends within it and normal speed may already apply.
	for (size_t frame = 0; frame + 1 < moved.size(); ++frame)
		EXPECT_EQ(moved[frame], frame % 5 == 0) << "frame " << frame;
	EXPECT_EQ(bug->getBugState(), Bug::kKilled) << "the slash kills the bug it is on";
	EXPECT_EQ(hero->getActionNow(), Ninja::kAnimJump);
	const Vec2 before = hero->getPosition();
	step();
	EXPECT_NE(hero->getPosition(), before);
}

TEST_F(NinjaTest, AutoJumpFiresOnceWithinTwentyDegreesAndFliesTwiceAsFast) {
	build();
	Star* star = isolate(0, kStillPlanet);
	GameController::getInstance().setAutoRun(true);
	// 300 degrees short of the launch point; auto-jump spins every planet at
	// 16 (+-1) a frame.
	standOn(star, 30.0f);
	// From 30 to the launch point at 330 there are 300 degrees. Within 20 of it means about 280 to
	// turn, which at 16 a frame takes 18 frames.
	const int frames = stepUntil([&] { return hero->getNinjaState() == Ninja::kInAir; }, 60);
	EXPECT_NEAR(frames, 19, 2);
	EXPECT_NEAR(heading(), 30.0f, 1e-3f) << "snapped to the launch angle";
	const Vec2 from = hero->getPosition();
	const float vx = hero->getSpeedX();
	step();
	// The doubling is applied to the movement; the speed read from the hero stays that of a normal
	// leap.
	EXPECT_NEAR(hero->getPositionX() - from.x, 2.0f * vx, 1e-3f);
}

// --- Landing ---

TEST_F(NinjaTest, ALandingBooksTheComboTheBonusAndTheFace) {
	// scoreAdded and readOut differ on purpose: the read-out also includes the leap's kill score,
	// which the landing does not add to the total again, and it shows the combo score of a single
	// bug that earns nothing.
	struct Case {
		const char* name;
		int bugCombo;
		bool killAll;
		bool killBig;
		bool killed;  // any bug this leap
		bool autoRun;
		int checkpoints;
		const Row* onto;
		int scoreAdded;
		int jumpCombo;  // after, from 2
		int bugComboAfter;
		int readOut;  // the combo read-out: combo score + the leap's kill score (20)
		float bonus;
		int bonusRedraws;
		int face;
		int noBugLeaps;
	};
	// A chain of 3 is worth 100 + 3 x 10 = 130, ten times that with a big bug. Missed bugs
	// normally break both combos, but auto-jump and the rounds after 5 and 15 checkpoints forgive
	// them. After 6 checkpoints the rule is back.
	const Case cases[] = {
	    {"a cleared ring of 3", 3, true, false, true, false, 0, &kStillPlanet, 130, 3, 3, 150, 1, 1, 3, 0},
	    {"with a big bug", 3, true, true, true, false, 0, &kStillPlanet, 1300, 3, 3, 1320, 1, 1, 3, 0},
	    {"a single bug is no chain", 1, true, false, true, false, 0, &kStillPlanet, 0, 3, 1, 130, 1, 1, 3, 0},
	    {"12 in the chain", 12, true, false, true, false, 0, &kStillPlanet, 220, 3, 12, 240, 1, 1, 3, 0},
	    {"bugs missed", 3, false, false, true, false, 0, &kStillPlanet, 0, 0, 0, 20, 0, 0, 0, 0},
	    {"no bug touched", 3, false, false, false, false, 0, &kStillPlanet, 0, 0, 0, 20, 0, 0, 2, 1},
	    {"missed in auto-jump", 4, false, false, true, true, 0, &kStillPlanet, 140, 3, 4, 160, 1, 1, 3, 0},
	    {"missed in the 5th round", 4, false, false, true, false, 5, &kStillPlanet, 140, 3, 4, 160, 1, 1, 3, 0},
	    {"missed in the 15th round", 4, false, false, true, false, 15, &kStillPlanet, 140, 3, 4, 160, 1, 1, 3, 0},
	    {"missed in the 6th round", 4, false, false, true, false, 6, &kStillPlanet, 0, 0, 0, 20, 0, 0, 0, 0},
	    {"into a big cannon: no bar to redraw", 3, true, false, true, false, 0, &kBigCannon, 130, 3, 3, 150, 1, 0, 3,
	     0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		buildQuietGame();
		GameController& run = GameController::getInstance();
		// The round is the number of checkpoints reached so far, so it is reached by passing them.
		for (int i = 0; i < c.checkpoints; ++i)
			run.reachNextCP();
		Star* from = isolate(0, kStillPlanet);
		Star* onto = isolate(1, *c.onto, Vec2(0.0f, 0.0f));
		// Isolating slot 1 moved the launch star away; it goes back before the hero stands on it.
		from->setPosition(-600.0f, 0.0f);
		standOn(from, -30.0f);
		run.setAutoRun(c.autoRun);
		hero->setJumpCombo(2);
		// What the bugs of the leap set.
		hero->setBugCombo(c.bugCombo);
		hero->setKillAllThisJump(c.killAll);
		hero->setKillBigThisJump(c.killBig);
		hero->setKillThisJump(c.killed);
		hero->setKillScoreThisJump(20);
		// Score, redraws and leaps without bugs are compared as differences, so what the set-up
		// did to them does not matter.
		const int score = run.getScore();
		TimeUI* clock = game->getGameMenuLayer()->getTimeUI();
		const int redraws = clock->getBonusRedraws();
		const int noBugs = GameCount::getInstance().getNoBugsJumpTimes();

		// The landing reads the flags set above, so they must all be in place before it.
		dropOnto(onto);
		ASSERT_EQ(hero->getOnStar(), onto);
		EXPECT_EQ(run.getScore() - score, c.scoreAdded);
		EXPECT_EQ(hero->getJumpCombo(), c.jumpCombo);
		EXPECT_EQ(hero->getBugCombo(), c.bugComboAfter);
		EXPECT_EQ(game->getComboHits()->getScore(), c.readOut);
		EXPECT_EQ(game->getComboHits()->getState(), 1);
		EXPECT_FLOAT_EQ(run.getBonusPower(), c.bonus);
		// The bonus itself still grows on a big cannon; just the redraw of its bar is left out.
		EXPECT_EQ(clock->getBonusRedraws() - redraws, c.bonusRedraws);
		EXPECT_EQ(game->getGameMenuLayer()->getFaceCS()->getFaceState(), c.face);
		EXPECT_EQ(GameCount::getInstance().getNoBugsJumpTimes() - noBugs, c.noBugLeaps);
		EXPECT_FALSE(hero->isKillThisJump()) << "cleared for the next leap";
		// In auto-jump the landing pose is skipped and the hero stands at once, ready to fire
		// again.
		EXPECT_EQ(hero->getNinjaState(), c.autoRun ? Ninja::kStanding : Ninja::kLanding);
	}
}

TEST_F(NinjaTest, ComboScoreGrowsWithTheChainAndItsMultiplier) {
	struct Case {
		int n;
		bool big;
		int score;
	};
	// The score is (100 + 10 x n) times a multiplier of 1, 2, 4, 8, 12 or 20, which steps up at
	// 30, 60, 200, 500 and 1000. So 59 gives 690 x 2 = 1380 and 60 gives 700 x 4 = 2800. A big bug
	// multiplies by ten, a negative chain counts as 0 and an overflow stops at INT_MAX.
	const Case cases[] = {
	    {0, false, 100},       {1, false, 110},     {3, false, 130},          {3, true, 1300},
	    {12, false, 220},      {29, false, 390},    {30, false, 800},         {30, true, 8000},
	    {59, false, 1380},     {60, false, 2800},   {199, false, 8360},       {200, false, 16800},
	    {499, false, 40720},   {500, false, 61200}, {999, false, 121080},     {1000, false, 202000},
	    {1000, true, 2020000}, {-4, false, 100},    {INT_MAX, true, INT_MAX},
	};
	for (const Case& c : cases)
		EXPECT_EQ(Ninja::countComboScore(c.n, c.big), c.score) << c.n << (c.big ? " with a big bug" : "");
}

TEST_F(NinjaTest, ALandingTwoStarsAheadCountsOneMissedStar) {
	struct Case {
		int from;
		int to;
		int missed;
	};
	// Exactly two ahead counts as one missed star. Three ahead counts none, and neither does
	// landing on the same star again.
	const Case cases[] = {{0, 1, 0}, {0, 2, 1}, {0, 3, 0}, {1, 3, 1}, {2, 4, 1}, {2, 2, 0}};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
		newPlay();
		landOn(courseStar(c.from));
		// Cleared after the first landing, so that only the second one is measured.
		GameCount::getInstance().setMissStarTimes(0);
		landOn(courseStar(c.to));
		// Standing and leaping again on the same star count nothing more.
		leap();
		step();
		EXPECT_EQ(GameCount::getInstance().getMissStarTimes(), c.missed);
	}
}

TEST_F(NinjaTest, TheCheckpointStarAddsItsSecondsAndTheBonusAndMovesTheNextOne) {
	struct Case {
		const char* name;
		bool hud;
		int checkpointsBefore;
		float bonus;
		float added;
		int nextAt;
	};
	// The first checkpoint pays 8 s plus the bonus, of which at most 15 s count: 20 gives 8 + 15 =
	// 23. By the seventh the base has dropped to 6.
	const Case cases[] = {
	    {"first, bonus 12", true, 0, 12.0f, 8.0f + 12.0f, 44},
	    {"first, bonus 20 pays 15", true, 0, 20.0f, 8.0f + 15.0f, 44},
	    {"the seventh pays 6", true, 6, 3.0f, 6.0f + 3.0f, 134},
	    {"without a HUD the play still gets the bonus", false, 0, 12.0f, 8.0f + 12.0f, 44},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		if (c.hud) {
			buildQuietGame();
			// Held, so only the checkpoint changes the time.
			game->getGameMenuLayer()->getTimeUI()->pause();
		} else {
			build();
			// Without the whole game scene the play data is initialised here instead.
			GameController::getInstance().initPlayGameData();
		}
		GameController& run = GameController::getInstance();
		for (int i = 0; i < c.checkpointsBefore; ++i)
			run.reachNextCP();
		// Read after the loop, because each checkpoint reached moves the next one.
		const int index = run.getNextCheckPointIndex();
		Star* before = isolate(0, kStillPlanet, Vec2(-600.0f, 0.0f));
		Star* checkpoint = isolate(1, kStillPlanet);
		before->setPosition(-600.0f, 0.0f);
		// The course indices are overwritten, so two neighbouring stars stand in for the one
		// before the checkpoint and the checkpoint itself, without flying the course.
		before->setStarIndex(index - 1);
		checkpoint->setStarIndex(index);
		standOn(before, -30.0f);
		run.setBonusPower(c.bonus);
		const float time = run.getTimeGame();

		dropOnto(before);  // the star before: nothing
		EXPECT_FLOAT_EQ(run.getTimeGame(), time);
		dropOnto(checkpoint);
		EXPECT_FLOAT_EQ(run.getTimeGame(), time + c.added);
		// The bonus is used up in full, including the part above 15 that was not paid.
		EXPECT_FLOAT_EQ(run.getBonusPower(), 0.0f);
		EXPECT_EQ(run.getTotalCp(), c.checkpointsBefore + 1);
		EXPECT_EQ(run.getNextCheckPointIndex(), c.nextAt);
		EXPECT_EQ(run.xpThisPlay, index * 10);
		// The banner belongs to the HUD; the checks above hold without one.
		if (!c.hud) continue;
		CheckPointTime* banner = game->getGameMenuLayer()->getCheckPointTime();
		EXPECT_EQ(banner->getShownTimes(), 1);
		EXPECT_EQ(banner->getSeconds(), static_cast<int>(c.added));
		EXPECT_TRUE(banner->isCheckpoint());
	}
}

TEST_F(NinjaTest, ExperienceIsTenPerIndexOfTheLastStarLandedOn) {
	build();
	// Ends by going back from 3 to 2: the experience falls from 30 to 20, since it follows the
	// last star and not the furthest. The star counter still counts all five landings.
	for (int index : {0, 1, 2, 3, 2}) {
		landOn(courseStar(index));
		EXPECT_EQ(GameController::getInstance().xpThisPlay, index * 10);
	}
	EXPECT_EQ(GameCount::getInstance().getJumpStars(), 5);
	EXPECT_EQ(GameCount::getInstance().getAutoStars(), 0);
}

TEST_F(NinjaTest, TheAutoJumpPickupSwitchesAutoJumpOnAtTheNextStandingForAtLeastThreeSeconds) {
	struct Case {
		const char* name;
		float timeAuto;  // left on an auto-jump already running
		float after;
	};
	// The pickup raises the remaining time to 3 s if it is shorter and neither adds to nor cuts a
	// longer one.
	const Case cases[] = {{"off", 0.0f, 3.0f}, {"running short", 1.5f, 3.0f}, {"running long", 7.0f, 7.0f}};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		GameController& run = GameController::getInstance();
		run.setTimeAuto(c.timeAuto);
		Star* from = isolate(0, kStillPlanet, Vec2(-600.0f, 0.0f));
		Star* onto = isolate(1, kStillPlanet);
		from->setPosition(-600.0f, 0.0f);
		standOn(from, -30.0f);
		hero->setAutoPickupPending(true);  // what the pickup does when collected
		dropOnto(onto);
		EXPECT_FALSE(run.isAutoRun()) << "nothing until the hero stands";
		// Enough frames for the landing pose to end and the hero to stand, but too few for
		// auto-jump to have fired.
		step(7);
		ASSERT_EQ(hero->getNinjaState(), Ninja::kStanding);
		EXPECT_TRUE(run.isAutoRun());
		EXPECT_FLOAT_EQ(run.getTimeAuto(), c.after);
		// It fires by itself, and the leap uses the pickup up.
		EXPECT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kInAir; }, 60), 0);
		// Cleared by the leap, so the next standing does not switch auto-jump on again.
		EXPECT_FALSE(hero->isAutoPickupPending());
		run.setAutoRun(false);
	}
}

// --- Revive ---

TEST_F(NinjaTest, AReviveDropsTheHeroBackOntoItsStarWithTheComboGone) {
	buildQuietGame();
	Star* star = isolate(2, kStillPlanet, Vec2(100.0f, -50.0f));
	standOn(star, -30.0f);
	hero->setBugCombo(7);
	hero->setJumpCombo(4);
	hero->setKillAllThisJump(true);
	hero->setKillBigThisJump(true);
	// With no bug killed, an ordinary landing would count as a leap without bugs; the revive's
	// landing must not.
	hero->setKillThisJump(false);
	hero->setVisible(false);
	hero->setNinjaState(Ninja::kDead);
	const int noBugs = GameCount::getInstance().getNoBugsJumpTimes();

	hero->revive();
	EXPECT_EQ(hero->getNinjaState(), Ninja::kFallingIn);
	EXPECT_TRUE(hero->isVisible());
	// It falls in from 400 above the star's centre, here from (100, 350).
	EXPECT_EQ(hero->getPosition(), star->getPosition() + Vec2(0.0f, 400.0f));
	EXPECT_FLOAT_EQ(hero->getRotation(), 0.0f);
	EXPECT_EQ(Vec2(hero->getSpeedX(), hero->getSpeedY()), Vec2(0.0f, 0.0f));
	EXPECT_EQ(hero->getBugCombo(), 0);
	EXPECT_EQ(hero->getJumpCombo(), 0);
	EXPECT_FALSE(hero->isKillAllThisJump());
	EXPECT_FALSE(hero->isKillBigThisJump());
	EXPECT_EQ(hero->getRevivetimes(), 1);
	EXPECT_EQ(GameCount::getInstance().getReviveTimes(), 1);
	EXPECT_EQ(game->getGameMenuLayer()->getFaceCS()->getFaceState(), FaceCS::kSmile);
	// The report is looked for among the recorded host calls, as others of the same name may have
	// been made; a call without arguments is passed over.
	bool reported = false;
	for (const RecordingHost::Call& call : host.callsOf("analyticalData"))
		reported = reported || (!call.args.empty() && call.args[0] == "Save_Me");
	EXPECT_TRUE(reported);

	// It falls straight back onto the star it left.
	ASSERT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kLanding; }, 120), 0);
	EXPECT_EQ(hero->getOnStar(), star);
	EXPECT_EQ(GameCount::getInstance().getNoBugsJumpTimes(), noBugs) << "not a leap without bugs";

	// The count read out is capped at 9.
	hero->setReviveTimes(12);
	EXPECT_EQ(hero->getRevivetimes(), 9);
}

// --- A new play ---

TEST_F(NinjaTest, ANewPlayClearsTheHeroAndSwitchesThePropsOff) {
	build();
	GameController& run = GameController::getInstance();
	// From here on, everything a play can leave behind is set to a value other than its default,
	// so a reset that misses one shows up below.
	landOn(world->getStar(0));
	hero->setBugCombo(9);
	hero->setJumpCombo(3);
	hero->setReviveTimes(2);
	hero->setAutoPickupPending(true);
	hero->setMagnet(true);
	hero->lockNinja(5.0f);
	run.setAutoRun(true);
	run.setTimeAuto(4.0f);
	run.setDoubleScore(true);
	run.setTimeDouble(4.0f);
	run.setTimeMagnet(4.0f);

	newPlay(false);
	EXPECT_EQ(hero->getBugCombo(), 0);
	EXPECT_EQ(hero->getJumpCombo(), 0);
	EXPECT_EQ(hero->getRevivetimes(), 0);
	// True and not false: a landing with the flag off counts as a leap without bugs, which the
	// first fall from the ship is not.
	EXPECT_TRUE(hero->isKillThisJump());
	EXPECT_FALSE(hero->isAutoPickupPending());
	EXPECT_FALSE(hero->isLocked());
	EXPECT_FALSE(hero->isMagnet());
	EXPECT_FALSE(hero->getMagnetEffect()->isVisible());
	EXPECT_FALSE(hero->isVisible());
	EXPECT_FALSE(run.isAutoRun());
	EXPECT_FALSE(run.isDoubleScore());
	// One check for the three timers: with none of them negative, a sum of 0 means that each is 0.
	EXPECT_FLOAT_EQ(run.getTimeAuto() + run.getTimeDouble() + run.getTimeMagnet(), 0.0f);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kOnShip);
}

}  // namespace
}  // namespace mv::test
