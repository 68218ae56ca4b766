#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "app/StarData.h"
#include "effects/BackLayer.h"
#include "hud/ComboHits.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "menus/ArchBar.h"
#include "menus/EndScene.h"
#include "menus/TextureManager.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/ScaleNode.h"
#include "play/Star.h"
#include "play/TutorialLayer.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/ProfileTestFixture.h"
#include "profile/SaveKeys.h"
#include "profile/TutorialManager.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "special/SpecialLayer.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "support/ScenePicture.h"

#ifndef MV_ASSET_ROOT
#error "MV_ASSET_ROOT must name the generated asset root"
#endif

namespace mv::test {
namespace {

SpriteFrameCache& frames() {
	return Director::getInstance().getSpriteFrameCache();
}

// A game scene in the running scene, with the play set of the generated
// assets loaded and the screen fitted as a device of the given size would be.
class GameSceneTest : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		GameController::getInstance().setNinjaType(1);
		TextureManager::loadGameScene();
	}

	void TearDown() override {
		fitScreen(960.0f, 640.0f);
		Star::setHooks({});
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

	GameScene* startGame(float width = 1136.0f, float height = 640.0f) {
		fitScreen(width, height);
		Scene* scene = GameScene::scene();
		Director& director = Director::getInstance();
		if (director.getRunningScene()) {
			director.replaceScene(scene);
			driver.step();
		} else {
			director.runWithScene(scene);
		}
		EXPECT_EQ(scene->getChildrenCount(), 1u);
		game = dynamic_cast<GameScene*>(scene->getChildren().front());
		return game;
	}

	GameScene* game = nullptr;
	FrameDriver driver{1.0f / 60.0f};
};

// --- Assembly ---

struct ScreenCase {
	const char* name;
	float width;
	float height;
	Vec2 offset;
	Vec2 centre;  // the screen centre in design points
};

const ScreenCase kScreens[] = {
    {"16:9", 1136.0f, 640.0f, {88.0f, 0.0f}, {568.0f, 320.0f}},
    {"4:3", 1024.0f, 768.0f, {0.0f, 40.0f}, {480.0f, 360.0f}},
};

TEST_F(GameSceneTest, BuildsItsChildrenAtTheirZOrdersAndPlacesOnEveryScreen) {
	for (const ScreenCase& screen : kScreens) {
		SCOPED_TRACE(screen.name);
		ASSERT_NE(startGame(screen.width, screen.height), nullptr);
		const Size win = Director::getInstance().getWinSize();

		EXPECT_EQ(game->getPosition(), screen.offset);
		struct Child {
			const char* name;
			Node* node;
			int z;
		};
		const Child children[] = {
		    {"background", game->getBackLayer(), 0},     {"zoom node", game->getScaleNode(), 1},
		    {"HUD", game->getGameMenuLayer(), 2},        {"combo", game->getComboHits(), 3},
		    {"tutorial", game->getTutorialLayer(), 100},
		};
		ASSERT_EQ(game->getChildrenCount(), std::size(children));
		for (const Child& child : children) {
			ASSERT_NE(child.node, nullptr) << child.name;
			EXPECT_EQ(child.node->getParent(), game) << child.name;
			EXPECT_EQ(child.node->getZOrder(), child.z) << child.name;
		}

		// The zoom node zooms about the screen centre.
		ScaleNode* zoom = game->getScaleNode();
		EXPECT_EQ(zoom->getPosition(), Vec2(480.0f, 320.0f));
		EXPECT_EQ(zoom->getAnchorPoint(), Vec2(0.5f, 0.5f));
		EXPECT_EQ(zoom->convertToWorldSpace(Vec2()), screen.centre);
		EXPECT_EQ(zoom->getMoveNode()->getPosition(), Vec2());
		// The special stage shares the scene's coordinates: its (0, 0) is the scene's.
		EXPECT_EQ(zoom->getSpecialLayer()->convertToWorldSpace(Vec2()), screen.offset);
		EXPECT_FALSE(zoom->getSpecialLayer()->isVisible());
		Sprite* cover = zoom->getCover();
		EXPECT_EQ(zoom->getChildren().back(), cover);
		EXPECT_EQ(cover->getScale(), 24.0f);
		EXPECT_EQ(cover->getOpacity(), 0);
		const Rect covered = cover->boundingBox();
		EXPECT_GE(covered.size.width, win.width);
		EXPECT_GE(covered.size.height, win.height);

		// The sky covers the whole screen.
		Sprite* sky = game->getBackLayer()->getPicture();
		ASSERT_NE(sky->getDisplayFrame(), nullptr);
		const Vec2 low = sky->convertToWorldSpace(Vec2());
		const Vec2 high = sky->convertToWorldSpace(Vec2(sky->getContentSize().width, sky->getContentSize().height));
		EXPECT_LE(low.x, 0.0f);
		EXPECT_LE(low.y, 0.0f);
		EXPECT_GE(high.x, win.width);
		EXPECT_GE(high.y, win.height);

		EXPECT_EQ(TutorialManager::getInstance().getTutorialLayer(), game->getTutorialLayer());
		EXPECT_FALSE(game->getTutorialLayer()->isVisible());
		EXPECT_EQ(game->getEndHolder(), nullptr);
		driver.step(3);
		EXPECT_TRUE(frames().getMisses().empty()) << frames().getMisses().front();
	}
}

TEST_F(GameSceneTest, BuildingStartsThePlayAndCountsIt) {
	GameController::getInstance().setTimeGame(3.0f);
	const int playsBefore = GameCount::getInstance().getGamePlayTimes();
	ASSERT_NE(startGame(), nullptr);
	EXPECT_EQ(GameCount::getInstance().getGamePlayTimes(), playsBefore + 1);
	EXPECT_EQ(GameController::getInstance().getTimeGame(), 55.0f);
}

// The course of the first play (the tutorial's).
constexpr int kTutorialList = 2;

// Whether the first course star stands on row 0 of star list n.
bool startsList(ScaleNode* zoom, int n) {
	const StarList* list = StarData::getList(n);
	return list && zoom->getMoveNode()->getStar(0)->getStarData() == (*list)[0];
}

// The first play gets the tutorial from step 5 and the mark is saved at once;
// every later play has none.
TEST_F(GameSceneTest, FirstPlaySetsUpTheTutorialAndSavesTheMark) {
	struct Case {
		bool shownBefore;
		int step;
	};
	for (const Case c : {Case{false, GameScene::kFirstPlayStep}, Case{true, -1}}) {
		SCOPED_TRACE(c.shownBefore);
		TutorialManager::getInstance().setGameTutorial(c.shownBefore);
		DataManager::setBoolForKey(SaveKeys::kTutorialGame, c.shownBefore);
		ASSERT_NE(startGame(), nullptr);
		TutorialManager& tutorial = TutorialManager::getInstance();
		EXPECT_EQ(tutorial.getStep(), c.step);
		EXPECT_EQ(game->getTutorialLayer()->getStep(), c.step);
		EXPECT_TRUE(tutorial.isGameTutorial());
		EXPECT_TRUE(DataManager::getBoolForKey(SaveKeys::kTutorialGame, false));
		EXPECT_FALSE(game->getTutorialLayer()->isVisible());
		// The course was picked before the mark was set: the first play runs the tutorial course.
		if (!c.shownBefore) {
			EXPECT_TRUE(startsList(game->getScaleNode(), kTutorialList));
		}
	}
}

// --- Pause, results, new play ---

// A long delay run on a node tells whether that node's actions move.
struct Probe {
	const char* name;
	Node* node;
	bool pausedWithTheScene;
	DelayTime* action = nullptr;
};

std::vector<Probe> probesOf(GameScene* game) {
	ScaleNode* zoom = game->getScaleNode();
	std::vector<Probe> probes = {
	    {"scene", game, true},
	    {"zoom node", zoom, true},
	    {"HUD", game->getGameMenuLayer(), true},
	    {"clock", game->getGameMenuLayer()->getTimeUI(), true},
	    {"background", game->getBackLayer(), true},
	    // The read-out finishes what it shows while the game is paused.
	    {"combo", game->getComboHits(), false},
	    {"world driver", zoom->getMoveNode(), true},
	};
	for (Probe& p : probes) {
		p.action = DelayTime::create(100.0f);
		p.node->runAction(p.action);
	}
	return probes;
}

TEST_F(GameSceneTest, PauseAndResumeReachEveryChild) {
	ASSERT_NE(startGame(), nullptr);
	std::vector<Probe> probes = probesOf(game);
	driver.step();
	game->pause();
	std::vector<double> before;
	for (const Probe& p : probes)
		before.push_back(p.action->getElapsed());
	driver.step(5);
	for (size_t i = 0; i < probes.size(); ++i) {
		EXPECT_EQ(probes[i].action->getElapsed() == before[i], probes[i].pausedWithTheScene) << probes[i].name;
	}
	game->resume();
	for (size_t i = 0; i < probes.size(); ++i)
		before[i] = probes[i].action->getElapsed();
	driver.step(2);
	for (size_t i = 0; i < probes.size(); ++i)
		EXPECT_GT(probes[i].action->getElapsed(), before[i]) << probes[i].name;
}

TEST_F(GameSceneTest, EndingAPlayPutsTheResultsOverTheFieldOnce) {
	ASSERT_NE(startGame(), nullptr);
	std::vector<Probe> probes = probesOf(game);
	game->toEndScene();
	game->toEndScene();  // time up and a dialog in the same frame
	driver.step(2);

	Node* holder = game->getEndHolder();
	ASSERT_NE(holder, nullptr);
	int holders = 0;
	for (Node* child : game->getChildren())
		holders += child->getTag() == GameScene::kEndHolderTag;
	EXPECT_EQ(holders, 1);
	EXPECT_EQ(holder->getZOrder(), GameScene::kEndHolderZ);
	EXPECT_EQ(holder->convertToWorldSpace(Vec2()), Vec2());  // the screen's corner
	ASSERT_EQ(holder->getChildrenCount(), 1u);
	EXPECT_NE(dynamic_cast<EndScene*>(holder->getChildren().front()), nullptr);
	// Only the HUD stops; the field stays as it is under the results.
	for (const Probe& p : probes) {
		const bool hud = p.node == game->getGameMenuLayer() || p.node == game->getGameMenuLayer()->getTimeUI();
		EXPECT_EQ(p.action->getElapsed() == 0.0, hud) << p.name;
	}
}

TEST_F(GameSceneTest, AchievementBannerIsLentToThePlayAndTakenBackForTheResults) {
	ASSERT_NE(startGame(), nullptr);
	ArchBar* bar = ArchBar::sharedArchBar();
	EXPECT_EQ(bar->getHost(), game);
	EXPECT_EQ(bar->getHostZOrder(), GameScene::kArchBarZ);
	bar->pushToShow(0, 1);
	ASSERT_EQ(bar->getParent(), game);
	EXPECT_EQ(bar->getZOrder(), GameScene::kArchBarZ);
	EXPECT_EQ(bar->convertToWorldSpace(Vec2()), Vec2());  // the screen's corner
	driver.step(40);

	// The results take the bar back; the announcement waits for the replay.
	game->toEndScene();
	EXPECT_EQ(bar->getParent(), nullptr);
	EXPECT_EQ(bar->getHost(), nullptr);
	EXPECT_EQ(bar->getPosition(), Vec2());
	driver.step(200);
	EXPECT_EQ(bar->getQueueSize(), 1);
	dynamic_cast<EndScene*>(game->getEndHolder()->getChildren().front())->toGameScene();
	EXPECT_EQ(bar->getParent(), game);
	EXPECT_EQ(bar->getBanner()->getPosition().y, ArchBar::kParkedY);  // from the top again
	driver.step();

	// A new game scene lends the bar to itself before the last one leaves;
	// the last one's exit leaves it there.
	GameScene* first = game;
	first->pause();
	ASSERT_NE(startGame(), nullptr);
	ASSERT_NE(game, first);
	EXPECT_EQ(bar->getHost(), game);
	EXPECT_EQ(bar->getParent(), game);
	EXPECT_EQ(bar->getQueueSize(), 1);
}

TEST_F(GameSceneTest, ResultsLayerTakesEveryTouch) {
	ASSERT_NE(startGame(), nullptr);
	struct Listener : TouchDelegate {
		int began = 0;
		bool touchBegan(const Touch&) override {
			++began;
			return true;
		}
	} hero;
	TouchDispatcher& touches = Director::getInstance().getTouchDispatcher();
	// Just ahead of the real hero, which swallows what it takes.
	touches.addTargetedDelegate(&hero, Ninja::kTouchPriority - 1, true);
	driver.tap(Vec2(300.0f, 300.0f));
	EXPECT_EQ(hero.began, 1);
	game->toEndScene();
	driver.tap(Vec2(300.0f, 300.0f));
	EXPECT_EQ(hero.began, 1);
	touches.removeDelegate(&hero);
}

TEST_F(GameSceneTest, ReplayResetsTheSameChildrenWithoutCountingAPlay) {
	ASSERT_NE(startGame(), nullptr);
	ScaleNode* zoom = game->getScaleNode();
	const std::vector<Node*> before = {game->getBackLayer(),
	                                   zoom,
	                                   zoom->getMoveNode(),
	                                   zoom->getSpecialLayer(),
	                                   zoom->getCover(),
	                                   game->getGameMenuLayer(),
	                                   game->getGameMenuLayer()->getTimeUI(),
	                                   game->getComboHits(),
	                                   game->getTutorialLayer()};
	const int plays = GameCount::getInstance().getGamePlayTimes();
	GameController& run = GameController::getInstance();
	run.addScore(1200);
	run.setTimeGame(0.0f);
	zoom->setScale(1.7f);
	game->getGameMenuLayer()->getTimeUI()->start(true);
	game->toEndScene();
	StarData::setCursorForTests(30, 9);
	driver.step();

	EndScene* results = dynamic_cast<EndScene*>(game->getEndHolder()->getChildren().front());
	ASSERT_NE(results, nullptr);
	results->toGameScene();
	driver.step();

	EXPECT_EQ(game->getEndHolder(), nullptr);
	const std::vector<Node*> after = {game->getBackLayer(),
	                                  zoom,
	                                  zoom->getMoveNode(),
	                                  zoom->getSpecialLayer(),
	                                  zoom->getCover(),
	                                  game->getGameMenuLayer(),
	                                  game->getGameMenuLayer()->getTimeUI(),
	                                  game->getComboHits(),
	                                  game->getTutorialLayer()};
	EXPECT_EQ(after, before);
	EXPECT_EQ(game->getScaleNode(), zoom);
	EXPECT_EQ(game->getChildrenCount(), 5u);
	EXPECT_EQ(GameCount::getInstance().getGamePlayTimes(), plays);
	EXPECT_EQ(run.getScore(), 0);
	EXPECT_EQ(run.getTimeGame(), 55.0f);
	EXPECT_FALSE(run.isPause());
	EXPECT_EQ(zoom->getScale(), 1.0f);
	EXPECT_FALSE(game->getGameMenuLayer()->getTimeUI()->isStart());
	// The course starts again from the first row of an opening list.
	EXPECT_TRUE(startsList(zoom, 1) || startsList(zoom, 2) || startsList(zoom, 3));
}

TEST_F(GameSceneTest, LeavingTheSceneForgetsItsOwnHeroButNotTheNextScenes) {
	ASSERT_NE(startGame(), nullptr);
	// The HUD reads the registered hero every frame; held, it reads nothing
	// in the frame the scene leaves.
	game->pause();
	ASSERT_EQ(GameController::getInstance().getNinja(), game->getScaleNode()->getMoveNode()->getNinja());
	Director::getInstance().replaceScene(Scene::create());
	driver.step();
	EXPECT_EQ(GameController::getInstance().getNinja(), nullptr);

	// A game scene replacing another registers its hero before the old one
	// leaves; the old scene's exit must not take it away.
	ASSERT_NE(startGame(), nullptr);
	GameScene* first = game;
	first->pause();
	ASSERT_NE(startGame(), nullptr);
	ASSERT_NE(game, first);
	EXPECT_EQ(GameController::getInstance().getNinja(), game->getScaleNode()->getMoveNode()->getNinja());
	EXPECT_NE(GameController::getInstance().getNinja(), nullptr);
}

TEST_F(GameSceneTest, ANewGameSceneStartsOnTheCourseWhateverTheLastOneLeft) {
	// A play that ended mid-visit left the class-wide stage state behind.
	ScaleNode::setStageType(ScaleNode::kSpecialStage);
	SpecialLayer::IS_SHOW = true;
	SpecialLayer::SCORE = 900;
	ASSERT_NE(startGame(), nullptr);
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kNormalStage);
	EXPECT_FALSE(SpecialLayer::IS_SHOW);
	EXPECT_EQ(SpecialLayer::SCORE, 0);
	// And a replay in place too.
	ScaleNode::setStageType(ScaleNode::kSpecialStage);
	game->reset();
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kNormalStage);
}

