/*
 * Moves the player's progress between the game's singletons and the key-value store. Integers pass
 * through scrambleKey and encodeData on the way in and decodeChecked on the way out, while
 * booleans are stored plainly under their own keys. The write helpers only fill the store; the
 * save functions combine them and flush once at the end, checking the wallet first where it is
 * included. getAllData goes the other way, limiting values to a range or leaving the repair to the
 * receiving object, and its order matters because loading the level acts on props already loaded.
 */
#include "profile/DataManager.h"

#include <climits>
#include <cstdint>

#include "app/GameController.h"
#include "base/Log.h"
#include "profile/Bank.h"
#include "profile/GameCount.h"
#include "profile/Props.h"
#include "profile/SaveKeys.h"
#include "profile/TutorialManager.h"
#include "profile/UserData.h"
#include "store/SavedData.h"

namespace {

// --- Key names: a fixed letter-for-letter substitution ---

constexpr char kPlainLetters[] = "abcdefghijklmnopqrstuvwxyz";
// Saved keys depend on this table: after a change, existing entries would no longer be found and
// their defaults would be read instead.
constexpr char kKeyLetters[] = "qjzmxhcrwanvdsyfbkultgipoe";

// Twenty-six distinct letters within a..z form a permutation, so two different keys can never be
// scrambled into the same one.
constexpr bool isPermutationWithoutFixedPoint(const char* table) {
	for (int i = 0; i < 26; ++i) {
		if (table[i] == kPlainLetters[i]) return false;
		for (int j = i + 1; j < 26; ++j) {
			if (table[i] == table[j]) return false;
		}
		if (table[i] < 'a' || table[i] > 'z') return false;
	}
	return true;
}
static_assert(isPermutationWithoutFixedPoint(kKeyLetters), "the key substitution must move every letter");

// --- Values: a keyed bijection of 32 bits; valid codes decode into the range ---

constexpr uint32_t kXorIn = 0x6a09e667u;
// Both multipliers must be odd, since only odd numbers have an inverse modulo 2^32. Changing any
// of these four constants makes existing saves unreadable or read as other values.
constexpr uint32_t kMulA = 0x2c1b3c6du;
constexpr uint32_t kMulB = 0x297a2d39u;
constexpr uint32_t kAdd = 0xbb67ae85u;

constexpr uint32_t inverseOf(uint32_t odd) {
	uint32_t inv = odd;  // correct to 3 bits; each step doubles that
	// Correct low bits grow 3, 6, 12, 24, 48, so 32 bits are covered after four steps and the
	// fifth changes nothing.
	for (int i = 0; i < 5; ++i)
		inv *= 2u - odd * inv;
	return inv;
}
static_assert(kMulA * inverseOf(kMulA) == 1u && kMulB * inverseOf(kMulB) == 1u, "multipliers must be odd");

// Values kLowestEncodable..INT32_MAX become offsets 0..kOffsetCount-1.
constexpr int64_t kOffsetCount = int64_t{INT32_MAX} - DataManager::kLowestEncodable + 1;

// Each step can be undone in 32-bit arithmetic, so different inputs always give different codes.
constexpr uint32_t mix(uint32_t x) {
	x ^= kXorIn;
	x *= kMulA;
	x ^= x >> 16;
	x *= kMulB;
	x ^= x >> 15;
	return x + kAdd;
}

constexpr uint32_t unmix(uint32_t x) {
	x -= kAdd;
	// Undoing a right shift by 15 takes two terms, because the shift by 30 still leaves bits; a
	// third, by 45, would be empty. The shift by 16 below needs only one term for the same reason.
	x ^= (x >> 15) ^ (x >> 30);
	x *= inverseOf(kMulB);
	x ^= x >> 16;
	x *= inverseOf(kMulA);
	return x ^ kXorIn;
}
static_assert(unmix(mix(0u)) == 0u && unmix(mix(0xdeadbeefu)) == 0xdeadbeefu, "mix must be invertible");

// The value of a stored code, or false when the code fails its check.
bool decodeChecked(int code, int& value) {
	const int64_t offset = unmix(static_cast<uint32_t>(code));
	// encodeData produces only offsets below kOffsetCount, so a code that unmixes to a larger one
	// was not written by it.
	if (offset >= kOffsetCount) return false;
	value = static_cast<int>(offset + DataManager::kLowestEncodable);
	return true;
}

mv::KeyValueStore& store() {
	return mv::SavedData::store();
}

// The hero digits of a fresh install: only the first hero unlocked.
constexpr int kFirstHeroOnly = 22345;

// Five digits, hero k's being k + 1 (locked) or k + 2 (unlocked), as the game
// writes them. A damaged value reads as 0, which would leave no hero to play.
bool isHeroDigits(int digits) {
	if (digits <= 0) return false;
	int rest = digits;
	// Reads from the last digit, which belongs to the highest hero. In 22345 the digits 5, 4, 3, 2
	// equal k + 1 for heroes 4 to 1 (locked) and the leading 2 is k + 2 for hero 0 (unlocked);
	// 23456 has them all unlocked.
	for (int k = GameData::kHeroCount - 1; k >= 0; --k) {
		const int digit = rest % 10;
		if (digit != k + 1 && digit != k + 2) return false;
		rest /= 10;
	}
	// Rejects numbers with digits left over in front of the hero digits.
	return rest == 0;
}

}  // namespace

