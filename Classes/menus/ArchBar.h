// ArchBar: the banner that drops in from the top edge to announce that an
// achievement reached a new tier.
//
// One node for the whole process (sharedArchBar(), purgeSharedArchBar()). It
// keeps a queue of (achievement index, tier) announcements, oldest first, and
// is lent to whichever scene is running: the scene calls setParentAndzOrder()
// when it starts and resetParentAndzOrder() when it leaves, and places the
// bar at the screen's bottom-left (the banner's positions are screen points).
// While lent and not idle, the bar is a child of its host and shows one
// announcement every 2 s; while no scene holds it, announcements wait.
//
// The bar retains its host until it is taken back, so a host that forgets to
// take it back is kept alive rather than left dangling. The banner's sprites
// are made the first time something is shown (by then a scene has loaded the
// base atlas). Showing allocates nothing after that first time.
// Frame-loop thread only.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "action/Action.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "profile/GameData.h"

namespace mv {
class Sprite;
}

class ArchBar : public mv::Node {
public:
	// The banner's top edge in the design frame: parked, and dropped in.
	static constexpr float kParkedY = 731.0f;
	static constexpr float kShownY = 640.0f;
	static constexpr float kCentreX = 480.0f;
	static constexpr float kDropTime = 0.5f;
	static constexpr float kHoldTime = 1.0f;
	// Each tier of each achievement is queued at most once per run.
	static constexpr int kQueueCapacity = GameData::kArchCount * 3;

	// --- The instance ---

	static ArchBar* sharedArchBar();
	// Takes the bar back from its host and releases it (application shutdown).
	static void purgeSharedArchBar();
	static bool hasSharedArchBar();

	// --- Announcements ---

	// Queues tier (1..3) of achievement index (0..21) unless that tier or a
	// higher one was queued before in this run; starts showing when lent and
	// idle. Other tiers are ignored.
	void pushToShow(int index, int tier);
	// Shows the front announcement: nothing without a host or with an empty
	// queue. Restarts the drop from the parked place.
	void showList();
	// The front announcement has been shown: the next one follows, or the bar
	// leaves its host until there is something to show.
	void showEnd();

	// --- Lending ---

	// Lends the bar to node (taking it back from an earlier host first) at
	// z-order z, and shows what is waiting.
	void setParentAndzOrder(mv::Node* node, int z);
	// Takes the bar back: out of the host, its movement stopped. The
	// announcement that was on its way stays at the front, to be shown again
	// from the start by the next host.
	void resetParentAndzOrder();

	mv::Node* getHost() const { return m_host.get(); }
	int getHostZOrder() const { return m_hostZ; }
	bool isShowing() const { return m_showing; }
	bool isAttached() const { return m_attached; }

	// --- The queue ---

	int getQueueSize() const { return m_queueSize; }
	// Announcement i of the queue (0 is the front), as (index, tier).
	std::pair<int, int> getQueueAt(int i) const;
	// Highest tier queued so far for achievement index.
	int getAnnouncedTier(int index) const { return m_announced[static_cast<size_t>(index)]; }

	// --- Parts (tests) ---

	// The moving part, its cup and title; null before the first show.
	mv::Node* getBanner() const { return m_banner; }
	mv::Sprite* getCup() const { return m_cup; }
	mv::Sprite* getTitle() const { return m_title; }

	bool init() override;

private:
	ArchBar() = default;
	~ArchBar() override = default;

	// Makes the banner's batch and sprites, once.
	void buildBanner();
	// The drop's sequence for the current screen offsets.
	mv::Action* dropAction();

	mv::RefPtr<mv::Node> m_host;
	int m_hostZ = 0;
	bool m_showing = false;
	bool m_attached = false;
	mv::Node* m_banner = nullptr;
	mv::Sprite* m_cup = nullptr;
	mv::Sprite* m_title = nullptr;

	// A ring of announcements; it can never hold more than every tier once.
	std::array<std::pair<int, int>, kQueueCapacity> m_queue{};
	int m_queueFront = 0;
	int m_queueSize = 0;
	std::array<int, GameData::kArchCount> m_announced{};

	// Frame names, built once so that showing builds no strings.
	std::array<std::string, GameData::kArchCount> m_titleFrames;
	std::array<std::string, 3> m_cupFrames;
	// Two drops, used in turn: the next one starts from inside the call-back
	// that ends the last, which must not restart itself.
	std::array<mv::RefPtr<mv::Action>, 2> m_drops;
	int m_nextDrop = 0;
	float m_dropOffsetY = 0.0f;
	float m_dropParkedX = 0.0f;
};