// --- Stage switch ---

struct CrossFadeSample {
	double at;          // seconds after the switch began
	int cover;          // cover opacity, +-4
	float zoom;         // zoom node scale, +-0.01; below 0: the world driver's own camera, not checked
	bool worldVisible;  // the course
	bool specialVisible;
};

// Steps to each sample in turn; now is the time since the switch began.
void expectSamples(FrameDriver& driver, double& now, ScaleNode* zoom, const std::vector<CrossFadeSample>& samples) {
	for (const CrossFadeSample& s : samples) {
		driver.stepSeconds(s.at - now);
		now = s.at;
		SCOPED_TRACE(testing::Message() << "at " << s.at << " s");
		EXPECT_NEAR(zoom->getCover()->getOpacity(), s.cover, 4);
		if (s.zoom >= 0.0f) {
			EXPECT_NEAR(zoom->getScale(), s.zoom, 0.01f);
		}
		EXPECT_EQ(zoom->getMoveNode()->isVisible(), s.worldVisible);
		EXPECT_EQ(zoom->getSpecialLayer()->isVisible(), s.specialVisible);
	}
}

TEST_F(GameSceneTest, EnteringTheSpecialStageCrossFadesOnTime) {
	ASSERT_NE(startGame(), nullptr);
	ScaleNode* zoom = game->getScaleNode();
	TimeUI* clock = game->getGameMenuLayer()->getTimeUI();
	clock->start(true);
	driver = FrameDriver(0.01f);
	zoom->enterSpecialGame();
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kSpecialStage);
	EXPECT_FALSE(clock->isStart());
	double now = 0.0;
	expectSamples(driver, now, zoom,
	              {
	                  {0.45, 0, 1.0f, true, false},
	                  {0.52, 0, 1.0f, false, false},  // first blink
	                  {0.98, 0, 1.0f, true, false},   // blinks end as they began
	                  {1.5, 128, 1.54f, true, false},
	                  {1.61, 156, 2.0f, true, false},  // swelled
	                  {1.95, 242, 1.93f, true, false},
	              });
	EXPECT_FALSE(SpecialLayer::IS_SHOW);
	expectSamples(driver, now, zoom,
	              {
	                  {2.05, 242, 1.85f, false, true},  // full cover passed: the stage is on
	                  {2.41, 150, 0.95f, false, true},  // settled back
	                  {2.61, 99, 1.0f, false, true},
	                  {3.05, 0, 1.0f, false, true},
	              });
	EXPECT_TRUE(SpecialLayer::IS_SHOW);
	EXPECT_TRUE(zoom->getSpecialLayer()->isActive());
	EXPECT_FALSE(clock->isStart());
}

