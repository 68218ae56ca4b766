// EffectsFixture: an empty running scene with the play set of the generated
// assets loaded and a fresh game state, for effect nodes on their own. Fails
// a case that asked for a picture no atlas holds.
#pragma once

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "menus/TextureManager.h"
#include "node/Scene.h"
#include "play/Star.h"
#include "profile/ProfileTestFixture.h"
#include "sprite/SpriteFrameCache.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {

class EffectsFixture : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		GameController::getInstance().setNinjaType(1);
		GameController::getInstance().initPlayGameData();
		TextureManager::loadGameScene();
		runEmptyScene();
	}

	void TearDown() override {
		const auto& misses = Director::getInstance().getSpriteFrameCache().getMisses();
		EXPECT_TRUE(misses.empty()) << misses.front();
		Star::setHooks({});
		GameStateTest::TearDown();
	}

	// Adds node to the running scene and returns it.
	template <class T>
	T* add(T* node) {
		EXPECT_NE(node, nullptr);
		if (node) Director::getInstance().getRunningScene()->addChild(node);
		return node;
	}

	void step(int frames = 1) { driver.step(frames); }

	// Steps until pred holds, at most limit frames; the frames it took, or -1.
	template <class Pred>
	int stepUntil(Pred pred, int limit) {
		return driver.stepUntil(pred, limit);
	}

	FrameDriver driver{1.0f / 60.0f};
};

}  // namespace mv::test
