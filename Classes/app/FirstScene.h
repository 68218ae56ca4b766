// FirstScene: what the game shows first until the loading scenes and menus
// exist: the play set of the hero last played, and a game scene.
#pragma once

namespace mv {
class Scene;
}

namespace FirstScene {

// A new game scene over the freshly registered play set (autoreleased).
mv::Scene* create();

}  // namespace FirstScene
