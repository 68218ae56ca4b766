/*
 * Checks the rules for props: what each level gives and costs, when a unit may be used, and how
 * the player's level raises prop levels after a play. Most cases set levels or units on the Props
 * singleton and read the answer back. Use also depends on GameController, which holds the hero and
 * the hooks that report its state, so that case installs both first. Prices and rewards follow
 * UserData::isNewUser, which the tests switch as they go.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "profile/GameData.h"
#include "profile/ProfileTestFixture.h"
#include "profile/Props.h"
#include "profile/UserData.h"

// Declared outside mv::test so that it names the global type. A declaration is enough, since only
// pointers to it are passed around.
class Ninja;

namespace mv::test {
namespace {

using PropsTest = GameStateTest;

// Gives a hero pointer that is not null but has no hero behind it. It may be compared and passed
// on but must not be dereferenced; the hooks in this file ignore it.
Ninja* fakeNinja() {
	static int hero = 0;
	return reinterpret_cast<Ninja*>(&hero);
}

TEST_F(PropsTest, PowerAndNextLevelFollowTheRows) {
	Props& props = Props::getInstance();
	// Level 0 is a prop not yet unlocked: no power and no gem price, but it already names the
	// player level, 6, that brings level 1.
	props.setPropLevel(GameData::kPropDouble, 0);
	EXPECT_EQ(props.getDoublePower(), 0.0f);
	EXPECT_EQ(props.getPropNextLevelReq(GameData::kPropDouble), 6);
	EXPECT_EQ(props.getPropLevelUpGems(GameData::kPropDouble), 0);

	props.setPropLevel(GameData::kPropMagnet, 3);
	EXPECT_EQ(props.getMagnetPower(), 12.0f);
	EXPECT_EQ(props.getPropNextLevelReq(GameData::kPropMagnet), 20);
	EXPECT_EQ(props.getPropLevelUpGems(GameData::kPropMagnet), 27);

	// Level 5 is the top row. It has power but no next level, so the requirement and the gem price
	// are both 0.
	props.setPropLevel(GameData::kPropMagnet, 5);
	EXPECT_EQ(props.getMagnetPower(), 15.0f);
	EXPECT_EQ(props.getPropNextLevelReq(GameData::kPropMagnet), 0);
	EXPECT_EQ(props.getPropLevelUpGems(GameData::kPropMagnet), 0);

	// Level 6, kind 7 and kind -1 are outside the tables. They have to read as 0 instead of
	// indexing past the rows.
	props.setPropLevel(GameData::kPropAddTime, 6);
	EXPECT_EQ(props.getAddTimePower(), 0.0f);
	EXPECT_EQ(props.getPropPower(7), 0.0f);
	EXPECT_EQ(props.getPropNumber(-1), 0);
}

TEST_F(PropsTest, UnitPriceDependsOnTheEconomy) {
	Props& props = Props::getInstance();
	// The price of a unit stays the same at every prop level; only the economy changes it.
	for (int level = 0; level <= 5; ++level) {
		props.setPropLevel(GameData::kPropDouble, level);
		UserData::isNewUser = true;
		EXPECT_EQ(props.getPropCost(GameData::kPropDouble), 9000) << level;
		UserData::isNewUser = false;
		EXPECT_EQ(props.getPropCost(GameData::kPropDouble), 1500) << level;
	}
	EXPECT_EQ(props.getPropCost(GameData::kPropAuto), 0);  // never for sale
}

TEST_F(PropsTest, UseRefusesWhileRunningOrWithoutUnits) {
	Props& props = Props::getInstance();
	GameController& game = GameController::getInstance();
	bool magnetOn = false;
	bool standing = true;
	GameController::NinjaHooks hooks;
	// The hooks capture the locals by reference, so setting magnetOn or standing later changes
	// what the game is told without installing new hooks.
	hooks.isMagnet = [&](Ninja*) { return magnetOn; };
	hooks.isStanding = [&](Ninja*) { return standing; };
	game.setNinjaHooks(hooks);
	game.setNinja(fakeNinja());
	// Two units each, so a refusal in the next checks comes from the running effect and not from
	// an empty stock.
	for (int kind = 0; kind < GameData::kPropKinds; ++kind)
		props.setPropNumber(kind, 2);

	game.setDoubleScore(true);
	EXPECT_FALSE(props.useDouble());
	game.setDoubleScore(false);
	EXPECT_TRUE(props.useDouble());

	magnetOn = true;
	EXPECT_FALSE(props.useMagnet());
	magnetOn = false;
	EXPECT_TRUE(props.useMagnet());

	// Auto has two conditions, a standing hero and no auto run in progress. Each is broken alone
	// before the use that succeeds.
	standing = false;
	EXPECT_FALSE(props.useAuto());
	standing = true;
	game.setAutoRun(true);
	EXPECT_FALSE(props.useAuto());
	game.setAutoRun(false);
	EXPECT_TRUE(props.useAuto());

	// Add time may be used while another one is still showing.
	EXPECT_TRUE(props.useProp(GameData::kPropAddTime));
	EXPECT_TRUE(props.useProp(GameData::kPropAddTime));
	// Both units are spent by now, so the third use is refused.
	EXPECT_FALSE(props.useProp(GameData::kPropAddTime));
	EXPECT_FALSE(props.useProp(9));
	for (int kind = 0; kind < GameData::kPropKinds; ++kind)
		EXPECT_GE(props.getPropNumber(kind), 0);

	game.setNinja(nullptr);
	// Leaves a unit in stock, so the missing hero is the only reason to refuse.
	props.setPropNumber(GameData::kPropAuto, 1);
	EXPECT_FALSE(props.useAuto());  // no hero on a star
}

TEST_F(PropsTest, LevelDrivenUpgradeNeverGrantsTheLastLevel) {
	struct Case {
		int kind;
		int playerLevel;
		int granted;
	};
	// The grant is the highest level whose requirement is met, up to 4. Once the player also meets
	// the requirement of level 5 the answer is 0: add time gives 4 at player level 31 and 0 at 32.
	// Double gives 0 at 5, before its first requirement, and 1 at 6.
	const Case cases[] = {
	    {GameData::kPropAddTime, 1, 0},  {GameData::kPropAddTime, 2, 1},  {GameData::kPropAddTime, 22, 4},
	    {GameData::kPropAddTime, 31, 4}, {GameData::kPropAddTime, 32, 0}, {GameData::kPropAddTime, 33, 0},
	    {GameData::kPropMagnet, 26, 4},  {GameData::kPropMagnet, 27, 0},  {GameData::kPropDouble, 33, 4},
	    {GameData::kPropDouble, 34, 0},  {GameData::kPropDouble, 5, 0},   {GameData::kPropDouble, 6, 1},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(Props::levelForPlayerLevel(c.kind, c.playerLevel), c.granted) << c.kind << " at " << c.playerLevel;
	}
}

TEST_F(PropsTest, UpgradeAtTheEndOfAPlay) {
	struct Case {
		const char* what;
		int addTime, dbl, magnet;  // levels before
		int playerLevel;
		std::vector<int> codes;  // the level bonus list, in the order the end scene shows it
		int addTimeAfter, dblAfter, magnetAfter;
		int unitsAfter;  // of every prop raised to level 1, else -1
	};
	// A code is the new level times ten plus a digit for the prop: 1 for double, 2 for magnet, 3
	// for add time. Add time going from 1 to 3 gives 33. At player level 32 add time is granted 0,
	// and this must leave it at 3 instead of lowering it.
	const Case cases[] = {
	    {"one level unlocks all three", 0, 0, 0, 6, {13, 11, 12}, 1, 1, 1, GameData::unlockPropsReward},
	    {"a level raises two past level 1", 1, 0, 1, 13, {33, 21, 22}, 3, 2, 2, -1},
	    {"only add time behind", 3, 4, 4, 31, {43}, 4, 4, 4, -1},
	    {"every row met grants nothing", 3, 4, 4, 32, {}, 3, 4, 4, -1},
	    {"already at the granted level", 2, 2, 2, 12, {}, 2, 2, 2, -1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Starts each case with new props, so units handed out in one row cannot show up in the
		// next.
		Props::releaseInstance();
		Props& props = Props::getInstance();
		props.setPropLevel(GameData::kPropAddTime, c.addTime);
		props.setPropLevel(GameData::kPropDouble, c.dbl);
		props.setPropLevel(GameData::kPropMagnet, c.magnet);
		props.setPropLevel(GameData::kPropAuto, 1);
		EXPECT_EQ(props.upgradeForPlayerLevel(c.playerLevel), c.codes);
		EXPECT_EQ(props.getPropLevel(GameData::kPropAddTime), c.addTimeAfter);
		EXPECT_EQ(props.getPropLevel(GameData::kPropDouble), c.dblAfter);
		EXPECT_EQ(props.getPropLevel(GameData::kPropMagnet), c.magnetAfter);
		// Auto takes no part in these upgrades and keeps its level.
		EXPECT_EQ(props.getPropLevel(GameData::kPropAuto), 1);
		if (c.unitsAfter >= 0) {
			for (int kind : {GameData::kPropAddTime, GameData::kPropDouble, GameData::kPropMagnet}) {
				EXPECT_EQ(props.getPropNumber(kind), c.unitsAfter) << "kind " << kind;
			}
		}
	}
}

TEST_F(PropsTest, NewBestScoreReward) {
	// 200,000 still belongs to band 0; the next band starts one point higher.
	EXPECT_EQ(GameData::scoreBand(200000), 0);
	EXPECT_EQ(GameData::scoreBand(200001), 1);
	EXPECT_EQ(GameData::scoreBand(0), 0);
	EXPECT_EQ(GameData::scoreBand(50000000), 5);
	EXPECT_EQ(GameData::newBestScoreCoins(300000, 250000), 200 + 500);
	EXPECT_EQ(GameData::newBestScoreCoins(1000, 0), 100 + 20);
}

TEST_F(PropsTest, EconomyFollowsTheNewUserFlag) {
	UserData::isNewUser = true;
	EXPECT_EQ(GameData::unlockNinjaGemsFor(4), 800);
	EXPECT_EQ(GameData::buyGemsAddFor(0), 30);
	EXPECT_EQ(GameData::fbRewardFor(0), 10);
	UserData::isNewUser = false;
	EXPECT_EQ(GameData::unlockNinjaGemsFor(4), 100);
	EXPECT_EQ(GameData::buyGemsAddFor(5), 240);
	EXPECT_EQ(GameData::fbRewardFor(4), 1);
	// Index 5 above still has an entry. Index 6 has none and gives 0.
	EXPECT_EQ(GameData::buyGemsAddFor(6), 0);
}

}  // namespace
}  // namespace mv::test