// --- Scrambled integers ---

std::string DataManager::scrambleKey(const std::string& key) {
	std::string out = key;
	// Letters keep their case, and digits and underscores pass through unchanged, so Ab_1 becomes
	// Qj_1.
	for (char& c : out) {
		if (c >= 'a' && c <= 'z') {
			c = kKeyLetters[c - 'a'];
		} else if (c >= 'A' && c <= 'Z') {
			c = static_cast<char>(kKeyLetters[c - 'A'] - 'a' + 'A');
		}
	}
	return out;
}

int DataManager::encodeData(int value) {
	if (value < kLowestEncodable) {
		mv::Log::warn("save", "value %d is below the saved range; stored as %d", value, kLowestEncodable);
		value = kLowestEncodable;
	}
	// Subtracted in 64 bits because the difference of two ints need not fit in an int; after the
	// clamp above it always fits in 32 unsigned bits.
	const auto offset = static_cast<uint32_t>(int64_t{value} - kLowestEncodable);
	return static_cast<int>(mix(offset));
}

int DataManager::decodeData(int code) {
	int value = 0;
	// A failed check and a stored 0 look the same to the caller; the getters below use
	// decodeChecked directly so that they can log the difference.
	return decodeChecked(code, value) ? value : 0;
}

void DataManager::setIntegerForKey(const std::string& key, int value) {
	store().setInt(scrambleKey(key), encodeData(value));
}

int DataManager::getIntegerForKey(const std::string& key, int def) {
	// The default is encoded as well, so an absent key takes the same decoding path as a saved one
	// and yields def.
	const int code = store().getInt(scrambleKey(key), encodeData(def));
	int value = 0;
	if (!decodeChecked(code, value)) {
		mv::Log::warn("save", "saved value of '%s' fails its check; reading 0", key.c_str());
		return 0;
	}
	return value;
}

int DataManager::getRangedIntegerForKey(const std::string& key, int def, int lowest, int highest) {
	const int code = store().getInt(scrambleKey(key), encodeData(def));
	int value = 0;
	if (!decodeChecked(code, value)) {
		// A damaged value reads as 0, as everywhere, unless 0 is out of range too.
		const int fallback = lowest <= 0 && 0 <= highest ? 0 : def;
		mv::Log::warn("save", "saved value of '%s' fails its check; reading %d", key.c_str(), fallback);
		return fallback;
	}
	// Damaged and out-of-range values are treated differently: a damaged balance becomes 0, but an
	// intact value outside the limits becomes def. For a level starting at 1, where 0 is not
	// allowed, both give def.
	if (value >= lowest && value <= highest) return value;
	mv::Log::warn("save", "saved value %d of '%s' is outside %d..%d; using %d", value, key.c_str(), lowest, highest,
	              def);
	return def;
}

// --- Plain booleans ---

void DataManager::setBoolForKey(const std::string& key, bool value) {
	// Neither the key nor the value is scrambled here, unlike the integers, so a boolean must be
	// read back with getBoolForKey.
	store().setBool(key, value);
}

bool DataManager::getBoolForKey(const std::string& key, bool def) {
	return store().getBool(key, def);
}

// --- Bulk saves ---

void DataManager::writeBestScore() {
	setIntegerForKey(SaveKeys::kBestScore, GameController::getInstance().getBestScore());
}

