#include "app/AppDelegate.h"
#include "app/AppStart.h"
#include "app/FirstScene.h"
#include "base/Log.h"
#include "director/Director.h"
#include "headless/AutoPlayer.h"
#include "headless/HeadlessRunner.h"
#include "hud/ComboHits.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "menus/DialogBackdrop.h"
#include "node/Scene.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/ScaleNode.h"
#include "play/Ship.h"
#include "profile/TutorialManager.h"
#include "special/SpecialLayer.h"

namespace mv {

namespace {

GameScene* runningGameScene() {
	Scene* scene = Director::getInstance().getRunningScene();
	if (!scene) return nullptr;
	for (Node* child : scene->getChildren()) {
		if (auto* game = dynamic_cast<GameScene*>(child)) return game;
	}
	return nullptr;
}

}  // namespace

bool launchGame(int width, int height, int hero) {
	AppDelegate::setLaunchSteps({nullptr, [hero] { return FirstScene::create(hero); }});
	return AppStart::rendererInit(width, height);
}

bool launchMenuScene(int width, int height, const std::string& name) {
	if (!DialogBackdrop::isName(name)) return false;
	AppDelegate::setLaunchSteps({nullptr, [name] { return DialogBackdrop::create(name); }});
	return AppStart::rendererInit(width, height);
}

bool startSpecialVisit(int arena) {
	GameScene* game = runningGameScene();
	ScaleNode* zoom = game ? game->getScaleNode() : nullptr;
	if (!zoom || arena < 0 || arena >= SpecialLayer::kArenaCount) {
		Log::warn("headless", "no game scene to open arena %d of the special stage in", arena);
		return false;
	}
	// The switch a landing on the special star makes, without the cross-fade:
	// the course stands still out of sight and its clock stops.
	ScaleNode::setStageType(ScaleNode::kSpecialStage);
	game->getComboHits()->hide();
	GameMenuLayer* hud = game->getGameMenuLayer();
	hud->getTimeUI()->start(false);
	hud->UIHideSpecial();
	hud->UIShowSpwcial();
	// Not a first play: the course it hands back to has no hints, no ship
	// to drop off and its first stars already in.
	TutorialManager::getInstance().setStep(-1);
	MoveNode* world = zoom->getMoveNode();
	world->getShip()->setState(Ship::kFading);
	world->showStar();
	world->pause();
	world->setVisible(false);
	world->enterSpecialStage();
	zoom->getSpecialLayer()->showArena(arena);
	return true;
}

void shutdownGame() {
	AppStart::shutdown();
}

bool isGameLinked() {
	return true;
}

std::unique_ptr<GameProbe> makeGameProbe(bool autoplay) {
	return std::make_unique<AutoPlayer>(autoplay);
}

}  // namespace mv
