/*
 * Defines the tuning tables and the small functions that read them. Related arrays share one
 * index, so a gem pack's size and price sit at the same position. The selectors check the index,
 * then read UserData::isNewUser on the call itself to choose between two tables, so a change of
 * that flag takes effect at once.
 */
#include "profile/GameData.h"

#include <algorithm>

#include "profile/UserData.h"

namespace GameData {

// --- Props: {reqLevel, upGems, unitCoins, power} per level 0..5 ---

const int propAuto[kPropLevels][4] = {
    {0, 0, 0, 0}, {1, 0, 0, 5}, {0, 0, 0, 5}, {0, 0, 0, 5}, {0, 0, 0, 5}, {0, 0, 0, 5},
};
// Double score at level 2 reads {12, 5, 1500, 21}: player level 12, 5 gems, 1500 coins a unit and
// 21 seconds. The first column must rise with level, because Props::levelForPlayerLevel stops at
// the first requirement above the player's.
const int propDouble[kPropLevels][4] = {
    {0, 0, 1500, 0}, {6, 0, 1500, 18}, {12, 5, 1500, 21}, {16, 10, 1500, 24}, {24, 35, 1500, 30}, {34, 60, 1500, 36},
};
const int propMagnet[kPropLevels][4] = {
    {0, 0, 1200, 0}, {4, 0, 1200, 9}, {11, 7, 1200, 11}, {15, 12, 1200, 12}, {20, 27, 1200, 14}, {27, 50, 1200, 15},
};
const int propAddTime[kPropLevels][4] = {
    {0, 0, 2000, 0}, {2, 0, 2000, 8}, {9, 5, 2000, 9}, {13, 15, 2000, 10}, {22, 45, 2000, 11}, {32, 80, 2000, 12},
};

// Returns a pointer to rows, so callers index it as [level][column]; level is not checked here.
const int (*propTable(int kind))[4] {
	switch (kind) {
		case kPropAuto:
			return propAuto;
		case kPropDouble:
			return propDouble;
		case kPropMagnet:
			return propMagnet;
		case kPropAddTime:
			return propAddTime;
		default:
			return nullptr;
	}
}

const int NewPropCost[kPropKinds] = {0, 9000, 6000, 4000};
const int unlockPropsReward = 3;

// --- Heroes and shops ---

const int unlockNinjaGems[kHeroCount] = {0, 20, 35, 50, 100};
const int NewUnlockNinjaGems[kHeroCount] = {0, 100, 200, 450, 800};

const int buyGemsAdd[kGemPacks] = {6, 15, 35, 80, 120, 240};
const int NewBuyGemsAdd[kGemPacks] = {30, 85, 180, 400, 600, 1200};
const float buyGemsCost[kGemPacks] = {1.99f, 4.99f, 9.99f, 19.99f, 29.99f, 49.99f};

// Paired by index with buyCoinsCost; all three packs work out at 1500 coins per unit of cost, such
// as 75000 / 50.
const int buyCoinsAdd[kCoinPacks] = {7500, 15000, 75000};
const int buyCoinsCost[kCoinPacks] = {5, 10, 50};

const int buyLifeAdd[kLifePacks] = {1, 2, 5};
const int buyLifeCost[kLifePacks] = {3, 5, 10};

const int fbReward[kSocialRewards] = {2, 2, 1, 1, 1};
const int NewFBReward[kSocialRewards] = {10, 8, 5, 5, 5};

// --- New best score reward ---

const int scoreRateCount = 6;
const int scoreRateRange[6] = {0, 200000, 1000000, 3000000, 10000000, 30000000};
const int scoreBaseReward[6] = {100, 200, 400, 600, 800, 1000};
const float scoreRate[6] = {0.02f, 0.01f, 0.005f, 0.0025f, 0.002f, 0.001f};

// The comparison is strict, so a score equal to a threshold stays in the band beneath: 200000 has
// one entry below it and gives band 0, 200001 has two and gives band 1.
int scoreBand(int score) {
	int below = 0;
	for (int i = 0; i < scoreRateCount; ++i) {
		if (scoreRateRange[i] < score) ++below;
	}
	// A score of 0 or less has no band below it; it pays as band 0.
	return std::max(below - 1, 0);
}

// The new score alone picks the band, and the whole improvement is paid at that rate: 250000 over
// 150000 falls in band 1 and pays 200 + 100000 * 0.01 = 1200.
int newBestScoreCoins(int newScore, int oldBest) {
	const int band = scoreBand(newScore);
	const float improvement = static_cast<float>(newScore) - static_cast<float>(oldBest);
	return static_cast<int>(static_cast<float>(scoreBaseReward[band]) + improvement * scoreRate[band]);
}

// --- Timing ---

const int lifeAutoAddTime = 1800;
const int giftSendDelayTime = 86400;

namespace {

constexpr int kShippedCheckPoints[kCheckPointRows][2] = {
    {55, 30}, {8, 15}, {8, 15}, {7, 15}, {7, 15}, {7, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15},
    {6, 15},  {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15},
};

}  // namespace

// Starts equal to kShippedCheckPoints; edit both together, or a restore will bring back different
// values.
int checkPoint[kCheckPointRows][2] = {
    {55, 30}, {8, 15}, {8, 15}, {7, 15}, {7, 15}, {7, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15},
    {6, 15},  {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15}, {6, 15},
};

int checkPointRow(int k) {
	return std::clamp(k, 0, kCheckPointRows - 1);
}

void restoreShippedCheckPoints() {
	for (int i = 0; i < kCheckPointRows; ++i) {
		checkPoint[i][0] = kShippedCheckPoints[i][0];
		checkPoint[i][1] = kShippedCheckPoints[i][1];
	}
}

// --- Bugs ---

const int bugKillScore[kBugKinds] = {100, 100, 100, 100, 100, 100, 1000, 1000, 1000, 1000, 1000};
const int bugKillCoins[kBugKinds] = {3, 3, 3, 3, 3, 3, 8, 8, 8, 8, 8};
// Row 4 fills all four slots, so a scan must stop at the column count as well as at -1.
const int goodBug[kHeroCount][4] = {
    {-1, -1, -1, -1}, {4, -1, -1, -1}, {3, 8, -1, -1}, {2, 1, 9, -1}, {5, 0, 10, 6},
};

// --- Fixed texts ---

const char* const OfferwallCoins = "Get %d coins from Offerwall";
const char* const OfferwallGems = "Get %d gems from Offerwall";
const char* const ReceiveGiftString = "Receive : life X %d , Boost X %d";
const char* const ReceiveGiftStringWithType[2] = {"Receive : life X 1", "Receive : Boost X 1"};
const char* const noFriends = "NO FRIENDS!";
const char* const propUnlockWord = "Unlock at level %d";
const char* const firstBuyReward = "First Purchase Bonus: life X %d unlock AngL extra %d gems";

// --- Economy selectors ---

int unlockNinjaGemsFor(int hero) {
	if (hero < 0 || hero >= kHeroCount) return 0;
	return UserData::isNewUser ? NewUnlockNinjaGems[hero] : unlockNinjaGems[hero];
}

int buyGemsAddFor(int pack) {
	if (pack < 0 || pack >= kGemPacks) return 0;
	return UserData::isNewUser ? NewBuyGemsAdd[pack] : buyGemsAdd[pack];
}

int fbRewardFor(int item) {
	if (item < 0 || item >= kSocialRewards) return 0;
	return UserData::isNewUser ? NewFBReward[item] : fbReward[item];
}

}  // namespace GameData
