// SpecialTwo: the two-star arena of the special stage. The hero leaps
// between two stars through one formation of bugs at a time; a formation
// comes only once every bug of the last one is dead and the hero stands. A
// landing pays n x (100 per small kill + 500 per big kill) of the leap's n
// kills, and a formation cleared in one leap adds 2 s to the visit. While
// the hero is in a big-bug kill no other bug can be hit.
//
// Made once by the special-stage layer; see SpecialArena for the shared
// contract. Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "special/SpecialArena.h"
#include "special/SpecialBugList.h"

class SpecialTwo : public SpecialArena {
public:
	// Formations: their bug counts and ten points each, points past the count
	// at negative x (those bugs stay dead) (SpecialTables.cpp).
	static constexpr int kFormationCount = 6;
	static const int TWO_BUG_NUMBER[kFormationCount];
	static const mv::Vec2 TWO_BUG_POSITIONS[kFormationCount][SpecialBugList::kBugCount];

	static constexpr int kShowType = 0;
	static constexpr float kClearedSeconds = 2.0f;
	static constexpr int kSmallLandingScore = 100;
	static constexpr int kBigLandingScore = 500;

	// Stars at (200, 200) and (700, 500), one list, the hero above at
	// (200, 750); a random first formation. Autoreleased; null on failure.
	static SpecialTwo* create();
	bool init() override;

	// Standing: a new formation once all bugs are dead. Leaping: bug test
	// (none during a big-bug kill), then landings. Entering: landings.
	void update(float dt) override;
	void setNinjaStand() override;
	// A random formation.
	void resetBugList() override;
	// Lays formation f (0..5; another f is logged and gives 0).
	void resetFormation(int f);
	// True when every bug of the list is dead.
	bool checkAllBugKilled() const;
	// The formation laid last (or drawn at creation).
	int getFormation() const { return m_formation; }

	SpecialTwo() = default;

private:
	int m_formation = 0;
};
