// SpecialFixture: an empty running scene with the play set of the generated
// assets loaded, a fresh game state, sound recorded, and the special stage's
// class-wide values back at rest after every case. Fails a case that asked
// for a picture no atlas holds.
//
// SpecialStageFixture (below): the special-stage layer with its arenas, on
// the world driver fixture.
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
#include "play/MoveNodeFixture.h"
#include "play/ScaleNode.h"
#include "profile/ProfileTestFixture.h"
#include "special/SpecialArena.h"
#include "special/SpecialBug.h"
#include "special/SpecialBugList.h"
#include "special/SpecialLayer.h"
#include "special/SpecialNinja.h"
#include "special/SpecialStar.h"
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
		return driver.stepUntil(pred, limit);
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

// SpecialStageFixture: the special-stage layer with its three arenas, alone
// in a running scene (as the zoom node places it) or inside a whole game
// scene, with the play set loaded, sound recorded and the zoom node's stage
// type on the special stage. Helpers drive one arena step at a time with the
// hero put where a test wants it, so kills and landings are exact.
class SpecialStageFixture : public MoveNodeFixture {
protected:
	static constexpr float kDt = 1.0f / 60.0f;

	void SetUp() override {
		MoveNodeFixture::SetUp();
		m_previousAudio = AudioEngine::install(&audio);
		GameController::getInstance().setSoundOn(true);
		SpecialBug::resetKillCounters();
	}

	void TearDown() override {
		const auto& misses = Director::getInstance().getSpriteFrameCache().getMisses();
		EXPECT_TRUE(misses.empty()) << misses.front();
		AudioEngine::install(m_previousAudio);
		SpecialBug::resetKillCounters();
		SpecialLayer::setShowType(SpecialLayer::kShowTwo);
		MoveNodeFixture::TearDown();
	}

	// The layer alone in a new running scene, for hero heroType (1..5).
	SpecialLayer* buildStage(int heroType = 1) {
		useHero(heroType);
		runScene(Scene::create());
		stage = SpecialLayer::create();
		EXPECT_NE(stage, nullptr);
		Director::getInstance().getRunningScene()->addChild(stage);
		ScaleNode::setStageType(ScaleNode::kSpecialStage);
		return stage;
	}

	// The layer of a whole game scene (under its zoom node).
	SpecialLayer* buildStageInGame() {
		buildGame();
		stage = game->getScaleNode()->getSpecialLayer();
		return stage;
	}

	static void useHero(int heroType) {
		GameController::getInstance().setNinjaType(heroType);
		TextureManager::loadGameScene();
	}

	// A visit in arena k; unless told otherwise, steps until the hero stands
	// on the first star.
	SpecialArena* enter(int k, bool land = true) {
		stage->showArena(k);
		arena = stage->getActiveArena();
		ninja = arena->getNinja();
		if (land) {
			EXPECT_GT(stepUntil([&] { return ninja->getNinjaState() == SpecialNinja::kStanding; }, 240), 0)
			    << "arena " << k;
		}
		return arena;
	}

	SpecialBug* bug(int list, int i) const { return arena->getBugList(list)->getBug(i); }
	// A bug's place in the arena's space.
	Vec2 bugAt(const SpecialBug* b) const { return b->getPosition() + b->getParent()->getPosition(); }

	// Leaves the star: a new leap, its kill counters at 0, the hero put in
	// the open so that no star is in reach.
	void takeOff(Vec2 open = Vec2(450.0f, 600.0f)) {
		ninja->setNinjaState(SpecialNinja::kLeaping);
		ninja->setPosition(open);
	}
	// One arena step with the hero on the bug, or `off` from it.
	void cutThrough(const SpecialBug* b, Vec2 off = Vec2()) {
		ninja->setPosition(bugAt(b) + off);
		arena->update(kDt);
	}
	// One arena step with the hero just inside star's reach, above it.
	void touchDown(const SpecialStar* star) {
		ninja->setPosition(star->getPosition() + Vec2(0.0f, star->getR() + SpecialStar::kRimGap - 1.0f));
		arena->update(kDt);
	}
	// The end of a kill animation, which lets the next bug be hit.
	void endKill() { ninja->setSpecialNinjaJumpState(SpecialNinja::kPlainLeap); }

	int aliveBugs() const {
		int alive = 0;
		for (int l = 0; l < arena->getBugListCount(); ++l) {
			for (int i = 0; i < SpecialBugList::kBugCount; ++i)
				alive += bug(l, i)->getBugState() == SpecialBug::kAlive ? 1 : 0;
		}
		return alive;
	}

	SpecialLayer* stage = nullptr;
	SpecialArena* arena = nullptr;
	SpecialNinja* ninja = nullptr;
	RecordingAudioEngine audio;

private:
	AudioEngine* m_previousAudio = nullptr;
};

}  // namespace mv::test
