/*
 * Prepares and plays the break-up of a bug. reset() does the preparing: it picks the pictures and
 * throws the pieces and chips through ChipBurst, so show() has little to do but start step().
 * step() then moves them frame by frame until the time runs out. The sprites are created once, at
 * init, and only change pictures for a new type.
 */
#include "effects/BugChips.h"

#include <cstdio>

#include "effects/Chip.h"
#include "effects/ChipBurst.h"
#include "effects/EffectBatch.h"

namespace {

constexpr int kTypeCount = 11;
constexpr int kFirstBigType = 6;
constexpr int kFallbackType = 1;

struct PieceLook {
	const char* frame;  // with the bug type in place of %d
	// Pieces start at (0, 0), so the anchor decides which side of the centre a piece covers: {1,
	// 0} puts its lower right corner there, which makes it the upper left quarter.
	mv::Vec2 anchor;
	bool visible;
};

// A small bug splits into a top and a bottom half; pieces 3 and 4 stay hidden.
constexpr PieceLook kSmallPieces[BugChips::kPieceCount] = {
    {"bug%d_01.png", {0.5f, 0.0f}, true},
    {"bug%d_02.png", {0.5f, 1.0f}, true},
    {"chip_%d.png", {0.0f, 0.0f}, false},
    {"chip_%d.png", {0.0f, 0.0f}, false},
};
// A big bug splits into four quarters.
constexpr PieceLook kBigPieces[BugChips::kPieceCount] = {
    {"bug%d_01.png", {1.0f, 0.0f}, true},
    {"bug%d_02.png", {0.0f, 0.0f}, true},
    {"bug%d_03.png", {1.0f, 1.0f}, true},
    {"bug%d_04.png", {0.0f, 1.0f}, true},
};

int knownType(int type) {
	return type >= 0 && type < kTypeCount ? type : kFallbackType;
}

// Takes the array by reference, so sizeof gives its 32 bytes and not the size of a pointer.
void frameName(char (&name)[32], const char* pattern, int type) {
	std::snprintf(name, sizeof name, pattern, type);
}

}  // namespace

BugChips* BugChips::createBugChips(int type) {
	return mv::createAutoreleasedWith<BugChips>(&BugChips::initBugChips, type);
}

bool BugChips::initBugChips(int type) {
	if (!Node::init()) return false;
	m_batch = EffectBatch::create("gamescene0.png");
	addChild(m_batch);
	const int known = knownType(type);
	char name[32];
	frameName(name, "chip_%d.png", known);
	for (Chip*& chip : m_chips) {
		chip = Chip::create(name);
		if (!chip) return false;
		m_batch->addChild(chip);
	}
	for (Chip*& piece : m_pieces) {
		piece = Chip::create(name);
		if (!piece) return false;
		m_batch->addChild(piece);
	}
	reset(known);
	return true;
}

void BugChips::skinPieces(int type) {
	// Compares with the type last skinned, not with m_type, which setType() changes without
	// touching the pictures. The starting value -1 lets the first call through.
	if (type == m_skinnedType) return;
	m_skinnedType = type;
	const PieceLook* looks = type >= kFirstBigType ? kBigPieces : kSmallPieces;
	char name[32];
	for (int i = 0; i < kPieceCount; ++i) {
		frameName(name, looks[i].frame, type);
		m_pieces[i]->setDisplayFrameName(name);
		m_pieces[i]->setAnchorPoint(looks[i].anchor);
	}
	frameName(name, "chip_%d.png", type);
	for (Chip* chip : m_chips)
		chip->setDisplayFrameName(name);
}

void BugChips::reset(int type) {
	unschedule(&BugChips::step);
	setVisible(false);
	m_active = false;
	m_type = knownType(type);
	m_time = 0.0f;
	skinPieces(m_type);
	const PieceLook* looks = m_type >= kFirstBigType ? kBigPieces : kSmallPieces;
	for (int i = 0; i < kPieceCount; ++i) {
		Chip* piece = m_pieces[i];
		// An earlier burst may have hidden a piece when it faded out, so visibility is set again
		// from the table.
		piece->setVisible(looks[i].visible);
		piece->setScale(1.0f);
		piece->setPosition(0.0f, 0.0f);
		ChipBurst::scatter(piece);
	}
	for (Chip* chip : m_chips)
		ChipBurst::scatterChip(chip);
}

void BugChips::show() {
	setVisible(true);
	m_active = true;
	// Chips wait for the first step, where flyChip() shows those that still fly.
	for (Chip* chip : m_chips)
		chip->setVisible(false);
	schedule(&BugChips::step);
}

void BugChips::step(float dt) {
	// Reached one step after the time ran out. A show() in between sets m_active again, and the
	// node then stays up.
	if (!m_active) {
		setVisible(false);
		unschedule(&BugChips::step);
		return;
	}
	m_time += dt;
	// The two unused pieces of a small bug are flown as well; flyPiece() can hide a piece but does
	// not show one, so they stay unseen.
	for (Chip* piece : m_pieces)
		ChipBurst::flyPiece(piece, dt);
	for (Chip* chip : m_chips)
		ChipBurst::flyChip(chip, dt);
	if (m_time > kDuration) {
		m_active = false;
		m_time = 0.0f;
	}
}

Chip* BugChips::getChip(int i) const {
	return i >= 0 && i < kChipCount ? m_chips[i] : nullptr;
}

Chip* BugChips::getPiece(int i) const {
	return i >= 0 && i < kPieceCount ? m_pieces[i] : nullptr;
}

void BugChips::pause() {
	pauseSchedulerAndActions();
}

void BugChips::resume() {
	resumeSchedulerAndActions();
}
