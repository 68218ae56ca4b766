/*
 * Checks that the generator repeats its sequence for a seed, keeps its values in range and spreads
 * them evenly. Fixed seeds make each run draw the same numbers.
 */
#include <array>

#include <gtest/gtest.h>

#include "base/Random.h"

namespace mv {
namespace {

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
	Random a(42), b(42), c(43);
	bool differs = false;
	for (int i = 0; i < 100; ++i) {
		const uint32_t x = a.next();
		EXPECT_EQ(x, b.next());
		// Two seeds may agree on single draws, so one difference in 100 is enough.
		differs |= x != c.next();
	}
	EXPECT_TRUE(differs);
	a.seed(42);
	b.seed(42);
	EXPECT_EQ(a.next(), b.next());
}

TEST(RandomTest, UniformStaysInTheHalfOpenUnitInterval) {
	Random r(7);
	float lo = 1.0f, hi = 0.0f;
	for (int i = 0; i < 100000; ++i) {
		const float u = r.uniform();
		ASSERT_GE(u, 0.0f);
		ASSERT_LT(u, 1.0f);
		lo = std::min(lo, u);
		hi = std::max(hi, u);
	}
	EXPECT_LT(lo, 0.001f);
	EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, BelowCoversExactlyTheRangeEvenly) {
	Random r(1);
	std::array<int, 5> counts{};
	for (int i = 0; i < 50000; ++i) {
		const int v = r.below(5);
		ASSERT_GE(v, 0);
		ASSERT_LT(v, 5);
		++counts[static_cast<size_t>(v)];
	}
	for (int c : counts) {
		// 50000 draws over 5 values give 10000 each; the standard deviation is about 89, so 500
		// leaves ample room.
		EXPECT_NEAR(c, 10000, 500);
	}
	EXPECT_EQ(r.below(1), 0);
	EXPECT_EQ(r.below(0), 0);
	EXPECT_EQ(r.below(-3), 0);
}

TEST(RandomTest, SharedGeneratorDrivesR) {
	Random::shared().seed(9);
	Random copy(9);
	for (int i = 0; i < 20; ++i) {
		// Both sides must use up the same draws per call, or they would drift apart.
		EXPECT_EQ(R(1000), copy.below(1000));
	}
}

}  // namespace
}  // namespace mv
