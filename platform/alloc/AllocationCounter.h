// AllocationCounter: counts heap allocations made through operator new and
// malloc-free C++ paths, so benchmarks and the headless runner can report
// allocations per frame.
//
// Linking the mv_alloc_counter library replaces the global operator new and
// delete of the program. Never link it into sanitizer builds (the sanitizers
// bring their own). Counting is process-wide and thread-safe; worker threads
// count too, so measure frames while no background work runs.
#pragma once

#include <cstdint>

namespace mv {

class AllocationCounter {
public:
	// Allocations since the program started.
	static uint64_t total();
};

}  // namespace mv
