// Instant actions: happen once, in the step that reaches them. A sequence
// passes through any number of them in one frame.
#pragma once

#include <functional>

#include "action/Action.h"
#include "base/Geometry.h"
#include "base/Ref.h"

namespace mv {

// Makes the target visible.
class Show : public ActionInstant {
public:
	static Show* create();

	bool init() { return true; }
	void execute() override;
	Show* clone() const override;
};

// Makes the target invisible.
class Hide : public ActionInstant {
public:
	static Hide* create();

	bool init() { return true; }
	void execute() override;
	Hide* clone() const override;
};

// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
public:
	static ToggleVisibility* create();

	bool init() { return true; }
	void execute() override;
	ToggleVisibility* clone() const override;
};

// Puts the target at a position.
class Place : public ActionInstant {
public:
	static Place* create(Vec2 position);

	bool init(Vec2 position);
	void execute() override;
	Place* clone() const override;

private:
	Vec2 m_position;
};

// Calls a function. Null for an empty function.
class CallFunc : public ActionInstant {
public:
	static CallFunc* create(std::function<void()> fn);

	bool init(std::function<void()> fn);
	void execute() override;
	CallFunc* clone() const override;

private:
	std::function<void()> m_fn;
};

// Calls a function with the target. Null for an empty function.
class CallFuncN : public ActionInstant {
public:
	static CallFuncN* create(std::function<void(Node*)> fn);

	bool init(std::function<void(Node*)> fn);
	void execute() override;
	CallFuncN* clone() const override;

private:
	std::function<void(Node*)> m_fn;
};

// Calls a function with the target and an object, which the action retains
// for as long as it lives (a clone retains it too). The object may be null.
// Null for an empty function.
class CallFuncND : public ActionInstant {
public:
	static CallFuncND* create(std::function<void(Node*, Ref*)> fn, Ref* object);

	bool init(std::function<void(Node*, Ref*)> fn, Ref* object);
	void execute() override;
	CallFuncND* clone() const override;

	Ref* getObject() const { return m_object.get(); }

private:
	std::function<void(Node*, Ref*)> m_fn;
	RefPtr<Ref> m_object;
};

// Detaches the target from its parent, by default with clean-up, which
// stops all its actions, this one's sequence included. Actions after it in
// the same sequence still run if they are reached in the same frame (the
// target stays alive until the frame's actions are done); later ones never
// do.
class RemoveSelf : public ActionInstant {
public:
	static RemoveSelf* create(bool cleanup = true);

	bool init(bool cleanup);
	void execute() override;
	RemoveSelf* clone() const override;

private:
	bool m_cleanup = true;
};

}  // namespace mv
