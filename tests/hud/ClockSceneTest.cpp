// The clock, the time alert, the checkpoint banner and the stars counter in
// the HUD layer: where they stand on each screen shape, time up in a whole
// game scene, and steady frames without allocations.
#include <cstdint>

#include <gtest/gtest.h>

#include "ClockFixture.h"
#include "alloc/AllocationCounter.h"
#include "hud/CheckPointTime.h"
#include "hud/GameDataUI.h"
#include "hud/GameMenuLayer.h"
#include "hud/GameProgressUI.h"
#include "hud/TimeAlert.h"
#include "hud/TimeUI.h"
#include "menus/EndScene.h"
#include "play/FaceCS.h"
#include "play/GameScene.h"
#include "sprite/SpriteFrameCache.h"

namespace mv::test {
namespace {

// Adds a whole running game to the clock fixture. game and hud are plain pointers into the scene
// started last, so they go stale when another scene replaces it; startGame() sets them again.
class ClockSceneTest : public ClockTest {
protected:
	// The first call runs the scene directly. Later calls replace the running one and step a frame
	// so that the switch takes place before the pointers are used. The result is null, and hud
	// with it, unless the scene's one child is a GameScene, so callers assert on it.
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
		hud = game ? game->getGameMenuLayer() : nullptr;
		return game;
	}

	// The place of child among parent's direct children, or the number of children when it is not
	// one of them.
	static size_t indexOf(const Node* parent, const Node* child) {
		const std::vector<Node*>& children = parent->getChildren();
		for (size_t i = 0; i < children.size(); ++i)
			if (children[i] == child) return i;
		return children.size();
	}

