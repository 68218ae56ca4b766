/*
 * Builds the immutable-by-use description of a texture region that sprites read when they lay out
 * their quads.
 */
#include "sprite/SpriteFrame.h"

#include "base/Log.h"
#include "renderer/Texture2D.h"

namespace mv {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
	return createAutoreleasedWith<SpriteFrame>(&SpriteFrame::initWithTexture, texture, rect, rotated, offset,
	                                           originalSize);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture) {
	if (!texture) return nullptr;
	const Size size = texture->getContentSize();
	// Zero offset and equal sizes describe an untrimmed picture, so a sprite's quad starts at
	// (0,0).
	return create(texture, Rect(0, 0, size.width, size.height), false, Vec2(), size);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
	// Checked before any field is written, so a failed init leaves the frame as constructed.
	if (!texture) return false;
	m_texture = texture;
	m_rect = rect;
	m_rotated = rotated;
	m_offset = offset;
	m_originalSize = originalSize;
	return true;
}

}  // namespace mv
