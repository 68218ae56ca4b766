/*
 * Keeps one process-wide pointer to an installed clock and falls back to a static system clock
 * while that pointer is null.
 */
#include "base/Clock.h"

#include <chrono>

namespace mv {

namespace {

Clock*& installed() {
	static Clock* clock = nullptr;
	return clock;
}

}  // namespace

Clock& Clock::current() {
	static SystemClock system;
	Clock* clock = installed();
	return clock ? *clock : system;
}

void Clock::install(Clock* clock) {
	installed() = clock;
}

double SystemClock::monotonicSeconds() const {
	using namespace std::chrono;
	// Changing the system time does not move steady_clock, so differences between two readings
	// stay meaningful.
	return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::unixSeconds() const {
	using namespace std::chrono;
	return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace mv
