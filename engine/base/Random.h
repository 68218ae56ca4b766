// Random: the process-wide seedable generator. All game randomness comes
// from here so that a play replays exactly from its seed.
//
// The sequence for a seed is fixed on every platform (a PCG32 generator with
// our own conversions; no standard distributions, whose output varies
// between library versions).
#pragma once

#include <cstdint>

namespace mv {

class Random {
public:
	// The generator the game uses. Seeded with 0 until someone seeds it.
	static Random& shared();

	explicit Random(uint64_t seedValue = 0) { seed(seedValue); }

	// Restarts the sequence.
	void seed(uint64_t seedValue);

	// 32 random bits.
	uint32_t next();
	// Uniform in [0, 1).
	float uniform();
	// Uniform integer in [0, n); 0 when n <= 0.
	int below(int n);

private:
	uint64_t m_state = 0;
	uint64_t m_increment = 0;
};

// R(n): a uniform random integer in [0, n) from the shared generator.
inline int R(int n) {
	return Random::shared().below(n);
}

}  // namespace mv
