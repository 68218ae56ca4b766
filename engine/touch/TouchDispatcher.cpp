/*
 * Routes each touch event through one list of handlers sorted by priority, and remembers which
 * handlers claimed which touch id at its start. Later events of that touch go only to entries
 * holding its id. Callbacks may add, remove or reorder handlers, so while a dispatch runs those
 * calls only mark entries or queue new ones. The changes are carried out when the outermost
 * dispatch finishes, or at once when none is running.
 */
#include "touch/TouchDispatcher.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Ref.h"

namespace mv {

namespace {

constexpr size_t kClaimsReserved = 4;

}  // namespace

TouchDispatcher::TouchDispatcher() {
	m_handlers.reserve(64);
	m_pendingAdds.reserve(16);
	m_touches.reserve(10);
}

TouchDispatcher::~TouchDispatcher() {
	for (Handler& h : m_handlers)
		releaseHandler(h);
	for (Handler& h : m_pendingAdds)
		releaseHandler(h);
}

// Clears owner before giving up the reference, so passing the same entry again releases nothing
// twice.
void TouchDispatcher::releaseHandler(Handler& h) {
	if (h.owner) {
		Ref* owner = h.owner;
		h.owner = nullptr;
		owner->release();
	}
}

// Skips entries marked removed, so a delegate removed during a dispatch can be registered again
// before the old entry is swept. The pointer is good only until either vector next changes.
TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) {
	for (Handler& h : m_handlers) {
		if (h.delegate == delegate && !h.removed) return &h;
	}
	for (Handler& h : m_pendingAdds) {
		if (h.delegate == delegate && !h.removed) return &h;
	}
	return nullptr;
}

// upper_bound puts an equal priority after its peers: adding 5 to 0, 5, 5, 10 lands just before
// the 10.
void TouchDispatcher::insertSorted(Handler handler) {
	auto at = std::upper_bound(m_handlers.begin(), m_handlers.end(), handler.priority,
	                           [](int priority, const Handler& h) { return priority < h.priority; });
	m_handlers.insert(at, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches, Ref* owner) {
	MV_ASSERT(delegate != nullptr, "addTargetedDelegate(null)");
	// Must come before the retain, or a repeated registration would leave a reference that no
	// entry gives back.
	if (find(delegate)) return;
	if (owner) owner->retain();
	Handler h{delegate, owner, priority, m_nextOrder++, swallowsTouches, false, {}};
	// Room for a few fingers, so claiming a touch in play allocates nothing.
	h.claimed.reserve(kClaimsReserved);
	if (m_dispatchDepth > 0) {
		m_pendingAdds.push_back(std::move(h));
	} else {
		insertSorted(std::move(h));
	}
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
	if (Handler* h = find(delegate)) {
		// During a dispatch the marked entry stays in place and keeps its owner retained, so the
		// running loop's indexes and delegate pointers hold.
		h->removed = true;
		m_pendingRemovals = true;
	}
	applyPending();
}

void TouchDispatcher::removeAllDelegates() {
	for (Handler& h : m_handlers)
		h.removed = true;
	for (Handler& h : m_pendingAdds)
		h.removed = true;
	m_pendingRemovals = true;
	applyPending();
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
	Handler* h = find(delegate);
	if (!h) return;
	if (m_dispatchDepth > 0) {
		// Re-registering keeps the order rules simple: old entry goes, new one
		// arrives with the next event.
		Handler moved{h->delegate, h->owner, priority, m_nextOrder++, h->swallows, false, h->claimed};
		// The old entry still gives up its own reference when swept, so the new one needs a
		// separate retain.
		if (moved.owner) moved.owner->retain();
		h->removed = true;
		m_pendingRemovals = true;
		m_pendingAdds.push_back(std::move(moved));
		return;
	}
	auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [&](const Handler& x) { return &x == h; });
	if (it == m_handlers.end()) return;  // a pending add: it keeps its place in the queue
	// The move carries the claims and the owner's reference along, so no retain or release is
	// needed here.
	Handler moved = std::move(*it);
	m_handlers.erase(it);
	moved.priority = priority;
	moved.order = m_nextOrder++;
	insertSorted(std::move(moved));
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
	return const_cast<TouchDispatcher*>(this)->find(delegate) != nullptr;
}

