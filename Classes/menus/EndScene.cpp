/*
 * Covers the finished play with a layer that claims touches while it is entered, and restarts the
 * play through the grandparent scene.
 */
#include "menus/EndScene.h"

#include "director/Director.h"
#include "play/GameScene.h"

EndScene* EndScene::create() {
	return mv::createAutoreleased<EndScene>();
}

void EndScene::toGameScene() {
	// The reset removes the holder and with it this layer.
	const mv::RefPtr<EndScene> keepAlive(this);
	mv::Node* holder = getParent();
	// Does nothing when the layer is not two levels below a GameScene.
	auto* game = holder ? dynamic_cast<GameScene*>(holder->getParent()) : nullptr;
	if (game) game->reset();
}

void EndScene::onEnter() {
	Layer::onEnter();
	mv::Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true, this);
}

void EndScene::onExit() {
	mv::Director::getInstance().getTouchDispatcher().removeDelegate(this);
	Layer::onExit();
}

bool EndScene::touchBegan(const mv::Touch&) {
	return true;
}
