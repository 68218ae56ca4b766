// AllocationCheck: fails a test whose steady frames allocate. Header-only:
// only test binaries that link an allocation counter include it.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"

namespace mv::test {

// Runs frames() and fails when it allocated, in builds that count
// allocations; elsewhere it only runs them. what names the case in a failure.
template <typename Frames>
void expectAllocatesNothing(Frames&& frames, const std::string& what = std::string()) {
	const uint64_t before = AllocationCounter::total();
	frames();
	if (AllocationCounter::isCounting()) {
		EXPECT_EQ(AllocationCounter::total() - before, 0u) << what;
	}
}

}  // namespace mv::test
