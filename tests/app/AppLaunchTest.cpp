/*
 * Starts the game through AppStart on a host without a device, then checks what a launch builds,
 * saves and restores. A test gives rendererInit a surface size, acts on the delegate and the
 * profile singletons, and reads the results back from the Director and the saved data. Those
 * objects are process-wide, so a restart is played out by shutting down, opening the same
 * directory again and launching once more. The host clock is set by hand, which makes the life
 * refill times exact.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/AppStart.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "director/Director.h"
#include "node/Scene.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/ProfileTestFixture.h"
#include "profile/UserData.h"
#include "services/MusicHooks.h"
#include "store/SavedData.h"

namespace mv::test {
namespace {

class AppLaunchTest : public GameStateTest {
protected:
	// The launch steps are static and capture locals of the test by reference. They are cleared
	// first, so that nothing later can call into a finished test.
	void TearDown() override {
		AppDelegate::setLaunchSteps({});
		GameStateTest::TearDown();
	}
};

TEST_F(AppLaunchTest, LaunchRunsToIdleAndASecondLaunchReadsTheProfileBack) {
	ASSERT_TRUE(SavedData::open(tempDir().string()));
	host.setClock(1000);
	int levelDataInits = 0;
	// The first step runs during launch and is counted. The second, which would supply the first
	// scene, is null, yet a running scene is still expected below.
	AppDelegate::setLaunchSteps({[&] { ++levelDataInits; }, nullptr});

	ASSERT_TRUE(AppStart::rendererInit(1920, 1080));
	ASSERT_NE(AppStart::delegate(), nullptr);
	Director& director = Director::getInstance();
	EXPECT_TRUE(director.hasView());
	EXPECT_EQ(director.getWinSize(), Size(1136, 640));
	EXPECT_FLOAT_EQ(ScreenChanger::getOffsetX(), 88.0f);
	ASSERT_NE(director.getRunningScene(), nullptr);
	EXPECT_EQ(levelDataInits, 1);
	// The first launch wrote the starting profile.
	EXPECT_EQ(DataManager::getIntegerForKey("d_total_gems", -1), 5);
	EXPECT_EQ(DataManager::getIntegerForKey("d_ln", -1), 5);
	FrameDriver(1.0f / 60.0f).step(120);

	// Play a little: spend a life, earn coins and a counter, then quit.
	UserData::sharedUserData()->costLife();
	Bank::getInstance().addCoins(1234);
	DataManager::saveBank();
	GameCount::getInstance().addGamePlayTimes(1);
	DataManager::saveAchieve();
	AppStart::shutdown();
	EXPECT_EQ(AppStart::delegate(), nullptr);
	EXPECT_FALSE(director.hasView());

	ASSERT_TRUE(SavedData::open(tempDir().string()));  // a new process reads the file
	// Ten minutes pass between the runs. The life spent at 1000 needs 1800 seconds to return, so
	// 1200 remain and the timer reads 20:00, with 4 of 5 lives left.
	host.setClock(1000 + 600);
	ASSERT_TRUE(AppStart::rendererInit(800, 480));
	// The height of 480 becomes 640, a factor of 4/3, and 800 * 4/3 = 1066.67 rounds to 1067.
	EXPECT_EQ(director.getWinSize(), Size(1067, 640));
	EXPECT_EQ(Bank::getInstance().getCoins(), 1234);
	EXPECT_EQ(Bank::getInstance().getGems(), 5);
	EXPECT_EQ(UserData::sharedUserData()->getNormalLife(), 4);
	EXPECT_TRUE(UserData::sharedUserData()->isLifeTimerOn());
	EXPECT_EQ(GameCount::getInstance().getGamePlayTimes(), 1);
	EXPECT_EQ(UserData::sharedUserData()->autoAddLeftTimeString(), "20:00");
	FrameDriver(1.0f / 60.0f).step(10);
}

TEST_F(AppLaunchTest, RecreatedSurfaceDoesNotLaunchAgain) {
	int firstScenes = 0;
	AppDelegate::setLaunchSteps({nullptr, [&]() -> Scene* {
		                             ++firstScenes;
		                             return Scene::create();
	                             }});
	ASSERT_TRUE(AppStart::rendererInit(1024, 768));
	AppDelegate* first = AppStart::delegate();
	Scene* scene = Director::getInstance().getRunningScene();
	EXPECT_TRUE(AppStart::rendererInit(1280, 720));
	EXPECT_EQ(AppStart::delegate(), first);
	EXPECT_EQ(Director::getInstance().getRunningScene(), scene);
	EXPECT_EQ(firstScenes, 1);
	// 960 by 720 has the 4:3 shape of the first surface, 1024 by 768. The second surface is 16:9,
	// so an unchanged size shows that the view was not set up again.
	EXPECT_EQ(Director::getInstance().getWinSize(), Size(960, 720));
}

TEST_F(AppLaunchTest, NoSurfaceNoLaunch) {
	EXPECT_FALSE(AppStart::rendererInit(0, 480));
	EXPECT_EQ(AppStart::delegate(), nullptr);
	AppStart::shutdown();  // nothing started: harmless
}

TEST_F(AppLaunchTest, BackgroundAndForegroundFollowTheMusicAndTheSwitch) {
	struct Case {
		const char* what;
		bool playing;
		bool musicOn;
		std::vector<std::string> calls;  // after launch
	};
	// Pausing depends only on whether music is playing, while resuming also needs the switch on.
	// That is why the last case records a pause with no resume.
	const Case cases[] = {
	    {"playing, switched on", true, true, {"pause", "resume"}},
	    {"nothing playing", false, true, {}},
	    {"playing, switched off", true, false, {"pause"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Each case needs a launch of its own, since a second rendererInit on a live game would
		// keep the old delegate and state.
		AppStart::shutdown();
		resetGame();
		std::vector<std::string> calls;
		ASSERT_TRUE(AppStart::rendererInit(960, 640));
		// After the launch, which routes the hooks to the game's music.
		MusicHooks::install({[&] { calls.push_back("pause"); }, [&] { calls.push_back("resume"); }, {}, {}});
		MusicHooks::setBackgroundMusicPlaying(c.playing);
		GameController::getInstance().setMusicOn(c.musicOn);
		// Drops whatever the two setters above may have triggered, leaving only the calls made by
		// the background and foreground steps.
		calls.clear();

		AppStart::delegate()->applicationDidEnterBackground();
		EXPECT_FALSE(Director::getInstance().isAnimating());
		AppStart::delegate()->applicationWillEnterForeground();
		EXPECT_TRUE(Director::getInstance().isAnimating());
		EXPECT_EQ(calls, c.calls);
	}
}

TEST_F(AppLaunchTest, LivesRefillWhileInTheBackground) {
	// Back from the background a stamp of 0 counts as missing: the period
	// starts at a later reading of the host clock.
	host.setClock(1000);
	ASSERT_TRUE(AppStart::rendererInit(1136, 640));
	UserData* user = UserData::sharedUserData();
	user->costLife();
	user->costLife();
	ASSERT_EQ(user->getNormalLife(), 3);
	GameCount::getInstance().setKillBugs(77);

	AppStart::delegate()->applicationDidEnterBackground();
	EXPECT_TRUE(user->isLifePaused());
	EXPECT_EQ(DataManager::getIntegerForKey("d_c_KILL_BUGS", 0), 77);  // counters saved on the way out
	// 3660 seconds cover two refill periods of 1800 with 60 to spare, so 3 lives become 5. With
	// the lives full the timer stops, and the stored stamp becomes -1.
	host.setClock(1000 + 2 * 1800 + 60);
	AppStart::delegate()->applicationWillEnterForeground();
	EXPECT_EQ(user->getNormalLife(), 5);
	EXPECT_FALSE(user->isLifeTimerOn());
	EXPECT_EQ(SavedData::store().getInt("lalt", 0), -1);
}

}  // namespace
}  // namespace mv::test
