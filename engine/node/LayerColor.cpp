/*
 * Draws a plain rectangle by turning the node's displayed colour, displayed opacity and content
 * size into one quad without a texture. Node::visit refreshes the displayed values just before it
 * calls draw, so buildQuad used on its own sees those of the last visit.
 */
#include "node/LayerColor.h"

#include <algorithm>

#include "director/Director.h"
#include "renderer/Renderer.h"

namespace mv {

LayerColor* LayerColor::create(Color4B color) {
	const Size design = Director::getInstance().getWinSize();
	return create(color, design.width, design.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
	return createAutoreleasedWith<LayerColor>(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
	if (!Layer::init()) return false;
	setColor(Color3B{color.r, color.g, color.b});
	setOpacity(color.a);
	// Must follow Layer::init, which sets the size to the whole design area.
	changeWidthAndHeight(width, height);
	return true;
}

void LayerColor::changeWidth(float width) {
	changeWidthAndHeight(width, getContentSize().height);
}

void LayerColor::changeHeight(float height) {
	changeWidthAndHeight(getContentSize().width, height);
}

void LayerColor::changeWidthAndHeight(float width, float height) {
	setContentSize(Size(std::max(0.0f, width), std::max(0.0f, height)));
}

Quad LayerColor::buildQuad(const AffineTransform& world) const {
	uint8_t c[4];
	premultipliedColor(getDisplayedColor(), getDisplayedOpacity(), c);
	const Size size = getContentSize();
	auto corner = [&](float x, float y, float u, float v) { return makeVertex(world.apply({x, y}), c, u, v); };
	Quad q;
	// The v coordinate runs against y: the bottom corners get 1 and the top ones 0.
	q.bl = corner(0.0f, 0.0f, 0.0f, 1.0f);
	q.br = corner(size.width, 0.0f, 1.0f, 1.0f);
	q.tl = corner(0.0f, size.height, 0.0f, 0.0f);
	q.tr = corner(size.width, size.height, 1.0f, 0.0f);
	return q;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
	if (getDisplayedOpacity() == 0) return;
	const Size size = getContentSize();
	// setContentSize can be called directly, past the clamp in changeWidthAndHeight, so negative
	// sizes are caught here too.
	if (size.width <= 0.0f || size.height <= 0.0f) return;
	renderer.drawQuad(nullptr, m_blend, buildQuad(world));
}

}  // namespace mv
