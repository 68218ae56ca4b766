/*
 * Keeps ten reusable bugs and moves them through a cycle: an arena places them, a renewal gives
 * them a random type and replays a pop-in, and a hit or a disable takes them out again. Bugs and
 * their retained pop-in actions are built once in init and share one index, so slot i of each
 * array belongs to the same bug. Placement changes positions alone; whether a bug comes back is
 * decided by the renewal calls.
 */
#include "special/SpecialBugList.h"

#include <cmath>
#include <numbers>

#include "action/Actions.h"
#include "base/Log.h"
#include "base/Random.h"
#include "node/FollowNode.h"
#include "special/SpecialBug.h"
#include "widgets/TextSprite.h"

namespace {

constexpr float kSpacing = 40.0f;
const mv::Vec2 kRingCentre{480.0f, 320.0f};
constexpr float kRingStepDegrees = 36.0f;
constexpr int kRowLength = 5;

// Pop-in: grow past full size, settle; a formation staggers it bug by bug.
constexpr float kStagger = 0.05f;
constexpr float kGrowTime = 0.3f;
constexpr float kGrowScale = 1.3f;
constexpr float kGrowRate = 0.5f;
constexpr float kSettleTime = 0.1f;

mv::FiniteTimeAction* grow() {
	return mv::EaseOut::create(mv::ScaleTo::create(kGrowTime, kGrowScale), kGrowRate);
}

mv::FiniteTimeAction* settle() {
	return mv::ScaleTo::create(kSettleTime, 1.0f);
}

}  // namespace

SpecialBugList::~SpecialBugList() = default;

SpecialBugList* SpecialBugList::create() {
	return mv::createAutoreleased<SpecialBugList>();
}

bool SpecialBugList::init() {
	if (!Node::init()) return false;
	for (int i = 0; i < kBugCount; ++i) {
		SpecialBug* bug = SpecialBug::create();
		if (!bug) return false;
		bug->setIndex(i);
		bug->setPosition(kSpacing * static_cast<float>(i), 0.0f);
		bug->setBugState(SpecialBug::kDead);
		addChild(bug);
		m_bugs[i] = bug;
		// The delay grows with the index: bug 9 waits 0.45 s, then grows for 0.3 s and settles for
		// 0.1 s, so a whole formation is in place after 0.85 s.
		m_formationPopIns[i] =
		    mv::Sequence::create(mv::DelayTime::create(kStagger * static_cast<float>(i)), grow(), settle());
		m_popIns[i] = mv::Sequence::create(grow(), settle());
	}
	// The score pop-ups, drawn after every bug (each following its bug), batch
	// together instead of breaking the bugs' batch once per bug.
	mv::Node* labels = mv::Node::create();
	addChild(labels);
	for (SpecialBug* bug : m_bugs) {
		TextSprite* label = bug->getScoreLabel();
		if (!label) continue;
		// Holds the label across the move, since leaving its old parent could drop the last
		// reference before the follow node takes it.
		const mv::RefPtr<TextSprite> keep(label);
		label->removeFromParent(false);
		mv::FollowNode* follow = mv::FollowNode::create(bug);
		follow->addChild(label, label->getZOrder());
		labels->addChild(follow);
	}
	return true;
}

SpecialBug* SpecialBugList::getBug(int i) const {
	MV_ASSERT(i >= 0 && i < kBugCount, "a bug index of a list");
	return i >= 0 && i < kBugCount ? m_bugs[i] : nullptr;
}

// --- Touch ---

int SpecialBugList::checkCollision(const SpecialNinja* ninja) {
	// The early return leaves later bugs untouched even if they overlap the ninja too; they get
	// their turn on the next call.
	for (SpecialBug* bug : m_bugs) {
		if (!bug->checkCollision(ninja)) continue;
		bug->setBugState(SpecialBug::kHit);
		return bug->isBig() ? kBigHit : kSmallHit;
	}
	return kNoHit;
}

bool SpecialBugList::checkAllBugKilled() const {
	for (const SpecialBug* bug : m_bugs) {
		if (bug->getBugState() != SpecialBug::kDead) return false;
	}
	return true;
}

void SpecialBugList::disableAllBugs() {
	for (SpecialBug* bug : m_bugs)
		bug->setBugState(SpecialBug::kDead);
}

// --- Renewal ---

void SpecialBugList::renew(int i, mv::Action* popIn) {
	SpecialBug* bug = m_bugs[i];
	bug->resetType(mv::R(SpecialBug::kTypeCount));
	// Spare places of a formation lie off screen: their bugs stay out.
	if (bug->getPositionX() < 0.0f) bug->setBugState(SpecialBug::kDead);
	// Either pop-in may still be running from an earlier renewal, so both are stopped before one
	// is run; otherwise two could drive the same scale.
	bug->stopAction(m_formationPopIns[i].get());
	bug->stopAction(m_popIns[i].get());
	// The actions scale from the current size, so the bug must start at 0, which also hides it
	// during its stagger delay.
	bug->setScale(0.0f);
	bug->runAction(popIn);
}

void SpecialBugList::resetBugsTwo(const mv::Vec2 (&points)[kBugCount]) {
	for (int i = 0; i < kBugCount; ++i) {
		// The position must be set before renew, which reads x to decide whether the bug stays
		// out.
		m_bugs[i]->setPosition(points[i]);
		renew(i, m_formationPopIns[i].get());
	}
}

void SpecialBugList::renewDeadBugs() {
	for (int i = 0; i < kBugCount; ++i) {
		if (m_bugs[i]->getBugState() == SpecialBug::kDead) renew(i, m_popIns[i].get());
	}
}

void SpecialBugList::resetBugsRotate() {
	renewDeadBugs();
}

void SpecialBugList::resetBugsEasy() {
	renewDeadBugs();
}

// --- Placement ---

void SpecialBugList::initBugPositionRotate(float radius) {
	for (int i = 0; i < kBugCount; ++i) {
		// Ten steps of 36 degrees close the circle; with radius 180, bug 5 sits at 180 degrees, at
		// (300, 320).
		const float a = kRingStepDegrees * static_cast<float>(i) * std::numbers::pi_v<float> / 180.0f;
		m_bugs[i]->setPosition(kRingCentre.x + std::cos(a) * radius, kRingCentre.y + std::sin(a) * radius);
	}
}

void SpecialBugList::initBugPositionEasy(mv::Vec2 p) {
	for (int i = 0; i < kBugCount; ++i) {
		const int column = i % kRowLength;
		const int row = i / kRowLength;
		m_bugs[i]->setPosition(p.x + kSpacing * static_cast<float>(column), p.y + kSpacing * static_cast<float>(row));
	}
}

// --- Running ---

void SpecialBugList::pause() {
	// Pop-ins run on the bugs themselves, so each bug is paused along with the list.
	for (SpecialBug* bug : m_bugs)
		bug->pause();
	pauseSchedulerAndActions();
}

void SpecialBugList::resume() {
	for (SpecialBug* bug : m_bugs)
		bug->resume();
	resumeSchedulerAndActions();
}
