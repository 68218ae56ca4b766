/*
 * Lays a row of bugs along one leap and keeps it for reuse: creation makes the bugs and their
 * pop-in actions once, and resetBugList() later gives the same objects a new place, number and
 * types. Both paths store the leap's data first, then call countBugPosition() to turn it into
 * slots relative to the ring, and then put bug i at slot i. showBugs() reads those slots too, so
 * it belongs after a laying. The node tree holds the bugs; the pointers kept here are cleared when
 * the ring leaves the scene.
 */
#include "play/BugList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "app/starlists/StarLists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "effects/BugLight.h"
#include "node/FollowNode.h"
#include "play/Bug.h"
#include "play/Star.h"
#include "widgets/TextSprite.h"

// Places count from 1, so 80 stands for indices 79, 159 and so on.
const int BugList::BIG_APPEAR[BugList::kBigAppearCount] = {5, 13, 18, 21, 26, 30, 38, 45, 48, 51, 56, 65, 71, 78, 80};

namespace {

constexpr float kSpacing = 40.0f;
// Bugs on an arc sit this much further apart than the spacing.
constexpr float kArcStep = 5.0f;
constexpr float kPopOffset = 40.0f;
constexpr float kPopWait = 0.2f;
constexpr float kPopStagger = 0.1f;
constexpr float kPopTime = 0.2f;
// A special-star ring lays 3 + R(kSpecialSpread) bugs.
constexpr int kSpecialBase = 3;
constexpr int kSpecialSpread = 3;
// A ring on the way to the special star aims at it: below a climbing course, above a falling one.
constexpr float kToSpecialBelow = -15.0f;
constexpr float kToSpecialAbove = 40.0f;

float radians(float degrees) {
	return degrees * LeapGeometry::kPi / 180.0f;
}

int column(const float* row, int c) {
	return static_cast<int>(row[c]);
}

}  // namespace

bool BugList::endsWithBigBug(int starIndex) {
	// The second remainder brings a negative index into range: index 4 gives place 5, which is in
	// the table, and -1 gives -1 + 80 = 79, so place 80.
	const int place = ((starIndex % kBigCycle) + kBigCycle) % kBigCycle + 1;
	return std::find(std::begin(BIG_APPEAR), std::end(BIG_APPEAR), place) != std::end(BIG_APPEAR);
}

// Defined here because the header only forward-declares the action types its RefPtr members hold.
BugList::BugList() = default;
BugList::~BugList() = default;

BugList* BugList::createBugList(mv::Vec2 point, const float* row) {
	return mv::createAutoreleasedWith<BugList>(&BugList::initBugList, point, row);
}

bool BugList::initBugList(mv::Vec2 point, const float* row) {
	if (!row || !Node::init()) return false;
	m_starType = column(row, StarLists::kType);
	m_number = std::clamp(column(row, StarLists::kBugs), 0, kBugCount);
	m_shift = column(row, StarLists::kRingShift);
	m_angle = column(row, StarLists::kKind) == StarLists::kHidden ? -row[StarLists::kAngle] : row[StarLists::kAngle];
	m_reach = row[StarLists::kReach];
	// The position must be set before the slots are counted, since an arc's heights are taken
	// relative to it. No star is known yet, so its centre, its radius and the half reach are still
	// zero until resetBugList() supplies them.
	setPosition(point);
	countBugPosition();
	for (int i = 0; i < kBugCount; ++i) {
		m_bugs[i] = Bug::createBug(mv::R(Bug::kTypeCount));
		if (!m_bugs[i]) return false;
		m_bugs[i]->setPosition(m_slots[i]);
		if (i < m_number) m_bugs[i]->setBugState(Bug::kAlive);
		addChild(m_bugs[i]);
	}
	// Must follow the loop: the layers are drawn over the bugs because they are added after them.
	gatherLights();
	buildPopIns();
	return true;
}

