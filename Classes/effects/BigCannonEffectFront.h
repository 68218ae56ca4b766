// BigCannonEffectFront: the flames of a big cannon, drawn in front of the cannon (z 2 of the world driver),
// and its burst when the cannon fires.
// Stand-in: the sprites, their loops, the burst and the per-frame copy of the
// star's rotation come in the hero-and-bugs work, which replaces the insides
// and keeps this interface.
//
// The world driver makes one when it builds the play field and moves it to
// each big cannon it places. The star is not owned. Frame-loop thread only.
#pragma once

#include "node/Node.h"

class Star;

class BigCannonEffectFront : public mv::Node {
public:
	// Hidden, following star (may be null), autoreleased.
	static BigCannonEffectFront* create(Star* star);
	bool initWithStar(Star* star);

	// Follows star from now on and jumps to its position.
	void setStar(Star* star);
	Star* getStar() const { return m_star; }
	// Shown around the star.
	void show();
	// The burst of the shot.
	void showOut() {}

	BigCannonEffectFront() = default;

private:
	Star* m_star = nullptr;
};
