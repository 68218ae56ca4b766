/*
 * Runs other actions as one: in order, side by side, or over and over. Time arrives in one of two
 * ways: advance() takes seconds and hands what a finished child leaves over to the next, while
 * update(), which RepeatForever lacks, takes a normalised time from an enclosing action and seeks
 * to it. A child's call-back may restart the composite that is stepping it, so every start raises
 * m_run, and the loops compare it with a saved copy after calling a child and return at once if it
 * changed. Whatever start bound, stop() unbinds before the composite drops its own target.
 */
#include "action/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"

namespace mv {

namespace {

// Children of a sequence or spawn: two or more, none null.
bool validChildren(std::span<FiniteTimeAction* const> actions, const char* what) {
	// Runs before init reads any duration, so a null entry is refused before it could be
	// dereferenced.
	if (actions.size() < 2) {
		Log::warn("action", "%s needs at least two actions, got %zu", what, actions.size());
		return false;
	}
	for (FiniteTimeAction* a : actions) {
		if (a == nullptr) {
			Log::warn("action", "%s given a null action", what);
			return false;
		}
	}
	return true;
}

template <class Composite>
std::vector<FiniteTimeAction*> cloneChildren(const Composite& composite) {
	std::vector<FiniteTimeAction*> copies;
	copies.reserve(composite.getActionCount());
	for (size_t i = 0; i < composite.getActionCount(); ++i)
		copies.push_back(composite.getActionAt(i)->clone());
	return copies;
}

}  // namespace

// --- Sequence ---

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
	return createAutoreleased<Sequence>(std::span<FiniteTimeAction* const>(actions.begin(), actions.size()));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
	return createAutoreleased<Sequence>(std::span<FiniteTimeAction* const>(actions));
}

// Lays the children end to end on one time line, summed in double. Durations 0.3, 0.1 and 0.3 give
// the windows 0 to 0.3, 0.3 to 0.4 and 0.4 to 0.7. An instant action gets an empty window and a
// null interval, which is how update() tells it apart.
bool Sequence::init(std::span<FiniteTimeAction* const> actions) {
	if (!validChildren(actions, "Sequence")) return false;
	m_children.reserve(actions.size());
	double at = 0.0;
	for (FiniteTimeAction* a : actions) {
		const double end = at + static_cast<double>(a->getDuration());
		m_children.push_back({a, dynamic_cast<ActionInterval*>(a), at, end});
		at = end;
	}
	m_total = at;
	return initWithDuration(static_cast<float>(m_total));
}

void Sequence::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	// Children start when reached; one still inside its step (a call-back
	// restarting us) must keep its target until it returns.
	m_index = 0;
	m_reached = 0;
	++m_run;
}

// Only children that were started are stopped; clearing m_reached makes a second call leave them
// alone.
void Sequence::stop() {
	for (size_t i = 0; i < m_reached; ++i)
		m_children[i].action->stop();
	m_reached = 0;
	ActionInterval::stop();
}

// Spends dt along the children until one is still running. With durations 0.3, 0.1 and 0.3, a
// first step of 0.5 ends the first child with 0.2 left, ends the second with 0.1 left, and leaves
// the third 0.1 into its run. The last child's result decides the end, not m_elapsed.
double Sequence::advance(double dt) {
	if (m_done) return dt;
	m_elapsed += dt;
	const uint32_t run = m_run;
	double left = dt;
	for (;;) {
		Child& c = m_children[m_index];
		if (m_index == m_reached) {
			c.action->startWithTarget(m_target);
			++m_reached;
		}
		const double r = c.action->advance(left);
		// Checked before m_index is used again: a restart has already set it back to 0, and moving
		// it on would skip the first child of the new run.
		if (m_run != run || r < 0.0) return -1.0;
		if (m_index + 1 == m_children.size()) {
			m_done = true;
			return r;
		}
		++m_index;
		left = r;
	}
}

// Starts child i the first time the seek gets there and fires it if it is instant. Returns false
// when that call-back restarted the sequence. Children already reached are left alone, so seeking
// back and forth does not fire an instant action twice.
bool Sequence::reach(size_t i, uint32_t run) {
	if (i < m_reached) return true;
	Child& c = m_children[i];
	c.action->startWithTarget(m_target);
	// Set before the instant action fires; written afterwards, it would overwrite the 0 of a
	// restart made by its call-back.
	m_reached = i + 1;
	if (c.interval == nullptr) c.action->advance(0.0);
	return m_run == run;
}

