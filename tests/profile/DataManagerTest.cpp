/*
 * Checks how the profile travels between the game singletons and the key-value store. An integer
 * is encoded and kept under a scrambled key, a boolean stays under its plain name, and getAllData
 * reads them back through an integrity check and then a range check for each key. Most restart
 * cases follow one path: fill the singletons or the store, release the singletons while the store
 * stays, load, and compare. A LogCapture counts the warnings, since a repaired value has to be
 * reported once and a good one not at all.
 */
#include <algorithm>
#include <cctype>
#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/ProfileTestFixture.h"
#include "profile/Props.h"
#include "profile/SaveKeys.h"
#include "profile/TutorialManager.h"
#include "profile/UserData.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

using DataManagerTest = GameStateTest;

// Asks SavedData each time instead of keeping a reference, because some cases close or reopen the
// store halfway through.
KeyValueStore& store() {
	return SavedData::store();
}

// A stored number that fails the check, found by scanning (the encoding
// leaves about half of all numbers invalid).
int firstInvalidCodeFrom(int start) {
	// decodeData answers 0 both for a code that fails its check and for the proper code of zero,
	// so that one code has to be ruled out. The loop needs no upper limit, because invalid codes
	// are so common that it ends soon.
	for (int code = start;; ++code) {
		if (DataManager::decodeData(code) == 0 && code != DataManager::encodeData(0)) return code;
	}
}

TEST_F(DataManagerTest, EveryValueTheGameStoresRoundTrips) {
	// Covers zero, both signs, the lowest number the encoding can hold and the top of the int
	// range, where a step of the encoding could overflow.
	const int values[] = {0,         1,       -1,          -5,     DataManager::kLowestEncodable, 5, 1234, 22345, 11111,
	                      300000000, 1 << 30, INT_MAX - 1, INT_MAX};
	for (int value : values) {
		EXPECT_EQ(DataManager::decodeData(DataManager::encodeData(value)), value) << value;
		DataManager::setIntegerForKey("d_xp", value);
		// The default of 7 is not among the values, so a read that misses the key cannot pass by
		// luck.
		EXPECT_EQ(DataManager::getIntegerForKey("d_xp", 7), value) << value;
	}
}

TEST_F(DataManagerTest, CoinsAreStoredUnderAScrambledKeyAsAnEncodedNumber) {
	DataManager::setIntegerForKey("d_total_coins", 1234);
	EXPECT_EQ(DataManager::getIntegerForKey("d_total_coins", 0), 1234);

	EXPECT_FALSE(store().contains("d_total_coins"));
	// One entry in the store means that the plain key was not written next to the scrambled one.
	ASSERT_EQ(store().keys().size(), 1u);
	const std::string raw = store().keys().front();
	EXPECT_NE(raw, "d_total_coins");
	EXPECT_EQ(raw.size(), std::string("d_total_coins").size());
	// With 1234 as the default, a missing entry would fail here just as a number stored in the
	// clear would.
	EXPECT_NE(store().getInt(raw, 1234), 1234);
}

TEST_F(DataManagerTest, KeyScrambleKeepsCaseDigitsAndUnderscores) {
	const std::string plain = "d_c_HERO_NUMBER9";
	const std::string scrambled = DataManager::scrambleKey(plain);
	ASSERT_EQ(scrambled.size(), plain.size());
	for (size_t i = 0; i < plain.size(); ++i) {
		const char p = plain[i];
		const char s = scrambled[i];
		// The cast is needed because islower and isupper are undefined for a negative char. Each
		// letter must change but keep its case; digits and underscores must come through as they
		// are.
		if (std::islower(static_cast<unsigned char>(p))) {
			EXPECT_TRUE(std::islower(static_cast<unsigned char>(s)) && s != p) << i;
		} else if (std::isupper(static_cast<unsigned char>(p))) {
			EXPECT_TRUE(std::isupper(static_cast<unsigned char>(s)) && s != p) << i;
		} else {
			EXPECT_EQ(s, p) << i;
		}
	}
}

TEST_F(DataManagerTest, MissingKeyReadsTheCallersDefaultExactly) {
	// Nothing is stored here, so the default has to come back without passing through the encoding
	// or its clamp.
	for (int def : {0, 5, 1, 22345, -1, DataManager::kLowestEncodable, INT_MAX}) {
		EXPECT_EQ(DataManager::getIntegerForKey("egdg", def), def) << def;
	}
	// Reading a missing key must not create it.
	EXPECT_TRUE(store().keys().empty());
}

