#include <gtest/gtest.h>

#include "window/Letterbox.h"

namespace mv {
namespace {

TEST(LetterboxTest, OnlyAspectsTheAdaptationDoesNotCoverGetBars) {
	struct Case {
		int width, height;
		Viewport expected;
	};
	const Case cases[] = {
	    {1136, 640, {0, 0, 1136, 640}},   // the widest the adaptation covers exactly
	    {1280, 720, {0, 0, 1280, 720}},   // 16:9: stretched a fraction of a percent, no bars
	    {960, 640, {0, 0, 960, 640}},     // 3:2
	    {1000, 800, {0, 0, 1000, 800}},   // exactly 5:4, the narrowest
	    {1280, 640, {71, 0, 1137, 640}},  // 2:1: bars at the sides
	    {2560, 1080, {320, 0, 1920, 1080}}, {640, 640, {0, 64, 640, 512}},  // square: bars above and below
	    {800, 1280, {0, 320, 800, 640}},    {0, 480, {0, 0, 0, 480}},       // a window with no area draws nothing
	};
	for (const Case& c : cases) {
		const Viewport v = Letterbox::fit(c.width, c.height);
		EXPECT_EQ(v, c.expected) << c.width << "x" << c.height << " -> " << v.x << "," << v.y << " " << v.width << "x"
		                         << v.height;
		if (v.width > 0 && v.height > 0) {
			// What the screen adaptation sees is inside its table's middle rows.
			const double aspect = static_cast<double>(v.width) / v.height;
			EXPECT_LE(aspect, Letterbox::kWidest + 1e-9) << c.width << "x" << c.height;
			EXPECT_GE(aspect, 1.24999) << c.width << "x" << c.height;
		}
	}
}

}  // namespace
}  // namespace mv