// Walks from the current child to the one whose window holds the time, settling those it leaves.
// With durations 0.3, 0.1 and 0.3, t = 0.5 means 0.35: the first child is set to its end and the
// second to 0.5. A later t = 0.2 means 0.14: the second goes back to its start and the first to
// about 0.47.
void Sequence::update(float t) {
	// Driven by an easing: seek to the time t stands for, which may go back.
	const double time = static_cast<double>(t) * m_total;
	const uint32_t run = m_run;
	for (;;) {
		if (!reach(m_index, run)) return;
		Child& c = m_children[m_index];
		// The last child has no successor to move to, so an easing that overshoots 1 carries on
		// into it with a local time above 1.
		if (m_index + 1 < m_children.size() && time >= c.end) {
			if (c.interval) c.interval->update(1.0f);
			if (m_run != run) return;
			++m_index;
			continue;
		}
		if (m_index > 0 && time < c.start) {
			if (c.interval) c.interval->update(0.0f);
			if (m_run != run) return;
			--m_index;
			continue;
		}
		if (c.interval) {
			const double d = c.end - c.start;
			// An empty window counts as finished, which avoids dividing by zero; the exact end
			// gives exactly 1.
			c.interval->update(d <= 0.0 || time == c.end ? 1.0f : static_cast<float>((time - c.start) / d));
		}
		return;
	}
}

Sequence* Sequence::clone() const {
	return create(cloneChildren(*this));
}

// --- Spawn ---

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
	return createAutoreleased<Spawn>(std::span<FiniteTimeAction* const>(actions.begin(), actions.size()));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
	return createAutoreleased<Spawn>(std::span<FiniteTimeAction* const>(actions));
}

bool Spawn::init(std::span<FiniteTimeAction* const> actions) {
	if (!validChildren(actions, "Spawn")) return false;
	m_children.reserve(actions.size());
	float longest = 0.0f;
	for (FiniteTimeAction* a : actions) {
		m_children.push_back({a, dynamic_cast<ActionInterval*>(a)});
		longest = std::max(longest, a->getDuration());
	}
	return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	++m_run;
	for (Child& c : m_children)
		c.action->startWithTarget(target);
}

void Spawn::stop() {
	for (Child& c : m_children)
		c.action->stop();
	ActionInterval::stop();
}

double Spawn::advance(double dt) {
	if (m_done) return dt;
	m_elapsed += dt;
	const uint32_t run = m_run;
	bool allDone = true;
	double left = dt;
	for (Child& c : m_children) {
		if (c.action->isDone()) continue;
		const double r = c.action->advance(dt);
		if (m_run != run) return -1.0;
		if (r < 0.0) {
			allDone = false;
		} else {
			// What is left after the child that needed the most of this step.
			left = std::min(left, r);
		}
	}
	if (!allDone) return -1.0;
	m_done = true;
	return left;
}

// Rescales t to each child's own duration. In a spawn of 1.0, a child of 0.4 is at 0.5 when t =
// 0.2 and stays at 1 from t = 0.4 on. A child as long as the spawn gets t unchanged, so an
// easing's overshoot reaches it.
void Spawn::update(float t) {
	const double time = static_cast<double>(t) * m_duration;
	const uint32_t run = m_run;
	for (Child& c : m_children) {
		if (c.interval == nullptr) {
			c.action->advance(0.0);  // fires on the first update only
			if (m_run != run) return;
			continue;
		}
		const float d = c.action->getDuration();
		float local;
		if (d <= 0.0f) {
			local = 1.0f;
		} else if (d == m_duration) {
			local = t;
		} else {
			// A shorter child holds its end once it is over.
			local = static_cast<float>(std::min(1.0, time / static_cast<double>(d)));
		}
		c.interval->update(local);
		if (m_run != run) return;
	}
}

Spawn* Spawn::clone() const {
	return create(cloneChildren(*this));
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
	return createAutoreleased<Repeat>(action, times);
}

// Refusing zero rounds matters to update(), where m_times - 1 is unsigned and would wrap.
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
	if (action == nullptr || times == 0) {
		Log::warn("action", "Repeat needs an action and at least one round");
		return false;
	}
	m_inner = action;
	m_interval = dynamic_cast<ActionInterval*>(action);
	m_innerDuration = action->getDuration();
	m_times = times;
	return initWithDuration(static_cast<float>(m_innerDuration * times));
}

