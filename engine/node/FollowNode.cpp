/*
 * Splices the followed node's local transform between the parent's transform and the normal
 * Node::visit walk, so children move with a node they are not attached to.
 */
#include "node/FollowNode.h"

#include <algorithm>

namespace mv {

FollowNode* FollowNode::create(Node* followed) {
	FollowNode* node = createAutoreleased<FollowNode>();
	if (node) node->setFollowed(followed);
	return node;
}

void FollowNode::visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor) {
	if (!m_followed) {
		Node::visit(renderer, parent, parentOpacity, parentColor);
		return;
	}
	if (!m_followed->isVisible()) return;
	// Most followers wait hidden (a bug's light between flashes): skip the walk.
	const std::vector<Node*>& children = getChildren();
	if (std::none_of(children.begin(), children.end(), [](const Node* n) { return n->isVisible(); })) return;
	// The followed transform is read at each visit, so its moves show without any notice to this
	// node.
	Node::visit(renderer, parent.concat(m_followed->nodeToParentTransform()), parentOpacity, parentColor);
}

}  // namespace mv
