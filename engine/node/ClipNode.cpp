/*
 * Brackets the ordinary subtree visit with a scissor pushed before it and popped after it; the two
 * must stay paired on every path.
 */
#include "node/ClipNode.h"

#include <algorithm>

#include "renderer/Renderer.h"

namespace mv {

ClipNode* ClipNode::create() {
	return createAutoreleased<ClipNode>();
}

ClipNode* ClipNode::create(Size size) {
	ClipNode* node = create();
	if (node) node->setContentSize(size);
	return node;
}

Rect ClipNode::clipRectInWorld(const AffineTransform& parent) const {
	const Size size = getContentSize();
	return parent.concat(nodeToParentTransform()).applyToRect(Rect(0, 0, size.width, size.height));
}

void ClipNode::visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor) {
	// Tested here as well as in Node::visit, so a hidden node pushes no scissor.
	if (!isVisible()) return;
	if (!m_clipping) {
		Node::visit(renderer, parent, parentOpacity, parentColor);
		return;
	}
	renderer.pushScissor(clipRectInWorld(parent));
	Node::visit(renderer, parent, parentOpacity, parentColor);
	renderer.popScissor();
}

}  // namespace mv
