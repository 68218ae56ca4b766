#include "play/BugList.h"

#include <algorithm>
#include <cmath>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "app/starlists/StarLists.h"
#include "base/Random.h"
#include "play/Bug.h"
#include "play/Star.h"

namespace {

constexpr float kSpacing = 40.0f;
constexpr float kPopOffset = 40.0f;
constexpr int kSmallTypes = 6;

float radians(float degrees) {
	return degrees * LeapGeometry::kPi / 180.0f;
}

int column(const float* row, int c) {
	return static_cast<int>(row[c]);
}

}  // namespace

BugList* BugList::createBugList(mv::Vec2 point, const float* row) {
	return mv::createAutoreleasedWith<BugList>(&BugList::initBugList, point, row);
}

bool BugList::initBugList(mv::Vec2 point, const float* row) {
	if (!row || !Node::init()) return false;
	m_starType = column(row, StarLists::kType);
	m_number = std::min(column(row, StarLists::kBugs), kBugCount);
	m_shift = column(row, StarLists::kRingShift);
	m_angle = column(row, StarLists::kKind) == StarLists::kHidden ? -row[StarLists::kAngle] : row[StarLists::kAngle];
	m_reach = row[StarLists::kReach];
	setPosition(point);
	countBugPosition();
	for (int i = 0; i < kBugCount; ++i) {
		m_bugs[i] = Bug::createBug(mv::R(Bug::kTypeCount));
		m_bugs[i]->setPosition(m_slots[i]);
		if (i < m_number) m_bugs[i]->setBugState(Bug::kAlive);
		addChild(m_bugs[i]);
	}
	return true;
}

void BugList::resetBugList(mv::Vec2 point, Star* star, bool keepTypes) {
	if (!star || !star->getStarData()) return;
	const float* row = star->getStarData();
	for (Bug* bug : m_bugs)
		bug->setBugState(Bug::kRemoved);
	m_killedNumber = 0;

	m_starType = column(row, StarLists::kType);
	m_number = std::min(column(row, StarLists::kBugs), kBugCount);
	m_shift = column(row, StarLists::kRingShift);
	if (!keepTypes && (m_mode == kToSpecial || m_mode == kFromSpecial)) m_number = 3 + mv::R(3);

	m_angle = row[StarLists::kAngle];
	m_reach = row[StarLists::kReach];
	m_starRadius = star->getR();
	m_slots[kStarSlot] = star->getPosition();
	m_halfReach = point.x - star->getPositionX() - std::cos(radians(m_angle)) * m_starRadius;
	if (column(row, StarLists::kKind) == StarLists::kHidden && m_mode == kToSpecial) {
		m_angle = m_angle > 0.0f ? -15.0f : 40.0f;
	}

	setPosition(point);
	countBugPosition();
	for (int i = 0; i < m_number; ++i) {
		if (!keepTypes) m_bugs[i]->resetBug(mv::R(kSmallTypes));
		m_bugs[i]->setPosition(m_slots[i]);
		m_bugs[i]->setBugState(Bug::kAlive);
	}
}

void BugList::countBugPosition() {
	const float theta = radians(m_angle);
	const int half = m_number / 2;
	if (m_starType != 0) {
		const float v = GameController::getNinjaSpeed();
		const float a = GameController::getA();
		const mv::Vec2 star = m_slots[kStarSlot];
		for (int j = 0; j <= kBugCount; ++j) {
			float x = static_cast<float>(j - half - 1) * kSpacing;
			if (m_shift == 1) x -= static_cast<float>(half) * kSpacing;
			if (m_shift == 2) x += static_cast<float>(half) * kSpacing;
			const float t = (m_halfReach + x) / (v * std::cos(theta));
			const float y =
			    star.y + m_starRadius * std::sin(theta) + v * std::sin(theta) * t + a / 2.0f * t * t - getPositionY();
			m_slots[j] = mv::Vec2(x + 5.0f * static_cast<float>(j) + 5.0f, y);
		}
		return;
	}
	for (int j = 0; j <= kBugCount; ++j) {
		const float side = j % 2 == 0 ? -1.0f : 1.0f;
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

void BugList::showBugs(int mode) {
	for (int i = 0; i < kBugCount; ++i) {
		Bug* bug = m_bugs[i];
		bug->stopAllActions();
		const float wait = 0.2f + 0.1f * static_cast<float>(i);
		if (mode == 1 || mode == 2) {
			bug->setPosition(m_slots[i] + mv::Vec2(0.0f, mode == 1 ? -kPopOffset : kPopOffset));
			bug->runAction(mv::Sequence::create(
			    mv::DelayTime::create(wait),
			    mv::Spawn::create(mv::ScaleTo::create(0.2f, 1.0f), mv::MoveTo::create(0.2f, m_slots[i]))));
		} else {
			bug->runAction(mv::Sequence::create(mv::DelayTime::create(wait), mv::ScaleTo::create(0.2f, 1.0f)));
		}
	}
}

void BugList::setBugScaleZero() {
	for (Bug* bug : m_bugs)
		bug->setScale(0.0f);
}

mv::Vec2 BugList::getScalePosition() const {
	const mv::Vec2 own = getPosition();
	return getParent() ? getParent()->getPosition() + own : own;
}

void BugList::pause() {
	for (Bug* bug : m_bugs)
		bug->pause();
	pauseSchedulerAndActions();
}

void BugList::resume() {
	for (Bug* bug : m_bugs)
		bug->resume();
	resumeSchedulerAndActions();
}
