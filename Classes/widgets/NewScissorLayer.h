// NewScissorLayer: a layer that draws its children only inside its own
// rectangle on screen (the list panel of the main scene, the moving-stripe
// bars).
//
// Callers set the content size (the clip size) and usually stop ignoring the
// anchor point, so that the rectangle is centred on the position. Clips nest
// through the renderer's scissor stack: a layer inside another clip (another
// scissor layer, a ClipNode) draws in the overlap of both, and what the outer
// one draws after it is clipped to the outer rectangle alone again. A layer
// whose rectangle misses the clip in force draws nothing and pushes nothing;
// after the outermost layer the scissor test is off again.
//
// The rectangle is the content box taken through the layer's transform and
// every ancestor's; under rotation it is the axis-aligned box around it, for
// the scissor is a rectangle of the screen.
// Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "node/Layer.h"

namespace mv {
class Renderer;
}

class NewScissorLayer : public mv::Layer {
public:
	// A layer of the design area's size that clips to itself. Autoreleased.
	static NewScissorLayer* create();

	// --- Clip ---

	// Pushes the clip for a layer whose node-to-world transform is world;
	// false (and nothing pushed) when its rectangle misses the clip in force.
	virtual bool beforeDraw(mv::Renderer& renderer, const mv::AffineTransform& world);
	// Pops what beforeDraw pushed, if anything.
	virtual void afterDraw(mv::Renderer& renderer);
	// The layer's rectangle on screen (design points).
	virtual mv::Rect getViewRect() const;

	// Whether the last drawing walk drew the inside (its clip was not empty).
	bool isClipActive() const { return m_clipActive; }

	// --- Drawing ---

	// The node's walk bracketed by beforeDraw and afterDraw; nothing inside
	// is drawn while the clip is not active.
	void visit(mv::Renderer& renderer, const mv::AffineTransform& parent, uint8_t parentOpacity,
	           mv::Color3B parentColor) override;

	NewScissorLayer() = default;

private:
	mv::Rect viewRectIn(const mv::AffineTransform& world) const;

	bool m_clipActive = false;
};
