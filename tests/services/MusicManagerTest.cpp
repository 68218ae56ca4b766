/*
 * Checks how MusicManager picks the in-game track from the run state, and which calls it makes on
 * the audio engine for music, effects and loading. The run state lives in GameController and
 * SpecialLayer::IS_SHOW, which the tests set directly. A recording engine takes the place of the
 * installed one for the length of each test, so results are read from its calls.
 */
#include <gtest/gtest.h>

#include "app/GameController.h"
#include "audio/RecordingAudioEngine.h"
#include "profile/ProfileTestFixture.h"
#include "services/MusicHooks.h"
#include "services/MusicManager.h"
#include "special/SpecialLayer.h"

namespace mv::test {
namespace {

class MusicManagerTest : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		// The recorder goes in before the run state is touched, so whatever sound follows from
		// that reaches it and not the earlier engine.
		m_before = AudioEngine::install(&audio);
		GameController::getInstance().initPlayGameData();
		GameController::getInstance().setMusicOn(true);
		GameController::getInstance().setSoundOn(true);
		// Without the hooks, setAutoRun(true) would not change the track by itself, as one test
		// below expects.
		MusicManager::installHooks();
	}
	void TearDown() override {
		// A static flag that outlives the test; left true, it would make the next test's track
		// choice m_backspecial.
		SpecialLayer::IS_SHOW = false;
		// Must happen before the fixture is destroyed, because the recorder is a member and the
		// installed pointer would be left dangling.
		AudioEngine::install(m_before);
		GameStateTest::TearDown();
	}

	static void reachCheckpoints(int n) {
		for (int i = 0; i < n; ++i)
			GameController::getInstance().reachNextCP();
	}

	RecordingAudioEngine audio;

private:
	AudioEngine* m_before = nullptr;
};

TEST_F(MusicManagerTest, TheInGameTrackFollowsCheckpointsPropsAndTheStage) {
	struct Case {
		int checkpoints;
		const char* track;
	};
	for (const Case& c : {Case{0, "m_back_1"}, Case{2, "m_back_2"}, Case{3, "m_back_2"}, Case{12, "m_back_5"},
	                      Case{14, "m_back_1_up"}}) {
		// reachCheckpoints() adds to the current run, so without a fresh start the row for 3 would
		// really stand at 0 + 2 + 3 = 5.
		GameController::getInstance().initPlayGameData();
		reachCheckpoints(c.checkpoints);
		EXPECT_STREQ(MusicManager::gameTrackName(MusicManager::chooseGameTrack()), c.track) << c.checkpoints;
	}

	GameController& game = GameController::getInstance();
	game.initPlayGameData();
	// Earlier conditions stay on while the next is added, which shows the precedence: special
	// stage over auto run, auto run over double score, double score over checkpoints.
	game.setDoubleScore(true);
	EXPECT_STREQ(MusicManager::gameTrackName(MusicManager::chooseGameTrack()), "m_back_double");
	game.setAutoRun(true);
	EXPECT_STREQ(MusicManager::gameTrackName(MusicManager::chooseGameTrack()), "m_back_auto");
	SpecialLayer::IS_SHOW = true;
	EXPECT_STREQ(MusicManager::gameTrackName(MusicManager::chooseGameTrack()), "m_backspecial");
}

TEST_F(MusicManagerTest, TheSameTrackIsStartedOnceAndAChangeRestartsIt) {
	audio.clearCalls();
	MusicManager::playGameBackMusic();
	MusicManager::playGameBackMusic();
	EXPECT_EQ(audio.tracksStarted(), (std::vector<std::string>{"sound/m_back_1.ogg"}));
	EXPECT_TRUE(MusicManager::isBgMusicPlaying());

	// Props switching on pick their track through the run state's hooks.
	GameController::getInstance().setAutoRun(true);
	EXPECT_EQ(audio.currentTrack(), "sound/m_back_auto.ogg");
	EXPECT_TRUE(audio.currentTrackLoops());
}

TEST_F(MusicManagerTest, SwitchesSilenceMusicAndEffects) {
	GameController::getInstance().setMusicOn(false);
	GameController::getInstance().setSoundOn(false);
	audio.clearCalls();
	MusicManager::playBackMusic("m_menu_back");
	MusicManager::playSound("m_jump");
	EXPECT_TRUE(audio.calls().empty());
	EXPECT_FALSE(MusicManager::isBgMusicPlaying());

	// Music stays off from above, so this shows that the two switches work separately.
	GameController::getInstance().setSoundOn(true);
	MusicManager::playSound("m_kill_small_1");
	// A name outside the known sets still plays, with the path built from it in the same way.
	MusicManager::playSound("m_not_in_any_set");
	EXPECT_EQ(audio.effectsPlayed(),
	          (std::vector<std::string>{"sound/m_kill_small_1.mp3", "sound/m_not_in_any_set.mp3"}));
}

TEST_F(MusicManagerTest, StoppingTheTrackForgetsTheChoice) {
	MusicManager::playGameBackMusic();
	MusicManager::stopBackMusic();
	// -1 means no track is chosen. If the old choice were kept, the next playGameBackMusic() would
	// take m_back_1 as already running and stay silent.
	EXPECT_EQ(MusicManager::BACK_NOW, -1);
	EXPECT_FALSE(MusicManager::isBgMusicPlaying());
	EXPECT_EQ(audio.currentTrack(), "");
	audio.clearCalls();
	MusicManager::playGameBackMusic();
	EXPECT_EQ(audio.musicStarts("m_back_1"), 1);
}

TEST_F(MusicManagerTest, EffectSetsLoadAndUnloadAsTheGameMoves) {
	// The game set is loaded first so that the later checks see a real unload, not effects that
	// were never there.
	MusicManager::unloadMenuAndLoadGame();
	for (const char* name : MusicManager::Game_PATH)
		EXPECT_TRUE(audio.isLoaded(name)) << name;
	MusicManager::unloadGameAndLoadMenu();
	for (const char* name : MusicManager::Game_PATH)
		EXPECT_FALSE(audio.isLoaded(name)) << name;
	EXPECT_TRUE(audio.isLoaded("m_hero_select_5"));
	EXPECT_FALSE(audio.isLoaded("m_reward_fly"));

	MusicManager::playLoopSound();
	EXPECT_TRUE(audio.isLooping("m_num_add"));
	MusicManager::stopLoopSound();
	EXPECT_FALSE(audio.isLooping("m_num_add"));
}

}  // namespace
}  // namespace mv::test
