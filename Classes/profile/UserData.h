// UserData: the profile that changes outside a play: normal lives that come
// back one every GameData::lifeAutoAddTime seconds of host clock (also while
// the game is closed), bought extra lives, experience and level, and which of
// the five heroes are unlocked. Also carries the flags the host sets.
//
// A reference-counted singleton made by the first sharedUserData() call and
// released by purgeSharedUserData(). Lives, experience and level are held
// masked in memory; a value that fails its check reads as 0 (lives,
// experience) or 1 (level). Regeneration runs on the director's scheduler
// with this object as target and mirrors its period start in the plain key
// "lalt". Nothing here saves unless it says so. Frame-loop thread only.
#pragma once

#include <string>

#include "base/Ref.h"
#include "profile/GuardedInt.h"

class UserData : public mv::Ref {
public:
	// --- Class-wide flags ---

	// The New economy tables apply (set by the host).
	static bool isNewUser;
	// The player allows the host's notifications.
	static bool isNotificationOn;
	// The player's name in friend rankings.
	static std::string UserName;
	// Hero last chosen on the home scene.
	static int lastHero;
	// Which of the five social rewards can be claimed.
	static bool isFBRewardReady[5];

	// --- The instance ---

	// The profile, made and set up on first use.
	static UserData* sharedUserData();
	// Stops regeneration and releases the profile, if it exists.
	static void purgeSharedUserData();
	static bool hasSharedUserData();

	// --- Lives ---

	int getNormalLife() const;
	int getExtraLife() const;
	// 1..5 sets the count (5 also stops a running period); anything else sets 0.
	void setNormalLife(int n);
	// n <= 0 stores 0.
	void setExtraLife(int n);
	void deleteExtraLife();
	// Adds n extra lives and saves the hero keys.
	void addExtraLife(int n);
	// Restores lives refilled since the stored period start (launch).
	void initNormalLife(int storedLives);
	// One normal life less; starts a period when none runs.
	void deleteNormalLife();
	// Spends an extra life, else a normal one; saves the hero keys.
	void costLife();
	// Fills normal lives up to 5 and puts the rest into extra lives; n <= 0
	// is ignored.
	void addLife(int n);
	// "mm:ss" left in the running period, or "00:00".
	std::string autoAddLeftTimeString() const;
	// The application goes to the background: regeneration pauses.
	void stopUpdateNormalLife();
	// The application is back: recounts lives refilled meanwhile and restarts
	// the period. Only after stopUpdateNormalLife.
	void reUpdateNormalLifte();

	// Scheduler call-backs of a period.
	void delayToAddNormalLife(float dt);
	void waitOneFrame(float dt);

	bool isLifeTimerOn() const { return m_lifeTimerOn; }
	bool isLifePaused() const { return m_lifePaused; }
	// Host clock second from which the running period counts; -1 when full.
	int getLifeStamp() const { return m_lifeStamp; }

	// --- Heroes ---

	// Loads the unlock flags from the five hero digits (hero 0 first); hero k
	// is unlocked only when its digit is exactly k + 2.
	void initHeroUnlock(int digits);
	// The five hero digits of the current flags.
	int heroNum() const;
	// False outside 0..4.
	bool isHeroUnlock(int pos) const;
	int heroUnlockCount() const;
	// Unlocks hero pos (ignored outside 0..4 or when unlocked), updates the
	// lifetime hero counter and saves the hero keys.
	void unlockHero(int pos);

	// --- Experience ---

	// The highest level: about 1.3e11 experience from level 1, beyond any
	// player, and low enough that the curve and every sum on it stay inside
	// an int. Experience stops raising the level there.
	static constexpr int kMaxLevel = 999;

	int getLevel() const;
	int getXp() const;
	// Experience needed to go from level L - 1 to level L (0 below 2).
	static int getNeedXp(int level);
	// Adds experience and every level-up it pays for, up to kMaxLevel (where
	// the experience stops at what the next level would need); returns the
	// new level. A negative n adds nothing. Does not save.
	int addXp(int n);
	// Loads experience and level, repairing impossible values (a level outside
	// 1..kMaxLevel becomes 1, experience outside 0..getNeedXp(level + 1)
	// becomes 0, each with a "save" warning), then unlocks or locks props by
	// level.
	void initUserXpAndLevel(int xp, int level);

	// --- Clock ---

	// The host clock in whole seconds.
	static int getRealTime();

	bool init() { return true; }

private:
	UserData() = default;
	~UserData() override = default;

	// The restore shared by launch and return; a stored stamp below
	// stampFloor counts as missing and is replaced by now.
	void restoreLives(int lives, int stampFloor);
	void scheduleLifeStep(float delay);
	void unscheduleLifeSteps();
	void writeLifeStamp();

	GuardedInt m_normalLife{0x1b873593u};
	GuardedInt m_extraLife{0xcc9e2d51u};
	GuardedInt m_xp{0xe6546b64u};
	GuardedInt m_level{0x85ebca6bu, 1};
	bool m_lifeTimerOn = false;
	bool m_lifePaused = false;
	int m_lifeStamp = -1;
	bool m_heroUnlocked[5] = {false, false, false, false, false};
};
