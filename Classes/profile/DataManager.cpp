/*
 * Moves the player's progress between the live singletons and the key-value store. Integers go
 * through setIntegerForKey() and getIntegerForKey(), which substitute the letters of the key and
 * pass the value through an invertible 32-bit mix; booleans are stored under their plain keys. The
 * write methods only fill the store, while the save methods combine them and flush once at the
 * end. getAllData() goes the other way and relies on its order of loading.
 */
#include "profile/DataManager.h"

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
constexpr char kKeyLetters[] = "qjzmxhcrwanvdsyfbkultgipoe";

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
constexpr uint32_t kMulA = 0x2c1b3c6du;
constexpr uint32_t kMulB = 0x297a2d39u;
constexpr uint32_t kAdd = 0xbb67ae85u;

constexpr uint32_t inverseOf(uint32_t odd) {
	// Any odd number squared is 1 modulo 8, hence the 3 correct bits at the start. The steps raise
	// that to 6, 12, 24 and 48, so 32 bits are covered by the fourth.
	uint32_t inv = odd;  // correct to 3 bits; each step doubles that
	for (int i = 0; i < 5; ++i)
		inv *= 2u - odd * inv;
	return inv;
}
static_assert(kMulA * inverseOf(kMulA) == 1u && kMulB * inverseOf(kMulB) == 1u, "multipliers must be odd");

// Values kLowestEncodable..INT32_MAX become offsets 0..kOffsetCount-1.
constexpr int64_t kOffsetCount = int64_t{INT32_MAX} - DataManager::kLowestEncodable + 1;

// Each step can be reversed modulo 2^32: xor, multiplication by an odd number, xor with a right
// shift, and addition. unmix() undoes them in the opposite order, so the two must change together,
// and a change to either makes existing saves unreadable.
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
	// Undoing a shift of 15 takes two terms, because 15 + 15 = 30 still lies within 32 bits; the
	// shift of 16 below needs only one.
	x ^= (x >> 15) ^ (x >> 30);
	x *= inverseOf(kMulB);
	x ^= x >> 16;
	x *= inverseOf(kMulA);
	return x ^ kXorIn;
}
static_assert(unmix(mix(0u)) == 0u && unmix(mix(0xdeadbeefu)) == 0xdeadbeefu, "mix must be invertible");

// The value of a stored code, or false when the code fails its check.
bool decodeChecked(int code, int& value) {
	// The unsigned result is widened to 64 bits, so a code beyond the range stays a large positive
	// offset and is rejected rather than turning negative.
	const int64_t offset = unmix(static_cast<uint32_t>(code));
	if (offset >= kOffsetCount) return false;
	value = static_cast<int>(offset + DataManager::kLowestEncodable);
	return true;
}

mv::KeyValueStore& store() {
	return mv::SavedData::store();
}

}  // namespace

// --- Scrambled integers ---

std::string DataManager::scrambleKey(const std::string& key) {
	std::string out = key;
	for (char& c : out) {
		if (c >= 'a' && c <= 'z') {
			c = kKeyLetters[c - 'a'];
		} else if (c >= 'A' && c <= 'Z') {
			// Upper case goes through the same table and stays upper case, while digits and
			// underscores pass unchanged: Aa_1 becomes Qq_1.
			c = static_cast<char>(kKeyLetters[c - 'A'] - 'a' + 'A');
		}
	}
	return out;
}

int DataManager::encodeData(int value) {
	if (value < kLowestEncodable) {
		mv::Log::warn("save", "value %d is below the saved range; stored as %d", value, kLowestEncodable);
		// Without the clamp the offset would wrap to a large unsigned number, and the stored code
		// would not decode to the value.
		value = kLowestEncodable;
	}
	// Subtracted in 64 bits so that the difference cannot overflow int.
	const auto offset = static_cast<uint32_t>(int64_t{value} - kLowestEncodable);
	return static_cast<int>(mix(offset));
}

int DataManager::decodeData(int code) {
	int value = 0;
	// A result of 0 is ambiguous here: it is either a stored 0 or a code that failed its check.
	return decodeChecked(code, value) ? value : 0;
}

void DataManager::setIntegerForKey(const std::string& key, int value) {
	store().setInt(scrambleKey(key), encodeData(value));
}