void DataManager::writeProps() {
	Props& props = Props::getInstance();
	setIntegerForKey(SaveKeys::kPropAutoNumber, props.getPropNumber(GameData::kPropAuto));
	setIntegerForKey(SaveKeys::kPropMagnetNumber, props.getPropNumber(GameData::kPropMagnet));
	setIntegerForKey(SaveKeys::kPropAddTimeNumber, props.getPropNumber(GameData::kPropAddTime));
	setIntegerForKey(SaveKeys::kPropDoubleNumber, props.getPropNumber(GameData::kPropDouble));
	setIntegerForKey(SaveKeys::kPropAutoLevel, props.getPropLevel(GameData::kPropAuto));
	setIntegerForKey(SaveKeys::kPropMagnetLevel, props.getPropLevel(GameData::kPropMagnet));
	setIntegerForKey(SaveKeys::kPropAddTimeLevel, props.getPropLevel(GameData::kPropAddTime));
	setIntegerForKey(SaveKeys::kPropDoubleLevel, props.getPropLevel(GameData::kPropDouble));
}

void DataManager::writeHero() {
	UserData* user = UserData::sharedUserData();
	setIntegerForKey(SaveKeys::kNormalLife, user->getNormalLife());
	setIntegerForKey(SaveKeys::kExtraLife, user->getExtraLife());
	setIntegerForKey(SaveKeys::kHeroUnlock, user->heroNum());
	setIntegerForKey(SaveKeys::kXp, user->getXp());
	setIntegerForKey(SaveKeys::kLevel, user->getLevel());
}

void DataManager::writeBank() {
	const Bank& bank = Bank::getInstance();
	setIntegerForKey(SaveKeys::kCoins, bank.getCoins());
	setIntegerForKey(SaveKeys::kGems, bank.getGems());
}

void DataManager::writeCounters() {
	GameCount& count = GameCount::getInstance();
	// Writes all counters, including the one getAllData skips on loading.
	for (int type = 0; type < GameData::kArchCount; ++type) {
		setIntegerForKey(SaveKeys::COUNTER_KEYS[type], count.getCount(type));
	}
}

void DataManager::writeTutorial() {
	const TutorialManager& tutorial = TutorialManager::getInstance();
	setBoolForKey(SaveKeys::kTutorialUseAddTime, tutorial.isUseAddTime());
	setBoolForKey(SaveKeys::kTutorialUseMagnet, tutorial.isUseMagnet());
	setBoolForKey(SaveKeys::kTutorialUseDouble, tutorial.isUseDouble());
	setBoolForKey(SaveKeys::kTutorialGame, tutorial.isGameTutorial());
}

void DataManager::writeSetting() {
	const GameController& game = GameController::getInstance();
	setBoolForKey(SaveKeys::kSound, game.isSoundOn());
	setBoolForKey(SaveKeys::kMusic, game.isMusicOn());
}

void DataManager::saveBank() {
	// The check comes before any write, so a balance that fails it is not stored.
	if (!Bank::getInstance().checkBank()) return;
	writeBank();
	store().flush();
}

void DataManager::saveHero() {
	// The best score goes along with the hero and prop saves, so it reaches the store without a
	// full saveData().
	writeBestScore();
	writeHero();
	store().flush();
}

void DataManager::saveProp() {
	writeBestScore();
	writeProps();
	store().flush();
}

void DataManager::saveAchieve() {
	writeCounters();
	store().flush();
}

void DataManager::saveSetting() {
	writeSetting();
	store().flush();
}

void DataManager::saveGameTutorial() {
	writeTutorial();
	store().flush();
}

void DataManager::saveData() {
	// Checked ahead of all groups, so a failed check leaves the store untouched instead of half
	// updated.
	if (!Bank::getInstance().checkBank()) return;
	writeBestScore();
	writeProps();
	writeHero();
	writeBank();
	writeCounters();
	writeTutorial();
	writeSetting();
	store().flush();
}

// --- Loading ---