	GameScene* game = nullptr;
	GameMenuLayer* hud = nullptr;
};

TEST_F(ClockSceneTest, TheClockAndTheCounterHugTheTopRightCornerOnEveryScreen) {
	struct Screen {
		const char* name;
		float width;
		float height;
	};
	const Screen screens[] = {{"3:2", 960, 640}, {"16:9", 1136, 640}, {"4:3", 1024, 768}};
	for (const Screen& screen : screens) {
		SCOPED_TRACE(screen.name);
		ASSERT_NE(startGame(screen.width, screen.height), nullptr);
		// The expected places are worked out from the size the director reports after fitting, not
		// from the raw screen numbers.
		const Size area = Director::getInstance().getWinSize();
		hud->UIShow();
		// Long enough for the slide in to finish; the places below are those at rest.
		stepSeconds(0.6);

		EXPECT_EQ(hud->getTimeUI()->convertToWorldSpace(Vec2()), Vec2(area.width - 94.0f, area.height - 40.0f));
		EXPECT_EQ(hud->getGameProgressUI()->convertToWorldSpace(Vec2()),
		          Vec2(area.width - 52.0f, area.height - 180.0f));
		EXPECT_EQ(hud->getCheckPointTime()->convertToWorldSpace(Vec2()), Vec2(area.width / 2.0f, area.height - 140.0f));
		EXPECT_EQ(hud->getTimeAlert()->convertToWorldSpace(Vec2()), Vec2(area.width / 2.0f, area.height / 2.0f));
		const Node* digit = hud->getTimeAlert()->getDigit();
		// Converting the anchor point gives the spot the digit is pinned to, whatever its size or
		// anchor.
		EXPECT_EQ(digit->convertToWorldSpace(digit->getAnchorPointInPoints()),
		          Vec2(area.width / 2.0f, area.height - 120.0f));

		// Out: past the right edge, the clock bar (184 wide) and the counter's icon (80 at 0.7) with it.
		hud->UIHide();
		stepSeconds(0.6);
		// The subtracted numbers are half widths: 184 / 2 = 92 for the bar and 80 * 0.7 / 2 = 28
		// for the icon. The left edges must therefore be off the screen, not just the centres.
		EXPECT_GT(hud->getTimeUI()->convertToWorldSpace(Vec2()).x - 92.0f, area.width);
		EXPECT_GT(hud->getGameProgressUI()->convertToWorldSpace(Vec2()).x - 28.0f, area.width);
		// Hiding moves the clock away and leaves its visible flag set.
		EXPECT_TRUE(hud->getTimeUI()->isVisible());
		EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	}
}

TEST_F(ClockSceneTest, TheHudDrawsTheAlertUnderAndTheBannerOverTheRest) {
	ASSERT_NE(startGame(960, 640), nullptr);
	// Listed from back to front: a later sibling is drawn over an earlier one. The loop compares
	// neighbours, which fixes the order of the whole list.
	const Node* order[] = {hud->getTimeAlert(), hud->getGameDataUI(), hud->getGameProgressUI(),
	                       hud->getTimeUI(),    hud->getFaceCS(),     hud->getCheckPointTime()};
	for (size_t i = 1; i < std::size(order); ++i)
		EXPECT_LT(indexOf(hud, order[i - 1]), indexOf(hud, order[i])) << i;
}

TEST_F(ClockSceneTest, TimeUpIsAnnouncedOnceAndHandsTheRunToTheResults) {
	ASSERT_NE(startGame(960, 640), nullptr);
	GameController& run = GameController::getInstance();
	TimeUI* clock = hud->getTimeUI();
	// Both power-ups are switched on with time left, so the checks after time up can show that
	// they were cut short.
	run.setTimeAuto(5.0f);
	run.setAutoRun(true);
	run.setTimeDouble(5.0f);
	run.setDoubleScore(true);

	// The clock is frozen on the ship: only time up changes the time.
	run.setTimeGame(1.0f);
	step();
	EXPECT_FLOAT_EQ(run.getTimeGame(), 1.0f);
	EXPECT_EQ(audio.plays("m_lose"), 0);

	// Time is up below one second, not at zero: 1.0 was left alone above, while 0.999 is set to 0
	// within one frame.
	run.setTimeGame(0.999f);
	step();
	EXPECT_FLOAT_EQ(run.getTimeGame(), 0.0f);
	EXPECT_EQ(audio.plays("m_lose"), 1);
	EXPECT_EQ(hud->getFaceCS()->getFaceState(), FaceCS::kDead);
	EXPECT_FALSE(run.isAutoRun());
	EXPECT_FALSE(run.isDoubleScore());
	EXPECT_EQ(run.getTimeAuto(), 0.0f);
	EXPECT_EQ(run.getTimeDouble(), 0.0f);
	EXPECT_TRUE(hud->getTimeAlert()->isSuppressed());
	EXPECT_FALSE(hud->getTimeAlert()->isVisible());

	// Once: the clock has stopped.
	run.setTimeGame(0.5f);
	// 0.5 is below the limit again, yet ten frames neither zero it nor play the sound a second
	// time.
	step(10);
	EXPECT_FLOAT_EQ(run.getTimeGame(), 0.5f);
	EXPECT_EQ(audio.plays("m_lose"), 1);
	EXPECT_EQ(game->getEndHolder(), nullptr);
	// The results do not come with time up itself but after this delay, so the holder is still
	// null just before it.
	stepSeconds(GameMenuLayer::kTimeUpToResults);
	ASSERT_NE(game->getEndHolder(), nullptr);
	EXPECT_EQ(audio.plays("m_lose"), 1);

	// Replay: the clock runs again, frozen until the hero is set down.
	auto* results = dynamic_cast<EndScene*>(game->getEndHolder()->getChildren().front());
	ASSERT_NE(results, nullptr);
	results->toGameScene();
	step();
	EXPECT_FLOAT_EQ(run.getTimeGame(), 55.0f);
	EXPECT_FALSE(clock->isStart());
	EXPECT_FALSE(hud->getTimeAlert()->isSuppressed());
	// The displayed time is apart from the run's time: it climbs by 0.3 a frame towards it while
	// the clock itself is still frozen.
	const float shown = clock->getDisplayedTime();
	step();
	EXPECT_FLOAT_EQ(clock->getDisplayedTime(), shown + 0.3f) << "the bar refills";
}

TEST_F(ClockSceneTest, SteadyFramesOfTheClockAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	GameController& run = GameController::getInstance();
	run.setSoundOn(false);
	GameMenuLayer* layer = addToScene(GameMenuLayer::createGameMenuLayer());
	// Must come before play runs, as it creates the star that the lambda moves along. Index 20 is
	// also what play puts back at its end.
	heroOn(kPlanetRow, 20);
	// One play of 600 frames has ten landings, at frames 0, 60 and so on up to 540, taking the
	// star from index 20 to 30. Frame 300 has both a landing and the checkpoint. Resetting the
	// layer first and the star index last lets the second play repeat the first.
	auto play = [&] {
		layer->reset();
		layer->UIShow();
		TimeUI* clock = layer->getTimeUI();
		clock->start(true);
		run.setTimeGame(16.0f);
		for (int frame = 0; frame < 600; ++frame) {
			// A clean landing a second, on the next star; a checkpoint half-way.
			if (frame % 60 == 0) {
				star->setStarIndex(star->getStarIndex() + 1);
				run.addBonusPower(1.0f);
				clock->updateBonusPower();
			}
			if (frame == 300) {
				layer->getCheckPointTime()->show(0, true);
				clock->addBonus();
				// Brings the time down from 16 to a value low enough for the alert, so its digit
				// is part of what is measured.
				run.setTimeGame(6.5f);
			}
			step();
		}
		star->setStarIndex(20);
	};
	play();
	// The first play is a warm-up in which buffers and caches may still grow; the count starts
	// here and covers the second play alone.
	const uint64_t before = AllocationCounter::total();
	play();
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
	// Guards against an empty success: zero allocations would mean little if the alert had never
	// shown.
	EXPECT_TRUE(layer->getTimeAlert()->isVisible()) << "the alert and its digit ran";
}

}  // namespace
}  // namespace mv::test
