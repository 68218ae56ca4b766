/*
 * Overlap and hull come from taking minima and maxima of edges or corners, and the inverse from
 * the closed 2x2 formula.
 */
#include "base/Geometry.h"

#include <algorithm>

namespace mv {

Rect Rect::intersection(const Rect& o) const {
	const float x0 = std::max(minX(), o.minX());
	const float y0 = std::max(minY(), o.minY());
	const float x1 = std::min(maxX(), o.maxX());
	const float y1 = std::min(maxY(), o.maxY());
	// Edges that only touch count as disjoint, as in intersects(): x spans 0..10 and 10..20 give
	// x0 = x1 = 10.
	if (x1 <= x0 || y1 <= y0) {
		return Rect(x0, y0, 0.0f, 0.0f);
	}
	return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::inverse() const {
	const float det = a * d - b * c;
	if (det == 0.0f) {
		return identity();
	}
	const float inv = 1.0f / det;
	AffineTransform r;
	r.a = d * inv;
	r.b = -b * inv;
	r.c = -c * inv;
	r.d = a * inv;
	// With a = d = 2, b = c = 0 and tx = 6, inv is 0.25 and tx becomes -12 * 0.25 = -3.
	r.tx = (c * ty - d * tx) * inv;
	r.ty = (b * tx - a * ty) * inv;
	return r;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
	const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
	                         apply({r.maxX(), r.maxY()})};
	float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
	for (const Vec2& p : corners) {
		x0 = std::min(x0, p.x);
		x1 = std::max(x1, p.x);
		y0 = std::min(y0, p.y);
		y1 = std::max(y1, p.y);
	}
	return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace mv