TEST_F(GameSceneTest, LeavingTheSpecialStageAddsItsScoreOnceAtTheEnd) {
	struct Case {
		const char* name;
		bool doubleScore;
		int expected;
	};
	for (const Case c : {Case{"plain", false, 700}, Case{"double score", true, 1400}}) {
		SCOPED_TRACE(c.name);
		ASSERT_NE(startGame(), nullptr);
		ScaleNode* zoom = game->getScaleNode();
		TimeUI* clock = game->getGameMenuLayer()->getTimeUI();
		GameController& run = GameController::getInstance();
		driver = FrameDriver(0.01f);
		zoom->enterSpecialGame();
		driver.stepSeconds(3.05);
		ASSERT_TRUE(zoom->getSpecialLayer()->isVisible());
		if (c.doubleScore) {
			run.setDoubleRate(2);
			run.setDoubleScore(true);
			run.setTimeDouble(30.0f);
		}
		SpecialLayer::SCORE = 700;

		zoom->enterNormalGame();
		EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kNormalStage);
		double now = 0.0;
		expectSamples(driver, now, zoom,
		              {
		                  {0.52, 0, 1.0f, false, false},  // the stage blinks out
		                  {1.5, 128, 1.0f, false, true},
		                  {1.95, 242, 1.0f, false, true},
		              });
		EXPECT_EQ(run.getScore(), 0);
		EXPECT_FALSE(clock->isStart());
		expectSamples(driver, now, zoom,
		              {
		                  {2.05, 242, -1.0f, true, false},
		              });
		// The hero falls back in from 400 above its star.
		Ninja* hero = zoom->getMoveNode()->getNinja();
		ASSERT_NE(hero->getOnStar(), nullptr);
		EXPECT_EQ(hero->getNinjaState(), Ninja::kFallingIn);
		EXPECT_NEAR(hero->getPositionY(), hero->getOnStar()->getPositionY() + 400.0f, 10.0f);
		EXPECT_EQ(hero->getPositionX(), hero->getOnStar()->getPositionX());
		EXPECT_EQ(hero->getRotation(), 0.0f);
		// The camera follows it from here.
		expectSamples(driver, now, zoom, {{3.05, 0, -1.0f, true, false}});
		EXPECT_EQ(run.getScore(), c.expected);
		EXPECT_EQ(SpecialLayer::SCORE, 0);
		EXPECT_TRUE(clock->isStart());
	}
}

