/*
 * Splits a frame into at most nine textured rectangles that fill the node's content size. A change
 * of frame, insets or size reruns layout, which stores the slices in local space with their
 * texture coordinates; drawing copies them and applies only the world transform and colour, so
 * moving or fading the node needs no new layout. Code that changes another input of layout must
 * call it as well, or the old slices stay on screen.
 */
#include "sprite/Scale9Sprite.h"

#include <algorithm>

#include "base/Log.h"
#include "director/Director.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"

namespace mv {

namespace {

// Cut lines along one axis: the two caps keep their size while they fit,
// else both shrink by the same factor and the middle closes.
void cutAxis(float length, float lowCap, float highCap, float out[4]) {
	const float caps = lowCap + highCap;
	if (length < caps) {
		// For length 30 with caps 20 and 40 the scale is 0.5, so the cuts are 0, 10, 10, 30 and
		// the middle has no width.
		const float scale = caps > 0.0f ? length / caps : 0.0f;
		lowCap *= scale;
		highCap *= scale;
	}
	out[0] = 0.0f;
	out[1] = lowCap;
	// The max keeps the cuts in ascending order when rounding puts length - highCap just below
	// lowCap.
	out[2] = std::max(lowCap, length - highCap);
	out[3] = length;
}

}  // namespace

Scale9Sprite::Scale9Sprite() = default;
Scale9Sprite::~Scale9Sprite() = default;

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
	return createAutoreleasedWith<Scale9Sprite>(&Scale9Sprite::initWithSpriteFrame, frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
	return createWithSpriteFrame(Director::getInstance().getSpriteFrameCache().loadFrame(name), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
	if (!Node::init()) return false;
	setAnchorPoint({0.5f, 0.5f});
	m_frame = frame;
	m_capInsets = capInsets;
	// Calls the base version because the override would run a layout of its own before the one
	// below.
	Node::setContentSize(frame ? frame->getRect().size : Size());
	layout(true);
	return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
	m_frame = frame;
	layout(true);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
	m_capInsets = capInsets;
	layout(true);
}

void Scale9Sprite::setContentSize(Size size) {
	Node::setContentSize(Size(std::max(0.0f, size.width), std::max(0.0f, size.height)));
	layout(false);
}

void Scale9Sprite::layout(bool reportBadInsets) {
	// Cleared first, so losing the frame or its texture also removes the old slices.
	m_count = 0;
	if (!m_frame || !m_frame->getTexture()) return;
	const SpriteFrame& f = *m_frame;
	const Rect& r = f.getRect();
	const float fw = r.size.width;
	const float fh = r.size.height;

	// The centre rectangle, inside the picture (frame pixels, y down).
	Rect centre = m_capInsets;
	// The fallback is worked out here and not stored in m_capInsets, so a later frame of another
	// size gets its own thirds. A 30 by 60 frame gives a centre of {10, 20, 10, 20}.
	if (centre.size.width <= 0.0f || centre.size.height <= 0.0f) {
		centre = Rect(fw / 3.0f, fh / 3.0f, fw / 3.0f, fh / 3.0f);
	} else {
		const float x0 = std::clamp(centre.minX(), 0.0f, fw);
		const float y0 = std::clamp(centre.minY(), 0.0f, fh);
		// The lower bound is x0, so the right edge can't end up left of the left one. Insets
		// starting at 50 in a frame 40 wide give x0 = x1 = 40: the left cap takes the whole width.
		const float x1 = std::clamp(centre.maxX(), x0, fw);
		const float y1 = std::clamp(centre.maxY(), y0, fh);
		const Rect clamped(x0, y0, x1 - x0, y1 - y0);
		if (reportBadInsets && !(clamped == centre)) {
			Log::warn("sprite", "nine-slice insets {%g,%g,%g,%g} reach outside a %gx%g frame; clamped",
			          static_cast<double>(centre.minX()), static_cast<double>(centre.minY()),
			          static_cast<double>(centre.size.width), static_cast<double>(centre.size.height),
			          static_cast<double>(fw), static_cast<double>(fh));
		}
		centre = clamped;
	}
	const float left = centre.minX();
	const float right = fw - centre.maxX();
	const float top = centre.minY();
	const float bottom = fh - centre.maxY();

	const Size size = getContentSize();
	float x[4], y[4];
	cutAxis(size.width, left, right, x);
	// Local y points up while insets are measured from the top, so the bottom cap goes in as the
	// low one.
	cutAxis(size.height, bottom, top, y);
	// The frame pixels each cut line samples; y counts down from the top.
	const float px[4] = {0.0f, left, fw - right, fw};
	// With fh = 30, bottom = 10 and top = 5 this is {30, 20, 5, 0}, matching the cuts in y from
	// bottom to top.
	const float py[4] = {fh, fh - bottom, top, 0.0f};

	const Texture2D& tex = *f.getTexture();
	const float texW = static_cast<float>(tex.getPixelsWide());
	const float texH = static_cast<float>(tex.getPixelsHigh());
	const bool rotated = f.isRotated();
	// Takes a corner's local position and the frame pixel it samples. Colour is left to
	// buildQuads, since it can change without a layout.
	auto vertex = [&](float lx, float ly, float fx, float fy) {
		Vertex v;
		v.x = lx;
		v.y = ly;
		if (rotated) {
			// Stored turned clockwise: picture rows run along texture x.
			v.u = (r.origin.x + fh - fy) / texW;
			v.v = (r.origin.y + fx) / texH;
		} else {
			v.u = (r.origin.x + fx) / texW;
			v.v = (r.origin.y + fy) / texH;
		}
		return v;
	};
	// A stretched slice samples from its outer texels' centres, so linear
	// filtering does not blend in the neighbouring slice (or atlas frame).
	auto inset = [](float source, float shown) { return shown != source && source >= 1.0f ? 0.5f : 0.0f; };
	for (int j = 0; j < 3; ++j) {
		// Slices without area are skipped, so m_count may be below nine and a quad's index doesn't
		// tell which slice it is.
		if (y[j + 1] <= y[j]) continue;
		const float iy = inset(py[j] - py[j + 1], y[j + 1] - y[j]);
		const float fy0 = py[j] - iy;      // bottom edge
		const float fy1 = py[j + 1] + iy;  // top edge
		for (int i = 0; i < 3; ++i) {
			if (x[i + 1] <= x[i]) continue;
			// A slice over pixels 10 to 20 shown 50 wide samples 10.5 to 19.5; shown 10 wide it
			// keeps 10 to 20 and stays pixel-exact. One narrower than a pixel gets no inset, as
			// half a pixel from each side would cross over.
			const float ix = inset(px[i + 1] - px[i], x[i + 1] - x[i]);
			const float fx0 = px[i] + ix;
			const float fx1 = px[i + 1] - ix;
			Quad& q = m_local[m_count++];
			q.bl = vertex(x[i], y[j], fx0, fy0);
			q.br = vertex(x[i + 1], y[j], fx1, fy0);
			q.tl = vertex(x[i], y[j + 1], fx0, fy1);
			q.tr = vertex(x[i + 1], y[j + 1], fx1, fy1);
		}
	}
}

size_t Scale9Sprite::buildQuads(const AffineTransform& world, std::array<Quad, kMaxQuads>& out) const {
	uint8_t c[4];
	premultipliedColor(getDisplayedColor(), getDisplayedOpacity(), c);
	for (size_t k = 0; k < m_count; ++k) {
		// Works on a copy so that m_local stays in local space for the next call. Entries of out
		// past the returned count are not written.
		out[k] = m_local[k];
		for (Vertex* v : {&out[k].bl, &out[k].br, &out[k].tl, &out[k].tr}) {
			const Vec2 p = world.apply({v->x, v->y});
			v->x = p.x;
			v->y = p.y;
			v->r = c[0];
			v->g = c[1];
			v->b = c[2];
			v->a = c[3];
		}
	}
	return m_count;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& world) {
	if (m_count == 0 || getDisplayedOpacity() == 0) return;
	std::array<Quad, kMaxQuads> quads;
	const size_t n = buildQuads(world, quads);
	for (size_t k = 0; k < n; ++k)
		renderer.drawQuad(m_frame->getTexture(), m_blend, quads[k]);
}

}  // namespace mv
