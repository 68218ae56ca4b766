/*
 * Stores the chosen hero type, then loads the play textures and builds the game scene.
 */
#include "app/FirstScene.h"

#include "app/GameController.h"
#include "menus/TextureManager.h"
#include "play/GameScene.h"
#include "profile/UserData.h"

namespace FirstScene {

mv::Scene* create() {
	return create(0);
}

mv::Scene* create(int hero) {
	constexpr int kHeroes = 5;
	// lastHero counts from 0 and hero types from 1: a stored 2 becomes type 3.
	GameController::getInstance().setNinjaType(hero >= 1 && hero <= kHeroes ? hero : UserData::lastHero + 1);
	TextureManager::loadGameScene();
	return GameScene::scene();
}

}  // namespace FirstScene
