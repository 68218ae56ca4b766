// Sprite: a textured quad, usually one frame of an atlas.
//
// The content size is the frame's untrimmed size, so a trimmed frame sits
// where the untrimmed picture would. Changing the frame keeps position,
// anchor, scale and rotation. A sprite asked for a frame that does not exist
// draws nothing (the miss is logged and recorded by the frame cache).
#pragma once

#include <string>

#include "base/Ref.h"
#include "node/Node.h"
#include "renderer/Vertex.h"

namespace mv {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
	// --- Creation (all autoreleased) ---

	// An empty sprite: no texture, draws nothing until given a frame.
	static Sprite* create();
	// The frame of that name from the loaded atlases; an empty sprite (and a
	// recorded miss) when none holds it.
	static Sprite* createWithSpriteFrameName(const std::string& name);
	static Sprite* createWithSpriteFrame(SpriteFrame* frame);
	// The whole texture, or a rectangle of it in pixels (origin top-left).
	static Sprite* createWithTexture(Texture2D* texture);
	static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

	bool init() override;
	bool initWithSpriteFrame(SpriteFrame* frame);

	// --- Frame ---

	// Shows frame (null: nothing). Keeps position, anchor, scale, rotation.
	void setDisplayFrame(SpriteFrame* frame);
	// Shows the named frame; an unknown name is a recorded miss and leaves
	// the sprite as it was.
	void setDisplayFrameName(const std::string& name);
	SpriteFrame* getDisplayFrame() const { return m_frame.get(); }
	bool isFrameDisplayed(const SpriteFrame* frame) const { return m_frame.get() == frame; }
	Texture2D* getTexture() const;

	// --- Look ---

	bool isFlipX() const { return m_flipX; }
	void setFlipX(bool flip);
	bool isFlipY() const { return m_flipY; }
	void setFlipY(bool flip);
	BlendMode getBlendMode() const { return m_blend; }
	void setBlendMode(BlendMode blend) { m_blend = blend; }

	// --- Drawing ---

	void draw(Renderer& renderer, const AffineTransform& world) override;
	// The quad draw() would emit, in world space (tests and batches).
	Quad buildQuad(const AffineTransform& world) const;

	Sprite();

protected:
	~Sprite() override;

private:
	// The quad in the sprite's own space: corners, texture coordinates and
	// premultiplied colour. Kept until the frame, a flip or the displayed
	// colour changes, so a frame only moves the four corners.
	void refreshLocalQuad() const;

	RefPtr<SpriteFrame> m_frame;
	BlendMode m_blend = BlendMode::Normal;
	bool m_flipX = false;
	bool m_flipY = false;
	mutable bool m_localDirty = true;
	mutable uint8_t m_localOpacity = 0;
	mutable Color3B m_localColor;
	mutable Quad m_local;
};

}  // namespace mv
