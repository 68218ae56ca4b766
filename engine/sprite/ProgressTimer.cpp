/*
 * Turns a percentage into triangles that cover part of a sprite's picture. Each draw calls
 * buildMesh, which takes the sprite's quad in local space, lets buildBar or buildRadial append
 * convex polygons to the member buffers, and then adds texture coordinates, world positions and
 * colour to every vertex. Nothing is kept from one build to the next, so the setters only store
 * values and the next draw picks them up. The returned mesh points into the timer's own arrays.
 */
#include "sprite/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "renderer/Renderer.h"
#include "sprite/Sprite.h"

namespace mv {

namespace {

// Positive when b points anticlockwise of a with y up, negative when clockwise, and 0 when the two
// are parallel.
float cross(Vec2 a, Vec2 b) {
	return a.x * b.y - a.y * b.x;
}

// Keeps the part of a convex polygon where side(p) <= 0 (Sutherland-Hodgman
// against one line); the result has at most one corner more.
template <class Side>
size_t clipPolygon(const Vec2* in, size_t count, Vec2* out, Side side) {
	// The caller's out array needs room for count + 1 points. An empty input skips the loop and
	// gives 0, so a second cut may follow a first one that removed everything.
	size_t n = 0;
	for (size_t i = 0; i < count; ++i) {
		const Vec2 a = in[i];
		const Vec2 b = in[(i + 1) % count];
		const float fa = side(a);
		const float fb = side(b);
		if (fa <= 0.0f) out[n++] = a;
		// Both signs must be strict: a corner lying on the line was already stored by the test
		// above, and would otherwise appear twice. With fa = -1 and fb = 3 the new corner is at -1
		// / -4 = 0.25 of the way from a to b.
		if ((fa < 0.0f && fb > 0.0f) || (fa > 0.0f && fb < 0.0f)) {
			out[n++] = a + (b - a) * (fa / (fa - fb));
		}
	}
	return n;
}

}  // namespace

ProgressTimer::ProgressTimer() = default;
ProgressTimer::~ProgressTimer() = default;

ProgressTimer* ProgressTimer::createWithSprite(Sprite* sprite) {
	return createAutoreleasedWith<ProgressTimer>(&ProgressTimer::initWithSprite, sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
	if (!Node::init()) return false;
	setAnchorPoint({0.5f, 0.5f});
	setSprite(sprite);
	return true;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
	m_midpoint = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
	m_barChangeRate = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setPercentage(float percentage) {
	// The test is written as >= so that NaN fails it and takes the 0 branch; std::clamp would let
	// NaN through to the geometry.
	m_percentage = percentage >= 0.0f ? std::min(percentage, 100.0f) : 0.0f;
}

void ProgressTimer::setSprite(Sprite* sprite) {
	m_sprite = sprite;
	setContentSize(sprite ? sprite->getContentSize() : Size());
}

ProgressTimer::Mesh ProgressTimer::buildMesh(const AffineTransform& world) {
	m_vertexCount = 0;
	m_indexCount = 0;
	// Returning after the counts are reset leaves an empty mesh, which draw() takes as nothing to
	// do.
	if (!m_sprite || !m_sprite->getDisplayFrame() || m_percentage <= 0.0f) return {};

	// With the identity transform the quad stays an axis-aligned rectangle in local space, which
	// the clipping and the texture mapping below depend on. Flips and atlas rotation are already
	// in its texture coordinates.
	m_pictureQuad = m_sprite->buildQuad(AffineTransform::identity());
	const Rect picture(m_pictureQuad.bl.x, m_pictureQuad.bl.y, m_pictureQuad.tr.x - m_pictureQuad.bl.x,
	                   m_pictureQuad.tr.y - m_pictureQuad.bl.y);
	if (picture.size.width <= 0.0f || picture.size.height <= 0.0f) return {};
	const Size size = m_sprite->getContentSize();
	// The box is the untrimmed content size and the picture the trimmed part inside it. Progress
	// is measured over the box, so a trimmed frame fills at the same pace as an untrimmed one.
	const Rect box(0.0f, 0.0f, size.width, size.height);
	if (m_type == Type::Bar) {
		buildBar(box, picture);
	} else {
		buildRadial(box, picture);
	}

	Color3B tint = getDisplayedColor();
	const Color3B own = m_sprite->getColor();
	// The products are computed as int, so they can't overflow before the division: 200 * 128 /
	// 255 gives 100.
	tint = {static_cast<uint8_t>(tint.r * own.r / 255), static_cast<uint8_t>(tint.g * own.g / 255),
	        static_cast<uint8_t>(tint.b * own.b / 255)};
	const uint8_t opacity = static_cast<uint8_t>(getDisplayedOpacity() * m_sprite->getOpacity() / 255);
	uint8_t c[4];
	premultipliedColor(tint, opacity, c);

	// Texture coordinates are affine in position over the axis-aligned picture.
	const Vertex& bl = m_pictureQuad.bl;
	const Vertex& br = m_pictureQuad.br;
	const Vertex& tl = m_pictureQuad.tl;
	for (size_t i = 0; i < m_vertexCount; ++i) {
		Vertex& v = m_vertices[i];
		// s and t must be taken before x and y are overwritten with world positions further down.
		// Both feed u and v, because in a rotated frame u changes with height and v with width.
		const float s = (v.x - picture.minX()) / picture.size.width;
		const float t = (v.y - picture.minY()) / picture.size.height;
		v.u = bl.u + (br.u - bl.u) * s + (tl.u - bl.u) * t;
		v.v = bl.v + (br.v - bl.v) * s + (tl.v - bl.v) * t;
		const Vec2 p = world.apply({v.x, v.y});
		v.x = p.x;
		v.y = p.y;
		v.r = c[0];
		v.g = c[1];
		v.b = c[2];
		v.a = c[3];
	}
	return {m_vertices.data(), m_vertexCount, m_indices.data(), m_indexCount};
}

void ProgressTimer::buildBar(const Rect& box, const Rect& picture) {
	const float f = m_percentage / 100.0f;
	// A rate of 0 keeps the axis full at any percentage. At 25 % with rate 1 the fraction is 0.25,
	// and with the midpoint at 0.5 the low edge is 0.5 * 0.75 = 0.375, so the bar covers 0.375 to
	// 0.625 of the box.
	const float shownX = 1.0f - m_barChangeRate.x * (1.0f - f);
	const float shownY = 1.0f - m_barChangeRate.y * (1.0f - f);
	// The box scaled about the midpoint by the shown fractions.
	const float lowX = m_midpoint.x * (1.0f - shownX);
	const float lowY = m_midpoint.y * (1.0f - shownY);
	const Rect shown(box.minX() + lowX * box.size.width, box.minY() + lowY * box.size.height, shownX * box.size.width,
	                 shownY * box.size.height);
	// Cuts away the trimmed margin: in a box 100 wide with the picture at 20 to 80, a bar covering
	// 0 to 50 draws 20 to 50.
	const Rect r = shown.intersection(picture);
	if (r.size.width <= 0.0f || r.size.height <= 0.0f) return;
	const Vec2 corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
	appendPolygon(corners, 4);
}

void ProgressTimer::buildRadial(const Rect& box, const Rect& picture) {
	const Vec2 rect[4] = {{picture.minX(), picture.minY()},
	                      {picture.maxX(), picture.minY()},
	                      {picture.maxX(), picture.maxY()},
	                      {picture.minX(), picture.maxY()}};
	// A full turn needs no cutting, so it is one polygon of two triangles instead of four wedges
	// meeting at the midpoint.
	if (m_percentage >= 100.0f) {
		appendPolygon(rect, 4);
		return;
	}
	const Vec2 centre(box.minX() + m_midpoint.x * box.size.width, box.minY() + m_midpoint.y * box.size.height);
	// Clockwise on screen is a negative cross product; reversing mirrors both.
	const float sign = m_reverse ? -1.0f : 1.0f;
	// Unit vector for an angle measured from 12 o'clock: 0 gives (0, 1), and 90 gives (1, 0), or
	// (-1, 0) when reversed.
	auto direction = [&](float degrees) {
		const float a = degreesToRadians(degrees);
		return Vec2(sign * std::sin(a), std::cos(a));
	};
	const float sweep = 360.0f * m_percentage / 100.0f;
	// Quarter-turn pieces: each is the rectangle cut by its two boundary rays'
	// lines, which bound a cone of at most 90 degrees exactly.
	for (float from = 0.0f; from < sweep; from += 90.0f) {
		const Vec2 a = direction(from);
		// The last piece stops at the sweep: 45 % is 162 degrees, giving pieces 0 to 90 and 90 to
		// 162.
		const Vec2 b = direction(std::min(from + 90.0f, sweep));
		Vec2 once[5];
		Vec2 twice[6];
		// The first cut keeps what lies past ray a, the second what lies before ray b. For a = (0,
		// 1) the side value is -(p.x - centre.x), so the right half stays; b = (1, 0) then keeps
		// its upper part.
		const size_t n1 = clipPolygon(rect, 4, once, [&](Vec2 p) { return sign * cross(a, p - centre); });
		const size_t n2 = clipPolygon(once, n1, twice, [&](Vec2 p) { return -sign * cross(b, p - centre); });
		appendPolygon(twice, n2);
	}
}

void ProgressTimer::appendPolygon(const Vec2* points, size_t count) {
	// A wedge may be empty when the midpoint sits on an edge, so fewer than three corners are
	// dropped here. A polygon that doesn't fit is left out whole, never cut short. Four pieces of
	// six corners use 24 vertices and 48 indices, exactly the limits.
	if (count < 3 || m_vertexCount + count > kMaxVertices || m_indexCount + (count - 2) * 3 > kMaxIndices) return;
	const size_t base = m_vertexCount;
	for (size_t i = 0; i < count; ++i) {
		Vertex& v = m_vertices[m_vertexCount++];
		v.x = points[i].x;
		v.y = points[i].y;
	}
	// Each triangle shares the first corner, which covers the area without overlap only because
	// the polygon is convex.
	for (size_t i = 1; i + 1 < count; ++i) {
		m_indices[m_indexCount++] = static_cast<uint16_t>(base);
		m_indices[m_indexCount++] = static_cast<uint16_t>(base + i);
		m_indices[m_indexCount++] = static_cast<uint16_t>(base + i + 1);
	}
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world) {
	if (getDisplayedOpacity() == 0) return;
	const Mesh mesh = buildMesh(world);
	// Past this test the sprite and its frame exist, and a bar has exactly four vertices.
	if (mesh.vertexCount == 0) return;
	if (m_type == Type::Bar) {
		// One rectangle, stored bottom-left, bottom-right, top-right, top-left.
		const Quad q{mesh.vertices[0], mesh.vertices[1], mesh.vertices[3], mesh.vertices[2]};
		renderer.drawQuad(m_sprite->getTexture(), m_sprite->getBlendMode(), q);
		return;
	}
	renderer.drawTriangles(m_sprite->getTexture(), m_sprite->getBlendMode(), mesh.vertices, mesh.vertexCount,
	                       mesh.indices, mesh.indexCount);
}

}  // namespace mv
