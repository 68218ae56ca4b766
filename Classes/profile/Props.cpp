/*
 * Keeps the player's prop units and levels in one shared object and answers what a prop does,
 * costs and needs next. Calls by kind go through numberOf and levelOf, which turn a kind into a
 * field or null, so an unknown kind reads 0 or changes nothing. Power and level-based prices then
 * come from the table row that rowOf finds for the current level. The use methods ask
 * GameController whether the effect already runs before they take a unit; they do not start the
 * effect themselves.
 */
#include "profile/Props.h"

#include "app/GameController.h"
#include "profile/GameData.h"
#include "profile/UserData.h"

namespace {

// A function-local static is ready on first call, so getInstance() works during static
// initialisation, whatever order the source files are initialised in.
Props*& slot() {
	static Props* props = nullptr;
	return props;
}

// The comma expression runs getInstance() for its side effect and yields true; the constant itself
// is not read.
[[maybe_unused]] const bool kCreatedAtStart = (Props::getInstance(), true);

// The row of a kind's table at a level, or null outside levels 0..5.
const int* rowOf(int kind, int level) {
	const int(*table)[4] = GameData::propTable(kind);
	if (!table || level < 0 || level >= GameData::kPropLevels) return nullptr;
	return table[level];
}

}  // namespace

Props& Props::getInstance() {
	if (!slot()) slot() = new Props();
	return *slot();
}

// References taken from getInstance() earlier dangle after this, and the next instance starts with
// zero units and levels.
void Props::releaseInstance() {
	delete slot();
	slot() = nullptr;
}

bool Props::hasInstance() {
	return slot() != nullptr;
}

// --- Fields by kind ---

int* Props::numberOf(int kind) {
	// The cast to const selects the const overload, without which this would call itself forever.
	// Casting the result back is allowed because the object here is not const.
	return const_cast<int*>(static_cast<const Props*>(this)->numberOf(kind));
}

int* Props::levelOf(int kind) {
	return const_cast<int*>(static_cast<const Props*>(this)->levelOf(kind));
}

const int* Props::numberOf(int kind) const {
	switch (kind) {
		case GameData::kPropAuto:
			return &m_autoNumber;
		case GameData::kPropDouble:
			return &m_doubleNumber;
		case GameData::kPropMagnet:
			return &m_magnetNumber;
		case GameData::kPropAddTime:
			return &m_addTimeNumber;
		default:
			return nullptr;
	}
}

const int* Props::levelOf(int kind) const {
	switch (kind) {
		case GameData::kPropAuto:
			return &m_autoLevel;
		case GameData::kPropDouble:
			return &m_doubleLevel;
		case GameData::kPropMagnet:
			return &m_magnetLevel;
		case GameData::kPropAddTime:
			return &m_addTimeLevel;
		default:
			return nullptr;
	}
}

// --- Units and levels ---

int Props::getPropNumber(int kind) const {
	const int* number = numberOf(kind);
	return number ? *number : 0;
}

void Props::setPropNumber(int kind, int number) {
	if (int* field = numberOf(kind)) *field = number;
}

void Props::addProp(int kind) {
	int* field = numberOf(kind);
	// Testing before the increment keeps a full count at 999999.
	if (field && *field < kMaxPropNumber) ++*field;
}

int Props::getPropLevel(int kind) const {
	const int* level = levelOf(kind);
	return level ? *level : 0;
}

void Props::setPropLevel(int kind, int level) {
	if (int* field = levelOf(kind)) *field = level;
}

void Props::addPropLevel(int kind) {
	if (int* field = levelOf(kind)) ++*field;
}

// --- Power ---

float Props::getPropPower(int kind) const {
	const int* row = rowOf(kind, getPropLevel(kind));
	return row ? static_cast<float>(row[GameData::kPower]) : 0.0f;
}

float Props::getAutoPower() const {
	return getPropPower(GameData::kPropAuto);
}

