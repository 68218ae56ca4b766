/*
 * Checks the state that GameController keeps for one play: time, score, checkpoints, bonuses and
 * switches. It also checks how changes travel outwards, to the hero through NinjaHooks, to the
 * music through MusicHooks and to the counters in GameCount. The controller is a singleton, so
 * tests that depend on play values call initPlayGameData first. The hero is just an opaque pointer
 * here, and its behaviour is supplied by lambdas.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/ProfileTestFixture.h"
#include "services/MusicHooks.h"

// Declared but not defined, in the global namespace. That is enough because the tests pass Ninja
// pointers around without looking inside.
class Ninja;

namespace mv::test {
namespace {

using GameControllerTest = GameStateTest;

// Gives a stable, non-null address to compare and hand to hooks. It points to an int, so no hook
// may dereference it.
Ninja* fakeNinja() {
	static int hero = 0;
	return reinterpret_cast<Ninja*>(&hero);
}

TEST_F(GameControllerTest, FreshPlayStartsFromRowZero) {
	GameController& game = GameController::getInstance();
	// Moves the play values away from their starting state first; otherwise the checks after the
	// reset could pass without it doing anything.
	game.setAutoRun(true);
	game.setDoubleScore(true);
	game.setDoubleRate(5);
	game.addScore(100);
	game.addCoinsThisPlay(9);
	game.setKillThisPlay(4);
	game.setTimeMagnet(3.0f);
	game.setBonusPower(7.0f);
	game.xpThisPlay = 40;
	game.reachNextCP();
	game.setPause(true);
	game.setBestScore(999);
	game.setNinjaType(3);
	// Sound and music get opposite values, so mixing up the two switches would show.
	game.setSoundOn(true);
	game.setMusicOn(false);
	game.setNinja(fakeNinja());

	game.initPlayGameData();
	EXPECT_FLOAT_EQ(game.getTimeGame(), 55.0f);
	EXPECT_EQ(game.getNextCheckPointIndex(), 29);
	EXPECT_EQ(game.getStarNumberThisCheckRound(), 30);
	EXPECT_EQ(game.getDoubleRate(), 1);
	EXPECT_FALSE(game.isAutoRun());
	EXPECT_FALSE(game.isDoubleScore());
	EXPECT_FALSE(game.isPause());
	EXPECT_EQ(game.getScore(), 0);
	EXPECT_EQ(game.getCoinsThisPlay(), 0);
	EXPECT_EQ(game.getKillThisPlay(), 0);
	EXPECT_EQ(game.getTotalCp(), 0);
	EXPECT_EQ(game.xpThisPlay, 0);
	EXPECT_EQ(game.getTimeMagnet(), 0.0f);
	EXPECT_EQ(game.getBonusPower(), 0.0f);
	// What outlives a play.
	EXPECT_EQ(game.getBestScore(), 999);
	EXPECT_EQ(game.getNinjaType(), 3);
	EXPECT_TRUE(game.isSoundOn());
	EXPECT_FALSE(game.isMusicOn());
	EXPECT_EQ(game.getNinja(), fakeNinja());
}

// The first checkpoint is at index 29 and the following ones are 15 rows apart. Their time shrinks
// from 8 to 7 to 6 seconds.
TEST_F(GameControllerTest, CheckpointsFollowTheSchedule) {
	GameController& game = GameController::getInstance();
	game.initPlayGameData();
	const int expectIndex[] = {29, 44, 59, 74, 89, 104, 119};
	const float expectSeconds[] = {8, 8, 7, 7, 7, 6, 6};
	for (int k = 0; k < 7; ++k) {
		EXPECT_EQ(game.getNextCheckPointIndex(), expectIndex[k]) << k;
		// The hero's landing on the checkpoint star: the row's time, then the bonus.
		const float before = game.getTimeGame();
		// The first bonus is above the limit of 15 that this test applies with std::min, so
		// checkpoint 0 adds 8 + 15 = 23 seconds and checkpoint 1 adds 8 + 3 = 11.
		game.setBonusPower(k == 0 ? 20.0f : 3.0f);
		// Checkpoint numbers start at 1, and this one is not counted as reached until reachNextCP,
		// hence the plus one and the order of the calls.
		game.addCPTimeGame(game.getTotalCp() + 1);
		game.addTimeGame(std::min(game.getBonusPower(), 15.0f));
		game.setBonusPower(0.0f);
		game.reachNextCP();
		EXPECT_FLOAT_EQ(game.getTimeGame() - before, expectSeconds[k] + (k == 0 ? 15.0f : 3.0f)) << k;
	}
	// Brings the total to 30 checkpoints, to show that the spacing stays at 15 and that the time,
	// asked for checkpoint 40, is still 6 seconds.
	for (int k = 7; k < 30; ++k)
		game.reachNextCP();
	EXPECT_EQ(game.getStarNumberThisCheckRound(), 15);
	const float before = game.getTimeGame();
	game.addCPTimeGame(40);
	EXPECT_FLOAT_EQ(game.getTimeGame() - before, 6.0f);
}

TEST_F(GameControllerTest, ScoreUsesTheDoubleRateOnlyWhileDoubleScoreIsOn) {
	struct Case {
		bool doubleOn;
		int rate;
		int add;
		int score;
		// Score gained while doubling is on, after multiplication: 100 at rate 5 counts as 500,
		// and the same 100 with doubling off counts as 0.
		int counted;
	};
	const Case cases[] = {
	    {true, 5, 100, 500, 500}, {false, 5, 100, 100, 0}, {true, 2, 30, 60, 60},
	    {true, 5, -20, 0, 0},     {false, 1, -20, 0, 0},
	};
	GameController& game = GameController::getInstance();
	for (const Case& c : cases) {
		game.initPlayGameData();
		// This counter belongs to GameCount, not to the controller, so it is set to zero
		// separately for each case.
		GameCount::getInstance().setDoubleStateScore(0);
		game.setDoubleScore(c.doubleOn);
		game.setDoubleRate(c.rate);
		// Adding -20 to a fresh score leaves 0 in both modes, so neither the score nor the counter
		// goes negative.
		game.addScore(c.add);
		EXPECT_EQ(game.getScore(), c.score) << c.doubleOn << " x" << c.rate << " + " << c.add;
		EXPECT_EQ(GameCount::getInstance().getDoubleStateScore(), c.counted);
	}
}

TEST_F(GameControllerTest, NegativeTimeIsIgnored) {
	GameController& game = GameController::getInstance();
	game.initPlayGameData();
	game.addTimeGame(-3.0f);
	EXPECT_FLOAT_EQ(game.getTimeGame(), 55.0f);
	game.addTimeGame(2.5f);
	EXPECT_FLOAT_EQ(game.getTimeGame(), 57.5f);
}

TEST_F(GameControllerTest, HeroHooksCarryTheHeroStates) {
	GameController& game = GameController::getInstance();
	int flashes = 0;
	bool magnet = false;
	std::vector<bool> pauses;
	GameController::NinjaHooks hooks;
	hooks.showUseDouble = [&](Ninja* ninja) {
		EXPECT_EQ(ninja, fakeNinja());
		++flashes;
	};
	// The magnet state is held in a local of this test. setMagnet followed by isMagnet therefore
	// makes a round trip through both hooks.
	hooks.isMagnet = [&](Ninja*) { return magnet; };
	hooks.setMagnet = [&](Ninja*, bool on) { magnet = on; };
	hooks.getBugCombo = [](Ninja*) { return 12; };
	hooks.setScenePaused = [&](Ninja*, bool paused) { pauses.push_back(paused); };
	game.setNinjaHooks(hooks);

	// Without a hero nothing reaches the hooks.
	game.setDoubleScore(true);
	game.setDoubleScore(false);
	// The hook would answer 12, so the 0 shows that it was not asked while no hero is set.
	EXPECT_EQ(game.getComboBug(), 0);
	EXPECT_FALSE(game.isMagnet());

	game.setNinja(fakeNinja());
	game.setDoubleScore(true);
	// Switching on what is already on must not flash again. Only the change from off to on does,
	// which is why the count reaches 2 after the next off and on.
	game.setDoubleScore(true);
	EXPECT_EQ(flashes, 1);
	game.setDoubleScore(false);
	game.setDoubleScore(true);
	EXPECT_EQ(flashes, 2);
	game.setMagnet(true);
	EXPECT_TRUE(game.isMagnet());
	EXPECT_EQ(game.getComboBug(), 12);
	game.setPause(true);
	game.setPause(false);
	EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
	EXPECT_FALSE(game.isPause());
}

TEST_F(GameControllerTest, SwitchesAndPropsReachTheMusic) {
	std::vector<const char*> music;
	MusicHooks::install(
	    {[&] { music.push_back("pause"); }, [&] { music.push_back("resume"); }, [&] { music.push_back("game"); }, {}});
	GameController& game = GameController::getInstance();
	game.setMusicOn(false);
	game.setMusicOn(true);
	// The sound switch adds no entry. The last three come from auto run, double score and the
	// magnet, which each ask for the game music.
	game.setSoundOn(false);
	game.setAutoRun(true);
	game.setDoubleScore(true);
	game.setMagnet(true);
	EXPECT_EQ(music, (std::vector<const char*>{"pause", "resume", "game", "game", "game"}));
}

TEST_F(GameControllerTest, EditedScoreEndsTheGame) {
	// In this style the child process runs the test binary again from the start instead of
	// continuing from a fork, which is more reliable when threads exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	GameController& game = GameController::getInstance();
	game.initPlayGameData();
	game.addScore(100);
	game.tamperScoreForTests(5000000);
	// The death happens in a child process, so the altered score is still in place here for the
	// second check. Both adding to the score and reading it must notice the change.
	EXPECT_DEATH(game.addScore(100), "score failed its integrity check");
	EXPECT_DEATH(game.getScore(), "score failed its integrity check");
}

}  // namespace
}  // namespace mv::test
