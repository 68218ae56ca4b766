/*
 * Carries two satellites round the centre star. A bare node at the centre holds two child points,
 * one on each side; each frame turns that node and copies the points' transformed positions to the
 * satellites, which are not its children. The satellites move before the landing tests run, so
 * those tests come after this frame's positions are set.
 */
#include "special/SpecialRotate.h"

#include <cmath>

#include "special/SpecialBugList.h"
#include "special/SpecialNinja.h"
#include "special/SpecialStar.h"

namespace {

const mv::Vec2 kCentre{480.0f, 320.0f};
const mv::Vec2 kSatelliteStart{700.0f, 500.0f};
// The order matters: update() moves entries 1 and 2 and leaves entry 0 at the centre.
const SpecialArena::StarPlace kStars[] = {
    {kCentre, 80.0f, 2.0f},
    {kSatelliteStart, 60.0f, -2.5f},
    {kSatelliteStart, 60.0f, -2.5f},
};
const mv::Vec2 kHeroAt{480.0f, 870.0f};

}  // namespace

SpecialRotate* SpecialRotate::create() {
	return mv::createAutoreleased<SpecialRotate>();
}

bool SpecialRotate::init() {
	if (!initArena(kShowType, kStars, 3, 2, kHeroAt)) return false;
	m_bugLists[0]->initBugPositionRotate(kOuterRing);
	m_bugLists[1]->initBugPositionRotate(kInnerRing);

	m_orbit = mv::Node::create();
	m_orbit->setPosition(kCentre);
	addChild(m_orbit);
	const float sides[2] = {kOrbitRadius, -kOrbitRadius};
	for (int i = 0; i < 2; ++i) {
		m_orbitPoints[i] = mv::Node::create();
		m_orbitPoints[i]->setPosition(sides[i], 0.0f);
		m_orbit->addChild(m_orbitPoints[i]);
	}
	return true;
}

mv::Vec2 SpecialRotate::getOrbitPoint(int i) const {
	// Any other index would read past the two-entry array.
	if (i < 0 || i > 1) return kCentre;
	return m_orbit->nodeToParentTransform().apply(m_orbitPoints[i]->getPosition());
}

void SpecialRotate::update(float dt) {
	// Kept within one turn; the angle grows a full turn every 20 s.
	m_orbit->setRotation(std::fmod(m_orbit->getRotation() + kOrbitTurn * dt * 60.0f, 360.0f));
	// With the node at -90 degrees, point 0 has gone from (780, 320) to (480, 620) and point 1 is
	// opposite, at (480, 20).
	m_stars[1]->setPosition(getOrbitPoint(0));
	m_stars[2]->setPosition(getOrbitPoint(1));

	setStreakPosition();
	showTrailWhileFlying();
	switch (m_ninja->getNinjaState()) {
		case SpecialNinja::kStanding:
			resetBugList();
			break;
		case SpecialNinja::kLeaping:
			// Bugs before landings, so a kill in the frame of a landing
			// counts for that landing.
			testBugs(0);
			testBugs(1);
			testLandings();
			break;
		case SpecialNinja::kEntering:
			testLandings();
			break;
		default:
			break;
	}
}

void SpecialRotate::resetBugList() {
	m_bugLists[0]->resetBugsRotate();
	m_bugLists[1]->resetBugsRotate();
}
