// GuardedInt: an int held masked in memory with a check beside it, so that a
// memory editor neither finds the plain value by searching for it nor changes
// it without the change being noticed.
//
// A plain value type; the salt tells instances apart so that two guarded
// fields holding the same number look different in memory.
#pragma once

#include <cstdint>

class GuardedInt {
public:
	explicit GuardedInt(uint32_t salt, int value = 0);

	// Stores value and its check.
	void set(int value);
	// The value held, whether or not the check still matches.
	int get() const;
	// True while the value and its check agree.
	bool isIntact() const;

	// Changes the held value behind the check's back, as a memory editor
	// would (tests of the guards only).
	void tamperForTests(int value);

private:
	uint32_t checkOf(uint32_t plain) const;

	uint32_t m_salt;
	uint32_t m_masked = 0;
	uint32_t m_check = 0;
};
