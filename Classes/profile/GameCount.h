// GameCount: the 22 lifetime counters of the player's play. A counter's index
// is also its achievement type (ArchManager).
//
// A process-wide singleton made during static initialisation. A getter that
// finds a negative value stores and returns 0 (the hero number reads at
// least 1). A setter ignores a negative value (a non-positive hero number);
// otherwise it stores it and, once the achievement manager is set up, has it
// recheck that achievement, which may queue banners. An adder ignores a
// negative amount and sets the sum (saturating) through the setter. Callers
// save through DataManager::saveAchieve(). Frame-loop thread only.
#pragma once

#include "profile/GameData.h"

class GameCount {
public:
	// Counter types, in save and achievement order.
	enum Type {
		kGamePlayTimes = 0,
		kMaxCombo,
		kHeroNumber,
		kReviveTimes,
		kBeyondSelfTimes,
		kDoubleJumpTimes,
		kKillBugs,
		kAutoStars,
		kJumpStars,
		kNoBugsJumpTimes,
		kKillBigBugs,
		kLevelNow,
		kKillPerRound,
		kScorePerRound,
		kTimePerRound,
		kMissStarTimes,
		kFacebookFriends,
		kSendGift,
		kReceiveGift,
		kMagnetStateBug,
		kDoubleStateScore,
		kAddTimeTimes,
	};

	// The counters; after releaseInstance() the next call makes a fresh set.
	static GameCount& getInstance();
	static void releaseInstance();
	static bool hasInstance();

	// --- By type (0 / nothing for a type outside 0..21) ---

	int getCount(int type);
	void setCount(int type, int value);
	void addCount(int type, int amount);

	// --- Named counters ---

	int getGamePlayTimes() { return getCount(kGamePlayTimes); }
	void setGamePlayTimes(int n) { setCount(kGamePlayTimes, n); }
	void addGamePlayTimes(int n) { addCount(kGamePlayTimes, n); }
	int getMaxCombo() { return getCount(kMaxCombo); }
	void setMaxCombo(int n) { setCount(kMaxCombo, n); }
	int getHeroNumber() { return getCount(kHeroNumber); }
	void setHeroNumber(int n) { setCount(kHeroNumber, n); }
	int getReviveTimes() { return getCount(kReviveTimes); }
	void setReviveTimes(int n) { setCount(kReviveTimes, n); }
	void addReviveTimes(int n) { addCount(kReviveTimes, n); }
	int getBeyondSelfTimes() { return getCount(kBeyondSelfTimes); }
	void setBeyondSelfTimes(int n) { setCount(kBeyondSelfTimes, n); }
	void addBeyondSelfTimes(int n) { addCount(kBeyondSelfTimes, n); }
	int getDoubleJumpTimes() { return getCount(kDoubleJumpTimes); }
	void setDoubleJumpTimes(int n) { setCount(kDoubleJumpTimes, n); }
	void addDoubleJumpTimes(int n) { addCount(kDoubleJumpTimes, n); }
	int getKillBugs() { return getCount(kKillBugs); }
	void setKillBugs(int n) { setCount(kKillBugs, n); }
	void addKillBugs(int n) { addCount(kKillBugs, n); }
	int getAutoStars() { return getCount(kAutoStars); }
	void setAutoStars(int n) { setCount(kAutoStars, n); }
	void addAutoStars(int n) { addCount(kAutoStars, n); }
	int getJumpStars() { return getCount(kJumpStars); }
	void setJumpStars(int n) { setCount(kJumpStars, n); }
	void addJumpStars(int n) { addCount(kJumpStars, n); }
	int getNoBugsJumpTimes() { return getCount(kNoBugsJumpTimes); }
	void setNoBugsJumpTimes(int n) { setCount(kNoBugsJumpTimes, n); }
	void addNoBugsJumpTimes(int n) { addCount(kNoBugsJumpTimes, n); }
	int getKillBigBugs() { return getCount(kKillBigBugs); }
	void setKillBigBugs(int n) { setCount(kKillBigBugs, n); }
	void addKillBigBugs(int n) { addCount(kKillBigBugs, n); }
	int getLevelNow() { return getCount(kLevelNow); }
	void setLevelNow(int n) { setCount(kLevelNow, n); }
	int getKillPerRound() { return getCount(kKillPerRound); }
	void setKillPerRound(int n) { setCount(kKillPerRound, n); }
	int getScorePerRound() { return getCount(kScorePerRound); }
	void setScorePerRound(int n) { setCount(kScorePerRound, n); }
	int getTimePerRound() { return getCount(kTimePerRound); }
	void setTimePerRound(int n) { setCount(kTimePerRound, n); }
	int getMissStarTimes() { return getCount(kMissStarTimes); }
	void setMissStarTimes(int n) { setCount(kMissStarTimes, n); }
	void addMissStarTimes(int n) { addCount(kMissStarTimes, n); }
	int getFacebookFriends() { return getCount(kFacebookFriends); }
	void setFacebookFriends(int n) { setCount(kFacebookFriends, n); }
	int getSendGift() { return getCount(kSendGift); }
	void setSendGift(int n) { setCount(kSendGift, n); }
	void addSendGift(int n) { addCount(kSendGift, n); }
	int getReceiveGift() { return getCount(kReceiveGift); }
	void setReceiveGift(int n) { setCount(kReceiveGift, n); }
	void addRecieveGift(int n) { addCount(kReceiveGift, n); }
	int getMagnetStateBug() { return getCount(kMagnetStateBug); }
	void setMagnetStateBug(int n) { setCount(kMagnetStateBug, n); }
	void addMagnetStateBug(int n) { addCount(kMagnetStateBug, n); }
	int getDoubleStateScore() { return getCount(kDoubleStateScore); }
	void setDoubleStateScore(int n) { setCount(kDoubleStateScore, n); }
	void addDoubleStateScore(int n) { addCount(kDoubleStateScore, n); }
	int getAddTimeTimes() { return getCount(kAddTimeTimes); }
	void setAddTimeTimes(int n) { setCount(kAddTimeTimes, n); }
	void addAddTimeTimes(int n) { addCount(kAddTimeTimes, n); }

private:
	GameCount() = default;

	int m_counts[GameData::kArchCount] = {};
};
