// BigHeroFixture: a fresh director with the menu atlases of the generated
// assets registered, a recording sound engine with sound on, and helpers to
// read which big hero frame a sprite shows.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingAudioEngine.h"
#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "menus/TextureManager.h"
#include "menus/bighero/BigHero.h"
#include "node/Scene.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

namespace mv::test {

class BigHeroFixture : public ::testing::Test {
protected:
	void SetUp() override {
		Director& director = Director::getInstance();
		director.reset();
		director.getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		m_soundWas = GameController::getInstance().isSoundOn();
		GameController::getInstance().setSoundOn(true);
		m_previousAudio = AudioEngine::install(&audio);
		scene = Scene::create();
		director.runWithScene(scene);
	}

	void TearDown() override {
		AudioEngine::install(m_previousAudio);
		GameController::getInstance().setSoundOn(m_soundWas);
		Director::getInstance().reset();
	}

	static void loadAtlases() { TextureManager::loadUIScene(); }

	// The k of the "hero_big_<hero>_<k>.png" frame the sprite shows; -1 for
	// none of them.
	static int shownFrame(const Sprite* sprite, int hero) {
		SpriteFrameCache& cache = Director::getInstance().getSpriteFrameCache();
		for (int k = 0; k < 32; ++k) {
			const SpriteFrame* frame = cache.findFrame(BigHero::frameName(hero, k));
			if (frame && sprite->isFrameDisplayed(frame)) return k;
		}
		return -1;
	}

	RecordingAudioEngine audio;
	FrameDriver driver{1.0f / 60.0f};
	Scene* scene = nullptr;

private:
	AudioEngine* m_previousAudio = nullptr;
	bool m_soundWas = false;
};

}  // namespace mv::test
