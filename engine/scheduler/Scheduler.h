// Scheduler: the per-frame and timed callbacks of nodes.
//
// Each frame, after the actions, the scheduler runs every plain per-frame
// update in registration order, then every timed callback in registration
// order. Registration order is global: it does not group callbacks by target.
//
// Timed callbacks fire at most once per frame, when the time accumulated since
// their last call reaches the interval; they receive that accumulated time and
// the accumulator restarts from 0, so a callback that spends what it receives
// never loses time. A callback registered during a frame first runs in the
// next; unscheduling (also from inside the callback itself) takes effect at
// once. Targets are retained while they have a callback registered.
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mv {

class Ref;

// A member function of a Ref-derived class taking the elapsed seconds.
using ScheduleFn = void (Ref::*)(float);

// Converts a member function of any Ref-derived class to a ScheduleFn.
template <class T>
ScheduleFn scheduleFn(void (T::*fn)(float)) {
	return static_cast<ScheduleFn>(fn);
}

class Scheduler {
public:
	// Repeat count meaning "until unscheduled".
	static constexpr uint32_t kRepeatForever = 0xffffffffu;

	Scheduler();
	~Scheduler();
	Scheduler(const Scheduler&) = delete;
	Scheduler& operator=(const Scheduler&) = delete;

	// --- Plain per-frame updates ---

	// Calls (target->*update)(dt) every frame. Registering a target twice
	// keeps the first registration. `paused` starts it paused (a node not yet
	// in the running scene).
	void scheduleUpdate(Ref* target, ScheduleFn fn, bool paused);
	void unscheduleUpdate(Ref* target);

	// --- Timed callbacks ---

	// Calls (target->*fn)(elapsed) every `interval` seconds (0 = every frame),
	// first after `delay`, then `repeat` more times (kRepeatForever for no
	// end). Scheduling a callback that exists already changes its interval in
	// place and keeps its order.
	void schedule(Ref* target, ScheduleFn fn, float interval, uint32_t repeat, float delay, bool paused);
	void unschedule(Ref* target, ScheduleFn fn);

	// The same for a function keyed by a name unique within its target.
	void schedule(Ref* target, const std::string& key, std::function<void(float)> fn, float interval, uint32_t repeat,
	              float delay, bool paused);
	void unschedule(Ref* target, const std::string& key);

	bool isScheduled(const Ref* target, ScheduleFn fn) const;
	bool isScheduled(const Ref* target, const std::string& key) const;

	// Drops every update and callback of target.
	void unscheduleAll(Ref* target);

	// --- Pause ---

	// Pausing a target freezes its callbacks and their accumulated time.
	void pauseTarget(Ref* target);
	void resumeTarget(Ref* target);

	// --- Frame ---

	// Runs one frame: updates, then timed callbacks. Called by the director.
	void update(float dt);

	// Live entries (test aid).
	size_t updateCount() const;
	size_t timerCount() const;

private:
	struct UpdateEntry {
		Ref* target;
		ScheduleFn fn;
		bool paused;
		bool dead;
	};
	struct TimerEntry {
		Ref* target;
		ScheduleFn member;
		std::string key;
		std::function<void(float)> fn;
		double interval;
		double delay;
		double elapsed;
		uint32_t repeat;  // further calls after the first one
		bool delayed;     // still waiting for the first call
		bool paused;
		bool dead;
	};

	TimerEntry* findTimer(const Ref* target, ScheduleFn member, const std::string* key);
	const TimerEntry* findTimer(const Ref* target, ScheduleFn member, const std::string* key) const;
	void addTimer(TimerEntry entry);
	void setPaused(Ref* target, bool paused);
	void countIn(Ref* target, bool paused);
	// Marks an entry dead, uncounts it and queues its target's release.
	void kill(bool& dead, bool paused, Ref* target);
	void killTimer(TimerEntry& e);
	void fireTimer(size_t index, float dt);
	void collect();

	// Entries registered while a frame runs wait in the *Added lists and join
	// in order after it, so a callback never moves the entry it runs from;
	// the lists keep their capacity, so steady scheduling allocates nothing.
	std::vector<UpdateEntry> m_updates;
	std::vector<TimerEntry> m_timers;
	std::vector<UpdateEntry> m_updatesAdded;
	std::vector<TimerEntry> m_timersAdded;
	std::vector<Ref*> m_releaseLater;
	bool m_inUpdate = false;
	bool m_runningUpdates = false;
	bool m_runningTimers = false;
	bool m_needsCollect = false;
	bool m_hasDead = false;        // dead entries wait for the sweep at the end of update
	bool m_deadFunctions = false;  // a dead timer still holds its function
};

}  // namespace mv
