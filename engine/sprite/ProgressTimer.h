// ProgressTimer: shows part of a sprite by a percentage, as a bar that grows
// from a midpoint or as a pie that sweeps clockwise from 12 o'clock. The
// progress actions (ProgressTo, ProgressFromTo) drive it.
//
// The sprite lends its frame, flips, blend mode, colour and opacity (those
// multiply with the timer's displayed ones); it is retained but is not a
// child, so it is never visited and its own position, scale and rotation do
// not apply. The timer takes the sprite's content size when given it, and
// the midpoint is in 0..1 of that box (bottom-left origin, y up).
//
// Bar: along each axis the change rate (0..1) says how much the percentage
// matters: the shown fraction is 1 - rate * (1 - p / 100). The shown part is
// the box scaled by that fraction about the midpoint, so midpoint (0, y)
// with rate (1, 0) fills left to right, (1, y) right to left, and rate (1, 1)
// shrinks both axes towards the midpoint.
// Radial: the wedge from 12 o'clock clockwise (anticlockwise when reversed)
// through p % of a full turn around the midpoint, cut to the sprite's
// rectangle. 0 % draws nothing, 100 % the whole sprite.
//
// Defaults: radial, 0 %, midpoint (0.5, 0.5), change rate (1, 1).
// Frame-loop thread only.
#pragma once

#include <array>
#include <cstdint>

#include "action/ProgressTarget.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "renderer/Vertex.h"

namespace mv {

class Sprite;

class ProgressTimer : public Node, public ProgressTarget {
public:
	enum class Type : uint8_t { Radial, Bar };

	// The geometry one draw emits: triangles over the sprite's texture.
	struct Mesh {
		const Vertex* vertices = nullptr;
		size_t vertexCount = 0;
		const uint16_t* indices = nullptr;
		size_t indexCount = 0;
	};

	// A radial timer at 0 % over sprite (retained; null shows nothing).
	// Autoreleased.
	static ProgressTimer* createWithSprite(Sprite* sprite);
	bool initWithSprite(Sprite* sprite);

	// --- Shape ---

	Type getType() const { return m_type; }
	void setType(Type type) { m_type = type; }
	// Where the bar grows from or the pie turns around, in 0..1 of the box
	// (clamped).
	Vec2 getMidpoint() const { return m_midpoint; }
	void setMidpoint(Vec2 midpoint);
	// Which axes a bar changes along, each 0..1 (clamped).
	Vec2 getBarChangeRate() const { return m_barChangeRate; }
	void setBarChangeRate(Vec2 rate);
	// Radial only: sweep anticlockwise instead.
	bool isReverseDirection() const { return m_reverse; }
	void setReverseDirection(bool reverse) { m_reverse = reverse; }

	// --- Progress ---

	float getPercentage() const override { return m_percentage; }
	// Clamped to 0..100 (not a number counts as 0).
	void setPercentage(float percentage) override;

	// --- Sprite ---

	Sprite* getSprite() const { return m_sprite.get(); }
	// Shows sprite instead (retained) and takes its content size.
	void setSprite(Sprite* sprite);

	// --- Drawing ---

	void draw(Renderer& renderer, const AffineTransform& world) override;
	// Builds what draw() would emit, in world space, into the timer's own
	// buffers (valid until the next build or draw).
	Mesh buildMesh(const AffineTransform& world);

	ProgressTimer();

protected:
	~ProgressTimer() override;

private:
	// Four pieces of at most a quarter turn, each a convex polygon of at most
	// six corners (a rectangle cut by two lines).
	static constexpr size_t kMaxVertices = 4 * 6;
	static constexpr size_t kMaxIndices = 4 * 4 * 3;

	void buildBar(const Rect& box, const Rect& picture);
	void buildRadial(const Rect& box, const Rect& picture);
	// Appends a convex polygon (local space) as a fan of triangles.
	void appendPolygon(const Vec2* points, size_t count);

	RefPtr<Sprite> m_sprite;
	Type m_type = Type::Radial;
	float m_percentage = 0.0f;
	Vec2 m_midpoint{0.5f, 0.5f};
	Vec2 m_barChangeRate{1.0f, 1.0f};
	bool m_reverse = false;

	// Texture coordinates as an affine function of local position.
	Quad m_pictureQuad;
	std::array<Vertex, kMaxVertices> m_vertices{};
	std::array<uint16_t, kMaxIndices> m_indices{};
	size_t m_vertexCount = 0;
	size_t m_indexCount = 0;
};

}  // namespace mv
