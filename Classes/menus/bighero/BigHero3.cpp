/*
 * Creates the autoreleased hero for index 3, handing initBigHero3 to the shared create helper.
 */
#include "menus/bighero/BigHero3.h"

BigHero3* BigHero3::create() {
	return mv::createAutoreleasedWith<BigHero3>(&BigHero3::initBigHero3);
}
