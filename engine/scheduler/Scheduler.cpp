#include "scheduler/Scheduler.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Ref.h"

namespace mv {

namespace {

// Float frame times summed in a double still land a hair short of an exact
// interval (six steps of 1/60 s against 0.1 s); without this slack such a
// callback would slip a whole frame now and then.
constexpr double kIntervalSlack = 1e-5;

}  // namespace

Scheduler::Scheduler() {
	m_releaseLater.reserve(64);
	m_updates.reserve(64);
	m_timers.reserve(64);
	m_updatesAdded.reserve(16);
	m_timersAdded.reserve(16);
}

Scheduler::~Scheduler() {
	for (auto* list : {&m_updates, &m_updatesAdded}) {
		// A dead entry no longer owns its reference, so releasing here as well would drop it
		// twice.
		for (UpdateEntry& e : *list) {
			if (!e.dead) e.target->release();
		}
	}
	for (auto* list : {&m_timers, &m_timersAdded}) {
		for (TimerEntry& e : *list) {
			if (!e.dead) e.target->release();
		}
	}
}

void Scheduler::scheduleUpdate(Ref* target, ScheduleFn fn, bool paused) {
	MV_ASSERT(target != nullptr && fn != nullptr, "scheduleUpdate needs a target and a function");
	if (target->m_scheduledEntries != 0) {
		for (auto* list : {&m_updates, &m_updatesAdded}) {
			for (const UpdateEntry& e : *list) {
				if (!e.dead && e.target == target) return;
			}
		}
	}
	target->retain();
	countIn(target, paused);
	(m_runningUpdates ? m_updatesAdded : m_updates).push_back({target, fn, paused, false});
}

void Scheduler::unscheduleUpdate(Ref* target) {
	if (target->m_scheduledEntries == 0) return;
	for (auto* list : {&m_updates, &m_updatesAdded}) {
		for (UpdateEntry& e : *list) {
			if (!e.dead && e.target == target) kill(e.dead, e.paused, e.target);
		}
	}
	collect();
}

void Scheduler::killTimer(TimerEntry& e) {
	// A function may hold on to what it captured: such entries go at the next
	// collect outside a frame, not a frame later.
	if (e.fn) m_deadFunctions = true;
	kill(e.dead, e.paused, e.target);
}

void Scheduler::countIn(Ref* target, bool paused) {
	++target->m_scheduledEntries;
	if (paused) ++target->m_pausedScheduledEntries;
}

void Scheduler::kill(bool& dead, bool paused, Ref* target) {
	dead = true;
	--target->m_scheduledEntries;
	if (paused) --target->m_pausedScheduledEntries;
	m_releaseLater.push_back(target);
	m_needsCollect = true;
}

Scheduler::TimerEntry* Scheduler::findTimer(const Ref* target, ScheduleFn member, const std::string* key) {
	if (target->m_scheduledEntries == 0) return nullptr;
	for (auto* list : {&m_timers, &m_timersAdded}) {
		for (TimerEntry& e : *list) {
			if (e.dead || e.target != target) continue;
			if (key ? (e.member == nullptr && e.key == *key) : (e.member == member)) return &e;
		}
	}
	return nullptr;
}

const Scheduler::TimerEntry* Scheduler::findTimer(const Ref* target, ScheduleFn member, const std::string* key) const {
	return const_cast<Scheduler*>(this)->findTimer(target, member, key);
}

void Scheduler::addTimer(TimerEntry entry) {
	entry.target->retain();
	countIn(entry.target, entry.paused);
	(m_runningTimers ? m_timersAdded : m_timers).push_back(std::move(entry));
}

void Scheduler::schedule(Ref* target, ScheduleFn fn, float interval, uint32_t repeat, float delay, bool paused) {
	MV_ASSERT(target != nullptr && fn != nullptr, "schedule needs a target and a function");
	// Only the interval changes: repeat, delay and paused are ignored and the elapsed time is
	// kept. A timer past its delay with 0.3 s elapsed, cut from 1 s to 0.2 s, is due the next time
	// it runs.
	if (TimerEntry* e = findTimer(target, fn, nullptr)) {
		e->interval = std::max(0.0f, interval);
		return;
	}
	addTimer({target, fn, std::string(), nullptr, std::max(0.0f, interval), std::max(0.0f, delay), 0.0, repeat,
	          delay > 0.0f, paused, false});
}

void Scheduler::schedule(Ref* target, const std::string& key, std::function<void(float)> fn, float interval,
                         uint32_t repeat, float delay, bool paused) {
	MV_ASSERT(target != nullptr && fn, "schedule needs a target and a function");
	// As for member functions; the function passed in is dropped too, and the one registered first
	// keeps running.
	if (TimerEntry* e = findTimer(target, nullptr, &key)) {
		e->interval = std::max(0.0f, interval);
		return;
	}
	addTimer({target, nullptr, key, std::move(fn), std::max(0.0f, interval), std::max(0.0f, delay), 0.0, repeat,
	          delay > 0.0f, paused, false});
}

void Scheduler::unschedule(Ref* target, ScheduleFn fn) {
	if (TimerEntry* e = findTimer(target, fn, nullptr)) killTimer(*e);
	collect();
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
	if (TimerEntry* e = findTimer(target, nullptr, &key)) killTimer(*e);
	collect();
}

bool Scheduler::isScheduled(const Ref* target, ScheduleFn fn) const {
	return findTimer(target, fn, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
	return findTimer(target, nullptr, &key) != nullptr;
}

void Scheduler::unscheduleAll(Ref* target) {
	if (target->m_scheduledEntries == 0) return;
	for (auto* list : {&m_updates, &m_updatesAdded}) {
		for (UpdateEntry& e : *list) {
			if (!e.dead && e.target == target) kill(e.dead, e.paused, e.target);
		}
	}
	for (auto* list : {&m_timers, &m_timersAdded}) {
		for (TimerEntry& e : *list) {
			if (!e.dead && e.target == target) killTimer(e);
		}
	}
	collect();
}

void Scheduler::pauseTarget(Ref* target) {
	setPaused(target, true);
}

void Scheduler::resumeTarget(Ref* target) {
	setPaused(target, false);
}

void Scheduler::setPaused(Ref* target, bool paused) {
	// Nothing changes when every entry of the target is already so.
	const uint16_t want = paused ? target->m_scheduledEntries : 0;
	if (target->m_pausedScheduledEntries == want) return;
	for (auto* list : {&m_updates, &m_updatesAdded}) {
		for (UpdateEntry& e : *list) {
			if (!e.dead && e.target == target) e.paused = paused;
		}
	}
	for (auto* list : {&m_timers, &m_timersAdded}) {
		for (TimerEntry& e : *list) {
			if (!e.dead && e.target == target) e.paused = paused;
		}
	}
	target->m_pausedScheduledEntries = want;
}

void Scheduler::fireTimer(size_t index, float dt) {
	TimerEntry& e = m_timers[index];
	e.elapsed += dt;
	const double due = e.delayed ? e.delay : e.interval;
	if (e.elapsed + kIntervalSlack < due) return;

	const float passed = static_cast<float>(e.elapsed);
	e.elapsed = 0.0;
	e.delayed = false;
	bool last = false;
	if (e.repeat != kRepeatForever) {
		if (e.repeat == 0) {
			last = true;
		} else {
			--e.repeat;
		}
	}
	if (last) {
		// Removed before the call so the callback may schedule itself anew.
		e.dead = true;
		--e.target->m_scheduledEntries;
		if (e.paused) --e.target->m_pausedScheduledEntries;
		m_needsCollect = true;
	}

	// The target stays alive through its own callback even if it unschedules
	// everything and is removed from the tree meanwhile.
	Ref* target = e.target;
	target->retain();
	if (e.member) {
		ScheduleFn member = e.member;
		(target->*member)(passed);
	} else {
		e.fn(passed);  // entries stay put: what the callback registers waits in m_timersAdded
	}
	if (last) m_releaseLater.push_back(target);
	target->release();
}

void Scheduler::update(float dt) {
	m_inUpdate = true;

	m_runningUpdates = true;
	const size_t updates = m_updates.size();
	for (size_t i = 0; i < updates; ++i) {
		UpdateEntry& e = m_updates[i];
		if (e.dead || e.paused) continue;
		Ref* target = e.target;
		ScheduleFn fn = e.fn;
		target->retain();
		(target->*fn)(dt);
		target->release();
	}
	m_runningUpdates = false;
	// Updates registered by updates start next frame, in order.
	for (UpdateEntry& e : m_updatesAdded)
		m_updates.push_back(e);
	m_updatesAdded.clear();

	// Timers registered by the updates above already run this frame.
	m_runningTimers = true;
	const size_t timers = m_timers.size();
	for (size_t i = 0; i < timers; ++i) {
		const TimerEntry& e = m_timers[i];
		if (e.dead || e.paused) continue;
		fireTimer(i, dt);
	}
	m_runningTimers = false;
	// Timers registered by timers join after them, keeping their order;
	// moving keeps it allocation-free.
	for (TimerEntry& e : m_timersAdded)
		m_timers.push_back(std::move(e));
	m_timersAdded.clear();

	m_inUpdate = false;
	// Dead entries are swept once a frame here, not on every removal.
	if (m_hasDead || m_needsCollect) {
		std::erase_if(m_updates, [](const UpdateEntry& e) { return e.dead; });
		std::erase_if(m_timers, [](const TimerEntry& e) { return e.dead; });
		m_hasDead = false;
	}
	collect();
}

void Scheduler::collect() {
	if (m_inUpdate || !m_needsCollect) return;
	m_needsCollect = false;
	m_hasDead = true;
	if (m_deadFunctions) {
		m_deadFunctions = false;
		std::erase_if(m_timers, [](const TimerEntry& e) { return e.dead; });
		std::erase_if(m_timersAdded, [](const TimerEntry& e) { return e.dead; });
	}
	// Releasing may destroy a target whose destructor unschedules again, so
	// drain until quiet rather than walking a list that can grow.
	while (!m_releaseLater.empty()) {
		Ref* target = m_releaseLater.back();
		m_releaseLater.pop_back();
		target->release();
	}
}

// Dead entries stay in the lists until collect(), so the list sizes would count too many during a
// frame.
size_t Scheduler::updateCount() const {
	auto live = [](const UpdateEntry& e) { return !e.dead; };
	return static_cast<size_t>(std::count_if(m_updates.begin(), m_updates.end(), live) +
	                           std::count_if(m_updatesAdded.begin(), m_updatesAdded.end(), live));
}

size_t Scheduler::timerCount() const {
	auto live = [](const TimerEntry& e) { return !e.dead; };
	return static_cast<size_t>(std::count_if(m_timers.begin(), m_timers.end(), live) +
	                           std::count_if(m_timersAdded.begin(), m_timersAdded.end(), live));
}

}  // namespace mv