void Repeat::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	++m_run;
	m_round = 0;
	m_phase = 0.0;
	m_inner->startWithTarget(target);
}

void Repeat::stop() {
	m_inner->stop();
	ActionInterval::stop();
}

// Counts the finished round and rebinds the inner action for the next one. False means a call-back
// restarted the repeat, and the caller must return without touching its state.
bool Repeat::nextRound(uint32_t run) {
	++m_round;
	m_inner->stop();
	m_inner->startWithTarget(m_target);
	return m_run == run;
}

double Repeat::advance(double dt) {
	if (m_done) return dt;
	m_elapsed += dt;
	m_phase += dt;
	const uint32_t run = m_run;
	double left = dt;
	for (;;) {
		const double r = m_inner->advance(left);
		if (m_run != run || r < 0.0) return -1.0;
		// Count from when the round was due to end, not from when the inner
		// action thinks it did, so rounding never builds up.
		m_phase -= m_innerDuration;
		if (m_round + 1 >= m_times) {
			++m_round;
			m_done = true;
			// The inner action may end a hair early, leaving m_phase just below zero. The result
			// is clamped because a negative one would mean still running.
			return std::max(0.0, m_phase);
		}
		if (!nextRound(run)) return -1.0;
		// Only the time handed on is clamped; m_phase keeps its small debt, so the next round is
		// still due on schedule.
		left = std::max(0.0, m_phase);
	}
}

void Repeat::update(float t) {
	const uint32_t run = m_run;
	// Holds for an inner action without duration: all its rounds are due at the first update,
	// whatever t is.
	unsigned want = m_times - 1;
	double local = 1.0;
	if (m_innerDuration > 0.0) {
		const double rounds = static_cast<double>(t) * m_times;
		const double whole = std::floor(rounds);
		// With three rounds, t = 0.5 gives 1.5: round 1 at local time 0.5. At t = 1 the floor is
		// 3, so want stays at the last round, 2, with local time 1. A negative t picks round 0 and
		// is never cast to unsigned.
		if (whole < static_cast<double>(m_times - 1)) want = whole > 0.0 ? static_cast<unsigned>(whole) : 0;
		// Time running back stays in the latest round.
		want = std::max(want, m_round);
		local = rounds - static_cast<double>(want);
	}
	// Rounds jumped over are still played to their end one by one, so an instant action fires once
	// for each of them.
	while (m_round < want) {
		if (m_interval) {
			m_interval->update(1.0f);
		} else {
			m_inner->advance(0.0);
		}
		if (m_run != run || !nextRound(run)) return;
	}
	if (m_interval) {
		m_interval->update(static_cast<float>(local));
	} else {
		m_inner->advance(0.0);
	}
}

Repeat* Repeat::clone() const {
	return create(m_inner->clone(), m_times);
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
	return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
	if (action == nullptr) {
		Log::warn("action", "RepeatForever needs an action");
		return false;
	}
	m_inner = action;
	m_innerDuration = action->getDuration();
	return true;
}

void RepeatForever::startWithTarget(Node* target) {
	Action::startWithTarget(target);
	++m_run;
	m_phase = 0.0;
	m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
	m_inner->stop();
	Action::stop();
}

// Never reports an end: every path returns a negative number. With an inner action of 0.25, a step
// of 0.6 completes two rounds and puts 0.1 into the third.
double RepeatForever::advance(double dt) {
	const uint32_t run = m_run;
	m_phase += dt;
	double left = dt;
	for (;;) {
		const double r = m_inner->advance(left);
		if (m_run != run || r < 0.0) return -1.0;
		m_inner->stop();
		m_inner->startWithTarget(m_target);
		if (m_innerDuration <= 0.0) {
			// Without this, dt would pile up in m_phase at every step, as there is no duration to
			// take off.
			m_phase = 0.0;
			return -1.0;  // once per step, not endlessly
		}
		m_phase -= m_innerDuration;
		// A round that took no time would be followed by another one.
		if (left <= 0.0) return -1.0;
		left = std::max(0.0, m_phase);
	}
}

// The copy repeats a clone of the inner action and starts from the beginning; progress is not
// carried over.
RepeatForever* RepeatForever::clone() const {
	return create(m_inner->clone());
}

}  // namespace mv
