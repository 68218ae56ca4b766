// GameData: the game's economy and tuning tables and its fixed message texts.
//
// Compiled-in data, constant except checkPoint, whose seconds column the level
// data may overwrite when it is read. Where a table exists twice, the one whose
// name begins with New applies while UserData::isNewUser is set; the selectors
// at the end pick the right one. Prop kinds (propType) index every per-prop
// table in the order auto jump, double score, magnet, add time.
#pragma once

namespace GameData {

// --- Prop kinds ---

enum propType { kPropAuto = 0, kPropDouble = 1, kPropMagnet = 2, kPropAddTime = 3 };
constexpr int kPropKinds = 4;

// --- Prop level tables: 6 rows (prop levels 0..5) of 4 columns ---

constexpr int kPropLevels = 6;
// Columns of a prop row.
enum PropColumn {
	kReqLevel = 0,   // player level from which the level-driven upgrade grants this row
	kUpGems = 1,     // gems to buy this level early from the level below
	kUnitCoins = 2,  // coin price of one unit at this level (normal economy)
	kPower = 3,      // seconds of effect, or seconds added by add time
};
extern const int propAuto[kPropLevels][4];
extern const int propDouble[kPropLevels][4];
extern const int propMagnet[kPropLevels][4];
extern const int propAddTime[kPropLevels][4];
// The level table of a prop kind, or null for an unknown kind.
const int (*propTable(int kind))[4];

// Coin price of one unit by kind in the new economy, at every level (0: not for sale).
extern const int NewPropCost[kPropKinds];
// Units given when a prop reaches level 1.
extern const int unlockPropsReward;

// --- Heroes and shops ---

constexpr int kHeroCount = 5;
extern const int unlockNinjaGems[kHeroCount];
extern const int NewUnlockNinjaGems[kHeroCount];

constexpr int kGemPacks = 6;
extern const int buyGemsAdd[kGemPacks];
extern const int NewBuyGemsAdd[kGemPacks];
// Shown price of each gem pack, in dollars.
extern const float buyGemsCost[kGemPacks];

constexpr int kCoinPacks = 3;
extern const int buyCoinsAdd[kCoinPacks];
extern const int buyCoinsCost[kCoinPacks];

constexpr int kLifePacks = 3;
extern const int buyLifeAdd[kLifePacks];
extern const int buyLifeCost[kLifePacks];

constexpr int kSocialRewards = 5;
extern const int fbReward[kSocialRewards];
extern const int NewFBReward[kSocialRewards];

// --- New best score reward ---

extern const int scoreRateCount;
extern const int scoreRateRange[6];
extern const int scoreBaseReward[6];
extern const float scoreRate[6];
// The band of a new best score: entries of scoreRateRange strictly below it,
// minus one, never below 0.
int scoreBand(int score);
// Coins paid for beating oldBest with newScore: base of the band plus the
// improvement times the band's rate, in single precision, truncated.
int newBestScoreCoins(int newScore, int oldBest);

// --- Timing ---

extern const int lifeAutoAddTime;    // seconds per regenerated life
extern const int giftSendDelayTime;  // seconds before the same friend gets another gift

constexpr int kCheckPointRows = 20;
// {seconds added, stars to the next checkpoint}; row 0 starts a play, row k
// is used by the k-th checkpoint, rows past 19 repeat row 19. The level data
// may overwrite the seconds column.
extern int checkPoint[kCheckPointRows][2];
// The row used for checkpoint k (k clamped to 0..19).
int checkPointRow(int k);
// Puts back the shipped seconds (tests, a level file without its own list).
void restoreShippedCheckPoints();

// --- Bugs ---

constexpr int kBugKinds = 11;
extern const int bugKillScore[kBugKinds];
extern const int bugKillCoins[kBugKinds];
// Per hero, up to four bug kinds that score twice for that hero; -1 = none.
extern const int goodBug[kHeroCount][4];

// --- Achievements (rows indexed type * 3 + tier) ---

constexpr int kArchCount = 22;
extern const int archCount;
extern const int archReq[kArchCount * 3];
extern const int archReward[kArchCount * 3];

// --- Fixed texts ---

extern const char* const OfferwallCoins;
extern const char* const OfferwallGems;
extern const char* const ReceiveGiftString;
extern const char* const ReceiveGiftStringWithType[2];
extern const char* const noFriends;
extern const char* const propUnlockWord;
extern const char* const firstBuyReward;

// --- Economy selectors (New tables while UserData::isNewUser) ---

// Gem price of hero 0..4, or 0 outside.
int unlockNinjaGemsFor(int hero);
// Gems in gem pack 0..5, or 0 outside.
int buyGemsAddFor(int pack);
// Gems of social reward 0..4, or 0 outside.
int fbRewardFor(int item);

}  // namespace GameData
