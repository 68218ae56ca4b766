/*
 * Puts sprites of one texture under one node. Both create calls end in initWithTexture, which
 * stores the texture that visit compares the children with in debug builds; the traversal and
 * drawing stay with Node::visit.
 */
#include "sprite/SpriteBatchNode.h"

#include "base/Log.h"
#include "director/Director.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "sprite/Sprite.h"

namespace mv {

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture) {
	return createAutoreleasedWith<SpriteBatchNode>(&SpriteBatchNode::initWithTexture, texture);
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& imagePath) {
	return createWithTexture(Director::getInstance().getTextureCache().addImage(imagePath));
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture) {
	// create passes the result of addImage on unchecked, so a null texture from there is refused
	// here.
	if (!Node::init() || !texture) return false;
	m_texture = texture;
	return true;
}

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity,
                            Color3B parentColor) {
#ifndef NDEBUG
	for (Node* child : getChildren()) {
		const Sprite* sprite = dynamic_cast<const Sprite*>(child);
		// A sprite that has no texture yet passes.
		MV_ASSERT(sprite != nullptr && (sprite->getTexture() == nullptr || sprite->getTexture() == m_texture.get()),
		          "a sprite batch holds only sprites of its own texture");
	}
#endif
	Node::visit(renderer, parent, parentOpacity, parentColor);
}

}  // namespace mv