float Props::getDoublePower() const {
	return getPropPower(GameData::kPropDouble);
}

float Props::getMagnetPower() const {
	return getPropPower(GameData::kPropMagnet);
}

float Props::getAddTimePower() const {
	return getPropPower(GameData::kPropAddTime);
}

// --- Use ---

bool Props::useAuto() {
	GameController& game = GameController::getInstance();
	// All refusals come before the decrement, so a refused use costs no unit.
	if (game.isAutoRun() || m_autoNumber <= 0 || !game.isNinjaStanding()) return false;
	--m_autoNumber;
	return true;
}

bool Props::useDouble() {
	if (GameController::getInstance().isDoubleScore() || m_doubleNumber <= 0) return false;
	--m_doubleNumber;
	return true;
}

bool Props::useMagnet() {
	if (GameController::getInstance().isMagnet() || m_magnetNumber <= 0) return false;
	--m_magnetNumber;
	return true;
}

bool Props::useAddTime() {
	if (m_addTimeNumber <= 0) return false;
	--m_addTimeNumber;
	return true;
}

bool Props::useProp(int kind) {
	switch (kind) {
		case GameData::kPropAuto:
			return useAuto();
		case GameData::kPropDouble:
			return useDouble();
		case GameData::kPropMagnet:
			return useMagnet();
		case GameData::kPropAddTime:
			return useAddTime();
		default:
			return false;
	}
}

// --- Prices and upgrades ---

int Props::getPropCost(int kind) const {
	// This check protects the NewPropCost index below; rowOf makes its own.
	if (kind < 0 || kind >= GameData::kPropKinds) return 0;
	if (UserData::isNewUser) return GameData::NewPropCost[kind];
	const int* row = rowOf(kind, getPropLevel(kind));
	return row ? row[GameData::kUnitCoins] : 0;
}

int Props::getPropNextLevelReq(int kind) const {
	const int level = getPropLevel(kind);
	// Level 4 is the last with a row above it, row 5.
	if (level < 0 || level > 4) return 0;
	const int* row = rowOf(kind, level + 1);
	return row ? row[GameData::kReqLevel] : 0;
}

int Props::getPropLevelUpGems(int kind) const {
	const int level = getPropLevel(kind);
	if (level < 0 || level > 4) return 0;
	const int* row = rowOf(kind, level + 1);
	return row ? row[GameData::kUpGems] : 0;
}

int Props::levelForPlayerLevel(int kind, int playerLevel) {
	const int(*table)[4] = GameData::propTable(kind);
	if (!table) return 0;
	for (int level = 0; level < GameData::kPropLevels; ++level) {
		// Relies on requirements rising with the level. If rows 0 to 3 asked for 0, 2, 5 and 9,
		// player level 6 would stop at row 3 and return 2.
		if (table[level][GameData::kReqLevel] > playerLevel) return level > 0 ? level - 1 : 0;
	}
	// Every row met: the rule grants nothing; level 5 is bought with gems only.
	return 0;
}

std::vector<int> Props::upgradeForPlayerLevel(int playerLevel) {
	std::vector<int> codes;
	// This order is the order of the end scene's level bonus list.
	for (int kind : {GameData::kPropAddTime, GameData::kPropDouble, GameData::kPropMagnet}) {
		const int granted = levelForPlayerLevel(kind, playerLevel);
		// A level already bought with gems is never lowered, and a grant of 0 is no raise.
		if (granted <= getPropLevel(kind)) continue;
		setPropLevel(kind, granted);
		// Replaces the unit count instead of adding to it.
		if (granted == 1) setPropNumber(kind, GameData::unlockPropsReward);
		// Magnet (kind 2) raised to level 3 gives 32; dividing by 10 returns the level and the
		// remainder the kind, since kinds stay below 10.
		codes.push_back(granted * 10 + kind);
	}
	return codes;
}
