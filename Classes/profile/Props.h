// Props: how many units of each prop the player owns and at which level each
// prop is; the level sets its power and prices (GameData prop tables).
//
// A process-wide singleton made during static initialisation. Every operation
// that takes a kind uses GameData::propType; any other kind reads 0 or does
// nothing. Callers save through DataManager::saveProp(). Frame-loop thread only.
#pragma once

#include <vector>

class Props {
public:
	// The catalogue; after releaseInstance() the next call makes a fresh one.
	static Props& getInstance();
	static void releaseInstance();
	static bool hasInstance();

	// --- Units ---

	// The most units of one prop a profile holds: far beyond what plays,
	// shops and gifts hand out, so a saved count above it is damage.
	static constexpr int kMaxPropNumber = 999999;

	int getPropNumber(int kind) const;
	void setPropNumber(int kind, int number);
	// One more unit, never past kMaxPropNumber.
	void addProp(int kind);

	// --- Levels ---

	int getPropLevel(int kind) const;
	void setPropLevel(int kind, int level);
	// One level more.
	void addPropLevel(int kind);

	// --- Power of the current level, seconds (0 outside levels 0..5) ---

	float getAutoPower() const;
	float getDoublePower() const;
	float getMagnetPower() const;
	float getAddTimePower() const;
	float getPropPower(int kind) const;

	// --- Use in a play: take one unit, or refuse and change nothing ---

	// Refused while auto jump runs, with no unit, or while the hero is not
	// standing on a star.
	bool useAuto();
	// Refused while double score runs or with no unit.
	bool useDouble();
	// Refused while the magnet runs or with no unit.
	bool useMagnet();
	// Refused only with no unit.
	bool useAddTime();
	bool useProp(int kind);

	// --- Prices and upgrades ---

	// Coin price of one unit: the New economy's flat price, else the current
	// row's. Below 1 means not for sale.
	int getPropCost(int kind) const;
	// Player level the next row asks for; 0 at level 5 (or above 4).
	int getPropNextLevelReq(int kind) const;
	// Gems for the next level early; 0 at level 5. Below 1: no upgrade offered.
	int getPropLevelUpGems(int kind) const;

	// --- Level-driven upgrade (end of a play) ---

	// The level the level-driven rule grants a prop at a player level: the
	// row before the first whose requirement exceeds it, 0 when none does.
	static int levelForPlayerLevel(int kind, int playerLevel);
	// Raises add time, double score and magnet for a newly reached player
	// level; a prop reaching level 1 gets GameData::unlockPropsReward units.
	// Returns the code level * 10 + kind of every raise, in that order.
	std::vector<int> upgradeForPlayerLevel(int playerLevel);

private:
	Props() = default;

	int* numberOf(int kind);
	int* levelOf(int kind);
	const int* numberOf(int kind) const;
	const int* levelOf(int kind) const;

	int m_autoNumber = 0;
	int m_magnetNumber = 0;
	int m_addTimeNumber = 0;
	int m_doubleNumber = 0;
	int m_autoLevel = 0;
	int m_magnetLevel = 0;
	int m_addTimeLevel = 0;
	int m_doubleLevel = 0;
};
