/*
 * Keeps lives, heroes and experience, and turns host clock time into lives. One scheduled call
 * stands for one regeneration period, and the saved period start lets time away be credited later.
 * Launch and return both pass through restoreLives, which counts the whole periods since that
 * start and schedules only what is left of the next one. Spending a normal life starts a period
 * when none runs; its call-back adds a life and chains the next period until five are reached.
 * Loading experience and level also locks props or grants their first level.
 */
#include "profile/UserData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/Log.h"
#include "director/Director.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/Props.h"
#include "profile/SaveKeys.h"
#include "services/Host.h"
#include "store/SavedData.h"

bool UserData::isNewUser = true;
bool UserData::isNotificationOn = true;
std::string UserData::UserName = "I";
int UserData::lastHero = 0;
bool UserData::isFBRewardReady[5] = {false, false, false, false, false};

namespace {

constexpr int kFullLives = 5;

UserData*& slot() {
	static UserData* user = nullptr;
	return user;
}

mv::Scheduler& scheduler() {
	return mv::Director::getInstance().getScheduler();
}

}  // namespace

// --- The instance ---

UserData* UserData::sharedUserData() {
	if (!slot()) {
		auto* user = new UserData();
		user->init();
		slot() = user;
	}
	return slot();
}

void UserData::purgeSharedUserData() {
	UserData* user = slot();
	if (!user) return;
	// The slot is emptied first, so hasSharedUserData() is already false during the release. The
	// scheduled steps name this object as their target and must be gone before it can be
	// destroyed.
	slot() = nullptr;
	user->unscheduleLifeSteps();
	user->m_lifeTimerOn = false;
	user->release();
}

bool UserData::hasSharedUserData() {
	return slot() != nullptr;
}

int UserData::getRealTime() {
	const int64_t now = Host::get().getElapsedRealSec();
	// The 64-bit clock is clamped because stamps are kept and saved as int.
	return static_cast<int>(std::clamp<int64_t>(now, 0, INT_MAX));
}

// --- Lives ---

int UserData::getNormalLife() const {
	const int lives = m_normalLife.get();
	return m_normalLife.isIntact() && lives >= 1 && lives <= kFullLives ? lives : 0;
}

int UserData::getExtraLife() const {
	const int lives = m_extraLife.get();
	return m_extraLife.isIntact() && lives > 0 ? lives : 0;
}

void UserData::setNormalLife(int n) {
	if (n < 1 || n > kFullLives) {
		m_normalLife.set(0);
		return;
	}
	m_normalLife.set(n);
	// The stamp is left alone here: at five lives the countdown text ignores it, and the next
	// deleteNormalLife replaces it.
	if (n == kFullLives && m_lifeTimerOn) {
		m_lifeTimerOn = false;
		unscheduleLifeSteps();
	}
}

void UserData::setExtraLife(int n) {
	m_extraLife.set(std::max(n, 0));
}

void UserData::deleteExtraLife() {
	setExtraLife(getExtraLife() - 1);
}

void UserData::addExtraLife(int n) {
	// Summed in 64 bits, since INT_MAX extra lives plus one would overflow an int. A negative sum
	// ends as 0 in setExtraLife.
	const long long sum = static_cast<long long>(getExtraLife()) + n;
	setExtraLife(static_cast<int>(std::min<long long>(sum, INT_MAX)));
	DataManager::saveHero();
}

void UserData::initNormalLife(int storedLives) {
	// With floor 0 a saved stamp of 0 is still used at launch; -1, which also stands for an absent
	// key, starts a period now.
	restoreLives(storedLives, 0);
}

void UserData::reUpdateNormalLifte() {
	if (!m_lifePaused) return;
	m_lifePaused = false;
	// On return a stamp of 0 counts as missing too: kept, the time since the
	// clock's zero would count as elapsed periods and give lives for nothing.
	restoreLives(getNormalLife(), 1);
}

