// Action: the base of everything a node can run over time.
//
// Timing contract, shared by every action:
//   - an action run on a node is first stepped in the frame after it starts,
//     with that frame's elapsed time;
//   - an action with a duration ends exactly on it: its last update is t = 1,
//     whatever the frame time;
//   - instant actions happen in the frame they are reached, and time left
//     over when an action ends flows into whatever follows it in the same
//     frame (sequences, repeats);
//   - stopping an action leaves the node as it is at that moment.
//
// An action object runs on one node at a time; running it again restarts it.
// Use clone() for a second, independent copy.
#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace mv {

class Node;

class Action : public Ref {
public:
	static constexpr int kInvalidTag = -1;

	// --- Running (called by the action manager and by composite actions) ---

	// Binds the action to target and resets its progress.
	virtual void startWithTarget(Node* target);
	// Unbinds it. Called when the action ends or is stopped.
	virtual void stop();
	virtual bool isDone() const = 0;

	// Advances by dt seconds. Returns the time left over if the action
	// finished within this step (>= 0), or a negative number while it runs.
	virtual double advance(double dt) = 0;

	// A fresh, unstarted copy with the same parameters.
	virtual Action* clone() const = 0;

	// --- Identity ---

	Node* getTarget() const { return m_target; }
	int getTag() const { return m_tag; }
	void setTag(int tag) { m_tag = tag; }

protected:
	Action() = default;

	Node* m_target = nullptr;  // not retained: the action manager keeps it alive
	int m_tag = kInvalidTag;

private:
	friend class ActionManager;
	uint64_t m_runSerial = 0;  // which run a deferred stop belongs to
};

// An action that ends: either at once or after its duration.
class FiniteTimeAction : public Action {
public:
	float getDuration() const { return m_duration; }

	FiniteTimeAction* clone() const override = 0;

protected:
	float m_duration = 0.0f;
};

// Runs for a duration and maps elapsed time to t in 0..1 for update().
class ActionInterval : public FiniteTimeAction {
public:
	void startWithTarget(Node* target) override;
	bool isDone() const override { return m_done; }
	double advance(double dt) override;

	// Applies the state at normalised time t (0..1; easings may overshoot).
	virtual void update(float t) = 0;

	double getElapsed() const { return m_elapsed; }
	ActionInterval* clone() const override = 0;

protected:
	// Sets the duration; a negative one is treated as 0.
	bool initWithDuration(float duration);

	double m_elapsed = 0.0;
	bool m_done = false;
};

// Happens at once: execute() runs in the step that reaches it.
class ActionInstant : public FiniteTimeAction {
public:
	void startWithTarget(Node* target) override;
	bool isDone() const override { return m_done; }
	double advance(double dt) override;

	virtual void execute() = 0;

	ActionInstant* clone() const override = 0;

protected:
	bool m_done = false;
};

}  // namespace mv
