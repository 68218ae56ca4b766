// Clock: where the engine and the game read time from. The real clock is for
// the platform layer; tests and replays inject a manual one.
#pragma once

#include <cstdint>

namespace mv {

class Clock {
public:
	virtual ~Clock() = default;

	// Seconds on a monotonic clock with an arbitrary origin (frame timing).
	virtual double monotonicSeconds() const = 0;
	// Wall-clock seconds since the Unix epoch (life refills, offers).
	virtual int64_t unixSeconds() const = 0;

	// The clock in use; the system clock unless one was installed.
	static Clock& current();
	// Installs clock (not owned; must outlive its use) or, with null, the
	// system clock again.
	static void install(Clock* clock);
};

// Reads the operating system's clocks.
class SystemClock final : public Clock {
public:
	double monotonicSeconds() const override;
	int64_t unixSeconds() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
	explicit ManualClock(int64_t unixStart = 1767225600) : m_unix(unixStart) {}

	double monotonicSeconds() const override { return m_monotonic; }
	int64_t unixSeconds() const override { return m_unix + static_cast<int64_t>(m_monotonic); }

	// Moves both readings forward.
	void advance(double seconds) { m_monotonic += seconds; }
	// Sets the wall clock alone (the user changed the phone's time).
	void setUnixSeconds(int64_t unixNow) { m_unix = unixNow - static_cast<int64_t>(m_monotonic); }

private:
	double m_monotonic = 0.0;
	int64_t m_unix;
};

}  // namespace mv
