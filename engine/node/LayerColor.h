// LayerColor: a layer filled with one colour, for backdrops, dimming veils
// and flashes.
//
// The colour's RGB is the node's colour and its alpha the node's opacity, so
// fades and tints act on it like on any node; it draws one untextured
// rectangle over its content size in the displayed colour and opacity.
#pragma once

#include "node/Layer.h"
#include "renderer/Vertex.h"

namespace mv {

class LayerColor : public Layer {
public:
	// A layer of colour over the design area, or over width x height points.
	// Autoreleased.
	static LayerColor* create(Color4B color);
	static LayerColor* create(Color4B color, float width, float height);

	bool initWithColor(Color4B color, float width, float height);

	// --- Size (negative sizes count as 0) ---

	void changeWidth(float width);
	void changeHeight(float height);
	void changeWidthAndHeight(float width, float height);

	BlendMode getBlendMode() const { return m_blend; }
	void setBlendMode(BlendMode blend) { m_blend = blend; }

	// --- Drawing ---

	void draw(Renderer& renderer, const AffineTransform& world) override;
	// The rectangle draw() would emit, in world space.
	Quad buildQuad(const AffineTransform& world) const;

	LayerColor() = default;

private:
	BlendMode m_blend = BlendMode::Normal;
};

}  // namespace mv