void UserData::restoreLives(int lives, int stampFloor) {
	const int now = getRealTime();
	const int period = GameData::lifeAutoAddTime;
	// A step still waiting would add its life on top of the periods counted below.
	unscheduleLifeSteps();
	m_lifeTimerOn = false;

	if (lives < 0 || lives > kFullLives) {
		// A damaged count: start over from no lives, with a period running so
		// that they come back in this session too.
		mv::Log::warn("lives", "saved normal lives %d out of 0..5; starting from 0", lives);
		m_normalLife.set(0);
		m_lifeStamp = now;
		m_lifeTimerOn = true;
		scheduleLifeStep(static_cast<float>(period));
		writeLifeStamp();
		return;
	}
	setNormalLife(lives);
	if (lives == kFullLives) {
		m_lifeStamp = -1;
		writeLifeStamp();
		return;
	}

	int stamp = mv::SavedData::store().getInt(SaveKeys::kLifeStamp, -1);
	if (stamp < -1) mv::Log::warn("lives", "saved period start %d is not a clock reading; starting one now", stamp);
	if (stamp < stampFloor) stamp = now;
	// A negative span means the host clock restarted (device reboot): count
	// from its new zero.
	int64_t elapsed = int64_t{now} - stamp;
	if (elapsed < 0) elapsed = now;
	// With a period of 600, 2 lives, stamp 1000 and now 2500, elapsed is 1500: two whole periods
	// give 4 lives, the stamp moves to 2200 and the next life is due in 600 * 3 - 1500 = 300
	// seconds.
	const auto periods = static_cast<int>(elapsed / period);
	if (periods >= kFullLives - lives) {
		setNormalLife(kFullLives);
		m_lifeStamp = -1;
	} else {
		setNormalLife(lives + periods);
		// After a clock restart the stamp counts from zero too: now 700 with a period of 600 gives
		// one life, stamp 600 and a wait of 500.
		m_lifeStamp = now >= stamp ? stamp + periods * period : periods * period;
		m_lifeTimerOn = true;
		scheduleLifeStep(static_cast<float>(int64_t{period} * (periods + 1) - elapsed));
	}
	writeLifeStamp();
}

void UserData::deleteNormalLife() {
	setNormalLife(getNormalLife() - 1);
	// A running period keeps its start, so spending a second life does not delay the one already
	// on its way.
	if (m_lifeTimerOn) return;
	m_lifeTimerOn = true;
	scheduleLifeStep(static_cast<float>(GameData::lifeAutoAddTime));
	m_lifeStamp = getRealTime();
	writeLifeStamp();
}

void UserData::costLife() {
	// Extra lives go first, which leaves the normal count and its period untouched. With neither
	// kind left nothing is spent.
	if (getExtraLife() > 0) {
		deleteExtraLife();
	} else if (getNormalLife() > 0) {
		deleteNormalLife();
	}
	DataManager::saveHero();
}

void UserData::addLife(int n) {
	if (n <= 0) return;
	const int normal = getNormalLife();
	if (normal >= kFullLives) {
		addExtraLife(n);
	} else if (n <= kFullLives - 1 - normal) {
		// From 3 lives, n = 1 gives 4 here, while n = 5 takes the last branch: 5 normal and 3
		// extra. This branch does not save; the two that call addExtraLife do.
		setNormalLife(normal + n);
	} else {
		// Written so that no sum passes INT_MAX, whatever n a gift or a shop hands in.
		setNormalLife(kFullLives);
		addExtraLife(n - (kFullLives - normal));
	}
}

std::string UserData::autoAddLeftTimeString() const {
	if (getNormalLife() <= kFullLives - 1) {
		const int64_t left = int64_t{m_lifeStamp} + GameData::lifeAutoAddTime - getRealTime();
		// The upper bound keeps the minutes to two digits; 75 seconds left reads "01:15".
		if (left > 0 && left < 3600) {
			char text[16];
			std::snprintf(text, sizeof(text), "%02d:%02d", static_cast<int>(left / 60), static_cast<int>(left % 60));
			return text;
		}
	}
	return "00:00";
}

void UserData::stopUpdateNormalLife() {
	// The saved stamp stays as it is, because reUpdateNormalLifte reads it back to count the time
	// away.
	m_lifePaused = true;
	m_lifeTimerOn = false;
	unscheduleLifeSteps();
}

void UserData::delayToAddNormalLife(float) {
	// This period is over, so the flag drops before setNormalLife, which then has no timer to stop
	// at five.
	m_lifeTimerOn = false;
	const int lives = std::min(getNormalLife() + 1, kFullLives);
	setNormalLife(lives);
	if (lives < kFullLives) {
		// A call-back does not reschedule itself; the next period starts from
		// a one-shot hop.
		m_lifeTimerOn = true;
		scheduler().schedule(this, mv::scheduleFn(&UserData::waitOneFrame), 0.0f, 0, 0.001f, false);
		m_lifeStamp = getRealTime();
		writeLifeStamp();
	}
	DataManager::saveHero();
}

void UserData::waitOneFrame(float) {
	scheduleLifeStep(static_cast<float>(GameData::lifeAutoAddTime));
}

void UserData::scheduleLifeStep(float delay) {
	scheduler().schedule(this, mv::scheduleFn(&UserData::delayToAddNormalLife), 0.0f, 0, delay, false);
}

void UserData::unscheduleLifeSteps() {
	// A period may be waiting in either step, the long delay or the short hop, so both are
	// removed.
	scheduler().unschedule(this, mv::scheduleFn(&UserData::delayToAddNormalLife));
	scheduler().unschedule(this, mv::scheduleFn(&UserData::waitOneFrame));
}

