// HudTest: the HUD read-outs in a running empty scene, with the play set of
// the generated assets loaded, a fresh game state, sound on into a recording
// sound engine, and a stand-in hero whose bug combo the case sets.
#pragma once

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "audio/RecordingAudioEngine.h"
#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "menus/TextureManager.h"
#include "node/Scene.h"
#include "profile/ProfileTestFixture.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {

class HudTest : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		m_audioBefore = AudioEngine::install(&audio);
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		GameController& game = GameController::getInstance();
		game.setNinjaType(1);
		game.initPlayGameData();
		game.setSoundOn(true);
		TextureManager::loadGameScene();
	}

	void TearDown() override {
		fitScreen(960.0f, 640.0f);
		GameStateTest::TearDown();
		AudioEngine::install(m_audioBefore);
	}

	static void fitScreen(float width, float height) {
		Director::getInstance().setFrameSize(Size(width, height));
		ScreenChanger::Init(0);
	}

	// The run state asks this stand-in for the combo; it is never dereferenced.
	// A game scene's own hero stays registered: the clock reads its star.
	void useStandInHero() {
		GameController::NinjaHooks hooks;
		hooks.getBugCombo = [this](Ninja*) { return combo; };
		GameController& game = GameController::getInstance();
		game.setNinjaHooks(std::move(hooks));
		if (!game.getNinja()) game.setNinja(reinterpret_cast<Ninja*>(&m_standInHero));
	}

	// Adds node to a running empty scene (started on first use).
	template <class T>
	T* addToScene(T* node) {
		EXPECT_NE(node, nullptr);
		Director& director = Director::getInstance();
		if (!director.getRunningScene()) director.runWithScene(Scene::create());
		if (node) director.getRunningScene()->addChild(node);
		return node;
	}

	void step(int frames = 1) { driver.step(frames); }
	void stepSeconds(double seconds) { driver.stepSeconds(seconds); }

	int combo = 0;
	RecordingAudioEngine audio;
	FrameDriver driver{1.0f / 60.0f};

private:
	int m_standInHero = 0;
	AudioEngine* m_audioBefore = nullptr;
};

}  // namespace mv::test
