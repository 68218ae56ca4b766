// EffectBatch: the sprite batch an effect draws its sprites through, over one
// texture of the play set ("gamescene0.png", "effect0.png").
//
// Free function; frame-loop thread only.
#pragma once

namespace mv {
class Node;
}

namespace EffectBatch {

// A batch over the loaded texture of that name, autoreleased. When the
// texture is not loaded (bad data) the warning is logged and a plain node is
// returned instead, so the effect still builds and its sprites draw one by
// one.
mv::Node* create(const char* texture);

}  // namespace EffectBatch
