// Scene: the root of a tree the director can run. It covers the design area
// and is placed by its bottom-left corner.
#pragma once

#include "node/Node.h"

namespace mv {

class Scene : public Node {
public:
	// A new scene the size of the director's design area, autoreleased.
	static Scene* create();
	bool init() override;

	Scene() = default;
};

}  // namespace mv
