/*
 * Checks rectangle overlap against a table of cases and checks that an affine transform followed
 * by its inverse brings a point back.
 */
#include <gtest/gtest.h>

#include "base/Geometry.h"

namespace mv {
namespace {

TEST(GeometryTest, RectIntersectionIsTheOverlapOrEmpty) {
	struct Case {
		Rect a, b, expected;
	};
	const Case cases[] = {
	    {{0, 0, 100, 100}, {50, 50, 100, 100}, {50, 50, 50, 50}},
	    {{0, 0, 100, 100}, {10, 10, 20, 20}, {10, 10, 20, 20}},
	    {{0, 0, 100, 100}, {200, 0, 10, 10}, {200, 0, 0, 0}},
	    {{0, 0, 100, 100}, {100, 0, 10, 10}, {100, 0, 0, 0}},  // touching edges share nothing
	};
	for (const Case& c : cases) {
		EXPECT_EQ(c.a.intersection(c.b), c.expected);
		// Width alone decides here, so touching edges, with an expected width of 0, must also
		// report no intersection.
		EXPECT_EQ(c.a.intersects(c.b), c.expected.size.width > 0);
	}
}

TEST(GeometryTest, TransformInverseUndoesIt) {
	AffineTransform t;
	t.a = 0.5f;
	t.b = 0.866f;
	t.c = -1.732f;
	t.d = 1.0f;
	t.tx = 30.0f;
	t.ty = -12.0f;
	const Vec2 p(7.0f, -3.0f);
	// a*d - b*c is about 0.5 + 1.5 = 2, so this matrix can be inverted.
	const Vec2 back = t.inverse().apply(t.apply(p));
	EXPECT_NEAR(back.x, p.x, 1e-4);
	EXPECT_NEAR(back.y, p.y, 1e-4);
	AffineTransform singular;
	singular.a = 0.0f;
	singular.d = 0.0f;
	EXPECT_EQ(singular.inverse().apply(p), p);
}

}  // namespace
}  // namespace mv
