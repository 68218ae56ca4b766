/*
 * Draws one atlas frame as a textured quad that is kept ready in local space, so an ordinary draw
 * only transforms four corners. Changing the frame or a flip marks that quad dirty. Both draw and
 * buildQuad rebuild it when it is dirty, or when the displayed colour or opacity differ from those
 * it was built with, and then apply the world transform. A null frame is a valid state throughout
 * and means an empty sprite.
 */
#include "sprite/Sprite.h"

#include <utility>

#include "director/Director.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"

namespace mv {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create() {
	return createAutoreleased<Sprite>();
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
	Sprite* sprite = create();
	if (sprite) sprite->setDisplayFrame(frame);
	return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
	return createWithSpriteFrame(Director::getInstance().getSpriteFrameCache().loadFrame(name));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
	return createWithSpriteFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
	// Gives an empty sprite, as the overload above does when SpriteFrame::create returns null for
	// a missing texture.
	if (!texture) return create();
	return createWithSpriteFrame(SpriteFrame::create(texture, rect, false, Vec2(), rect.size));
}

bool Sprite::init() {
	if (!Node::init()) return false;
	setAnchorPoint({0.5f, 0.5f});
	return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
	if (!init()) return false;
	setDisplayFrame(frame);
	return true;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
	m_frame = frame;
	m_localDirty = true;
	setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::setDisplayFrameName(const std::string& name) {
	// Null must not reach setDisplayFrame from here: it would drop the current frame and reset the
	// size.
	if (SpriteFrame* frame = Director::getInstance().getSpriteFrameCache().loadFrame(name)) {
		setDisplayFrame(frame);
	}
}

void Sprite::setFlipX(bool flip) {
	// Compared before the assignment, so setting the same flip again costs no rebuild.
	if (flip != m_flipX) m_localDirty = true;
	m_flipX = flip;
}

void Sprite::setFlipY(bool flip) {
	if (flip != m_flipY) m_localDirty = true;
	m_flipY = flip;
}

Texture2D* Sprite::getTexture() const {
	return m_frame ? m_frame->getTexture() : nullptr;
}

void Sprite::refreshLocalQuad() const {
	m_localDirty = false;
	// Remembered so that draw and buildQuad can notice a later tint or opacity change, which sets
	// no dirty flag here.
	m_localColor = getDisplayedColor();
	m_localOpacity = getDisplayedOpacity();
	Quad& q = m_local;
	if (!m_frame) {
		q = Quad();
		return;
	}
	const SpriteFrame& f = *m_frame;
	const Texture2D& tex = *f.getTexture();
	const float texW = static_cast<float>(tex.getPixelsWide());
	const float texH = static_cast<float>(tex.getPixelsHigh());
	const Rect& r = f.getRect();
	const Size original = f.getOriginalSize();

	// The trimmed picture, centred in the untrimmed box and moved by the offset.
	const float w = r.size.width;
	const float h = r.size.height;
	// With an original of 100x80, a trimmed 60x40 and an offset of (5,-10), x0 is 20+5=25 and y0
	// is 20-10=10, so the quad spans 25..85 by 10..50.
	const float x0 = (original.width - w) * 0.5f + f.getOffset().x;
	const float y0 = (original.height - h) * 0.5f + f.getOffset().y;
	const float x1 = x0 + w;
	const float y1 = y0 + h;

	// Texture coordinates: v = 0 is the top row of the texture.
	float left, right, top, bottom;
	struct UV {
		float u, v;
	} bl, br, tl, tr;
	if (f.isRotated()) {
		// Stored turned clockwise: the picture's top edge is the region's right edge.
		left = r.origin.x / texW;
		// Width and height trade places in the texture. A 30x20 picture stored at (100,40) covers
		// x 100..120 and y 40..70; in a 200x100 texture its top-left corner reads (0.6,0.4) and
		// its bottom-left (0.5,0.4).
		right = (r.origin.x + h) / texW;
		top = r.origin.y / texH;
		bottom = (r.origin.y + w) / texH;
		bl = {left, top};
		br = {left, bottom};
		tl = {right, top};
		tr = {right, bottom};
	} else {
		left = r.origin.x / texW;
		right = (r.origin.x + w) / texW;
		top = r.origin.y / texH;
		bottom = (r.origin.y + h) / texH;
		bl = {left, bottom};
		br = {right, bottom};
		tl = {left, top};
		tr = {right, top};
	}
	// Flips swap coordinates between picture corners after the rotated mapping, so they mirror
	// along the picture's own axes for both ways of storing.
	if (m_flipX) {
		std::swap(bl, br);
		std::swap(tl, tr);
	}
	if (m_flipY) {
		std::swap(bl, tl);
		std::swap(br, tr);
	}

	uint8_t c[4];
	premultipliedColor(m_localColor, m_localOpacity, c);
	auto corner = [&](float x, float y, UV uv) { return makeVertex({x, y}, c, uv.u, uv.v); };
	q.bl = corner(x0, y0, bl);
	q.br = corner(x1, y0, br);
	q.tl = corner(x0, y1, tl);
	q.tr = corner(x1, y1, tr);
}

namespace {

inline void placeCorner(Vertex& out, const Vertex& local, const AffineTransform& world) {
	// The copy brings colour and texture coordinates along; only the position is then replaced.
	// With a=d=2, b=c=0, tx=10 and ty=0, (25,10) becomes (60,20).
	out = local;
	out.x = world.a * local.x + world.c * local.y + world.tx;
	out.y = world.b * local.x + world.d * local.y + world.ty;
}

}  // namespace

Quad Sprite::buildQuad(const AffineTransform& world) const {
	if (!m_frame) return Quad();
	if (m_localDirty || m_localOpacity != getDisplayedOpacity() || !(m_localColor == getDisplayedColor())) {
		refreshLocalQuad();
	}
	Quad q;
	placeCorner(q.bl, m_local.bl, world);
	placeCorner(q.br, m_local.br, world);
	placeCorner(q.tl, m_local.tl, world);
	placeCorner(q.tr, m_local.tr, world);
	return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
	// A fully transparent sprite adds nothing to the renderer, while buildQuad still returns its
	// corners.
	if (!m_frame || getDisplayedOpacity() == 0) return;
	if (m_localDirty || m_localOpacity != getDisplayedOpacity() || !(m_localColor == getDisplayedColor())) {
		refreshLocalQuad();
	}
	Vertex* out = renderer.appendQuads(m_frame->getTexture(), m_blend, 1);
	placeCorner(out[0], m_local.bl, world);
	placeCorner(out[1], m_local.br, world);
	placeCorner(out[2], m_local.tl, world);
	placeCorner(out[3], m_local.tr, world);
}

}  // namespace mv
