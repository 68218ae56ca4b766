// AutoreleasePool: releases, at the end of every frame, the references that
// `create` factories handed out. Only the frame-loop thread may use it.
#pragma once

#include <cstddef>
#include <vector>

namespace mv {

class Ref;

class AutoreleasePool {
public:
	// The pool that Ref::autorelease() fills. Always exists.
	static AutoreleasePool& current();

	// Takes over one reference of object, to be released by the next drain.
	void add(Ref* object);

	// Releases every reference taken since the last drain, in the order they
	// were added. Objects autoreleased while draining wait for the next drain.
	void drain();

	// References waiting for the next drain.
	size_t size() const { return m_objects.size(); }

	// True when object is waiting in the pool (test and assert aid).
	bool contains(const Ref* object) const;

private:
	AutoreleasePool();

	std::vector<Ref*> m_objects;
	std::vector<Ref*> m_draining;
};

}  // namespace mv
