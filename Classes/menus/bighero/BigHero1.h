// BigHero1: hero 2 of the game (the purple-haired girl): its flip-book in
// place, no motion of its own.
//
// A BigHero; see there for show and hide.
#pragma once

#include "menus/bighero/BigHero.h"

class BigHero1 : public BigHero {
public:
	static BigHero1* create();

private:
	bool initBigHero1() { return initBigHero(1); }
};
