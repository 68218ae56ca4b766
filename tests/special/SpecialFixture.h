// SpecialFixture: an empty running scene with the play set of the generated
// assets loaded, a fresh game state, sound recorded, and the special stage's
// class-wide values back at rest after every case. Fails a case that asked
// for a picture no atlas holds.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingAudioEngine.h"
#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "menus/TextureManager.h"
#include "node/Scene.h"
#include "profile/ProfileTestFixture.h"
#include "special/SpecialBug.h"
#include "special/SpecialLayer.h"
#include "sprite/SpriteFrameCache.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {

class SpecialFixture : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		GameController::getInstance().setNinjaType(1);
		GameController::getInstance().initPlayGameData();
		TextureManager::loadGameScene();
		runEmptyScene();
		m_previousAudio = AudioEngine::install(&audio);
		GameController::getInstance().setSoundOn(true);
		resetStage();
	}

	void TearDown() override {
		const auto& misses = Director::getInstance().getSpriteFrameCache().getMisses();
		EXPECT_TRUE(misses.empty()) << misses.front();
		AudioEngine::install(m_previousAudio);
		resetStage();
		GameStateTest::TearDown();
	}

	static void resetStage() {
		SpecialLayer::SCORE = 0;
		SpecialLayer::IS_SHOW = false;
		SpecialLayer::setShowType(0);
		SpecialBug::resetKillCounters();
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
		for (int i = 1; i <= limit; ++i) {
			driver.step();
			if (pred()) return i;
		}
		return -1;
	}

	// The effects played since the last clear whose names are among names.
	std::vector<std::string> soundsAmong(std::initializer_list<const char*> names) const {
		std::vector<std::string> found;
		for (const std::string& path : audio.effectsPlayed()) {
			for (const char* name : names) {
				if (RecordingAudioEngine::matches(path, name)) {
					found.push_back(name);
					break;
				}
			}
		}
		return found;
	}

	RecordingAudioEngine audio;
	FrameDriver driver{1.0f / 60.0f};

private:
	AudioEngine* m_previousAudio = nullptr;
};

}  // namespace mv::test
