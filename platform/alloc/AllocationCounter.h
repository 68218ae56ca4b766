// AllocationCounter: counts heap allocations made through operator new and
// malloc-free C++ paths, so benchmarks and the headless runner can report
// allocations per frame.
//
// Linking the mv_alloc_counter library replaces the global operator new and
// delete of the program. Sanitizer builds link mv_alloc_none instead (the
// sanitizers bring their own new), which counts nothing. Counting is process-wide and thread-safe; worker threads
// count too, so measure frames while no background work runs.
#pragma once

#include <cstdint>

namespace mv {

class AllocationCounter {
public:
	// Allocations since the program started (0 when not counting).
	static uint64_t total();
	// False in builds that cannot count (sanitizers bring their own new).
	static bool isCounting();
	// Brackets calls into code we do not own, such as the GL driver (which
	// compiles shaders on first use): allocations on this thread in between
	// are not counted. Nestable.
	static void pauseThisThread();
	static void resumeThisThread();
};

}  // namespace mv
