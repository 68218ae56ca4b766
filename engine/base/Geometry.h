// Geometry: the plain value types of design space. Points are design points
// with the origin at the bottom left and y up; angles in node rotation are
// degrees clockwise.
#pragma once

#include <cmath>
#include <cstdint>

namespace mv {

struct Vec2 {
	float x = 0.0f;
	float y = 0.0f;

	constexpr Vec2() = default;
	constexpr Vec2(float px, float py) : x(px), y(py) {}

	constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
	constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
	constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
	constexpr Vec2 operator-() const { return {-x, -y}; }
	Vec2& operator+=(Vec2 o) {
		x += o.x;
		y += o.y;
		return *this;
	}
	constexpr bool operator==(const Vec2&) const = default;

	float length() const { return std::sqrt(x * x + y * y); }
	float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
	float width = 0.0f;
	float height = 0.0f;

	constexpr Size() = default;
	constexpr Size(float w, float h) : width(w), height(h) {}
	constexpr bool operator==(const Size&) const = default;
};

struct Rect {
	Vec2 origin;
	Size size;

	constexpr Rect() = default;
	constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

	float minX() const { return origin.x; }
	float minY() const { return origin.y; }
	float maxX() const { return origin.x + size.width; }
	float maxY() const { return origin.y + size.height; }
	// Half-open on the far edges so that tiled rectangles never share a point.
	bool containsPoint(Vec2 p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
	bool intersects(const Rect& o) const {
		return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
	}
	// The overlap of two rectangles; empty (zero size) when they are disjoint.
	Rect intersection(const Rect& o) const;
	constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
	uint8_t r = 255;
	uint8_t g = 255;
	uint8_t b = 255;
	constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
	uint8_t r = 255;
	uint8_t g = 255;
	uint8_t b = 255;
	uint8_t a = 255;
	constexpr bool operator==(const Color4B&) const = default;
};

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
	float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
	float tx = 0.0f, ty = 0.0f;

	static constexpr AffineTransform identity() { return {}; }

	Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
	// this * other: other is applied first.
	AffineTransform concat(const AffineTransform& other) const {
		AffineTransform r;
		r.a = a * other.a + c * other.b;
		r.b = b * other.a + d * other.b;
		r.c = a * other.c + c * other.d;
		r.d = b * other.c + d * other.d;
		r.tx = a * other.tx + c * other.ty + tx;
		r.ty = b * other.tx + d * other.ty + ty;
		return r;
	}
	// The inverse; a singular transform (a zero scale) inverts to identity.
	AffineTransform inverse() const;
	// The axis-aligned hull of rect after this transform.
	Rect applyToRect(const Rect& rect) const;
};

inline float degreesToRadians(float degrees) {
	return degrees * 0.01745329252f;
}
inline float radiansToDegrees(float radians) {
	return radians * 57.29577951f;
}

}  // namespace mv
