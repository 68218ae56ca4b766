#include "base/AutoreleasePool.h"

#include <algorithm>

#include "base/Ref.h"

namespace mv {

AutoreleasePool::AutoreleasePool() {
	m_objects.reserve(256);
	m_draining.reserve(256);
}

AutoreleasePool& AutoreleasePool::current() {
	static AutoreleasePool pool;
	return pool;
}

void AutoreleasePool::add(Ref* object) {
	m_objects.push_back(object);
}

void AutoreleasePool::drain() {
	// Swap first: a destructor that autoreleases must not grow the list we walk.
	m_draining.swap(m_objects);
	for (Ref* object : m_draining) {
		object->release();
	}
	m_draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
	return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace mv