void UserData::writeLifeStamp() {
	mv::KeyValueStore& store = mv::SavedData::store();
	store.setInt(SaveKeys::kLifeStamp, m_lifeStamp);
	store.flush();
}

// --- Heroes ---

void UserData::initHeroUnlock(int digits) {
	int rest = digits;
	// Digits are taken from the right, hero 4 first. A locked hero k has digit k + 1, so 12345
	// means all locked and 22345 means only hero 0 is unlocked.
	for (int k = GameData::kHeroCount - 1; k >= 0; --k) {
		m_heroUnlocked[k] = rest % 10 == k + 2;
		rest /= 10;
	}
}

int UserData::heroNum() const {
	int digits = 0;
	for (int k = 0; k < GameData::kHeroCount; ++k) {
		// The reverse of initHeroUnlock: heroes 0 and 2 unlocked give 22445.
		digits = digits * 10 + (m_heroUnlocked[k] ? k + 2 : k + 1);
	}
	return digits;
}

bool UserData::isHeroUnlock(int pos) const {
	return pos >= 0 && pos < GameData::kHeroCount && m_heroUnlocked[pos];
}

int UserData::heroUnlockCount() const {
	return static_cast<int>(std::count(std::begin(m_heroUnlocked), std::end(m_heroUnlocked), true));
}

void UserData::unlockHero(int pos) {
	if (pos < 0 || pos >= GameData::kHeroCount || m_heroUnlocked[pos]) return;
	m_heroUnlocked[pos] = true;
	// The counter is set from a fresh count of the flags, not incremented, so it cannot drift from
	// them.
	GameCount::getInstance().setHeroNumber(heroUnlockCount());
	DataManager::saveHero();
}

// --- Experience ---

int UserData::getLevel() const {
	const int level = m_level.get();
	return m_level.isIntact() && level >= 1 ? level : 1;
}

int UserData::getXp() const {
	const int xp = m_xp.get();
	return m_xp.isIntact() && xp >= 0 ? xp : 0;
}

int UserData::getNeedXp(int level) {
	if (level < 2) return 0;
	// k rises at levels 6, 11, 16 and so on, making the curve steeper. Level 2 needs 300 (k = 0);
	// level 6 needs 1500 * 1.3^1.8, about 2405.
	const int k = (level - 1) / 5;
	// The base in single precision and the exponent as a float constant keep
	// the curve's published values exact.
	const auto base = static_cast<float>(1.0 + k * 0.3);
	const double need = (300.0 * level - 300.0) * std::pow(static_cast<double>(base), static_cast<double>(1.8f));
	// Capped before the cast, since converting a double beyond the int range is undefined.
	return need >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(need);
}

int UserData::addXp(int n) {
	int level = getLevel();
	int64_t total = int64_t{getXp()} + std::max(n, 0);
	// From level 1 with no experience, n = 1000 pays 300 for level 2 and 600 for level 3; the
	// remaining 100 is short of the 900 for level 4.
	while (level < kMaxLevel && total >= getNeedXp(level + 1)) {
		++level;
		total -= getNeedXp(level);
	}
	if (level == kMaxLevel) total = std::min<int64_t>(total, getNeedXp(kMaxLevel + 1));
	m_level.set(level);
	m_xp.set(static_cast<int>(total));
	return level;
}

void UserData::initUserXpAndLevel(int xp, int level) {
	// Checked before any arithmetic: a level the game could never have saved
	// would overflow level + 1 below and make addXp walk billions of levels.
	if (level < 1 || level > kMaxLevel) {
		if (level != 0) mv::Log::warn("save", "saved level %d is outside 1..%d; using 1", level, kMaxLevel);
		level = 1;
	}
	// The upper bound itself is accepted, because addXp can leave exactly that amount at
	// kMaxLevel.
	if (xp < 0 || xp > getNeedXp(level + 1)) {
		mv::Log::warn("save", "saved experience %d is outside 0..%d for level %d; using 0", xp, getNeedXp(level + 1),
		              level);
		xp = 0;
	}
	m_level.set(level);
	m_xp.set(xp);

	Props& props = Props::getInstance();
	constexpr int kOrder[] = {GameData::kPropAddTime, GameData::kPropAuto, GameData::kPropDouble,
	                          GameData::kPropMagnet};
	for (int kind : kOrder) {
		const int unlockLevel = GameData::propTable(kind)[1][GameData::kReqLevel];
		if (level < unlockLevel) {
			props.setPropLevel(kind, 0);
			props.setPropNumber(kind, 0);
		} else if (props.getPropLevel(kind) <= 0) {
			// The starting number is granted only while the prop's level is still 0, so a prop
			// that already has a level keeps its own number on loading.
			props.setPropLevel(kind, 1);
			props.setPropNumber(kind, GameData::unlockPropsReward);
		}
	}
}
