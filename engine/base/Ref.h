// Ref: intrusive reference counting for every engine and game object that is
// shared between owners (nodes, actions, textures).
//
// A new object starts with one reference owned by whoever created it. The
// static `create` factories hand that reference to the autorelease pool, so
// an object nobody retains by the end of the frame is destroyed then.
#pragma once

#include <cstdint>

namespace mv {

class Ref {
public:
	Ref(const Ref&) = delete;
	Ref& operator=(const Ref&) = delete;

	// Adds one reference.
	void retain();
	// Drops one reference; destroys the object when none is left.
	void release();
	// Moves the creator's reference to the current autorelease pool, which
	// releases it when it drains at the end of the frame. Returns this.
	Ref* autorelease();

	uint32_t getReferenceCount() const { return m_refCount; }

protected:
	Ref() = default;
	virtual ~Ref();

private:
	friend class ActionManager;
	friend class Scheduler;

	uint32_t m_refCount = 1;
	// What the action manager and the scheduler hold for this object as a
	// target (live entries, and how many of them are paused), so asking
	// about, pausing or dropping a target that holds nothing costs nothing.
	uint16_t m_actionEntries = 0;
	uint16_t m_pausedActionEntries = 0;
	uint16_t m_scheduledEntries = 0;
	uint16_t m_pausedScheduledEntries = 0;
};

// Wraps `create`-style set-up: builds T, runs its bool init with the given
// arguments, and returns it autoreleased, or null (and nothing leaked) when
// the set-up fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
	T* object = new T();
	if (!object->init(static_cast<Args&&>(args)...)) {
		object->release();
		return nullptr;
	}
	object->autorelease();
	return object;
}

// The same with a named set-up (initWithTexture, initWithFrame...), for
// classes whose plain init() means something else.
template <class T, class Base, class... Params, class... Args>
T* createAutoreleasedWith(bool (Base::*setUp)(Params...), Args&&... args) {
	T* object = new T();
	if (!(object->*setUp)(static_cast<Args&&>(args)...)) {
		object->release();
		return nullptr;
	}
	object->autorelease();
	return object;
}

// RefPtr: a retaining handle. Holds one reference for as long as it points
// at the object; copying retains, moving transfers.
template <class T>
class RefPtr {
public:
	RefPtr() = default;
	RefPtr(T* object) : m_ptr(object) {  // NOLINT(google-explicit-constructor): handles read like pointers
		if (m_ptr) m_ptr->retain();
	}
	RefPtr(const RefPtr& other) : RefPtr(other.m_ptr) {}
	RefPtr(RefPtr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
	~RefPtr() {
		if (m_ptr) m_ptr->release();
	}

	RefPtr& operator=(const RefPtr& other) {
		reset(other.m_ptr);
		return *this;
	}
	RefPtr& operator=(RefPtr&& other) noexcept {
		if (this != &other) {
			T* old = m_ptr;
			m_ptr = other.m_ptr;
			other.m_ptr = nullptr;
			if (old) old->release();
		}
		return *this;
	}
	RefPtr& operator=(T* object) {
		reset(object);
		return *this;
	}

	// Points at object (retaining it) and lets go of the previous one.
	void reset(T* object = nullptr) {
		if (object) object->retain();
		T* old = m_ptr;
		m_ptr = object;
		if (old) old->release();
	}

	T* get() const { return m_ptr; }
	T* operator->() const { return m_ptr; }
	T& operator*() const { return *m_ptr; }
	explicit operator bool() const { return m_ptr != nullptr; }

private:
	T* m_ptr = nullptr;
};

}  // namespace mv