int DataManager::getIntegerForKey(const std::string& key, int def) {
	// The default is encoded too, so a missing key takes the same decoding path as a saved one. A
	// damaged code gives 0 and not def: a damaged level loads as 0, although its default is 1.
	const int code = store().getInt(scrambleKey(key), encodeData(def));
	int value = 0;
	if (!decodeChecked(code, value)) {
		mv::Log::warn("save", "saved value of '%s' fails its check; reading 0", key.c_str());
		return 0;
	}
	return value;
}

// --- Plain booleans ---

void DataManager::setBoolForKey(const std::string& key, bool value) {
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
	// Covers every type, including the one that getAllData() does not load back.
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
	// Checked before anything is written, so a balance altered in memory does not reach the store.
	if (!Bank::getInstance().checkBank()) return;
	writeBank();
	store().flush();
}

void DataManager::saveHero() {
	// The best score travels with the hero data here and with the props in saveProp().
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
	// The check precedes all the writes, so a failure leaves the store as it was rather than
	// partly updated.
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
	game.setBestScore(getIntegerForKey(SaveKeys::kBestScore, 0));

	Props& props = Props::getInstance();
	props.setPropNumber(GameData::kPropAuto, getIntegerForKey(SaveKeys::kPropAutoNumber, 0));
	props.setPropNumber(GameData::kPropMagnet, getIntegerForKey(SaveKeys::kPropMagnetNumber, 0));
	props.setPropNumber(GameData::kPropAddTime, getIntegerForKey(SaveKeys::kPropAddTimeNumber, 0));
	props.setPropNumber(GameData::kPropDouble, getIntegerForKey(SaveKeys::kPropDoubleNumber, 0));
	props.setPropLevel(GameData::kPropAuto, getIntegerForKey(SaveKeys::kPropAutoLevel, 0));
	props.setPropLevel(GameData::kPropMagnet, getIntegerForKey(SaveKeys::kPropMagnetLevel, 0));
	props.setPropLevel(GameData::kPropAddTime, getIntegerForKey(SaveKeys::kPropAddTimeLevel, 0));
	props.setPropLevel(GameData::kPropDouble, getIntegerForKey(SaveKeys::kPropDoubleLevel, 0));

	// Experience and level come after the props: loading them unlocks props by level.
	UserData* user = UserData::sharedUserData();
	// The defaults apply only when a key is missing, so a first start begins with 5 normal lives,
	// no extra life, no experience and level 1.
	user->initNormalLife(getIntegerForKey(SaveKeys::kNormalLife, 5));
	user->setExtraLife(getIntegerForKey(SaveKeys::kExtraLife, 0));
	user->initHeroUnlock(getIntegerForKey(SaveKeys::kHeroUnlock, 22345));
	user->initUserXpAndLevel(getIntegerForKey(SaveKeys::kXp, 0), getIntegerForKey(SaveKeys::kLevel, 1));

	Bank& bank = Bank::getInstance();
	bank.setCoins(getIntegerForKey(SaveKeys::kCoins, 0));
	// The default depends on UserData::isNewUser, so that flag must be settled before loading:
	// with no saved gems a new user starts with 5, anyone else with 1.
	bank.setGems(getIntegerForKey(SaveKeys::kGems, UserData::isNewUser ? 5 : 1));
	// Runs after both setters, so the guards cover the loaded balances before any later
	// checkBank() call.
	bank.initBankVerify();

	GameCount& count = GameCount::getInstance();
	for (int type = 0; type < GameData::kArchCount; ++type) {
		// This counter is saved with the others, but loading leaves it at whatever GameCount
		// already holds.
		if (type == SaveKeys::kCounterNotReloaded) continue;
		count.setCount(type, getIntegerForKey(SaveKeys::COUNTER_KEYS[type], 0));
	}

	TutorialManager& tutorial = TutorialManager::getInstance();
	tutorial.setUseAddTime(getBoolForKey(SaveKeys::kTutorialUseAddTime, false));
	tutorial.setUseMagnet(getBoolForKey(SaveKeys::kTutorialUseMagnet, false));
	tutorial.setUseDouble(getBoolForKey(SaveKeys::kTutorialUseDouble, false));
	tutorial.setGameTutorial(getBoolForKey(SaveKeys::kTutorialGame, false));

	// Sound and music default to on, unlike the tutorial flags, which start as false.
	game.setSoundOn(getBoolForKey(SaveKeys::kSound, true));
	game.setMusicOn(getBoolForKey(SaveKeys::kMusic, true));
}
