// FirstScene: what the game shows first until the loading scenes and menus
// exist: the play set of the hero last played, and a game scene.
#pragma once

namespace mv {
class Scene;
}

namespace FirstScene {

// A new game scene over the freshly registered play set (autoreleased),
// for the hero last played.
mv::Scene* create();
// The same for hero 1..5; any other number means the hero last played.
mv::Scene* create(int hero);

}  // namespace FirstScene
