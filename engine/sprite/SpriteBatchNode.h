// SpriteBatchNode: many sprites of one texture drawn in one call.
//
// Its children must be sprites of its texture (asserted); they draw in
// child order like any subtree, and because nothing between them changes
// the GPU state the renderer merges them into a single draw call.
#pragma once

#include <string>

#include "node/Node.h"

namespace mv {

class Texture2D;

class SpriteBatchNode : public Node {
public:
	// A batch over texture; null without one. Autoreleased.
	static SpriteBatchNode* createWithTexture(Texture2D* texture);
	// A batch over the image at path (loaded through the texture cache).
	static SpriteBatchNode* create(const std::string& imagePath);

	bool initWithTexture(Texture2D* texture);
	Texture2D* getTexture() const { return m_texture.get(); }

	void visit(Renderer& renderer, const AffineTransform& parent, uint8_t parentOpacity, Color3B parentColor) override;

	SpriteBatchNode() = default;

private:
	RefPtr<Texture2D> m_texture;
};

}  // namespace mv
