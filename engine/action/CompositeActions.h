// Composite actions: run other actions one after another, together, or
// over and over, carrying time across so that nothing drifts.
//
// A composite retains its children and drives them itself; a child object
// belongs to one composite (use clone() to reuse one). Time left over when a
// child ends flows into what follows it within the same step. A call-back
// inside a child that restarts or stops the composite ends the composite's
// step there; a restarted composite steps again from the next frame.
//
// Sequence, Spawn and Repeat are interval actions, so they can be eased:
// then time may run backwards. A sequence goes back into earlier children;
// a repeat stays in its latest round; instant children fire once per run,
// the first time they are reached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "action/Action.h"
#include "base/Ref.h"

namespace mv {

// Runs its children one after another; lasts the sum of their durations.
// Each child starts when it is reached. Null when given fewer than two
// children or a null one.
class Sequence : public ActionInterval {
public:
	static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
	static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
	template <class... More>
	static Sequence* create(FiniteTimeAction* first, FiniteTimeAction* second, More*... more) {
		return create({first, second, more...});
	}

	bool init(std::span<FiniteTimeAction* const> actions);
	void startWithTarget(Node* target) override;
	void stop() override;
	double advance(double dt) override;
	void update(float t) override;
	Sequence* clone() const override;

	size_t getActionCount() const { return m_children.size(); }
	FiniteTimeAction* getActionAt(size_t i) const { return m_children[i].action.get(); }

private:
	struct Child {
		RefPtr<FiniteTimeAction> action;
		ActionInterval* interval;  // the same action when it has a duration, else null
		double start;
		double end;
	};

	// Starts child i if this run has not reached it yet; an instant one fires.
	// False when that restarted the sequence.
	bool reach(size_t i, uint32_t run);

	std::vector<Child> m_children;
	double m_total = 0.0;
	size_t m_index = 0;    // the child running now
	size_t m_reached = 0;  // children started in this run
	uint32_t m_run = 0;
};

// Runs its children together; lasts as long as the longest. All children
// start with it. Null when given fewer than two children or a null one.
class Spawn : public ActionInterval {
public:
	static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
	static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
	template <class... More>
	static Spawn* create(FiniteTimeAction* first, FiniteTimeAction* second, More*... more) {
		return create({first, second, more...});
	}

	bool init(std::span<FiniteTimeAction* const> actions);
	void startWithTarget(Node* target) override;
	void stop() override;
	double advance(double dt) override;
	void update(float t) override;
	Spawn* clone() const override;

	size_t getActionCount() const { return m_children.size(); }
	FiniteTimeAction* getActionAt(size_t i) const { return m_children[i].action.get(); }

private:
	struct Child {
		RefPtr<FiniteTimeAction> action;
		ActionInterval* interval;
	};

	std::vector<Child> m_children;
	uint32_t m_run = 0;
};

// Runs an action `times` times, restarting it each round; lasts times x its
// duration, and the k-th round ends when k x that duration has passed. A
// zero-duration action runs every round in one step. Null for a null
// action or zero times.
class Repeat : public ActionInterval {
public:
	static Repeat* create(FiniteTimeAction* action, unsigned times);

	bool init(FiniteTimeAction* action, unsigned times);
	void startWithTarget(Node* target) override;
	void stop() override;
	double advance(double dt) override;
	void update(float t) override;
	Repeat* clone() const override;

	FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
	unsigned getTimes() const { return m_times; }

private:
	// Ends the round in progress and starts the next. False when that
	// restarted the repeat.
	bool nextRound(uint32_t run);

	RefPtr<FiniteTimeAction> m_inner;
	ActionInterval* m_interval = nullptr;
	double m_innerDuration = 0.0;
	unsigned m_times = 1;
	unsigned m_round = 0;  // rounds completed = index of the one in progress
	double m_phase = 0.0;  // time since the round in progress was due to start
	uint32_t m_run = 0;
};

// Runs an action over and over, never done. The k-th round ends when k x its
// duration has passed, however the frames fall. A zero-duration action runs
// once per step. Null for a null action.
class RepeatForever : public Action {
public:
	static RepeatForever* create(FiniteTimeAction* action);

	bool init(FiniteTimeAction* action);
	void startWithTarget(Node* target) override;
	void stop() override;
	bool isDone() const override { return false; }
	double advance(double dt) override;
	RepeatForever* clone() const override;

	FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
	RefPtr<FiniteTimeAction> m_inner;
	double m_innerDuration = 0.0;
	double m_phase = 0.0;
	uint32_t m_run = 0;
};

}  // namespace mv
