// Layer: a node that covers the design area and is placed by its bottom-left
// corner, the usual root of a screen's content below the scene.
#pragma once

#include "node/Node.h"

namespace mv {

class Layer : public Node {
public:
	// A layer the size of the director's design area. Autoreleased.
	static Layer* create();
	// Sizes it to the design area and makes it ignore its anchor for
	// positioning (the anchor stays the centre for rotation and scale).
	bool init() override;

	Layer() = default;
};

}  // namespace mv