TEST_F(DataManagerTest, ValueFailingItsCheckReadsZeroWithAWarning) {
	const int bad = firstInvalidCodeFrom(1000000);
	// Writes straight to the store under the scrambled name, past setIntegerForKey, which would
	// have encoded the number properly.
	store().setInt(DataManager::scrambleKey("d_total_gems"), bad);
	LogCapture log;
	// A damaged value reads as 0 and not as the default of 5. The default is for keys that are
	// missing.
	EXPECT_EQ(DataManager::getIntegerForKey("d_total_gems", 5), 0);
	EXPECT_EQ(log.warnings("save"), 1);
}

TEST_F(DataManagerTest, ValueBelowTheRangeIsClampedWithAWarning) {
	LogCapture log;
	// INT_MIN lies below what the encoding can hold, so the nearest number that fits is kept in
	// its place.
	DataManager::setIntegerForKey("d_xp", INT_MIN);
	EXPECT_EQ(DataManager::getIntegerForKey("d_xp", 0), DataManager::kLowestEncodable);
	EXPECT_EQ(log.warnings("save"), 1);
}

TEST_F(DataManagerTest, BooleansAreStoredUnderTheirPlainName) {
	DataManager::setBoolForKey("d_c_tutorial_game", true);
	EXPECT_TRUE(store().getBool("d_c_tutorial_game", false));
	EXPECT_TRUE(DataManager::getBoolForKey("d_c_tutorial_game", false));
	EXPECT_FALSE(DataManager::getBoolForKey("d_c_sound_missing", false));
}

TEST_F(DataManagerTest, RegisterHoldsEveryKeyOnceAndStoredNamesNeverCollide) {
	std::set<std::string> names;
	std::set<std::string> stored;
	for (size_t i = 0; i < SaveKeys::kRegisterSize; ++i) {
		const SaveKeys::Entry& entry = SaveKeys::REGISTER[i];
		// insert(...).second is false when the name was already in the set.
		EXPECT_TRUE(names.insert(entry.name).second) << "twice: " << entry.name;
		// The two forms share one store, so a scrambled name must not match a plain one either.
		// That is why both go into the same set.
		const std::string storedName =
		    entry.form == SaveKeys::Form::ScrambledInt ? DataManager::scrambleKey(entry.name) : entry.name;
		EXPECT_TRUE(stored.insert(storedName).second) << "collides: " << entry.name;
	}
	for (const char* key : SaveKeys::COUNTER_KEYS) {
		EXPECT_EQ(names.count(key), 1u) << key;
	}
}

TEST_F(DataManagerTest, FreshInstallLoadsTheStartingProfile) {
	for (bool newUser : {true, false}) {
		resetGame();
		// Has to come after resetGame, which sets the flag back to true. The flag decides the
		// starting gems, 5 for a new user and 1 otherwise.
		UserData::isNewUser = newUser;
		DataManager::getAllData();
		UserData* user = UserData::sharedUserData();
		EXPECT_EQ(user->getNormalLife(), 5);
		EXPECT_EQ(user->getExtraLife(), 0);
		EXPECT_EQ(user->getLevel(), 1);
		EXPECT_EQ(user->getXp(), 0);
		EXPECT_EQ(user->heroNum(), 22345);
		Props& props = Props::getInstance();
		EXPECT_EQ(props.getPropLevel(GameData::kPropAuto), 1);
		EXPECT_EQ(props.getPropNumber(GameData::kPropAuto), 3);
		for (int kind : {GameData::kPropDouble, GameData::kPropMagnet, GameData::kPropAddTime}) {
			EXPECT_EQ(props.getPropLevel(kind), 0) << kind;
			EXPECT_EQ(props.getPropNumber(kind), 0) << kind;
		}
		EXPECT_EQ(Bank::getInstance().getCoins(), 0);
		EXPECT_EQ(Bank::getInstance().getGems(), newUser ? 5 : 1);
		EXPECT_TRUE(GameController::getInstance().isSoundOn());
		EXPECT_TRUE(GameController::getInstance().isMusicOn());
		EXPECT_EQ(GameController::getInstance().getBestScore(), 0);
		EXPECT_FALSE(TutorialManager::getInstance().isGameTutorial());
	}
}

