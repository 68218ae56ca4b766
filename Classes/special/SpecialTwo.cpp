/*
 * Runs the arena of two fixed stars and one bug list laid in formations. Standing with the list
 * cleared draws the next formation; leaping tests kills, then landings. When the hero comes to
 * stand, setNinjaStand() turns the kill counts kept by SpecialBug into score and, for a full
 * clear, extra time.
 */
#include "special/SpecialTwo.h"

#include "base/Log.h"
#include "base/Random.h"
#include "special/SpecialBug.h"
#include "special/SpecialLayer.h"
#include "special/SpecialNinja.h"
#include "streak/MotionStreak.h"

namespace {

const SpecialArena::StarPlace kStars[] = {
    {{200.0f, 200.0f}, 80.0f, 2.0f},
    {{700.0f, 500.0f}, 80.0f, 2.0f},
};
const mv::Vec2 kHeroAt{200.0f, 750.0f};

}  // namespace

SpecialTwo* SpecialTwo::create() {
	return mv::createAutoreleased<SpecialTwo>();
}

bool SpecialTwo::init() {
	if (!initArena(kShowType, kStars, 2, 1, kHeroAt)) return false;
	// Picks the number only; resetFormation() is what lays the bugs at their points.
	m_formation = mv::R(kFormationCount);
	return true;
}

void SpecialTwo::update(float) {
	setStreakPosition();
	const int state = m_ninja->getNinjaState();
	m_trail->setVisible(state != SpecialNinja::kEntering);
	switch (state) {
		case SpecialNinja::kStanding:
			if (checkAllBugKilled()) resetBugList();
			break;
		case SpecialNinja::kLeaping:
			// Bugs before landings, so a kill in the frame of a landing
			// counts for that landing.
			if (m_ninja->getSpecialNinjaJumpState() != SpecialNinja::kKillBigLeap) testBugs(0);
			testLandings();
			break;
		case SpecialNinja::kEntering:
			testLandings();
			break;
		default:
			break;
	}
}

void SpecialTwo::setNinjaStand() {
	SpecialArena::setNinjaStand();
	const int small = SpecialBug::specialBugKillSmall;
	const int big = SpecialBug::specialBugKillBig;
	const int n = small + big;
	SpecialLayer* layer = getLayer();
	if (!layer) return;
	// Both terms are multiplied by the total: two small kills and one big give 2 x 100 x 3 + 500 x
	// 3 = 2100.
	layer->setSpecialScore(small * kSmallLandingScore * n + big * kBigLandingScore * n);
	// The table's count is used because some formations have fewer than ten live bugs: formation 2
	// needs n to be 7.
	if (n == TWO_BUG_NUMBER[m_formation]) layer->addTime(kClearedSeconds);
}

void SpecialTwo::resetBugList() {
	resetFormation(mv::R(kFormationCount));
}

void SpecialTwo::resetFormation(int f) {
	if (f < 0 || f >= kFormationCount) {
		mv::Log::warn("special", "no formation %d; laying formation 0", f);
		f = 0;
	}
	m_formation = f;
	m_bugLists[0]->resetBugsTwo(TWO_BUG_POSITIONS[f]);
}

bool SpecialTwo::checkAllBugKilled() const {
	return m_bugLists[0]->checkAllBugKilled();
}
