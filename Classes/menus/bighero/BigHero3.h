// BigHero3: hero 4 of the game, drawn larger (scale 1.22): its flip-book in place, no motion of its own.
//
// A BigHero; see there for show and hide.
#pragma once

#include "menus/bighero/BigHero.h"

class BigHero3 : public BigHero {
public:
	static BigHero3* create();

private:
	bool initBigHero3() { return initBigHero(3); }
};