TEST_F(DataManagerTest, EveryCounterReadsBackAfterARestart) {
	// A value of its own for every counter, inside what the game can write
	// (at most five heroes, a level the curve reaches).
	const auto valueOf = [](int type) {
		// These three need values of their own. The general formula would give a hero or level
		// count out of range, or miss the large numbers a score can reach; 2,100,000,000 is close
		// to INT_MAX.
		if (type == GameCount::kHeroNumber) return 4;
		if (type == GameCount::kLevelNow) return 807;
		if (type == GameCount::kDoubleStateScore) return 2100000000;
		// Type 16, for example, gets 16007, the number expected for the friends count at the end
		// of this test.
		return 1000 * type + 7;
	};
	GameCount& count = GameCount::getInstance();
	for (int type = 0; type < GameData::kArchCount; ++type)
		count.setCount(type, valueOf(type));
	DataManager::saveAchieve();

	GlobalReleaseUtil::releseAll();  // the process ends; the store stays
	DataManager::getAllData();
	GameCount& loaded = GameCount::getInstance();
	for (int type = 0; type < GameData::kArchCount; ++type) {
		// This counter is left out of the loop because it stays at 0 after a load; it is checked
		// on its own below.
		if (type == SaveKeys::kCounterNotReloaded) continue;
		EXPECT_EQ(loaded.getCount(type), valueOf(type)) << SaveKeys::COUNTER_KEYS[type];
	}
	// The friends count is written but refreshed from the network, not reloaded.
	EXPECT_EQ(loaded.getFacebookFriends(), 0);
	// Reads the store directly to show that the count was saved. The default of -1 would reveal a
	// missing key.
	EXPECT_EQ(DataManager::getIntegerForKey("d_c_FACEBOOK_FRIENDS", -1), 16007);
}

TEST_F(DataManagerTest, SavedValuesTheGameNeverWritesLoadAsTheirDefaults) {
	struct Case {
		const char* key;
		int saved;
		// The lambdas capture nothing, so they convert to plain function pointers. They run after
		// the load, so each asks for the singleton that the load filled.
		int (*read)();  // the loaded value
		int expected;
	};
	// Each row is just outside what its key allows or far from it: a level of kMaxLevel + 1, a
	// prop level of 6 where 5 is the top, a sixth hero. The gems default is 5 because resetGame
	// leaves the new user flag on.
	const Case cases[] = {
	    {SaveKeys::kLevel, INT_MAX, [] { return UserData::sharedUserData()->getLevel(); }, 1},
	    {SaveKeys::kLevel, UserData::kMaxLevel + 1, [] { return UserData::sharedUserData()->getLevel(); }, 1},
	    {SaveKeys::kLevel, -3, [] { return UserData::sharedUserData()->getLevel(); }, 1},
	    {SaveKeys::kXp, -40, [] { return UserData::sharedUserData()->getXp(); }, 0},
	    {SaveKeys::kExtraLife, -2, [] { return UserData::sharedUserData()->getExtraLife(); }, 0},
	    {SaveKeys::kHeroUnlock, 99999, [] { return UserData::sharedUserData()->heroNum(); }, 22345},
	    {SaveKeys::kHeroUnlock, 223456, [] { return UserData::sharedUserData()->heroNum(); }, 22345},
	    {SaveKeys::kHeroUnlock, -22345, [] { return UserData::sharedUserData()->heroNum(); }, 22345},
	    {SaveKeys::kPropMagnetLevel, 6, [] { return Props::getInstance().getPropLevel(GameData::kPropMagnet); }, 0},
	    {SaveKeys::kPropAutoLevel, -1, [] { return Props::getInstance().getPropLevel(GameData::kPropAuto); }, 1},
	    {SaveKeys::kPropDoubleNumber, Props::kMaxPropNumber + 1,
	     [] { return Props::getInstance().getPropNumber(GameData::kPropDouble); }, 0},
	    {SaveKeys::kPropAddTimeNumber, -7, [] { return Props::getInstance().getPropNumber(GameData::kPropAddTime); },
	     0},
	    {SaveKeys::kCoins, -100, [] { return Bank::getInstance().getCoins(); }, 0},
	    {SaveKeys::kGems, -1, [] { return Bank::getInstance().getGems(); }, 5},
	    {SaveKeys::kBestScore, -9, [] { return GameController::getInstance().getBestScore(); }, 0},
	    {"d_c_HERO_NUMBER", 6, [] { return GameCount::getInstance().getHeroNumber(); }, 1},
	    {"d_c_LEVEL_NOW", INT_MAX, [] { return GameCount::getInstance().getLevelNow(); }, 0},
	    {"d_c_KILL_BUGS", -5, [] { return GameCount::getInstance().getKillBugs(); }, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
		// Empties the store, so the key under test is the only one present. Missing keys take
		// their defaults without a word, which is what makes the count of exactly one warning
		// hold.
		resetGame();
		// Goes through the normal encoding, so the number passes the integrity check and only the
		// range check can turn it down.
		DataManager::setIntegerForKey(c.key, c.saved);
		LogCapture log;
		DataManager::getAllData();
		EXPECT_EQ(c.read(), c.expected);
		EXPECT_EQ(log.warnings("save"), 1);
		EXPECT_TRUE(log.contains(std::to_string(c.saved))) << "the warning names the value";
	}
}

TEST_F(DataManagerTest, ADamagedSavedValueLoadsWithOneWarning) {
	struct Case {
		const char* key;
		int (*read)();
		int expected;  // 0 where 0 is a value of the key, else its default
	};
	// The damaged number first reads as 0, then meets the range check of its key. Level 0 is not
	// allowed and becomes 1, while 0 gems is a proper balance and stays 0 instead of the default
	// of 5. Even when both checks object, one warning is expected.
	const Case cases[] = {
	    {SaveKeys::kLevel, [] { return UserData::sharedUserData()->getLevel(); }, 1},
	    {SaveKeys::kHeroUnlock, [] { return UserData::sharedUserData()->heroNum(); }, 22345},
	    {SaveKeys::kGems, [] { return Bank::getInstance().getGems(); }, 0},
	    {SaveKeys::kPropMagnetLevel, [] { return Props::getInstance().getPropLevel(GameData::kPropMagnet); }, 0},
	};
	// Found before any LogCapture starts, so whatever the scan might log cannot disturb the counts
	// below.
	const int bad = firstInvalidCodeFrom(1000000);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.key);
		resetGame();
		store().setInt(DataManager::scrambleKey(c.key), bad);
		LogCapture log;
		DataManager::getAllData();
		EXPECT_EQ(c.read(), c.expected);
		EXPECT_EQ(log.warnings("save"), 1);
	}
}

