#include "alloc/AllocationCounter.h"

// Sanitizer builds: the sanitizer owns operator new, so nothing is counted.
namespace mv {

uint64_t AllocationCounter::total() {
	return 0;
}

bool AllocationCounter::isCounting() {
	return false;
}

void AllocationCounter::pauseThisThread() {}

void AllocationCounter::resumeThisThread() {}

}  // namespace mv