TEST_F(GameSceneTest, SpecialVisitRunsOutAndHandsBackWithFourSeconds) {
	ASSERT_NE(startGame(), nullptr);
	ScaleNode* zoom = game->getScaleNode();
	GameController& run = GameController::getInstance();
	driver = FrameDriver(0.05f);
	zoom->enterSpecialGame();
	driver.stepSeconds(2.05);
	SpecialLayer* stage = zoom->getSpecialLayer();
	ASSERT_TRUE(stage->isActive());
	// One of the three arenas' times, a frame or two in.
	const float seconds = stage->getTimeLeft();
	const float arena = 15.0f * std::round(seconds / 15.0f);
	EXPECT_TRUE(arena == 30.0f || arena == 45.0f || arena == 60.0f) << seconds;
	EXPECT_NEAR(seconds, arena, 0.11f);
	const float timeBefore = run.getTimeGame();
	driver.stepSeconds(seconds - 0.2);
	EXPECT_TRUE(stage->isActive());
	driver.stepSeconds(0.4);
	EXPECT_FALSE(stage->isActive());
	// The exit shade and banner take 0.8 s before the hand-back.
	driver.stepSeconds(0.8);
	EXPECT_FALSE(SpecialLayer::IS_SHOW);
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kNormalStage);
	EXPECT_FLOAT_EQ(run.getTimeGame(), timeBefore + 4.0f);
	driver.stepSeconds(3.0);
	EXPECT_FALSE(stage->isVisible());
	EXPECT_TRUE(zoom->getMoveNode()->isVisible());
}

