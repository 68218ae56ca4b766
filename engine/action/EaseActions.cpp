/*
 * Feeds the wrapped action eased time: update bends t through the subclass's curve before handing
 * it on.
 */
#include "action/EaseActions.h"

#include "base/Log.h"

namespace mv {

bool ActionEase::initWithAction(ActionInterval* action) {
	if (action == nullptr) {
		Log::warn("action", "an ease needs an action");
		return false;
	}
	m_inner = action;
	// The duration is read once, here, so the action needs its final length before it is wrapped.
	return initWithDuration(action->getDuration());
}

bool ActionEase::initWithAction(ActionInterval* action, float parameter) {
	// The negated test also refuses NaN.
	if (!(parameter > 0.0f)) {
		Log::warn("action", "an ease rate or period must be positive, got %g", static_cast<double>(parameter));
		return false;
	}
	return initWithAction(action);
}

void ActionEase::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	m_inner->startWithTarget(target);
}

void ActionEase::stop() {
	m_inner->stop();
	ActionInterval::stop();
}

void ActionEase::update(float t) {
	m_inner->update(ease(t));
}

}  // namespace mv
