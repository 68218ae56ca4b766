/*
 * Checks the player's saved state through the UserData singleton: lives that refill one per 1800 s
 * up to five, experience, prop unlocks and hero digits. A test loads values with an init call,
 * acts on them and then reads the object back, often together with the stored keys. Two time
 * sources are in play: host.setClock gives the seconds that stamps are compared with, and
 * FrameDriver steps frames that let a running period elapse. Anything meant to be found at launch,
 * such as a stamp, has to be stored before the init call.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/ProfileTestFixture.h"
#include "profile/Props.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

class UserDataTest : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		runEmptyScene();
	}

	UserData& user() { return *UserData::sharedUserData(); }
	// The default -99 means the key is absent. It must differ from -1, which is stored when no
	// period runs, and from 0, which is a valid stamp.
	int lalt() { return SavedData::store().getInt("lalt", -99); }

	// Steps 10 s frames and checks that the next life arrives after exactly
	// `seconds` (a multiple of 10), not a frame earlier.
	void expectNextLifeAfter(int seconds) {
		// For 1700 s this takes 169 steps without a life, 1690 s in all, and the 170th step must
		// bring exactly one.
		const int before = user().getNormalLife();
		FrameDriver coarse(10.0f);
		coarse.step(seconds / 10 - 1);
		EXPECT_EQ(user().getNormalLife(), before) << "a life came early";
		coarse.step(1);
		EXPECT_EQ(user().getNormalLife(), before + 1) << "no life after " << seconds << " s";
	}
};

TEST_F(UserDataTest, LaunchRestoresLivesRefilledWhileClosed) {
	struct Case {
		const char* what;
		int lives;
		int stamp;  // stored "lalt", or -99 for none
		int clock;
		int expectLives;
		int expectStamp;
		int nextLifeIn;  // seconds, or 0 when no period runs
	};
	// Whole periods become lives and the rest stays on the running one. Stamp 1000 read at 2900 is
	// 1900 s away: one life, the stamp moves to 2800, and 1800 - 100 = 1700 s remain. A stamp
	// ahead of the clock, 5000 against 400, earns nothing and becomes 0, so 1400 s remain. A count
	// outside 0 to 5 loads as 0, and a negative stamp is replaced by the clock.
	const Case cases[] = {
	    {"three periods fill three lives", 2, 1000, 1000 + 3 * 1800 + 10, 5, -1, 0},
	    {"one period and a part", 2, 1000, 1000 + 1800 + 100, 3, 2800, 1700},
	    {"device restarted", 3, 5000, 400, 3, 0, 1400},
	    {"full lives", 5, 1234, 9999, 5, -1, 0},
	    {"no stamp yet", 0, -99, 100, 0, 100, 1800},
	    {"damaged count", 9, 50, 300, 0, 300, 1800},
	    {"stamp 0 is kept at launch", 2, 0, 1800 + 30, 3, 1800, 1770},
	    {"damaged period start", 2, -500, 100, 2, 100, 1800},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Each row starts over, as lives and stamps of the row before would change its result; the
		// row without a stamp needs "lalt" to be absent.
		resetGame();
		Director::getInstance().reset();
		runEmptyScene();
		if (c.stamp != -99) SavedData::store().setInt("lalt", c.stamp);
		host.setClock(c.clock);
		user().initNormalLife(c.lives);
		EXPECT_EQ(user().getNormalLife(), c.expectLives);
		EXPECT_EQ(user().getLifeStamp(), c.expectStamp);
		EXPECT_EQ(lalt(), c.expectStamp);
		EXPECT_EQ(user().isLifeTimerOn(), c.nextLifeIn > 0);
		if (c.nextLifeIn > 0) expectNextLifeAfter(c.nextLifeIn);
	}
}

TEST_F(UserDataTest, LivesKeepComingUntilFull) {
	host.setClock(0);
	user().initNormalLife(5);
	user().setNormalLife(3);
	user().deleteNormalLife();  // 2 left, a period starts now
	EXPECT_EQ(lalt(), 0);
	// The clock is moved by hand to the moment the life falls due, which is the start expected for
	// the next period.
	host.setClock(1800);
	expectNextLifeAfter(1800);
	EXPECT_EQ(lalt(), 1800);
	EXPECT_TRUE(user().isLifeTimerOn());
	host.setClock(3600);
	expectNextLifeAfter(1810);  // one period plus the hop of a frame
	EXPECT_EQ(user().getNormalLife(), 4);
	host.setClock(5400);
	expectNextLifeAfter(1810);
	EXPECT_EQ(user().getNormalLife(), 5);
	EXPECT_FALSE(user().isLifeTimerOn());
	EXPECT_EQ(DataManager::getIntegerForKey("d_ln", -1), 5);
}

TEST_F(UserDataTest, BackgroundPausesRegenerationAndReturnCountsTheTimeAway) {
	SavedData::store().setInt("lalt", 1000);
	host.setClock(1000);
	user().initNormalLife(2);
	user().stopUpdateNormalLife();
	EXPECT_TRUE(user().isLifePaused());
	// These 4000 s would cover two periods if the pause did not hold them back.
	FrameDriver(100.0f).step(40);  // the frame loop would be stopped; nothing fires anyway
	EXPECT_EQ(user().getNormalLife(), 2);

	// 3610 s away make two lives; the stamp advances by 3600 only, so the 10 s left over still
	// count towards the next life.
	host.setClock(1000 + 2 * 1800 + 10);
	user().reUpdateNormalLifte();
	EXPECT_FALSE(user().isLifePaused());
	EXPECT_EQ(user().getNormalLife(), 4);
	EXPECT_EQ(lalt(), 1000 + 2 * 1800);
	expectNextLifeAfter(1800 - 10);
}

TEST_F(UserDataTest, ReturnFromTheBackgroundTreatsAStampBelowOneAsMissing) {
	struct Case {
		const char* what;
		int lives;
		int stamp;  // "lalt" stored while in the background
		int clock;  // at the return
		int expectLives;
		int expectStamp;
		int nextLifeIn;
	};
	// Launch accepts a stamp of 0, the return does not: anything below 1 gives no life and starts
	// a full period now. Stamp 1 is the lowest that counts: at 1811, 1810 s have passed, so one
	// life comes, the stamp becomes 1801 and 1790 s remain.
	const Case cases[] = {
	    {"stamp 0 is replaced by now", 3, 0, 1900, 3, 1900, 1800},
	    {"stamp -1 is replaced by now", 2, -1, 4000, 2, 4000, 1800},
	    {"stamp 1 is a real period start", 3, 1, 1811, 4, 1801, 1790},
	    {"a later stamp counts as before", 2, 1000, 1000 + 2 * 1800 + 10, 4, 1000 + 2 * 1800, 1790},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		resetGame();
		Director::getInstance().reset();
		runEmptyScene();
		host.setClock(10);
		user().initNormalLife(c.lives);
		user().stopUpdateNormalLife();
		// Written after the pause and before the return, because the return takes its period start
		// from the store.
		SavedData::store().setInt("lalt", c.stamp);
		host.setClock(c.clock);
		user().reUpdateNormalLifte();
		EXPECT_EQ(user().getNormalLife(), c.expectLives);
		EXPECT_EQ(lalt(), c.expectStamp);
		expectNextLifeAfter(c.nextLifeIn);
	}
}

TEST_F(UserDataTest, ReturnAfterADeviceRestartStartsTheNextPeriodAtTheReturn) {
	// The restart leaves the period starting at the clock's zero; back from
	// the background that zero is no longer trusted.
	SavedData::store().setInt("lalt", 5000);
	host.setClock(400);
	user().initNormalLife(3);
	ASSERT_EQ(lalt(), 0);
	user().stopUpdateNormalLife();
	host.setClock(2000);
	user().reUpdateNormalLifte();
	// Counting from 0 to 2000 would find a whole period and raise the lives to 4.
	EXPECT_EQ(user().getNormalLife(), 3) << "a life for nothing";
	EXPECT_EQ(lalt(), 2000);
	expectNextLifeAfter(1800);
}

TEST_F(UserDataTest, ReturnWithoutBackgroundDoesNothing) {
	host.setClock(10);
	user().initNormalLife(5);
	user().setNormalLife(4);
	// No stopUpdateNormalLife came before, so there is no pause to end.
	user().reUpdateNormalLifte();
	EXPECT_EQ(user().getNormalLife(), 4);
}

TEST_F(UserDataTest, CostLifeSpendsExtraLivesFirst) {
	host.setClock(500);
	user().initNormalLife(5);
	user().setExtraLife(2);
	user().costLife();
	EXPECT_EQ(user().getExtraLife(), 1);
	EXPECT_EQ(user().getNormalLife(), 5);
	EXPECT_FALSE(user().isLifeTimerOn());

	// With no extra lives left the cost falls on the normal ones: 5 becomes 4, which starts a
	// period stamped 500 and saves the count.
	user().setExtraLife(0);
	user().costLife();
	EXPECT_EQ(user().getNormalLife(), 4);
	EXPECT_TRUE(user().isLifeTimerOn());
	EXPECT_EQ(lalt(), 500);
	EXPECT_EQ(DataManager::getIntegerForKey("d_ln", -1), 4);
}

TEST_F(UserDataTest, SettingFullLivesStopsThePeriod) {
	host.setClock(0);
	user().initNormalLife(5);
	user().deleteNormalLife();
	ASSERT_TRUE(user().isLifeTimerOn());
	user().setNormalLife(5);
	EXPECT_FALSE(user().isLifeTimerOn());
	FrameDriver(100.0f).step(30);
	EXPECT_EQ(user().getNormalLife(), 5);
	// A count above five is treated as damaged and becomes 0; it is not cut down to 5.
	user().setNormalLife(7);
	EXPECT_EQ(user().getNormalLife(), 0);
}

TEST_F(UserDataTest, AddLifeFillsNormalLivesFirst) {
	struct Case {
		int normal;
		int add;
		int expectNormal;
		int expectExtra;
	};
	// Only the room below five is taken from the gift, and the rest becomes extra lives: 4 + 3
	// fills one and leaves 2. With INT_MAX the room must come off the gift before anything is
	// added, since 3 + INT_MAX does not fit an int. Zero and negative gifts change nothing.
	const Case cases[] = {
	    {4, 3, 5, 2},
	    {1, 2, 3, 0},
	    {5, 2, 5, 2},
	    {2, 3, 5, 0},
	    {3, 0, 3, 0},
	    {3, -4, 3, 0},
	    // The largest gift: the sum of lives once overflowed.
	    {3, INT_MAX, 5, INT_MAX - 2},
	    {0, INT_MAX, 5, INT_MAX - 5},
	    {5, INT_MAX, 5, INT_MAX},
	};
	host.setClock(0);
	user().initNormalLife(5);
	for (const Case& c : cases) {
		user().setNormalLife(c.normal);
		user().setExtraLife(0);
		user().addLife(c.add);
		EXPECT_EQ(user().getNormalLife(), c.expectNormal) << c.normal << " + " << c.add;
		EXPECT_EQ(user().getExtraLife(), c.expectExtra) << c.normal << " + " << c.add;
	}
}

TEST_F(UserDataTest, RemainingTimeText) {
	host.setClock(10000);
	user().initNormalLife(5);
	EXPECT_EQ(user().autoAddLeftTimeString(), "00:00");
	user().deleteNormalLife();
	EXPECT_EQ(user().autoAddLeftTimeString(), "30:00");
	// The text follows the clock alone, with no frame stepped: 1800 - 100 = 1700 s is 28:20.
	host.setClock(10000 + 100);
	EXPECT_EQ(user().autoAddLeftTimeString(), "28:20");
	host.setClock(10000 + 1799);
	EXPECT_EQ(user().autoAddLeftTimeString(), "00:01");
	host.setClock(10000 + 1800);
	EXPECT_EQ(user().autoAddLeftTimeString(), "00:00");
}

TEST_F(UserDataTest, ExperienceCurveHasItsPublishedValues) {
	// Each pair is a level and the experience that reaching it from the level below costs. The
	// rows sit on both sides of the jumps after every fifth level, such as 1200 for level 5 and
	// 2405 for level 6.
	const int expected[][2] = {{0, 0},      {1, 0},      {2, 300},    {3, 600},   {4, 900},   {5, 1200},
	                           {6, 2405},   {7, 2886},   {10, 4329},  {11, 6990}, {15, 9787}, {16, 14287},
	                           {20, 18098}, {21, 24803}, {25, 29764}, {26, 39025}};
	for (const auto& row : expected)
		EXPECT_EQ(UserData::getNeedXp(row[0]), row[1]) << "level " << row[0];
	EXPECT_GT(UserData::getNeedXp(100000), 0);  // no level cap, no overflow
}

TEST_F(UserDataTest, AddXpAppliesEveryLevelItPaysFor) {
	struct Case {
		int level;
		int xp;
		int add;
		int expectLevel;
		int expectXp;
	};
	// Each level's cost is deducted in turn and the remainder kept: 1805 from level 1 pays 300,
	// 600 and 900, giving level 4 with 5 left. A negative amount is ignored.
	const Case cases[] = {
	    {1, 0, 700, 2, 400}, {2, 400, 1000, 3, 800}, {1, 0, 299, 1, 299}, {1, 0, 300 + 600 + 900 + 5, 4, 5},
	    {3, 10, -50, 3, 10},
	};
	for (const Case& c : cases) {
		// Experience comes first in this call, while the rows list the level first.
		user().initUserXpAndLevel(c.xp, c.level);
		EXPECT_EQ(user().addXp(c.add), c.expectLevel) << c.level << "/" << c.xp << " + " << c.add;
		EXPECT_EQ(user().getLevel(), c.expectLevel);
		EXPECT_EQ(user().getXp(), c.expectXp);
	}
}

TEST_F(UserDataTest, LoadingExperienceRepairsItAndUnlocksPropsByLevel) {
	user().initUserXpAndLevel(5000, 0);  // level 0 → 1; 5000 exceeds the 300 of level 2
	EXPECT_EQ(user().getLevel(), 1);
	// Loading drops experience that is too high, where addXp would turn it into levels.
	EXPECT_EQ(user().getXp(), 0);

	Props& props = Props::getInstance();
	// Set before the load, with values unlike the level 1 and 3 units of a newly opened prop, so
	// that kept and granted props can be told apart.
	props.setPropLevel(GameData::kPropMagnet, 3);
	props.setPropNumber(GameData::kPropMagnet, 8);
	props.setPropLevel(GameData::kPropDouble, 2);
	props.setPropNumber(GameData::kPropDouble, 4);
	user().initUserXpAndLevel(100, 5);
	// Add time (from 2) and auto (from 1) open with 3 units; magnet (from 4) keeps its
	// level; double score (from 6) is locked again.
	EXPECT_EQ(props.getPropLevel(GameData::kPropAddTime), 1);
	EXPECT_EQ(props.getPropNumber(GameData::kPropAddTime), 3);
	EXPECT_EQ(props.getPropLevel(GameData::kPropAuto), 1);
	EXPECT_EQ(props.getPropLevel(GameData::kPropMagnet), 3);
	EXPECT_EQ(props.getPropNumber(GameData::kPropMagnet), 8);
	EXPECT_EQ(props.getPropLevel(GameData::kPropDouble), 0);
	EXPECT_EQ(props.getPropNumber(GameData::kPropDouble), 0);
}

TEST_F(UserDataTest, HeroDigits) {
	struct Case {
		int digits;
		bool unlocked[5];
		int count;
		int heroNum;
	};
	// Hero k owns the k-th digit from the left: k + 1 while locked, k + 2 once unlocked. So 22356
	// has heroes 0, 3 and 4. Digits that fit neither form count as locked, which turns 0 and 99999
	// into 12345.
	const Case cases[] = {
	    {22345, {true, false, false, false, false}, 1, 22345},  {22356, {true, false, false, true, true}, 3, 22356},
	    {23456, {true, true, true, true, true}, 5, 23456},      {0, {false, false, false, false, false}, 0, 12345},
	    {99999, {false, false, false, false, false}, 0, 12345},
	};
	for (const Case& c : cases) {
		user().initHeroUnlock(c.digits);
		for (int k = 0; k < 5; ++k)
			EXPECT_EQ(user().isHeroUnlock(k), c.unlocked[k]) << c.digits << " hero " << k;
		EXPECT_FALSE(user().isHeroUnlock(5));
		EXPECT_FALSE(user().isHeroUnlock(-1));
		EXPECT_EQ(user().heroUnlockCount(), c.count);
		EXPECT_EQ(user().heroNum(), c.heroNum);
	}
}

TEST_F(UserDataTest, UnlockingAHeroCountsAndSaves) {
	user().initHeroUnlock(22345);
	user().unlockHero(2);
	// A repeated unlock and an index out of range must leave both the digits and the hero count
	// alone.
	user().unlockHero(2);
	user().unlockHero(7);
	EXPECT_EQ(user().heroNum(), 22445);
	EXPECT_EQ(GameCount::getInstance().getHeroNumber(), 2);
	EXPECT_EQ(DataManager::getIntegerForKey("d_hu", 0), 22445);
}

}  // namespace
}  // namespace mv::test
