#include "app/FirstScene.h"

#include "app/GameController.h"
#include "menus/TextureManager.h"
#include "play/GameScene.h"
#include "profile/UserData.h"

namespace FirstScene {

mv::Scene* create() {
	GameController::getInstance().setNinjaType(UserData::lastHero + 1);
	TextureManager::loadGameScene();
	return GameScene::scene();
}

}  // namespace FirstScene
