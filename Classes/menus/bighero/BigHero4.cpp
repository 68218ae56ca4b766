/*
 * Creates the autoreleased hero for index 4, handing initBigHero4 to the shared create helper.
 */
#include "menus/bighero/BigHero4.h"

BigHero4* BigHero4::create() {
	return mv::createAutoreleasedWith<BigHero4>(&BigHero4::initBigHero4);
}
