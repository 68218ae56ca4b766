// EngineCheckScene: a still scene that exercises the engine's drawables, so
// a machine's GL path can be seen working without any game asset.
#pragma once

#include "node/Scene.h"

namespace mv {

class EngineCheckScene : public Scene {
public:
	static EngineCheckScene* create();
	bool init() override;
};

}  // namespace mv
