// BackLayerFixture: a BackLayer placed as the game scene places it (at the
// screen point of design (0, 0)), in a running scene, with the play set of
// the generated assets loaded, a fresh game state, and the props driven by
// the test (the magnet through a registered hero whose hooks the test owns).
#pragma once

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "base/Ref.h"
#include "effects/BackEffect.h"
#include "effects/BackGrounds.h"
#include "effects/BackLayer.h"
#include "menus/TextureManager.h"
#include "node/Scene.h"
#include "play/Ninja.h"
#include "play/Star.h"
#include "profile/ProfileTestFixture.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "support/Created.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {

class BackLayerFixture : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		TextureManager::loadGameScene();
	}

	void TearDown() override {
		m_hero = nullptr;
		Star::setHooks({});
		fitScreen(960.0f, 640.0f);
		GameStateTest::TearDown();
	}

	static void fitScreen(float width, float height) {
		Director::getInstance().setFrameSize(Size(width, height));
		ScreenChanger::Init(0);
	}

	// A layer in a fresh running scene on a screen of that size.
	BackLayer* makeLayer(float width = 1136.0f, float height = 640.0f) {
		fitScreen(width, height);
		Scene* scene = Scene::create();
		Director& director = Director::getInstance();
		if (director.getRunningScene()) {
			director.replaceScene(scene);
			driver.step();
		} else {
			director.runWithScene(scene);
		}
		Node* origin = Node::create();
		origin->setPosition(ScreenChanger::scp(0.0f, 0.0f));
		scene->addChild(origin);
		layer = BackLayer::create();
		EXPECT_NE(layer, nullptr);
		origin->addChild(layer);
		return layer;
	}

	BackBase* background(int i) const { return layer->getBackground(i); }
	BackGroundTiles* tiled(int i) const { return kindOf<BackGroundTiles>(i); }
	BackGround1* wheel() const { return kindOf<BackGround1>(1); }
	BackEffect* effect() const { return layer->getBackEffect(); }

	// The background at i as the kind the test expects; any other kind is a broken fixture.
	template <class T>
	T* kindOf(int i) const {
		return created(dynamic_cast<T*>(layer->getBackground(i)), "a background of the kind the test expects");
	}

	// --- Props ---

	void setMagnet(bool on) {
		if (!m_hero) {
			m_hero = Ninja::createNinja(1);
			ASSERT_NE(m_hero.get(), nullptr);
			GameController::NinjaHooks hooks;
			hooks.isMagnet = [this](Ninja*) { return m_magnet; };
			hooks.setMagnet = [this](Ninja*, bool value) { m_magnet = value; };
			GameController::getInstance().setNinja(m_hero.get());
			GameController::getInstance().setNinjaHooks(std::move(hooks));
		}
		GameController::getInstance().setMagnet(on);
	}
	static void setAutoRun(bool on) { GameController::getInstance().setAutoRun(on); }
	static void setDoubleScore(bool on) { GameController::getInstance().setDoubleScore(on); }

	void step(int frames = 1) { driver.step(frames); }
	// Whole frames for that many seconds, rounded to the nearest frame.
	void stepSeconds(double seconds) { driver.step(static_cast<int>(seconds * 60.0 + 0.5)); }

	static SpriteFrameCache& frames() { return Director::getInstance().getSpriteFrameCache(); }

	BackLayer* layer = nullptr;
	FrameDriver driver{1.0f / 60.0f};

private:
	RefPtr<Ninja> m_hero;
	bool m_magnet = false;
};

}  // namespace mv::test