TEST_F(DataManagerTest, AnImpossibleSavedLevelNeitherOverflowsNorWalksAtLaunch) {
	// Before the check, level + 1 overflowed at load and the first experience
	// walked two billion levels.
	DataManager::setIntegerForKey(SaveKeys::kLevel, INT_MAX);
	DataManager::setIntegerForKey(SaveKeys::kXp, 100);
	// Loads the profile and saves it again, so the repaired level replaces the impossible one in
	// the store.
	GameController::getInstance().initGameData();
	UserData* user = UserData::sharedUserData();
	EXPECT_EQ(user->getLevel(), 1);
	EXPECT_EQ(user->getXp(), 100);
	// 100 + 250 is 350 experience. Level 2 takes 300 of it, which leaves the 50 checked next. The
	// call returns the level reached. The store still says 1 afterwards, because addXp changes
	// memory only.
	EXPECT_EQ(user->addXp(250), 2);
	EXPECT_EQ(user->getXp(), 50);
	EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kLevel, 0), 1) << "the repaired level is what launch saves";
}

TEST_F(DataManagerTest, TheEdgesOfEveryRangeLoadAsSaved) {
	DataManager::setIntegerForKey(SaveKeys::kLevel, UserData::kMaxLevel);
	// Below the top level this much experience would have been spent on the next level. At the top
	// there is none to buy, so the full amount is a valid saved value.
	DataManager::setIntegerForKey(SaveKeys::kXp, UserData::getNeedXp(UserData::kMaxLevel + 1));
	DataManager::setIntegerForKey(SaveKeys::kHeroUnlock, 23456);
	DataManager::setIntegerForKey(SaveKeys::kPropMagnetLevel, 5);
	DataManager::setIntegerForKey(SaveKeys::kPropMagnetNumber, Props::kMaxPropNumber);
	DataManager::setIntegerForKey(SaveKeys::kCoins, INT_MAX);
	DataManager::setIntegerForKey("d_c_HERO_NUMBER", 5);
	LogCapture log;
	DataManager::getAllData();
	UserData* user = UserData::sharedUserData();
	EXPECT_EQ(user->getLevel(), UserData::kMaxLevel);
	EXPECT_EQ(user->getXp(), UserData::getNeedXp(UserData::kMaxLevel + 1));
	EXPECT_EQ(user->heroUnlockCount(), 5);
	EXPECT_EQ(Props::getInstance().getPropLevel(GameData::kPropMagnet), 5);
	EXPECT_EQ(Props::getInstance().getPropNumber(GameData::kPropMagnet), Props::kMaxPropNumber);
	EXPECT_EQ(Bank::getInstance().getCoins(), INT_MAX);
	EXPECT_EQ(GameCount::getInstance().getHeroNumber(), 5);
	// Values on the edge are inside the range, so they must load without a single warning.
	EXPECT_EQ(log.warnings("save"), 0);

	// At the top level experience gathers up to the next level's need and stops.
	EXPECT_EQ(user->addXp(INT_MAX), UserData::kMaxLevel);
	EXPECT_EQ(user->getXp(), UserData::getNeedXp(UserData::kMaxLevel + 1));
	// One more unit on a full stock leaves it at the maximum.
	Props::getInstance().addProp(GameData::kPropMagnet);
	EXPECT_EQ(Props::getInstance().getPropNumber(GameData::kPropMagnet), Props::kMaxPropNumber);
}