void DataManager::getAllData() {
	GameController& game = GameController::getInstance();
	game.setBestScore(getRangedIntegerForKey(SaveKeys::kBestScore, 0, 0, INT_MAX));

	Props& props = Props::getInstance();
	// Both helpers fall back to 0 for damaged and out-of-range values alike, since 0 is the
	// default as well as the lower limit.
	const auto count = [](const char* key) { return getRangedIntegerForKey(key, 0, 0, Props::kMaxPropNumber); };
	const auto level = [](const char* key) { return getRangedIntegerForKey(key, 0, 0, GameData::kPropLevels - 1); };
	props.setPropNumber(GameData::kPropAuto, count(SaveKeys::kPropAutoNumber));
	props.setPropNumber(GameData::kPropMagnet, count(SaveKeys::kPropMagnetNumber));
	props.setPropNumber(GameData::kPropAddTime, count(SaveKeys::kPropAddTimeNumber));
	props.setPropNumber(GameData::kPropDouble, count(SaveKeys::kPropDoubleNumber));
	props.setPropLevel(GameData::kPropAuto, level(SaveKeys::kPropAutoLevel));
	props.setPropLevel(GameData::kPropMagnet, level(SaveKeys::kPropMagnetLevel));
	props.setPropLevel(GameData::kPropAddTime, level(SaveKeys::kPropAddTimeLevel));
	props.setPropLevel(GameData::kPropDouble, level(SaveKeys::kPropDoubleLevel));

	// Experience and level come after the props: loading them unlocks props by level.
	// Normal lives and experience keep their own documented repairs (lives
	// outside 0..5 restart from 0, experience past the level's need is 0).
	UserData* user = UserData::sharedUserData();
	// Read without limits on purpose: initNormalLife does the repair, and clamping here would hide
	// the bad value from it.
	user->initNormalLife(getIntegerForKey(SaveKeys::kNormalLife, 5));
	user->setExtraLife(getRangedIntegerForKey(SaveKeys::kExtraLife, 0, 0, INT_MAX));
	// The lower limit of 0 lets a damaged value arrive as 0, which the next test turns into the
	// first-hero digits without a second warning.
	int heroes = getRangedIntegerForKey(SaveKeys::kHeroUnlock, kFirstHeroOnly, 0, INT_MAX);
	if (heroes == 0) {
		heroes = kFirstHeroOnly;  // damaged, and reported as such
	} else if (!isHeroDigits(heroes)) {
		mv::Log::warn("save", "saved hero digits %d are not five hero digits; only the first hero is unlocked", heroes);
		heroes = kFirstHeroOnly;
	}
	user->initHeroUnlock(heroes);
	user->initUserXpAndLevel(getIntegerForKey(SaveKeys::kXp, 0),
	                         getRangedIntegerForKey(SaveKeys::kLevel, 1, 1, UserData::kMaxLevel));

	Bank& bank = Bank::getInstance();
	// Used when no gem balance is saved or the saved one is out of range; a damaged one reads as
	// 0. UserData::isNewUser must therefore be settled before this call.
	const int startGems = UserData::isNewUser ? 5 : 1;
	bank.setCoins(getRangedIntegerForKey(SaveKeys::kCoins, 0, 0, INT_MAX));
	bank.setGems(getRangedIntegerForKey(SaveKeys::kGems, startGems, 0, INT_MAX));
	// Must follow both setters, because it arms the guard over the balances as they stand at that
	// moment.
	bank.initBankVerify();

	GameCount& counters = GameCount::getInstance();
	for (int type = 0; type < GameData::kArchCount; ++type) {
		// This counter keeps whatever value GameCount already holds, although writeCounters stores
		// it.
		if (type == SaveKeys::kCounterNotReloaded) continue;
		// Two counters have a natural ceiling, the number of heroes and the highest level; a saved
		// value above it is replaced by 0.
		int highest = INT_MAX;
		if (type == GameCount::kHeroNumber) highest = GameData::kHeroCount;
		if (type == GameCount::kLevelNow) highest = UserData::kMaxLevel;
		counters.setCount(type, getRangedIntegerForKey(SaveKeys::COUNTER_KEYS[type], 0, 0, highest));
	}

	TutorialManager& tutorial = TutorialManager::getInstance();
	// An absent flag reads as false for the tutorial, but as true for sound and music below, so a
	// first start has both switched on.
	tutorial.setUseAddTime(getBoolForKey(SaveKeys::kTutorialUseAddTime, false));
	tutorial.setUseMagnet(getBoolForKey(SaveKeys::kTutorialUseMagnet, false));
	tutorial.setUseDouble(getBoolForKey(SaveKeys::kTutorialUseDouble, false));
	tutorial.setGameTutorial(getBoolForKey(SaveKeys::kTutorialGame, false));

	game.setSoundOn(getBoolForKey(SaveKeys::kSound, true));
	game.setMusicOn(getBoolForKey(SaveKeys::kMusic, true));
}