TEST_F(GameSceneTest, StageTypeTakesOnlyTheTwoStages) {
	for (int type : {ScaleNode::kSpecialStage, 7, -1, 2})
		ScaleNode::setStageType(type);
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kSpecialStage);
	ScaleNode::setStageType(ScaleNode::kNormalStage);
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kNormalStage);
}

// --- Texture sets ---

TEST_F(GameSceneTest, PlaySetRegistersTheChosenHeroAndReleasesEveryHero) {
	TextureManager::releaseGameScene();
	GameController::getInstance().setNinjaType(2);
	TextureManager::loadGameScene();
	EXPECT_TRUE(frames().isLoaded("ninja2.plist"));
	for (int other : {1, 3, 4, 5})
		EXPECT_FALSE(frames().isLoaded("ninja" + std::to_string(other) + ".plist"));
	EXPECT_NE(TextureManager::loadFrame("g_ui_backshadow.png"), nullptr);

	// A hero switched between plays: the release still drops the old one.
	GameController::getInstance().setNinjaType(4);
	frames().addSpriteFramesWithFile("scene/base.plist");
	frames().addSpriteFramesWithFile("tutorial.plist");
	TextureManager::releaseGameScene();
	for (const char* plist : {"ninja2.plist", "gamescene0.plist", "gamesceneui.plist", "scene/end.plist",
	                          "tutorial.plist", "effect0.plist"})
		EXPECT_FALSE(frames().isLoaded(plist)) << plist;
	EXPECT_TRUE(frames().isLoaded("scene/base.plist"));
	EXPECT_EQ(frames().findFrame("g_ui_backshadow.png"), nullptr);
}

