// MoveNodeFixture: a world driver in a running scene, either under a plain
// zoom node at the screen centre (as the zoom node places it) or inside a
// whole game scene, with the play set of the generated assets loaded and a
// fresh game state (first play: the tutorial course, list 2).
#pragma once

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "app/StarData.h"
#include "menus/TextureManager.h"
#include "node/Scene.h"
#include "play/BugList.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/Ninja.h"
#include "play/ScaleNode.h"
#include "play/Ship.h"
#include "play/Star.h"
#include "profile/ProfileTestFixture.h"
#include "special/SpecialLayer.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {

class MoveNodeFixture : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		GameController::getInstance().setNinjaType(1);
		GameController::getInstance().initPlayGameData();
		TextureManager::loadGameScene();
	}

	void TearDown() override {
		fitScreen(960.0f, 640.0f);
		Star::setHooks({});
		MoveNode::setGameOverHooks({});
		ScaleNode::setHeroHooks({});
		ScaleNode::setStageType(ScaleNode::kNormalStage);
		SpecialLayer::SCORE = 0;
		SpecialLayer::IS_SHOW = false;
		GameStateTest::TearDown();
	}

	static void fitScreen(float width, float height) {
		Director::getInstance().setFrameSize(Size(width, height));
		ScreenChanger::Init(0);
	}

	// A world driver under a plain zoom node at (480, 320), moved to (0, 0).
	MoveNode* build() {
		runScene(Scene::create());
		zoom = Node::create();
		zoom->setPosition(480.0f, 320.0f);
		Director::getInstance().getRunningScene()->addChild(zoom);
		world = MoveNode::createMoveNode();
		EXPECT_NE(world, nullptr);
		zoom->addChild(world);
		world->setPosition(0.0f, 0.0f);
		hero = world->getNinja();
		// As after the intro: an arriving ship holds the camera still.
		world->getShip()->setState(Ship::kWaiting);
		return world;
	}

	// A new play on the same world driver, as the game scene starts one.
	// Unless told otherwise the intro ship counts as arrived, so the camera
	// is free as it is once the hero can leap.
	void newPlay(bool shipArrived = true) {
		StarData::initGame();
		world->reset();
		if (shipArrived) world->getShip()->setState(Ship::kWaiting);
	}

	// The world driver of a whole game scene.
	MoveNode* buildGame() {
		runScene(GameScene::scene());
		Scene* running = Director::getInstance().getRunningScene();
		game = dynamic_cast<GameScene*>(running->getChildren().front());
		EXPECT_NE(game, nullptr);
		zoom = game->getScaleNode();
		world = game->getScaleNode()->getMoveNode();
		hero = world->getNinja();
		world->getShip()->setState(Ship::kWaiting);
		return world;
	}

	// Makes scene the running one, replacing (and dropping) any other.
	void runScene(Scene* scene) {
		Director& director = Director::getInstance();
		if (!director.getRunningScene()) {
			director.runWithScene(scene);
			return;
		}
		director.replaceScene(scene);
		step();
	}

	void step(int frames = 1) {
		for (int i = 0; i < frames; ++i)
			driver.step();
	}

	// Steps until pred holds, at most limit frames; the frames it took, or -1.
	template <class Pred>
	int stepUntil(Pred pred, int limit) {
		return driver.stepUntil(pred, limit);
	}

	// Drops the hero from just inside star's reach (an ordinary cannon's is
	// the narrowest, 2/3 r + w/2): it lands in the next frame, as it does
	// when it falls in from the ship or after a revive.
	void dropOnto(const Star* star) {
		if (hero->getNinjaState() == Ninja::kFallingIn) hero->setNinjaState(Ninja::kStanding);
		hero->setPosition(star->getPosition() + Vec2(0.0f, star->getR() * 2.0f / 3.0f));
		hero->setNinjaState(Ninja::kFallingIn);
		step();
	}

	// Lands on star and lets the landing settle into standing.
	void landOn(const Star* star) {
		dropOnto(star);
		EXPECT_EQ(hero->getOnStar(), star);
		step(7);
		EXPECT_EQ(hero->getNinjaState(), Ninja::kStanding);
	}

	// The course star of that index, or null.
	Star* courseStar(int index) const {
		for (int k = 0; k < MoveNode::kStarCount; ++k) {
			if (world->getStar(k)->getStarIndex() == index) return world->getStar(k);
		}
		return nullptr;
	}

	// Leaps from the hero's star along its launch angle, as a tap at the
	// right moment does.
	void leap() {
		Star* star = hero->getOnStar();
		hero->setRotatePosition(-star->getNextAngle(), star->getR(), star->getPosition());
		hero->setNinjaState(Ninja::kInAir);
	}

	Node* zoom = nullptr;
	MoveNode* world = nullptr;
	Ninja* hero = nullptr;
	GameScene* game = nullptr;
	FrameDriver driver{1.0f / 60.0f};
};

}  // namespace mv::test
