/*
 * Runs one special-stage arena: its stars, its bug lists, the hero and the hero's trail.
 * initArena() builds the parts and must succeed before play, since show(), pause() and others use
 * the hero and the trail unchecked. show() then resets the parts for a visit and starts updates,
 * and stopUpdate() ends them. The landing and bug tests turn collisions into hero states, which in
 * turn decide where the trail sits and whether it shows.
 */
#include "special/SpecialArena.h"

#include <cmath>

#include "app/GameController.h"
#include "base/Log.h"
#include "special/SpecialBugList.h"
#include "special/SpecialLayer.h"
#include "special/SpecialNinja.h"
#include "special/SpecialStar.h"
#include "streak/MotionStreak.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

}  // namespace

SpecialArena::~SpecialArena() = default;

// Heroes count from 1 and the table from 0; a number out of range falls back to hero 1, so the
// index stays valid.
const SpecialArena::StreakStyle& SpecialArena::streakStyle(int hero) {
	if (hero < 1 || hero > kHeroCount) {
		mv::Log::warn("special", "no trail for hero %d; using hero 1's", hero);
		hero = 1;
	}
	return STREAK_STYLES[hero - 1];
}

// False means a part could not be made and the arena is incomplete. Each count is set only once
// its loop is done, so getStar() and getBugList() don't hand out a half-built set.
bool SpecialArena::initArena(int showType, const StarPlace* stars, int starCount, int bugListCount, mv::Vec2 heroAt) {
	MV_ASSERT(starCount >= 1 && starCount <= kMaxStars, "an arena has one to three stars");
	MV_ASSERT(bugListCount >= 1 && bugListCount <= kMaxBugLists, "an arena has one or two bug lists");
	if (!Node::init()) return false;
	m_showType = showType;

	for (int i = 0; i < starCount; ++i) {
		SpecialStar* star = SpecialStar::create();
		if (!star) return false;
		star->setR(stars[i].r);
		star->setSpeed(stars[i].speed);
		star->setPosition(stars[i].position);
		addChild(star);
		m_stars[i] = star;
	}
	m_starCount = starCount;

	for (int i = 0; i < bugListCount; ++i) {
		SpecialBugList* list = SpecialBugList::create();
		if (!list) return false;
		list->setPosition(0.0f, 0.0f);
		addChild(list);
		m_bugLists[i] = list;
	}
	m_bugListCount = bugListCount;

	m_ninja = SpecialNinja::createForHero(GameController::getInstance().getNinjaType());
	if (!m_ninja) return false;
	m_ninja->setStageType(showType);
	m_ninja->setNinjaState(SpecialNinja::kOut);
	m_ninja->setPosition(heroAt);
	m_ninja->setOnStar(m_stars[0]);
	addChild(m_ninja);

	// Comes after the hero is placed, because the trail takes its first position from the hero.
	initMotion();
	return m_trail != nullptr;
}

void SpecialArena::initMotion() {
	// A second call keeps the existing trail.
	if (m_trail) return;
	const StreakStyle& style = streakStyle(GameController::getInstance().getNinjaType());
	m_trail = mv::MotionStreak::create(kStreakFade, kStreakMinSeg, style.strokeWidth, style.color, style.texture);
	if (!m_trail) return;
	m_trail->setFastMode(true);
	m_streakOffset = style.offset;
	addChild(m_trail);
	setStreakPosition();
}

void SpecialArena::setStreakPosition() {
	if (!m_trail || !m_ninja) return;
	const float offset = m_ninja->getNinjaState() == SpecialNinja::kStanding ? kStandingOffset : m_streakOffset;
	// The distance from the hero's position back along the body: height 60 and offset 10 give 30 -
	// 10 = 20. With the hero at (100, 200) and rotation 0 the trail sits at (100, 180); at
	// rotation 90, at (80, 200).
	const float along = m_ninja->getBodyHeight() / 2.0f - offset;
	const float r = m_ninja->getRotation() * kDegrees;
	const mv::Vec2 at = m_ninja->getPosition();
	m_trail->setPosition(at.x - std::sin(r) * along, at.y - std::cos(r) * along);
}

void SpecialArena::show() {
	SpecialLayer::setShowType(m_showType);
	m_ninja->clearSpeeds();
	// The fall in lands on the first star, whatever star the last visit ended on.
	m_ninja->setOnStar(m_stars[0]);
	// Entering again would be no change of state, and no fresh drop.
	if (m_ninja->getNinjaState() == SpecialNinja::kEntering) m_ninja->setNinjaState(SpecialNinja::kOut);
	m_ninja->setNinjaState(SpecialNinja::kEntering);
	m_ninja->setVisible(true);
	for (int i = 0; i < m_bugListCount; ++i)
		m_bugLists[i]->disableAllBugs();
	for (int i = 0; i < m_starCount; ++i)
		m_stars[i]->show();
	// No ribbon from where the last visit left the hero.
	setStreakPosition();
	m_trail->reset();
	scheduleUpdate();
}

void SpecialArena::stopUpdate() {
	unscheduleUpdate();
}

void SpecialArena::setNinjaStand() {
	m_ninja->setNinjaState(SpecialNinja::kStanding);
}

// Stops at the first star touched, so if two are touched at once the lower index wins.
bool SpecialArena::testLandings() {
	for (int i = 0; i < m_starCount; ++i) {
		if (!m_stars[i]->checkCollision(m_ninja)) continue;
		// The star first, so the hero takes its angle from the star it touched.
		m_ninja->setOnStar(m_stars[i]);
		setNinjaStand();
		return true;
	}
	return false;
}

// list must be below m_bugListCount, since it is used as an index directly.
void SpecialArena::testBugs(int list) {
	const int hit = m_bugLists[list]->checkCollision(m_ninja);
	// The hit kind itself is passed on as the jump state; any other result sets nothing.
	if (hit == SpecialBugList::kBigHit || hit == SpecialBugList::kSmallHit) m_ninja->setSpecialNinjaJumpState(hit);
}

void SpecialArena::showTrailWhileFlying() {
	const int state = m_ninja->getNinjaState();
	// Hidden in every other state, such as standing and entering.
	m_trail->setVisible(state == SpecialNinja::kLeaping || state == SpecialNinja::kOut);
}

// Null while the arena has no parent or a parent of another type.
SpecialLayer* SpecialArena::getLayer() const {
	return dynamic_cast<SpecialLayer*>(getParent());
}

// Pauses the parts one by one and then the arena's own update; resume() has to cover the same
// parts, or one would stay frozen.
void SpecialArena::pause() {
	for (int i = 0; i < m_starCount; ++i)
		m_stars[i]->pause();
	for (int i = 0; i < m_bugListCount; ++i)
		m_bugLists[i]->pause();
	m_ninja->pause();
	m_trail->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void SpecialArena::resume() {
	for (int i = 0; i < m_starCount; ++i)
		m_stars[i]->resume();
	for (int i = 0; i < m_bugListCount; ++i)
		m_bugLists[i]->resume();
	m_ninja->resume();
	m_trail->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}

SpecialStar* SpecialArena::getStar(int i) const {
	return i >= 0 && i < m_starCount ? m_stars[i] : nullptr;
}

SpecialBugList* SpecialArena::getBugList(int i) const {
	return i >= 0 && i < m_bugListCount ? m_bugLists[i] : nullptr;
}
