/*
 * Records where the node has been and draws those points as a band of triangles. initWithFade
 * sizes the buffers and builds the index list once; update then ages, drops and adds points in
 * m_points. When drawing, visit stores the parent's transform, and draw copies the points, widens
 * each into two vertices and submits them. The expiry in update relies on m_points staying ordered
 * from oldest to newest.
 */
#include "streak/MotionStreak.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "director/Director.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace mv {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

MotionStreak::MotionStreak() = default;
MotionStreak::~MotionStreak() = default;

MotionStreak* MotionStreak::create(float fadeTime, float minSeg, float strokeWidth, Color3B color, Texture2D* texture) {
	return createAutoreleasedWith<MotionStreak>(&MotionStreak::initWithFade, fadeTime, minSeg, strokeWidth, color,
	                                            texture);
}

MotionStreak* MotionStreak::create(float fadeTime, float minSeg, float strokeWidth, Color3B color,
                                   const std::string& textureName) {
	Texture2D* texture =
	    textureName.empty() ? nullptr : Director::getInstance().getTextureCache().addImage(textureName);
	return create(fadeTime, minSeg, strokeWidth, color, texture);
}

bool MotionStreak::initWithFade(float fadeTime, float minSeg, float strokeWidth, Color3B color, Texture2D* texture) {
	if (!Node::init()) return false;
	// The negated test also catches NaN, which fails every ordered comparison; infinity passes it
	// and needs isfinite.
	if (!(fadeTime > 0.0f) || !std::isfinite(fadeTime)) {
		Log::warn("streak", "fade time %g is not usable: using one frame", static_cast<double>(fadeTime));
		fadeTime = kFrame;
	}
	m_fadeTime = fadeTime;
	m_minSeg = minSeg > 0.0f ? minSeg : 0.0f;
	m_strokeWidth = strokeWidth > 0.0f ? strokeWidth : 0.0f;
	m_texture = texture;
	setColor(color);

	// A little under a whole frame count still rounds down (0.1 s is 6 frames).
	const float wanted = std::ceil(std::min(fadeTime, 1e6f) * 60.0f - 1e-3f) + 2.0f;
	// A 0.5 s fade gives 30 + 2 = 32 points. The cap keeps the largest vertex index at 8193 * 2 -
	// 1 = 16385, well inside uint16_t.
	m_capacity = std::min(static_cast<size_t>(wanted), kMaxPoints);
	const size_t drawn = m_capacity + 1;  // the tip
	m_points.reserve(m_capacity);
	m_drawPoints.reserve(drawn);
	m_vertices.resize(drawn * 2);
	m_indices.reserve((drawn - 1) * 6);
	// Segment k joins vertices 2k and 2k + 1 to the next pair: k = 1 gives 2, 3, 4 and 3, 5, 4.
	for (size_t k = 0; k + 1 < drawn; ++k) {
		const uint16_t a = static_cast<uint16_t>(k * 2);
		const uint16_t idx[6] = {a,
		                         static_cast<uint16_t>(a + 1),
		                         static_cast<uint16_t>(a + 2),
		                         static_cast<uint16_t>(a + 1),
		                         static_cast<uint16_t>(a + 3),
		                         static_cast<uint16_t>(a + 2)};
		m_indices.insert(m_indices.end(), idx, idx + 6);
	}
	return true;
}

void MotionStreak::reset() {
	m_points.clear();
}

// --- Running ---

void MotionStreak::update(float dt) {
	if (!(dt > 0.0f)) dt = 0.0f;
	size_t expired = 0;
	for (Point& p : m_points) {
		p.age += dt;
		if (p.age >= m_fadeTime) ++expired;  // ages fall from oldest to newest
	}
	// The points all age by the same dt and new ones start at 0, so the expired ones are at the
	// front of the list.
	m_points.erase(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(expired));

	const Vec2 position = getPosition();
	bool record = m_points.empty();
	if (!record) {
		const float moved = position.distance(m_points.back().position);
		// The first test matters when m_minSeg is 0: a node at rest would otherwise add a
		// duplicate point on each update.
		record = moved > 0.0f && moved >= m_minSeg;
	}
	if (!record) return;
	if (m_points.size() == m_capacity) m_points.erase(m_points.begin());
	m_points.push_back({position, 0.0f});
}

void MotionStreak::onEnter() {
	Node::onEnter();
	scheduleUpdate();
}

// --- Drawing ---

void MotionStreak::visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity,
                         Color3B parentColor) {
	// Recorded points are in the parent's space; the node's own transform would add its position a
	// second time. This is stored first so that drawing during Node::visit finds the current
	// value.
	m_parentWorld = parent;
	Node::visit(renderer, parent, parentOpacity, parentColor);
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform&) {
	if (m_points.empty() || getDisplayedOpacity() == 0 || m_strokeWidth <= 0.0f) return;
	m_drawPoints.assign(m_points.begin(), m_points.end());
	// The tip has age 0 and is skipped when it would lie on the newest point; initWithFade
	// reserved one slot beyond m_capacity for it.
	if (!m_fastMode && getPosition() != m_points.back().position) m_drawPoints.push_back({getPosition(), 0.0f});
	const size_t n = m_drawPoints.size();
	if (n < 2) return;

	const Color3B tint = getDisplayedColor();
	const float opacity = getDisplayedOpacity() / 255.0f;
	const float half = m_strokeWidth * 0.5f;
	Vec2 normal(0.0f, half);
	for (size_t i = 0; i < n; ++i) {
		const Vec2 before = m_drawPoints[i == 0 ? 0 : i - 1].position;
		const Vec2 after = m_drawPoints[i + 1 == n ? i : i + 1].position;
		const Vec2 along = after - before;
		const float length = along.length();
		// A point on top of its neighbours keeps the previous direction.
		if (length > 1e-4f) normal = Vec2(-along.y, along.x) * (half / length);

		const Point& p = m_drawPoints[i];
		// The oldest point is forced clear so that the tail ends softly even before its age
		// reaches m_fadeTime. Elsewhere an age of 0.125 s in a 0.5 s fade gives 0.75.
		const float fade = i == 0 ? 0.0f : std::clamp(1.0f - p.age / m_fadeTime, 0.0f, 1.0f);
		const float alpha = fade * opacity;
		const uint8_t a = static_cast<uint8_t>(std::lround(alpha * 255.0f));
		const uint8_t r = static_cast<uint8_t>(std::lround(tint.r * alpha));
		const uint8_t g = static_cast<uint8_t>(std::lround(tint.g * alpha));
		const uint8_t b = static_cast<uint8_t>(std::lround(tint.b * alpha));
		const float v = static_cast<float>(i) / static_cast<float>(n - 1);

		Vertex& left = m_vertices[i * 2];
		Vertex& right = m_vertices[i * 2 + 1];
		const Vec2 l = m_parentWorld.apply(p.position + normal);
		const Vec2 rt = m_parentWorld.apply(p.position - normal);
		left = Vertex{l.x, l.y, r, g, b, a, 0.0f, v};
		right = Vertex{rt.x, rt.y, r, g, b, a, 1.0f, v};
	}
	renderer.drawTriangles(m_texture.get(), m_blend, m_vertices.data(), n * 2, m_indices.data(), (n - 1) * 6);
}

}  // namespace mv