TEST_F(GameSceneTest, MenuSetKeepsTheSharedAtlasesWhenReleased) {
	TextureManager::releaseGameScene();
	TextureManager::loadUIScene();
	for (const char* plist : {"scene/base.plist", "scene/base1.plist", "scene/main.plist", "herobig4.plist"})
		EXPECT_TRUE(frames().isLoaded(plist)) << plist;
	TextureManager::releaseUIScene();
	EXPECT_TRUE(frames().isLoaded("scene/base.plist"));
	EXPECT_TRUE(frames().isLoaded("scene/base1.plist"));
	for (const char* plist : {"scene/bg.plist", "scene/main.plist", "scene/home.plist", "herobig0.plist"})
		EXPECT_FALSE(frames().isLoaded(plist)) << plist;
}

TEST_F(GameSceneTest, UnknownHeroNumberFallsBackToTheFirstHero) {
	TextureManager::releaseGameScene();
	GameController::getInstance().setNinjaType(0);
	TextureManager::loadGameScene();
	EXPECT_TRUE(frames().isLoaded("ninja1.plist"));
}

// --- Picture ---

// Brightness at a design point (the design area is the surface, 1:1).
int brightnessAt(const Image& image, Vec2 design) {
	const size_t x = static_cast<size_t>(design.x);
	const size_t y = static_cast<size_t>(image.height - 1 - static_cast<int>(design.y));
	const uint8_t* p = &image.rgba[(y * static_cast<size_t>(image.width) + x) * 4];
	return p[0] + p[1] + p[2];
}

