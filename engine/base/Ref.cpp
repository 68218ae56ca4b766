#include "base/Ref.h"

#include "base/AutoreleasePool.h"
#include "base/Log.h"

namespace mv {

Ref::~Ref() {
	// Reaching here with references left means someone deleted a shared
	// object directly instead of releasing it.
	MV_ASSERT(m_refCount == 0 || m_refCount == 1, "Ref destroyed while still referenced");
}

void Ref::retain() {
	MV_ASSERT(m_refCount > 0, "retain on a destroyed object");
	++m_refCount;
}

void Ref::release() {
	MV_ASSERT(m_refCount > 0, "release on a destroyed object");
	if (--m_refCount == 0) {
		delete this;
	}
}

Ref* Ref::autorelease() {
	AutoreleasePool::current().add(this);
	return this;
}

}  // namespace mv
