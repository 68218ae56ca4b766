// ClipNode: clips its subtree (itself included) to its content rectangle,
// for scrolling lists and windows into larger content.
//
// The clip is the content rectangle taken to world space; under rotation or
// skew that is its axis-aligned bounding box (the scissor is a rectangle of
// the screen). Clip nodes inside clip nodes draw in the overlap of both, and
// what the outer one draws after an inner one's subtree is clipped to the
// outer one alone again. A disjoint inner clip draws nothing.
#pragma once

#include "node/Node.h"

namespace mv {

class ClipNode : public Node {
public:
	// A clip node with no size yet (clips everything away until given one),
	// or of the given size. Autoreleased.
	static ClipNode* create();
	static ClipNode* create(Size size);

	// Off: the subtree draws unclipped. On by default.
	bool isClippingEnabled() const { return m_clipping; }
	void setClippingEnabled(bool enabled) { m_clipping = enabled; }

	// The clip rectangle in world space, given the parent's node-to-world
	// transform (what visit() pushes).
	Rect clipRectInWorld(const AffineTransform& parent) const;

	void visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor) override;

	ClipNode() = default;

private:
	bool m_clipping = true;
};

}  // namespace mv
