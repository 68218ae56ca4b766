/*
 * Logs what failed through Log::fatal, which must never return here.
 */
#include "profile/IntegrityGuard.h"

#include "base/Log.h"

void IntegrityGuard::fail(const char* what) {
	mv::Log::fatal("integrity", "%s failed its integrity check; stopping without saving", what);
}
