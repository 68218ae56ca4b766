// SpriteFrame: a named rectangle of a texture, as an atlas lists it.
//
// `rect` is in texture pixels (origin top-left, as atlases store it). A
// trimmed frame keeps its untrimmed size in `originalSize` and the offset of
// the trimmed rectangle's centre from the untrimmed centre (y up) in `offset`.
// A rotated frame is stored turned 90 degrees clockwise in the texture.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

namespace mv {

class Texture2D;

class SpriteFrame : public Ref {
public:
	// A frame over texture (retained). Autoreleased.
	static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
	// The whole texture as one frame.
	static SpriteFrame* create(Texture2D* texture);

	Texture2D* getTexture() const { return m_texture.get(); }
	const Rect& getRect() const { return m_rect; }
	bool isRotated() const { return m_rotated; }
	Vec2 getOffset() const { return m_offset; }
	Size getOriginalSize() const { return m_originalSize; }

	SpriteFrame() = default;
	bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

private:
	RefPtr<Texture2D> m_texture;
	Rect m_rect;
	bool m_rotated = false;
	Vec2 m_offset;
	Size m_originalSize;
};

}  // namespace mv
