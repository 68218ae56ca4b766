// Scale9Sprite: a frame drawn at any size as a nine-slice, for panels and
// buttons whose borders must not stretch.
//
// The cap insets are the centre rectangle of the frame, in frame pixels with
// the origin at the frame's top-left corner (as atlases measure). Corners
// keep their pixel size, the edges stretch along their length and the centre
// both ways. When the size is smaller than the two caps of an axis together,
// those caps shrink in proportion and the centre vanishes; no part ever gets
// a negative size. A stretched or shrunk slice samples its texels from
// centre to centre, so filtering never blends in a neighbouring slice. The
// frame's stored rectangle is the picture: trimming is not undone. Opacity
// and colour tint the slices like a sprite's quad.
//
// A missing frame gives a nine-slice that draws nothing. Frame-loop thread only.
#pragma once

#include <array>
#include <string>

#include "base/Ref.h"
#include "node/Node.h"
#include "renderer/Vertex.h"

namespace mv {

class SpriteFrame;

class Scale9Sprite : public Node {
public:
	static constexpr size_t kMaxQuads = 9;

	// --- Creation (autoreleased) ---

	// Over frame with the given cap insets; an empty rectangle means the
	// middle third of each axis. The size starts as the frame's.
	static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
	// The same with a frame of the loaded atlases; a missing name is a
	// recorded miss and gives a nine-slice that draws nothing.
	static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());

	bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

	// --- Frame and slicing ---

	// Shows frame (null: nothing), keeping the size and the insets.
	void setSpriteFrame(SpriteFrame* frame);
	SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
	// Insets as given at creation or here; an empty rectangle is the middle
	// third. Insets reaching outside the frame are clamped to it (with a warning).
	void setCapInsets(const Rect& capInsets);
	const Rect& getCapInsets() const { return m_capInsets; }

	// --- Size ---

	// The size the slices fill; the same as setContentSize. Negative
	// components count as 0.
	void setPreferredSize(Size size) { setContentSize(size); }
	Size getPreferredSize() const { return getContentSize(); }
	void setContentSize(Size size) override;

	BlendMode getBlendMode() const { return m_blend; }
	void setBlendMode(BlendMode blend) { m_blend = blend; }

	// --- Drawing ---

	void draw(Renderer& renderer, const AffineTransform& world) override;
	// Writes the slices draw() would emit, in world space, skipping the ones
	// with no area; returns how many (tests and layout checks).
	size_t buildQuads(const AffineTransform& world, std::array<Quad, kMaxQuads>& out) const;

	Scale9Sprite();

protected:
	~Scale9Sprite() override;

private:
	// Recomputes the slices after a change of frame, insets or size; warns
	// about bad insets only when they or the frame changed.
	void layout(bool reportBadInsets);

	RefPtr<SpriteFrame> m_frame;
	Rect m_capInsets;
	BlendMode m_blend = BlendMode::Normal;
	// The slices with area, in local space with their texture coordinates.
	std::array<Quad, kMaxQuads> m_local{};
	size_t m_count = 0;
};

}  // namespace mv
