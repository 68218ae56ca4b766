// SpecialEasy: the easy arena of the special stage. Two stars either side
// of a block of twenty bugs (two lists of 2 rows x 5, 40 points apart); a
// dead bug comes back at once. A landing pays 20 x n x A, with n the leap's
// kills and A the visit's kills so far, so long visits pay more per leap.
//
// Made once by the special-stage layer; see SpecialArena for the shared
// contract. Frame-loop thread only.
#pragma once

#include "special/SpecialArena.h"

class SpecialEasy : public SpecialArena {
public:
	static constexpr int kShowType = 3;
	static constexpr int kLandingScore = 20;

	// Stars at (200, 220) and (700, 220), the bug block from (360, 240) up to
	// (520, 360), the hero above at (200, 500). Autoreleased; null on failure.
	static SpecialEasy* create();
	bool init() override;

	// Entering: landings; leaping: both lists, then landings; and every
	// frame, dead bugs renewed.
	void update(float dt) override;
	void setNinjaStand() override;
	// Both lists: dead bugs renewed in place.
	void resetBugList() override;

	SpecialEasy() = default;
};
