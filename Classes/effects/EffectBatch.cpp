/*
 * Looks for the texture among those already loaded and wraps it in a sprite batch; if either step
 * gives nothing, the plain node takes over.
 */
#include "effects/EffectBatch.h"

#include "base/Log.h"
#include "director/Director.h"
#include "node/Node.h"
#include "renderer/TextureCache.h"
#include "sprite/SpriteBatchNode.h"

namespace EffectBatch {

mv::Node* create(const char* texture) {
	if (mv::Texture2D* loaded = mv::Director::getInstance().getTextureCache().textureForKey(texture)) {
		if (mv::SpriteBatchNode* batch = mv::SpriteBatchNode::createWithTexture(loaded)) return batch;
	}
	mv::Log::warn("effects", "texture %s is not loaded; drawing without a batch", texture);
	return mv::Node::create();
}

}  // namespace EffectBatch
