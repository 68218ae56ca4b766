/*
 * Applies one-shot changes to the target node or calls out to user code. In each class create
 * passes its arguments to init, which stores or checks them, execute acts on m_target, and clone
 * builds a fresh action from the stored settings. An action must therefore have been started on a
 * node before execute runs.
 */
#include "action/InstantActions.h"

#include <utility>

#include "base/Log.h"
#include "node/Node.h"

namespace mv {

// --- Visibility and position ---

Show* Show::create() {
	return createAutoreleased<Show>();
}

void Show::execute() {
	m_target->setVisible(true);
}

Show* Show::clone() const {
	return create();
}

Hide* Hide::create() {
	return createAutoreleased<Hide>();
}

void Hide::execute() {
	m_target->setVisible(false);
}

Hide* Hide::clone() const {
	return create();
}

ToggleVisibility* ToggleVisibility::create() {
	return createAutoreleased<ToggleVisibility>();
}

void ToggleVisibility::execute() {
	// Visibility is read at this moment, not when the action was created, so two toggles in a row
	// cancel out.
	m_target->setVisible(!m_target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const {
	return create();
}

Place* Place::create(Vec2 position) {
	return createAutoreleased<Place>(position);
}

bool Place::init(Vec2 position) {
	m_position = position;
	return true;
}

void Place::execute() {
	m_target->setPosition(m_position);
}

Place* Place::clone() const {
	return create(m_position);
}

// --- Call-backs ---

CallFunc* CallFunc::create(std::function<void()> fn) {
	return createAutoreleased<CallFunc>(std::move(fn));
}

bool CallFunc::init(std::function<void()> fn) {
	// Calling an empty std::function throws, so it is refused here and execute can call m_fn
	// unchecked.
	if (!fn) {
		Log::warn("action", "CallFunc with an empty function");
		return false;
	}
	m_fn = std::move(fn);
	return true;
}

void CallFunc::execute() {
	m_fn();
}

CallFunc* CallFunc::clone() const {
	// The function object is copied: state captured by value is duplicated, while captured
	// pointers and references still lead to the same objects.
	return create(m_fn);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
	return createAutoreleased<CallFuncN>(std::move(fn));
}

bool CallFuncN::init(std::function<void(Node*)> fn) {
	if (!fn) {
		Log::warn("action", "CallFuncN with an empty function");
		return false;
	}
	m_fn = std::move(fn);
	return true;
}

void CallFuncN::execute() {
	m_fn(m_target);
}

CallFuncN* CallFuncN::clone() const {
	return create(m_fn);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, Ref*)> fn, Ref* object) {
	return createAutoreleased<CallFuncND>(std::move(fn), object);
}

bool CallFuncND::init(std::function<void(Node*, Ref*)> fn, Ref* object) {
	if (!fn) {
		Log::warn("action", "CallFuncND with an empty function");
		return false;
	}
	m_fn = std::move(fn);
	m_object = object;
	return true;
}

void CallFuncND::execute() {
	// The object is passed on even when null, so the function has to cope with that.
	m_fn(m_target, m_object.get());
}

CallFuncND* CallFuncND::clone() const {
	return create(m_fn, m_object.get());
}

// --- RemoveSelf ---

RemoveSelf* RemoveSelf::create(bool cleanup) {
	return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
	m_cleanup = cleanup;
	return true;
}

void RemoveSelf::execute() {
	// With clean-up this stops the action while execute is still running, so keep it the last
	// statement and do not count on m_target after it.
	m_target->removeFromParent(m_cleanup);
}

RemoveSelf* RemoveSelf::clone() const {
	return create(m_cleanup);
}

}  // namespace mv
