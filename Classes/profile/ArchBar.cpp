/*
 * Holds a single queue of achievement banners, made on first use, and remembers for each index the
 * highest tier queued so that repeats are dropped.
 */
#include "profile/ArchBar.h"

#include "base/Log.h"

namespace {

ArchBar*& slot() {
	static ArchBar* bar = nullptr;
	return bar;
}

}  // namespace

ArchBar* ArchBar::sharedArchBar() {
	if (!slot()) slot() = new ArchBar();
	return slot();
}

void ArchBar::purgeSharedArchBar() {
	// The slot is cleared first, so hasSharedArchBar() already answers false while the object is
	// being released.
	ArchBar* bar = slot();
	slot() = nullptr;
	if (bar) bar->release();
}

bool ArchBar::hasSharedArchBar() {
	return slot() != nullptr;
}

void ArchBar::pushToShow(int index, int tier) {
	MV_ASSERT(index >= 0 && index < GameData::kArchCount, "pushToShow: achievement index out of range");
	if (index < 0 || index >= GameData::kArchCount) return;
	if (tier < 1 || tier > 3 || m_announced[index] >= tier) return;
	m_queue.emplace_back(index, tier);
	m_announced[index] = tier;
}

void ArchBar::popFront() {
	if (!m_queue.empty()) m_queue.pop_front();
}
