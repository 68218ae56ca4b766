/*
 * Plays a staggered fall of chips from a per-frame callback. A reset stops the callback, clears
 * the clock, gives the chips the pictures of the bug type and scatters them through ChipBurst;
 * show() then schedules step(), which passes each chip whose turn has come to ChipBurst::flyChip()
 * until the time runs out.
 */
#include "effects/BigBugChip.h"

#include <cstdio>

#include "effects/Chip.h"
#include "effects/ChipBurst.h"
#include "effects/EffectBatch.h"

namespace {

constexpr int kTypeCount = 11;
constexpr int kFallbackType = 1;
// Chip i leaves once time x kChipsPerSecond passes i.
constexpr float kChipsPerSecond = 40.0f;

int knownType(int type) {
	return type >= 0 && type < kTypeCount ? type : kFallbackType;
}

}  // namespace

BigBugChip* BigBugChip::createBigBugChips(int type) {
	return mv::createAutoreleasedWith<BigBugChip>(&BigBugChip::initBigBugChips, type);
}

bool BigBugChip::initBigBugChips(int type) {
	if (!Node::init()) return false;
	m_batch = EffectBatch::create("gamescene0.png");
	addChild(m_batch);
	char name[32];
	std::snprintf(name, sizeof name, "chip_%d.png", knownType(type));
	for (Chip*& chip : m_chips) {
		chip = Chip::create(name);
		if (!chip) return false;
		m_batch->addChild(chip);
	}
	// Set before reset(), so that reset() does not give the new chips the same pictures again.
	m_skinnedType = knownType(type);
	reset(type);
	return true;
}

void BigBugChip::reset(int type) {
	// A shower cut short by a new type must not run on unseen.
	unschedule(&BigBugChip::step);
	m_active = false;
	m_type = knownType(type);
	m_time = 0.0f;
	setVisible(false);
	// Compared with the type last drawn, not the previous m_type, because setType() changes m_type
	// without touching the pictures.
	if (m_type != m_skinnedType) {
		m_skinnedType = m_type;
		char name[32];
		std::snprintf(name, sizeof name, "chip_%d.png", m_type);
		for (Chip* chip : m_chips)
			chip->setDisplayFrameName(name);
	}
	for (Chip* chip : m_chips) {
		ChipBurst::scatterChip(chip);
		chip->setVisible(false);
	}
}

void BigBugChip::show() {
	setVisible(true);
	m_active = true;
	for (Chip* chip : m_chips)
		chip->setVisible(false);
	schedule(&BigBugChip::step);
}

void BigBugChip::step(float dt) {
	// The end takes two frames: the one that passes kDuration clears m_active, and the next hides
	// the shower and removes the callback.
	if (!m_active) {
		setVisible(false);
		unschedule(&BigBugChip::step);
		return;
	}
	m_time += dt;
	for (int i = 0; i < kChipCount; ++i) {
		// At 0.06 s the product is 2.4, so chips 0, 1 and 2 fly while 3 and 4 wait.
		if (m_time * kChipsPerSecond > static_cast<float>(i)) ChipBurst::flyChip(m_chips[i], dt);
	}
	if (m_time > kDuration) {
		m_active = false;
		m_time = 0.0f;
	}
}

Chip* BigBugChip::getChip(int i) const {
	return i >= 0 && i < kChipCount ? m_chips[i] : nullptr;
}

void BigBugChip::pause() {
	pauseSchedulerAndActions();
}

void BigBugChip::resume() {
	resumeSchedulerAndActions();
}