void BugList::gatherLights() {
	// Drawn after every bug, the lights of a ring batch together (and then
	// the score labels, over the lights as before) instead of breaking the
	// bugs' batch once per bug.
	m_lights = mv::Node::create();
	m_labels = mv::Node::create();
	addChild(m_lights);
	addChild(m_labels);
	for (Bug* bug : m_bugs) {
		for (auto [layer, node] : {std::pair<mv::Node*, mv::Node*>{m_lights, bug->getLight()},
		                           std::pair<mv::Node*, mv::Node*>{m_labels, bug->getScoreLabel()}}) {
			if (!node) continue;
			// The old parent's reference goes with the removal; this one keeps the node alive
			// until the follow node has taken it.
			const mv::RefPtr<mv::Node> keep(node);
			node->removeFromParent(false);
			mv::FollowNode* follow = mv::FollowNode::create(bug);
			follow->addChild(node, node->getZOrder());
			layer->addChild(follow);
		}
	}
}

// Bug 0 waits 0.2 s and bug 9 waits 1.1 s, so the whole row is in after 1.3 s. The slide's inner
// move is also kept on its own, because its target changes with each laying while the sequence
// around it is reused.
void BugList::buildPopIns() {
	for (int i = 0; i < kBugCount; ++i) {
		const float wait = kPopWait + kPopStagger * static_cast<float>(i);
		m_popScale[i] = mv::Sequence::create(mv::DelayTime::create(wait), mv::ScaleTo::create(kPopTime, 1.0f));
		m_popSlideMove[i] = mv::MoveTo::create(kPopTime, m_slots[i]);
		m_popSlide[i] =
		    mv::Sequence::create(mv::DelayTime::create(wait),
		                         mv::Spawn::create(mv::ScaleTo::create(kPopTime, 1.0f), m_popSlideMove[i].get()));
	}
}

void BugList::resetBugList(mv::Vec2 point, Star* star, bool keepTypes) {
	if (!star || !star->getStarData()) {
		mv::Log::warn("play", "a bug ring was laid for no star; it keeps its bugs");
		return;
	}
	const float* row = star->getStarData();
	// setBugState() ignores the state a bug is already in, so a bug still alive from the last leap
	// has to pass through removed for kAlive below to restart it. Bugs beyond the new number
	// simply stay removed.
	for (Bug* bug : m_bugs) {
		if (bug) bug->setBugState(Bug::kRemoved);
	}
	m_killedNumber = 0;

	m_starType = column(row, StarLists::kType);
	m_number = std::clamp(column(row, StarLists::kBugs), 0, kBugCount);
	m_shift = column(row, StarLists::kRingShift);
	if (!keepTypes && (m_mode == kToSpecial || m_mode == kFromSpecial)) m_number = kSpecialBase + mv::R(kSpecialSpread);

	m_angle = row[StarLists::kAngle];
	m_reach = row[StarLists::kReach];
	m_starRadius = star->getR();
	m_slots[kStarSlot] = star->getPosition();
	// Horizontal distance from the launch point on the star's rim to the ring. For a star at x 100
	// with radius 50 and angle 60 the rim point is at 125, so a ring at x 425 gets 300.
	m_halfReach = point.x - star->getPositionX() - std::cos(radians(m_angle)) * m_starRadius;
	if (column(row, StarLists::kKind) == StarLists::kHidden && m_mode == kToSpecial) {
		m_angle = m_angle > 0.0f ? kToSpecialBelow : kToSpecialAbove;
	}

	setPosition(point);
	countBugPosition();
	const bool big = endsWithBigBug(star->getStarIndex());
	for (int i = 0; i < m_number; ++i) {
		Bug* bug = m_bugs[i];
		if (!bug) continue;
		int type = mv::R(Bug::kSmallTypeCount);
		if (i == m_number - 1 && big) type = Bug::kFirstBigType + mv::R(Bug::kBigTypeCount);
		if (!keepTypes) bug->resetBug(type);
		bug->setPosition(m_slots[i]);
		bug->setBugState(Bug::kAlive);
	}
}

