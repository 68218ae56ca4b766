/*
 * Opens the pause dialog of a running play by calling its option UI's own click handler, after a
 * chain of checks that return false and leave the play untouched. The scene, HUD and zoom node are
 * looked up afresh on each call, so nothing is kept between calls.
 */
#include "desktop/PlayInterruption.h"

#include "app/GameController.h"
#include "director/Director.h"
#include "hud/GameMenuLayer.h"
#include "hud/GameOptionUI.h"
#include "node/Scene.h"
#include "play/GameOverDialog.h"
#include "play/GameScene.h"
#include "play/Ninja.h"
#include "play/ScaleNode.h"
#include "widgets/Button.h"

namespace mv::PlayInterruption {

namespace {

// Searches only the direct children of the running scene.
GameScene* runningGameScene() {
	Scene* scene = Director::getInstance().getRunningScene();
	if (!scene) return nullptr;
	for (Node* child : scene->getChildren()) {
		if (auto* game = dynamic_cast<GameScene*>(child)) return game;
	}
	return nullptr;
}

}  // namespace

bool pauseRunningPlay() {
	GameScene* game = runningGameScene();
	GameMenuLayer* hud = game ? game->getGameMenuLayer() : nullptr;
	ScaleNode* zoom = game ? game->getScaleNode() : nullptr;
	if (!hud || !zoom || !hud->getGameOptionUI()) return false;
	// The pause dialog hands back to the normal course's HUD: only from there.
	if (ScaleNode::getStageType() != ScaleNode::kNormalStage || hud->isTimeUp()) return false;
	if (GameController::getInstance().isPause()) return false;
	if (hud->getGameOverDialog() && hud->getGameOverDialog()->isOpen()) return false;
	// Still on the ship, nothing has started; fallen, the revive offer is up.
	const Ninja* hero = GameController::getInstance().getNinja();
	if (!hero || hero->getNinjaState() == Ninja::kOnShip || hero->getNinjaState() == Ninja::kDead) return false;
	// The handler is called directly, past the button, so a disabled button has to be caught here.
	const Button* button = hud->getGameOptionUI()->getButton();
	if (!button || !button->isEnabled()) return false;
	hud->getGameOptionUI()->pauseClickCallBack(nullptr);
	// Reports the pause state read back after the handler ran, not an assumption that it took
	// effect.
	return GameController::getInstance().isPause();
}

}  // namespace mv::PlayInterruption
