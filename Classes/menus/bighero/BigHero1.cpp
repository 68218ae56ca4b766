/*
 * Builds an autoreleased hero from table entry 1, adding no motion.
 */
#include "menus/bighero/BigHero1.h"

BigHero1* BigHero1::create() {
	return mv::createAutoreleasedWith<BigHero1>(&BigHero1::initBigHero1);
}