// The game scene at 1136 x 640 with the play set, written to
// /tmp/gamescene.png (and with the auto-jump hint, /tmp/gamescene_tutorial.png)
// for people to look at.
TEST_F(GameSceneTest, RendersTheFieldOffscreen) {
	ScenePicture picture;
	if (!picture.open(1136, 640)) GTEST_SKIP() << "no offscreen GL context on this machine";
	{
		TextureManager::loadGameScene();
		ASSERT_NE(startGame(), nullptr);
		driver.step(10);

		const Image field = picture.draw();
		EXPECT_TRUE(field.writePng("/tmp/gamescene.png"));
		// No clear colour shows through anywhere along the middle row.
		int uncovered = 0;
		for (int x = 0; x < field.width; ++x) {
			const uint8_t* p = &field.rgba[(static_cast<size_t>(field.height / 2) * field.width + x) * 4];
			uncovered += p[0] == 255 && p[1] == 0 && p[2] == 255;
		}
		EXPECT_EQ(uncovered, 0);

		// The veil's hole is drawn where the touch filter lets touches through.
		TutorialManager::getInstance().setStep(10);
		TutorialManager::getInstance().show();
		driver.stepSeconds(0.6);
		const Image hint = picture.draw();
		EXPECT_TRUE(hint.writePng("/tmp/gamescene_tutorial.png"));
		const Vec2 hole = game->getTutorialLayer()->getHoleCentre();
		const Vec2 beside = hole + Vec2(0.0f, 140.0f);
		EXPECT_GT(brightnessAt(hint, hole), brightnessAt(field, hole) * 9 / 10);
		EXPECT_LT(brightnessAt(hint, beside + Vec2(300.0f, 0.0f)),
		          brightnessAt(field, beside + Vec2(300.0f, 0.0f)) / 2);
		EXPECT_TRUE(frames().getMisses().empty()) << frames().getMisses().front();
	}
}

}  // namespace
}  // namespace mv::test
