// BigHero4: hero 5 of the game: its flip-book in place, no motion of its own.
//
// A BigHero; see there for show and hide.
#pragma once

#include "menus/bighero/BigHero.h"

class BigHero4 : public BigHero {
public:
	static BigHero4* create();

private:
	bool initBigHero4() { return initBigHero(4); }
};
