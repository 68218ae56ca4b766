// MotionStreak: a fading ribbon behind a moving point (a swipe trail, a
// comet's tail).
//
// The streak records its own position, in its parent's space, and draws
// the ribbon there: game code adds it to the parent of whatever it follows
// and sets its position every frame. The streak's own rotation, scale and
// anchor do not apply to the ribbon (its parent's transform does).
//
// Each update ages the recorded points, drops those older than the fade
// time, and records the position when it is at least minSeg from the last
// point. The ribbon is strokeWidth wide, tinted by the node's colour and
// opacity, its alpha falling from full at the newest point to 0 at the
// oldest (1 - age / fadeTime in between). Points live in buffers sized at
// creation for fadeTime at 60 frames per second (kept below kMaxPoints);
// when they are full the oldest point goes first. Nothing allocates per frame.
//
// Fast mode draws only the recorded points. Normal mode also carries the
// ribbon's tip to the current position between recordings, so a slow
// movement does not lag by up to minSeg.
//
// Frame-loop thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "node/Node.h"
#include "renderer/Texture2D.h"
#include "renderer/Vertex.h"

namespace mv {

class MotionStreak : public Node {
public:
	static constexpr size_t kMaxPoints = 8192;

	// --- Creation (autoreleased) ---

	// fadeTime in seconds (a non-positive one becomes one frame, with a
	// "streak" warning); minSeg and strokeWidth in points (negative is 0).
	// texture null: plain colour.
	static MotionStreak* create(float fadeTime, float minSeg, float strokeWidth, Color3B color, Texture2D* texture);
	// The same with an image under the asset root; "" or a missing image
	// (logged by the texture cache) is plain colour.
	static MotionStreak* create(float fadeTime, float minSeg, float strokeWidth, Color3B color,
	                            const std::string& textureName);

	// Set-up run by create().
	bool initWithFade(float fadeTime, float minSeg, float strokeWidth, Color3B color, Texture2D* texture);

	// --- Settings ---

	void setFastMode(bool fast) { m_fastMode = fast; }
	bool isFastMode() const { return m_fastMode; }
	float getFadeTime() const { return m_fadeTime; }
	float getMinSeg() const { return m_minSeg; }
	float getStrokeWidth() const { return m_strokeWidth; }
	void setStrokeWidth(float width) { m_strokeWidth = width > 0.0f ? width : 0.0f; }
	Texture2D* getTexture() const { return m_texture.get(); }
	void setTexture(Texture2D* texture) { m_texture = texture; }
	BlendMode getBlendMode() const { return m_blend; }
	void setBlendMode(BlendMode blend) { m_blend = blend; }

	// --- Points ---

	// Forgets every point: the ribbon starts again from the next update.
	void reset();
	// Recorded points, oldest first, in the parent's space.
	size_t getPointCount() const { return m_points.size(); }
	Vec2 getPoint(size_t index) const { return m_points[index].position; }
	// Seconds since point index was recorded.
	float getPointAge(size_t index) const { return m_points[index].age; }
	size_t getCapacity() const { return m_capacity; }

	// --- Running ---

	// Ages and drops points, then records the position if it moved enough.
	void update(float dt) override;
	void onEnter() override;
	void visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor) override;
	void draw(Renderer& renderer, const AffineTransform& world) override;

	MotionStreak();

protected:
	~MotionStreak() override;

private:
	struct Point {
		Vec2 position;
		float age = 0.0f;
	};

	float m_fadeTime = 0.0f;
	float m_minSeg = 0.0f;
	float m_strokeWidth = 0.0f;
	bool m_fastMode = false;
	BlendMode m_blend = BlendMode::Normal;
	RefPtr<Texture2D> m_texture;

	size_t m_capacity = 0;
	std::vector<Point> m_points;      // oldest first, never above m_capacity
	std::vector<Point> m_drawPoints;  // the points drawn (with the tip)
	std::vector<Vertex> m_vertices;   // two per drawn point
	std::vector<uint16_t> m_indices;  // fixed: two triangles per segment
	AffineTransform m_parentWorld;
};

}  // namespace mv
