/*
 * Moves a list vertically by finger, then by inertia, then by a correction that brings it back
 * from overscroll. Touches drag the list and measure its speed, and a release chooses between
 * coasting and correcting; step must run every frame to carry either out. The list's y is the
 * shared position, and changes to it are followed by updateByMove so the list can react.
 */
#include "menus/lists/ListScroller.h"

#include <algorithm>
#include <cmath>

#include "menus/lists/BaseList.h"

void ListScroller::setBounds(float listTop, float bottomMargin) {
	m_listTop = listTop;
	m_bottomMargin = bottomMargin;
}

void ListScroller::setList(BaseList* list) {
	// Stopped before the swap, so no drag or speed from the old list carries over to the new one.
	stop();
	m_list = list;
}

void ListScroller::stop() {
	m_touch = -1;
	m_dragging = false;
	m_inertia = false;
	m_correcting = false;
	m_velocity = 0.0f;
}

float ListScroller::listY() const {
	return m_list != nullptr ? m_list->getPositionY() : 0.0f;
}

float ListScroller::lowEnd() const {
	return m_listTop - kOverscroll;
}

float ListScroller::highEnd() const {
	const float h = m_list != nullptr ? m_list->getContentHeight() : 0.0f;
	return m_bottomMargin + kOverscroll + h;
}

void ListScroller::touchBegan(int id, mv::Vec2 point, int64_t nowMs) {
	// A second finger is ignored while one is dragging.
	if (m_dragging || m_list == nullptr || !m_area.containsPoint(point)) {
		return;
	}
	m_touch = id;
	m_dragging = true;
	m_lastY = point.y;
	m_velocity = 0.0f;
	m_lastSampleMs = nowMs;
	m_inertia = false;
	m_correcting = false;
	m_list->stopAllActions();
}

void ListScroller::touchMoved(int id, mv::Vec2 point, int64_t nowMs) {
	if (!m_dragging || id != m_touch || m_list == nullptr) {
		return;
	}
	const float dy = point.y - m_lastY;
	m_lastY = point.y;
	const int64_t elapsed = nowMs - m_lastSampleMs;
	if (elapsed > kSampleMs) {
		// The new speed is averaged with the old one to smooth jitter: 20 points in 50 ms from
		// rest gives (400 + 0) / 2 = 200 points per second.
		m_velocity = (dy * 1000.0f / static_cast<float>(elapsed) + m_velocity) / 2.0f;
		m_lastSampleMs = nowMs;
	}
	moveBy(dy);
}

void ListScroller::touchEnded(int id) {
	if (id != m_touch) {
		return;
	}
	if (m_dragging && m_list != nullptr) {
		// A release at rest within the range also goes this way; the next step finds no speed and
		// hands over to endCorrection.
		if (needsInertia()) {
			m_inertia = true;
		} else {
			endCorrection();
		}
	}
	m_touch = -1;
	m_dragging = false;
}

bool ListScroller::needsInertia() const {
	const float y = listY();
	// False at or beyond an end unless the speed points back into the range.
	return (y > lowEnd() || m_velocity > 0.0f) && (y < highEnd() || m_velocity < 0.0f);
}

void ListScroller::moveBy(float d) {
	if (m_list == nullptr) {
		return;
	}
	float y = listY() + d;
	if (y < lowEnd()) {
		y = lowEnd();
	} else {
		y = std::min(y, highEnd());
	}
	m_list->setPositionY(y);
	m_list->updateByMove();
}

void ListScroller::step(float dt) {
	if (m_list == nullptr) {
		return;
	}
	if (m_correcting) {
		m_corrElapsed += dt;
		// Capped at 1 so the list lands exactly on the target; a zero duration gets there in one
		// step.
		const float t = m_corrDuration > 0.0f ? std::min(1.0f, m_corrElapsed / m_corrDuration) : 1.0f;
		m_list->setPositionY(m_corrFrom + (m_corrTo - m_corrFrom) * t);
		m_list->updateByMove();
		if (t >= 1.0f) {
			m_correcting = false;
		}
		return;
	}
	if (!m_inertia) {
		return;
	}
	// The speed change for this frame, always against the motion.
	const float s = m_velocity > 0.0f ? -kDeceleration * dt : kDeceleration * dt;
	moveBy(s * dt / 2.0f + m_velocity * dt);
	// A negative product means the speed would change sign: 10 with s = -30 gives 10 * -20, so the
	// list stops instead of turning back.
	if (!needsInertia() || m_velocity * (m_velocity + s) < 0.0f || std::fabs(m_velocity) <= kStopSpeed) {
		m_inertia = false;
		endCorrection();
	}
	m_velocity += s;
}

void ListScroller::endCorrection() {
	if (m_list == nullptr) {
		return;
	}
	const float y = listY();
	// The resting limit at the far end, kOverscroll short of highEnd.
	const float last = m_bottomMargin + m_list->getContentHeight();
	float target = y;
	if (y < m_listTop) {
		target = m_listTop;
	} else if (y >= last) {
		target = last;
	} else {
		return;
	}
	m_correcting = true;
	m_corrFrom = y;
	m_corrTo = target;
	m_corrElapsed = 0.0f;
	// Time grows with distance, so the list returns at the same speed from any overscroll.
	m_corrDuration = std::fabs(target - y) * kCorrectionPerPoint;
}