TEST_F(DataManagerTest, SaveDataWritesTheWholeProfileOnce) {
	DataManager::getAllData();
	GameController::getInstance().setBestScore(4321);
	Props::getInstance().setPropNumber(GameData::kPropAuto, 9);
	Bank::getInstance().addCoins(250);
	// 700 experience pays the 300 for level 2 and leaves 400, the two numbers expected after the
	// reload.
	UserData::sharedUserData()->addXp(700);
	TutorialManager::getInstance().setUseMagnet(true);
	GameController::getInstance().setSoundOn(false);
	DataManager::saveData();
	// saveData has to write the store out as well as set its values; otherwise changes would still
	// be pending here.
	EXPECT_FALSE(store().hasUnsavedChanges());

	// Drops the values in memory, so the checks below can only pass on what was saved.
	GlobalReleaseUtil::releseAll();
	DataManager::getAllData();
	EXPECT_EQ(GameController::getInstance().getBestScore(), 4321);
	EXPECT_EQ(Props::getInstance().getPropNumber(GameData::kPropAuto), 9);
	EXPECT_EQ(Bank::getInstance().getCoins(), 250);
	EXPECT_EQ(UserData::sharedUserData()->getLevel(), 2);
	EXPECT_EQ(UserData::sharedUserData()->getXp(), 400);
	EXPECT_TRUE(TutorialManager::getInstance().isUseMagnet());
	EXPECT_FALSE(GameController::getInstance().isSoundOn());
	EXPECT_TRUE(GameController::getInstance().isMusicOn());
}

TEST_F(DataManagerTest, BulkSavesWriteOnlyTheirGroup) {
	DataManager::getAllData();
	// Closing the store empties it while the loaded singletons stay, so each count below covers
	// the keys of one save alone. The same step comes before each later group.
	SavedData::closeForTests();

	DataManager::saveSetting();
	EXPECT_EQ(store().keys().size(), 2u);
	EXPECT_TRUE(store().contains("d_c_sound"));
	EXPECT_TRUE(store().contains("d_c_music"));

	SavedData::closeForTests();
	// The two keys are the coins and the gems, both under scrambled names.
	DataManager::saveBank();
	EXPECT_EQ(store().keys().size(), 2u);
	EXPECT_TRUE(store().contains(DataManager::scrambleKey("d_total_gems")));

	SavedData::closeForTests();
	DataManager::saveHero();  // best score and five hero keys
	EXPECT_EQ(store().keys().size(), 6u);

	SavedData::closeForTests();
	DataManager::saveProp();  // best score and eight prop keys
	EXPECT_EQ(store().keys().size(), 9u);
}

TEST_F(DataManagerTest, TamperedWalletEndsTheGameWithoutSaving) {
	// In this style the death statement runs in a newly started copy of the test program instead
	// of a bare fork.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// A store on disk is needed here, because the test opens it a second time at the end.
	ASSERT_TRUE(SavedData::open(tempDir().string()));
	DataManager::getAllData();
	Bank::getInstance().addCoins(100);
	// Puts 100 coins and a best score of 0 on disk before anything is changed behind the wallet's
	// back.
	DataManager::saveData();

	// The block has to end its process, and its error output has to contain the message. It runs
	// in a child process, so the changed coins and score never reach this one.
	EXPECT_DEATH(
	    {
		    Bank::getInstance().tamperCoinsForTests(999999);
		    GameController::getInstance().setBestScore(777);
		    DataManager::saveData();
	    },
	    "wallet failed its integrity check");

	// The file still holds the honest profile.
	ASSERT_TRUE(SavedData::open(tempDir().string()));
	EXPECT_EQ(DataManager::getIntegerForKey("d_total_coins", -1), 100);
	// The default of -1 tells a saved score of 0 from a key that was never written.
	EXPECT_EQ(DataManager::getIntegerForKey("d_best_score", -1), 0);
}

}  // namespace
}  // namespace mv::test
