// MenuLayerTest: the clock fixture with a whole game scene running, its HUD
// layer at hand, and the layer's slides let run to their end.
#pragma once

#include "ClockFixture.h"
#include "hud/GameMenuLayer.h"
#include "play/GameScene.h"

namespace mv::test {

class MenuLayerTest : public ClockTest {
protected:
	GameScene* startGame(float width = 960.0f, float height = 640.0f) {
		fitScreen(width, height);
		Scene* scene = GameScene::scene();
		Director& director = Director::getInstance();
		if (director.getRunningScene()) {
			director.replaceScene(scene);
			step();
		} else {
			director.runWithScene(scene);
		}
		game = scene->getChildrenCount() == 1 ? dynamic_cast<GameScene*>(scene->getChildren().front()) : nullptr;
		hud = game ? game->getGameMenuLayer() : nullptr;
		return game;
	}

	// Long enough for every HUD slide (0.5 s) to end.
	void settle() { stepSeconds(0.6); }

	GameScene* game = nullptr;
	GameMenuLayer* hud = nullptr;
};

}  // namespace mv::test
