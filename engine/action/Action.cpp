#include "action/Action.h"

#include <algorithm>

namespace mv {

namespace {

// Float frame times summed in a double may fall a hair short of a duration
// they exactly add up to; such an action must still end in that frame. The
// shortfall grows with the number of frames, so the slack grows with the
// duration.
double durationSlack(double duration) {
	return std::max(1e-6, duration * 1e-6);
}

}  // namespace

void Action::startWithTarget(Node* target) {
	m_target = target;
}

void Action::stop() {
	m_target = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
	m_duration = std::max(0.0f, duration);
	return true;
}

void ActionInterval::startWithTarget(Node* target) {
	Action::startWithTarget(target);
	m_elapsed = 0.0;
	m_done = false;
}

double ActionInterval::advance(double dt) {
	if (m_done) return dt;
	m_elapsed += dt;
	if (m_elapsed + durationSlack(m_duration) >= m_duration) {
		m_done = true;
		update(1.0f);
		return std::max(0.0, m_elapsed - m_duration);
	}
	update(static_cast<float>(m_elapsed / m_duration));
	return -1.0;
}

void ActionInstant::startWithTarget(Node* target) {
	Action::startWithTarget(target);
	m_done = false;
}

double ActionInstant::advance(double dt) {
	if (!m_done) {
		m_done = true;
		execute();
	}
	return dt;
}

}  // namespace mv