size_t TouchDispatcher::delegateCount() const {
	size_t n = 0;
	for (const Handler& h : m_handlers)
		n += h.removed ? 0 : 1;
	for (const Handler& h : m_pendingAdds)
		n += h.removed ? 0 : 1;
	return n;
}

void TouchDispatcher::applyPending() {
	if (m_dispatchDepth > 0) return;
	if (m_pendingRemovals) {
		m_pendingRemovals = false;
		for (Handler& h : m_handlers) {
			if (h.removed) releaseHandler(h);
		}
		std::erase_if(m_handlers, [](const Handler& h) { return h.removed; });
		// Sweeping the queue before it is inserted keeps an entry added and removed within one
		// dispatch out of m_handlers.
		for (Handler& h : m_pendingAdds) {
			if (h.removed) releaseHandler(h);
		}
		std::erase_if(m_pendingAdds, [](const Handler& h) { return h.removed; });
	}
	for (Handler& h : m_pendingAdds)
		insertSorted(std::move(h));
	m_pendingAdds.clear();
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Vec2 location) {
	auto active =
	    std::find_if(m_touches.begin(), m_touches.end(), [id](const ActiveTouch& a) { return a.touch.id == id; });

	if (phase == TouchPhase::Began) {
		if (!m_enabled) return;
		if (active != m_touches.end()) {
			// The platform lost an ending: close the old touch before reusing its id.
			Log::warn("touch", "touch %d began again while down; cancelling the old one", id);
			// This erases the old entry from m_touches, so active must not be used afterwards.
			dispatch(TouchPhase::Cancelled, id, active->touch.location);
		}
		m_touches.push_back({Touch{id, location, location, location}});
	} else {
		if (active == m_touches.end()) return;
		active->touch.previous = active->touch.location;
		active->touch.location = location;
	}

	// Copy: delegates may end other touches (and so move entries) meanwhile.
	const Touch touch = std::find_if(m_touches.begin(), m_touches.end(), [id](const ActiveTouch& a) {
		                    return a.touch.id == id;
	                    })->touch;

	// A counter rather than a flag, because a callback may dispatch again; only the return to 0
	// lets applyPending work.
	++m_dispatchDepth;
	// m_handlers cannot change shape while m_dispatchDepth > 0: additions
	// queue up and removals only mark.
	for (size_t i = 0; i < m_handlers.size(); ++i) {
		Handler& h = m_handlers[i];
		TouchDelegate* delegate = h.delegate;
		if (phase == TouchPhase::Began) {
			if (delegate->touchBegan(touch)) {
				m_handlers[i].claimed.push_back(id);
				// With handlers at 0, 5 and 10, all willing to claim and only the middle one
				// swallowing, the first two record the id and the third is never asked.
				if (m_handlers[i].swallows) break;
			}
			continue;
		}
		auto claim = std::find(h.claimed.begin(), h.claimed.end(), id);
		if (claim == h.claimed.end()) continue;
		const bool swallows = h.swallows;
		// Dropped before the callback, so if touchEnded calls cancelAll while the touch is still
		// listed, this handler is not told of a second ending.
		if (phase != TouchPhase::Moved) h.claimed.erase(claim);
		switch (phase) {
			case TouchPhase::Moved:
				delegate->touchMoved(touch);
				break;
			case TouchPhase::Ended:
				delegate->touchEnded(touch);
				break;
			case TouchPhase::Cancelled:
				delegate->touchCancelled(touch);
				break;
			case TouchPhase::Began:
				break;
		}
		if (swallows) break;
	}
	--m_dispatchDepth;

	if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
		std::erase_if(m_touches, [id](const ActiveTouch& a) { return a.touch.id == id; });
	}
	applyPending();
}

void TouchDispatcher::cancelAll() {
	while (!m_touches.empty()) {
		// Copied because dispatch erases the entry; that erasure also moves the loop towards its
		// end.
		const ActiveTouch last = m_touches.back();
		dispatch(TouchPhase::Cancelled, last.touch.id, last.touch.location);
	}
}

}  // namespace mv
