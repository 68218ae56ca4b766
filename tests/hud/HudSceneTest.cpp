// The combo read-out and the score in a whole game scene: where they stand on
// each screen shape, and what they look like.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "hud/CheckPointTime.h"
#include "hud/ComboHits.h"
#include "hud/GameDataUI.h"
#include "hud/GameMenuLayer.h"
#include "hud/PauseDialog.h"
#include "play/GameScene.h"
#include "play/ScaleNode.h"
#include "play/Star.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "special/SpecialLayer.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "support/ScenePicture.h"
#include "widgets/Button.h"

namespace mv::test {
namespace {

class HudSceneTest : public HudTest {
protected:
	void TearDown() override {
		Star::setHooks({});
		ScaleNode::setHeroHooks({});
		ScaleNode::setStageType(ScaleNode::kNormalStage);
		SpecialLayer::SCORE = 0;
		SpecialLayer::IS_SHOW = false;
		HudTest::TearDown();
	}

	GameScene* startGame(float width, float height) {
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
		return game;
	}

	GameScene* game = nullptr;
};

// World points from the screen's bottom-left corner.
TEST_F(HudSceneTest, TheReadOutsKeepTheirDistanceFromTheLeftAndTopEdges) {
	struct Screen {
		const char* name;
		float width;
		float height;
		Vec2 offset;
	};
	const Screen screens[] = {
	    {"3:2", 960.0f, 640.0f, {0.0f, 0.0f}},
	    {"16:9", 1136.0f, 640.0f, {88.0f, 0.0f}},
	    {"4:3", 1024.0f, 768.0f, {0.0f, 40.0f}},
	};
	for (const Screen& screen : screens) {
		SCOPED_TRACE(screen.name);
		ASSERT_NE(startGame(screen.width, screen.height), nullptr);
		const float top = Director::getInstance().getWinSize().height;

		GameDataUI* score = game->getGameMenuLayer()->getGameDataUI();
		ASSERT_NE(score, nullptr);
		EXPECT_EQ(score->getParent(), game->getGameMenuLayer());
		EXPECT_EQ(score->convertToWorldSpace(Vec2()), Vec2(120.0f, top - 40.0f));

		ComboHits* hits = game->getComboHits();
		hits->setScore(100);
		hits->setState(1);
		EXPECT_EQ(hits->getHitsNode()->convertToWorldSpace(Vec2()), Vec2(240.0f, top - 340.0f));
		EXPECT_EQ(hits->getScoreNode()->convertToWorldSpace(Vec2()), Vec2(200.0f, top - 105.0f));
		// The praise word stays over the middle of the 960 x 640 frame.
		EXPECT_EQ(hits->getLevelWord()->convertToWorldSpace(hits->getLevelWord()->getAnchorPointInPoints()),
		          Vec2(480.0f, 500.0f) + screen.offset);
		step();
		EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	}
}

// How much two pictures differ inside a box given in design points (the
// design area is the surface, 1:1).
int64_t differenceIn(const Image& a, const Image& b, Vec2 centre, Vec2 half) {
	int64_t sum = 0;
	for (int y = static_cast<int>(centre.y - half.y); y < static_cast<int>(centre.y + half.y); ++y) {
		for (int x = static_cast<int>(centre.x - half.x); x < static_cast<int>(centre.x + half.x); ++x) {
			const size_t row = static_cast<size_t>(a.height - 1 - y);
			const size_t at = (row * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4;
			for (size_t k = 0; k < 3; ++k)
				sum += std::abs(static_cast<int>(a.rgba[at + k]) - static_cast<int>(b.rgba[at + k]));
		}
	}
	return sum;
}

// The game scene at 1136 x 640 half a second into a landing with a combo of
// 35 under double score, then announcing a new best; written to
// hud_readout.png and hud_newbest.png in the test folder of the build for
// people to look at.
TEST_F(HudSceneTest, RendersTheComboReadOutAndTheScore) {
	ScenePicture picture;
	if (!picture.open(1136, 640)) GTEST_SKIP() << "no offscreen GL context on this machine";
	{
		TextureManager::loadGameScene();
		ASSERT_NE(startGame(1136.0f, 640.0f), nullptr);
		useStandInHero();
		GameController& run = GameController::getInstance();
		// In play: the HUD has slid in.
		game->getGameMenuLayer()->UIShow();
		stepSeconds(0.6);
		const Image before = picture.draw();

		run.setScore(123456);
		step(40);
		combo = 35;
		run.setDoubleRate(2);
		run.setDoubleScore(true);
		run.setTimeDouble(10.0f);
		ComboHits* hits = game->getComboHits();
		hits->setScore(1440);
		hits->setState(1);
		stepSeconds(0.55);
		const Image landing = picture.draw();
		EXPECT_TRUE(landing.writePng("hud_readout.png"));
		const Vec2 offset(88.0f, 0.0f);
		struct Box {
			const char* name;
			Vec2 centre;
			Vec2 half;
		};
		const Box boxes[] = {
		    {"count", {240.0f, 290.0f}, {60.0f, 20.0f}},
		    {"landing score", {220.0f, 535.0f}, {60.0f, 20.0f}},
		    {"multiplier", Vec2(373.0f, 488.0f), {15.0f, 15.0f}},
		    {"word", Vec2(480.0f, 500.0f) + offset, {100.0f, 30.0f}},
		    {"score", {200.0f, 600.0f}, {60.0f, 15.0f}},
		};
		for (const Box& box : boxes)
			EXPECT_GT(differenceIn(before, landing, box.centre, box.half), 20000) << box.name;

		run.setBestScore(100000);
		stepSeconds(0.7);
		const Image best = picture.draw();
		EXPECT_TRUE(best.writePng("hud_newbest.png"));
		EXPECT_GT(differenceIn(landing, best, Vec2(300.0f, 590.0f), Vec2(60.0f, 15.0f)), 20000) << "banner";
		EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	}
}

// A checkpoint reached on a landing that also passes a combo threshold, on a
// wide and a square screen: the banner keeps its spot and the praise word
// shows below it. Written to hud_checkpoint_<w>x<h>.png in the test folder of
// the build.
TEST_F(HudSceneTest, RendersThePraiseWordBelowTheCheckpointBanner) {
	const struct {
		int width, height;
		float offsetX, offsetY;
	} screens[] = {{1136, 640, 88.0f, 0.0f}, {1024, 768, 32.0f, 64.0f}};
	for (const auto& screen : screens) {
		SCOPED_TRACE(screen.width);
		ScenePicture picture;
		if (!picture.open(screen.width, screen.height)) GTEST_SKIP() << "no offscreen GL context on this machine";
		TextureManager::loadGameScene();
		ASSERT_NE(startGame(static_cast<float>(screen.width), static_cast<float>(screen.height)), nullptr);
		useStandInHero();
		game->getGameMenuLayer()->UIShow();
		stepSeconds(0.6);
		const Image before = picture.draw();

		game->getGameMenuLayer()->getCheckPointTime()->show(23, true);
		combo = 12;
		ComboHits* hits = game->getComboHits();
		hits->setScore(220);
		hits->setState(1);
		stepSeconds(0.5);
		const Image both = picture.draw();
		char name[48];
		std::snprintf(name, sizeof name, "hud_checkpoint_%dx%d.png", screen.width, screen.height);
		EXPECT_TRUE(both.writePng(name));
		const Vec2 offset(screen.offsetX, screen.offsetY);
		EXPECT_GT(differenceIn(before, both, Vec2(480.0f, 370.0f) + offset, {100.0f, 30.0f}), 20000) << "the word";
		EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	}
}

// Time runs out with a combo on screen, on a wide and a square screen: the
// read-out goes under the shade and the "TIME'S UP!" banner. Written to
// hud_timeup_<w>x<h>.png in the test folder of the build for people to look
// at (the drawing order itself is checked with the HUD layer).
TEST_F(HudSceneTest, RendersTheComboReadOutUnderTheTimeUpShade) {
	const struct { int width, height; } screens[] = {{1136, 640}, {1024, 768}};
	for (const auto& screen : screens) {
		SCOPED_TRACE(screen.width);
		ScenePicture picture;
		if (!picture.open(screen.width, screen.height)) GTEST_SKIP() << "no offscreen GL context on this machine";
		TextureManager::loadGameScene();
		ASSERT_NE(startGame(static_cast<float>(screen.width), static_cast<float>(screen.height)), nullptr);
		useStandInHero();
		game->getGameMenuLayer()->UIShow();
		stepSeconds(0.6);
		combo = 78;
		ComboHits* hits = game->getComboHits();
		hits->setScore(2400);
		hits->setState(1);
		stepSeconds(0.5);
		const Image landing = picture.draw();

		GameController::getInstance().setTimeGame(0.5f);
		stepSeconds(1.3);
		const Image timeUp = picture.draw();
		char name[48];
		std::snprintf(name, sizeof name, "hud_timeup_%dx%d.png", screen.width, screen.height);
		EXPECT_TRUE(timeUp.writePng(name));
		EXPECT_NE(landing.rgba, timeUp.rgba);
		EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	}
}

// The pause panel with the settings out, on both wide and square screens;
// written to pause_settings_<w>x<h>.png in the test folder of the build.
TEST_F(HudSceneTest, RendersThePausePanelWithTheSettingsOut) {
	struct Screen {
		int width;
		int height;
	};
	for (const Screen screen : {Screen{1136, 640}, Screen{1024, 768}}) {
		SCOPED_TRACE(screen.width);
		ScenePicture picture;
		if (!picture.open(screen.width, screen.height)) GTEST_SKIP() << "no offscreen GL context on this machine";
		const Size size(static_cast<float>(screen.width), static_cast<float>(screen.height));
		TextureManager::loadGameScene();
		ASSERT_NE(startGame(size.width, size.height), nullptr);
		GameMenuLayer* hud = game->getGameMenuLayer();
		// In play: the hero is off the ship, its prompt gone.
		stepSeconds(3.0);
		hud->hideTapStart();
		hud->UIShow();
		stepSeconds(0.6);
		const Image playing = picture.draw();
		hud->getPauseDialog()->show();
		hud->getPauseDialog()->getSettingButton()->activate();
		stepSeconds(0.6);
		const Image paused = picture.draw();
		char name[40];
		std::snprintf(name, sizeof name, "pause_settings_%dx%d.png", screen.width, screen.height);
		EXPECT_TRUE(paused.writePng(name));
		const Vec2 centre(size.width / 2.0f, size.height / 2.0f);
		EXPECT_GT(differenceIn(playing, paused, centre, Vec2(150.0f, 60.0f)), 20000) << "panel";
		EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	}
}

}  // namespace
}  // namespace mv::test
