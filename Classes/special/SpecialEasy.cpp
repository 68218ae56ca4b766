/*
 * Runs an arena with two stars and two bug lists: each frame it places the trail, tests landings
 * and bugs as the hero's state asks, and then brings dead bugs back.
 */
#include "special/SpecialEasy.h"

#include "special/SpecialBug.h"
#include "special/SpecialBugList.h"
#include "special/SpecialLayer.h"
#include "special/SpecialNinja.h"

namespace {

const SpecialArena::StarPlace kStars[] = {
    {{200.0f, 220.0f}, 80.0f, 2.0f},
    {{700.0f, 220.0f}, 80.0f, -2.5f},
};
const mv::Vec2 kHeroAt{200.0f, 500.0f};
const mv::Vec2 kUpperRows{360.0f, 320.0f};
// The two lists stack into one block: this one has rows at y 240 and 280, the other at 320 and
// 360.
const mv::Vec2 kLowerRows{360.0f, 240.0f};

}  // namespace

SpecialEasy* SpecialEasy::create() {
	return mv::createAutoreleased<SpecialEasy>();
}

bool SpecialEasy::init() {
	if (!initArena(kShowType, kStars, 2, 2, kHeroAt)) return false;
	m_bugLists[0]->initBugPositionEasy(kUpperRows);
	m_bugLists[1]->initBugPositionEasy(kLowerRows);
	return true;
}

void SpecialEasy::update(float) {
	setStreakPosition();
	showTrailWhileFlying();
	switch (m_ninja->getNinjaState()) {
		case SpecialNinja::kEntering:
			testLandings();
			break;
		case SpecialNinja::kLeaping:
			// Bugs before landings, so a kill in the frame of a landing
			// counts for that landing.
			testBugs(0);
			testBugs(1);
			testLandings();
			break;
		default:
			break;
	}
	resetBugList();
}

void SpecialEasy::setNinjaStand() {
	SpecialArena::setNinjaStand();
	const int n = SpecialBug::specialBugKillSmall + SpecialBug::specialBugKillBig;
	// With 3 kills in the leap and 10 in the visit this gives 20 x 3 x 10 = 600. A leap without
	// kills gives 0, which setSpecialScore ignores.
	if (SpecialLayer* layer = getLayer()) layer->setSpecialScore(kLandingScore * n * SpecialBug::specialBugKillAll);
}

void SpecialEasy::resetBugList() {
	m_bugLists[0]->resetBugsEasy();
	m_bugLists[1]->resetBugsEasy();
}
