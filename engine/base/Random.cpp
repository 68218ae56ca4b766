#include "base/Random.h"

namespace mv {

Random& Random::shared() {
	static Random random;
	return random;
}

void Random::seed(uint64_t seedValue) {
	m_state = 0;
	m_increment = (seedValue << 1u) | 1u;
	next();
	m_state += 0x853c49e6748fea9bULL ^ seedValue;
	next();
}

uint32_t Random::next() {
	const uint64_t old = m_state;
	m_state = old * 6364136223846793005ULL + m_increment;
	const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
	const uint32_t rot = static_cast<uint32_t>(old >> 59u);
	return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::uniform() {
	// 24 bits fill a float's mantissa exactly, so the result is never 1.
	return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

int Random::below(int n) {
	if (n <= 0) return 0;
	// Multiply-shift keeps the bias below 2^-32 without a rejection loop.
	return static_cast<int>((static_cast<uint64_t>(next()) * static_cast<uint64_t>(n)) >> 32);
}

}  // namespace mv
