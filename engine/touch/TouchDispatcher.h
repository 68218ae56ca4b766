// TouchDispatcher: targeted touch handlers in priority order.
//
// Handlers run in priority order (lower first; equal priority in registration
// order). A touch goes to each handler's touchBegan until one that swallows
// claims it; a claimer that does not swallow lets the rest see began too.
// Only claimers get that touch's moved, ended and cancelled, in the same
// order. Several touches (by id) can be down at once.
//
// A handler added or removed while a touch is being dispatched takes effect
// from the next touch event on. A delegate that is a Ref is retained while
// registered, so it cannot die in the middle of a dispatch.
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "touch/Touch.h"

namespace mv {

class Ref;

class TouchDispatcher {
public:
	TouchDispatcher();
	~TouchDispatcher();
	TouchDispatcher(const TouchDispatcher&) = delete;
	TouchDispatcher& operator=(const TouchDispatcher&) = delete;

	// --- Handlers ---

	// Registers delegate; registering it twice is ignored. `owner`, when
	// given, is retained while the delegate is registered (pass the node the
	// delegate belongs to).
	void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches, Ref* owner = nullptr);
	// Unregisters delegate; from the next touch event on it hears nothing,
	// not even the end of a touch it claimed.
	void removeDelegate(TouchDelegate* delegate);
	void removeAllDelegates();
	// Changes the priority; the handler moves after those already at it.
	void setPriority(TouchDelegate* delegate, int priority);
	bool hasDelegate(const TouchDelegate* delegate) const;
	size_t delegateCount() const;

	// --- Dispatch ---

	// Delivers one event of touch id at location (design points). A moved,
	// ended or cancelled event for a touch that is not down is ignored.
	void dispatch(TouchPhase phase, int id, Vec2 location);

	// Cancels every touch that is down, telling each claimer (used when the
	// app goes to the background mid-gesture).
	void cancelAll();

	// Touches currently down.
	size_t activeTouchCount() const { return m_touches.size(); }

	// When disabled, new touches are dropped; touches already down still end.
	void setEnabled(bool enabled) { m_enabled = enabled; }
	bool isEnabled() const { return m_enabled; }

private:
	struct Handler {
		TouchDelegate* delegate;
		Ref* owner;
		int priority;
		uint64_t order;  // registration order, for ties
		bool swallows;
		bool removed;
		std::vector<int> claimed;  // ids of the touches this handler claimed
	};
	struct ActiveTouch {
		Touch touch;
	};

	Handler* find(const TouchDelegate* delegate);
	void insertSorted(Handler handler);
	void applyPending();
	void releaseHandler(Handler& h);

	std::vector<Handler> m_handlers;
	std::vector<Handler> m_pendingAdds;
	std::vector<ActiveTouch> m_touches;
	std::vector<size_t> m_snapshot;
	uint64_t m_nextOrder = 0;
	int m_dispatchDepth = 0;
	bool m_pendingRemovals = false;
	bool m_enabled = true;
};

}  // namespace mv