// Fills slots 0 to 10 whatever the current number is and leaves the star slot alone. The angle,
// number, shift, star data and ring position must already be set.
void BugList::countBugPosition() {
	const float theta = radians(m_angle);
	const int half = m_number / 2;
	if (m_starType != 0) {
		// On the arc of the leap, at the height the leap has at each x.
		const float v = GameController::getNinjaSpeed();
		const float a = GameController::getA();
		const mv::Vec2 star = m_slots[kStarSlot];
		for (int j = 0; j <= kBugCount; ++j) {
			// With five bugs half is 2, so slot 0 starts at -120 and slot 3 at 0; the arc step
			// below makes them -115 and 20. A shift of 1 or 2 moves that row 80 back or forward.
			float x = static_cast<float>(j - half - 1) * kSpacing;
			if (m_shift == 1) x -= static_cast<float>(half) * kSpacing;
			if (m_shift == 2) x += static_cast<float>(half) * kSpacing;
			const float t = (m_halfReach + x) / (v * std::cos(theta));
			// The height of a thrown body at time t, starting from the rim point; the ring's own y
			// is taken off because slots are relative to it.
			const float y =
			    star.y + m_starRadius * std::sin(theta) + v * std::sin(theta) * t + a / 2.0f * t * t - getPositionY();
			m_slots[j] = mv::Vec2(x + kArcStep * static_cast<float>(j) + kArcStep, y);
		}
		return;
	}
	// On the straight shot, alternating sides of the centre.
	for (int j = 0; j <= kBugCount; ++j) {
		const float side = j % 2 == 0 ? -1.0f : 1.0f;
		// Integer division pairs the slots: 0 and 1 lie at -20 and 20, 2 and 3 at -60 and 60.
		const float x = side * (static_cast<float>(j / 2) * kSpacing + kSpacing / 2.0f);
		m_slots[j] = mv::Vec2(x, x * std::tan(theta));
	}
}

mv::Vec2 BugList::getSlot(int i) const {
	return i >= 0 && i < kSlotCount ? m_slots[i] : mv::Vec2();
}

Bug* BugList::getBugByIndex(int i) const {
	return i >= 0 && i < kBugCount ? m_bugs[i] : nullptr;
}

// The pop-in scales from whatever scale a bug has now, so setBugScaleZero() has to come first for
// the bugs to grow from nothing.
void BugList::showBugs(int mode) {
	for (int i = 0; i < kBugCount; ++i) {
		Bug* bug = m_bugs[i];
		if (!bug) continue;
		bug->stopAllActions();
		if (mode == 1 || mode == 2) {
			bug->setPosition(m_slots[i] + mv::Vec2(0.0f, mode == 1 ? -kPopOffset : kPopOffset));
			// The slot may have moved since the action was built, so the end is set anew. The
			// bug's actions were stopped above, so the move is not running while it changes.
			m_popSlideMove[i]->init(kPopTime, m_slots[i]);
			bug->runAction(m_popSlide[i].get());
		} else {
			bug->runAction(m_popScale[i].get());
		}
	}
}

void BugList::setBugScaleZero() {
	for (Bug* bug : m_bugs) {
		if (bug) bug->setScale(0.0f);
	}
}

mv::Vec2 BugList::getScalePosition() const {
	const mv::Vec2 own = getPosition();
	return getParent() ? getParent()->getPosition() + own : own;
}

// Goes through Bug::pause(), which also reaches the light and label that gatherLights() moved out
// of the bug.
void BugList::pause() {
	for (Bug* bug : m_bugs) {
		if (bug) bug->pause();
	}
	pauseSchedulerAndActions();
}

void BugList::resume() {
	for (Bug* bug : m_bugs) {
		if (bug) bug->resume();
	}
	resumeSchedulerAndActions();
}

// The children's removal drops the tree's references to the bugs, so the pointers are cleared at
// once; the null tests in the other methods then skip the empty places.
void BugList::onExit() {
	Node::onExit();
	removeAllChildren(true);
	for (Bug*& bug : m_bugs)
		bug = nullptr;
}
