// ArchBar: the achievement banner's queue of announcements.
//
// The banner itself (the node that drops in from the top edge and is lent to
// the running scene) is built with the menus; until then this keeps what it
// would show: (achievement type, tier) pairs, oldest first, one per tier
// newly reached in this run of the application. A reference-counted
// singleton made on first use. Frame-loop thread only.
#pragma once

#include <deque>
#include <utility>

#include "base/Ref.h"
#include "profile/GameData.h"

class ArchBar : public mv::Ref {
public:
	static ArchBar* sharedArchBar();
	// Releases the banner, if it exists (application shutdown).
	static void purgeSharedArchBar();
	static bool hasSharedArchBar();

	// Queues an announcement of tier (1..3) of achievement index (0..21)
	// unless that tier or a higher one was queued before in this run.
	void pushToShow(int index, int tier);

	// Announcements still to show, oldest first.
	const std::deque<std::pair<int, int>>& getQueue() const { return m_queue; }
	// Drops the front announcement once it has been shown.
	void popFront();

private:
	ArchBar() = default;
	~ArchBar() override = default;

	std::deque<std::pair<int, int>> m_queue;
	int m_announced[GameData::kArchCount] = {};
};
