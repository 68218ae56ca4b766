// FollowNode: draws its children as if they were children of another node,
// the followed one, so they can sit elsewhere in z (e.g. gathered after a
// group whose batch they would otherwise break) and still move with it.
//
// The follow node must sit where the followed node's parent does (same
// parent, or a parent with the same transform) and keep its own transform
// at identity. The followed node's transform applies on top of the
// children's own; while the followed node is invisible the children do not
// draw (and while no child is visible nothing is visited). Opacity and colour come from the follow node's own parent,
// so the followed node should not cascade either. Transforms asked of the children (convertToWorldSpace and the like)
// do not see the followed node.
//
// Non-owning: the followed node must outlive the follow node, or be unset
// first. Frame-loop thread only.
#pragma once

#include "node/Node.h"

namespace mv {

class FollowNode : public Node {
public:
	// A follow node for `followed` (may be null: draws like a plain node). Autoreleased.
	static FollowNode* create(Node* followed);

	void setFollowed(Node* followed) { m_followed = followed; }
	Node* getFollowed() const { return m_followed; }

	void visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor) override;

	FollowNode() = default;

private:
	Node* m_followed = nullptr;
};

}  // namespace mv
