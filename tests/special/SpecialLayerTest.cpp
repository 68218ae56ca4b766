// The special-stage layer: the visit's clock and read-outs, landing bonuses
// and their pop-up, the exit and the hand-back through the zoom node, the
// layout on different screens, steady frames, and a picture of each arena
// (/tmp/special_two.png, /tmp/special_rotate.png, /tmp/special_easy.png).
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "special/SpecialFixture.h"
#include "special/SpecialTwo.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "support/LogCapture.h"
#include "support/ScenePicture.h"
#include "touch/Touch.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

using SpecialLayerTest = SpecialStageFixture;

// "+N" as the read-outs show it; appended because GCC 12 at -O3 warns falsely (-Wrestrict) about
// `"+" + std::string`.
std::string plus(int n) {
	std::string text = "+";
	return text.append(std::to_string(n));
}

// A null label comes back as readable text, so a comparison against it fails with a message
// instead of dereferencing null.
std::string textOf(const TextSprite* label) {
	return label ? label->getString() : "(no label)";
}

// --- Class-wide state ---

TEST_F(SpecialLayerTest, ShowTypeStoresOnlyZeroToThree) {
	struct Case {
		int given;
		int stored;
	};
	// The in-range values 0 to 3 are kept, and 4, 7 and -1 turn into 0. 4 and -1 are the nearest
	// misses on each side of the range.
	for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{7, 0}, Case{-1, 0}, Case{4, 0}}) {
		// Presetting 2 tells a call that stores 0 apart from one that is ignored: after an
		// out-of-range value, a leftover 2 would fail the check.
		SpecialLayer::setShowType(2);
		SpecialLayer::setShowType(c.given);
		EXPECT_EQ(SpecialLayer::getShowType(), c.stored) << c.given;
	}
}

TEST_F(SpecialLayerTest, UnknownPicksFallBackToTheFirstWithAWarning) {
	buildStage();
	for (int k : {3, -1, 99}) {
		SCOPED_TRACE(k);
		// A new capture on each pass makes the expected count of 1 belong to this pick alone.
		LogCapture log;
		stage->showArena(k);
		EXPECT_EQ(log.warnings("special"), 1);
		EXPECT_EQ(stage->getActiveArena(), stage->getArena(SpecialLayer::kArenaTwo));
		EXPECT_EQ(stage->getTimeLeft(), 60.0f);
		EXPECT_EQ(SpecialLayer::getShowType(), SpecialLayer::kShowTwo);
		// Each pass closes its visit, so the next bad pick opens a new one and its 60 seconds
		// cannot be left over from the pass before.
		stage->enterNormalStage();
	}
	auto* two = static_cast<SpecialTwo*>(stage->getArena(SpecialLayer::kArenaTwo));
	for (int f : {6, -2}) {
		SCOPED_TRACE(f);
		LogCapture log;
		two->resetFormation(f);
		EXPECT_EQ(log.warnings("special"), 1);
		EXPECT_EQ(two->getFormation(), 0);
		// One bug is enough to show that the table's first row is in use: bug 9 of list 0 has to
		// stand where row 0 puts it.
		EXPECT_EQ(two->getBugList(0)->getBug(9)->getPosition(), SpecialTwo::TWO_BUG_POSITIONS[0][9]);
	}
}

// --- The clock ---

TEST_F(SpecialLayerTest, EachVisitStartsWithItsArenasSeconds) {
	struct Case {
		int k;
		float seconds;
		const char* afterFirstFrame;
	};
	buildStage();
	// The read-out drops the fraction of a second. One frame into a 60 second visit about 59.98 s
	// are left, which shows as 00:59, not 01:00.
	for (const Case c :
	     {Case{SpecialLayer::kArenaTwo, 60.0f, "00:59"}, Case{SpecialLayer::kArenaRotate, 45.0f, "00:44"},
	      Case{SpecialLayer::kArenaEasy, 30.0f, "00:29"}}) {
		SCOPED_TRACE(c.k);
		// Waiting for the landing would run the clock down, so the hero is left in the air and the
		// full seconds can be compared exactly.
		enter(c.k, false);
		EXPECT_TRUE(stage->isActive());
		EXPECT_TRUE(stage->isVisible());
		EXPECT_TRUE(SpecialLayer::IS_SHOW);
		EXPECT_EQ(stage->getTimeLeft(), c.seconds);
		step();
		EXPECT_EQ(textOf(stage->getTimerLabel()), c.afterFirstFrame);
		stage->enterNormalStage();
		// A second of frames lets the exit finish. IS_SHOW falls during it, not in the call that
		// ends the visit.
		step(60);
		EXPECT_FALSE(SpecialLayer::IS_SHOW);
	}
}

TEST_F(SpecialLayerTest, TheVisitEndsAtTheFirstFrameUnderATenthShowingZero) {
	buildStage();
	enter(SpecialLayer::kArenaEasy);
	struct Sample {
		float left;  // step until the time left is below this
		const char* text;
	};
	// The thresholds sit where rounding and truncation differ or the digits change: just below
	// 10.5 s the text is 00:10, just below 9.5 s it is 00:09, and just below 1 s it is already
	// 00:00 while the visit still runs.
	for (const Sample s :
	     {Sample{20.5f, "00:20"}, Sample{10.5f, "00:10"}, Sample{9.5f, "00:09"}, Sample{1.0f, "00:00"}}) {
		ASSERT_GT(stepUntil([&] { return stage->getTimeLeft() < s.left; }, 1800), 0) << s.left;
		EXPECT_EQ(textOf(stage->getTimerLabel()), s.text) << s.left;
	}
	float before = stage->getTimeLeft();
	// Keeps the time left from before each step, so that after the loop it holds the value the
	// ending frame started with. Less than a second remains here, so 120 frames are ample, and the
	// bound stops the loop if the visit fails to end.
	for (int frame = 0; frame < 120 && stage->isActive(); ++frame) {
		before = stage->getTimeLeft();
		step();
	}
	ASSERT_FALSE(stage->isActive());
	// The frame that ended it started under 0.1 s and counted nothing more.
	EXPECT_LT(before, SpecialLayer::kEndBelow);
	// One frame earlier the time was not yet under the limit, so no earlier frame could have ended
	// the visit. With a limit of 0.1 s, the last value lies between about 0.083 and 0.1.
	EXPECT_GE(before + kDt, SpecialLayer::kEndBelow);
	EXPECT_EQ(stage->getTimeLeft(), before);
	EXPECT_EQ(textOf(stage->getTimerLabel()), "00:00");
	EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kOut);
}

TEST_F(SpecialLayerTest, ScoreReadOutCatchesUpAQuarterAtATime) {
	struct Case {
		int score;
		std::vector<int> shown;  // after each frame
	};
	// Each frame adds a quarter of the gap, rounded down: 0 + 1000/4 = 250, then 750/4 = 187 gives
	// 437, 563/4 = 140 gives 577, and 423/4 = 105 gives 682. A quarter of a gap of 3 would round
	// down to 0 and the read-out would stick, hence the snap.
	const Case cases[] = {
	    {1000, {250, 437, 577, 682}},
	    {5, {1, 2, 5, 5}},  // 3 behind is close enough to snap
	    {3, {3, 3}},
	};
	buildStage();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.score);
		enter(SpecialLayer::kArenaEasy, false);
		// The count starts from 0 on each visit, although the previous case left the read-out at
		// its own score.
		EXPECT_EQ(stage->getDisplayedScore(), 0);
		SpecialLayer::ADDSPECIALSCORE(c.score);
		for (int shown : c.shown) {
			step();
			EXPECT_EQ(stage->getDisplayedScore(), shown);
			EXPECT_EQ(textOf(stage->getScoreLabel()), plus(shown));
		}
		EXPECT_GT(stepUntil([&] { return stage->getDisplayedScore() == c.score; }, 60), 0);
		stage->enterNormalStage();
		step(60);
	}
}

// --- Landing bonuses ---

TEST_F(SpecialLayerTest, LandingBonusesBelowOneAreIgnored) {
	struct Case {
		int bonus;
		bool paid;
	};
	buildStage();
	for (const Case c : {Case{-5, false}, Case{0, false}, Case{1, true}, Case{350, true}}) {
		SCOPED_TRACE(c.bonus);
		enter(SpecialLayer::kArenaTwo, false);
		// The last bonus outlives a visit, so an ignored one is compared with the value read here
		// and not with 0.
		const int last = stage->getSpecialScore();
		stage->setSpecialScore(c.bonus);
		step();
		TextSprite* popup = stage->getPopup();
		ASSERT_NE(popup, nullptr);
		EXPECT_EQ(popup->isVisible(), c.paid);
		if (!c.paid) {
			EXPECT_EQ(SpecialLayer::SCORE, 0);
			EXPECT_EQ(stage->getSpecialScore(), last);
		} else {
			// SCORE must have gone back to 0 between visits. Otherwise the 350 case would read
			// 351, with the 1 from the case before still in it.
			EXPECT_EQ(SpecialLayer::SCORE, c.bonus);
			EXPECT_EQ(stage->getSpecialScore(), c.bonus);
			EXPECT_EQ(popup->getString(), plus(c.bonus));
			// The place is checked loosely, within 50 of (700, 400) on each axis.
			EXPECT_NEAR(popup->getPositionX(), 700.0f, 50.0f);
			EXPECT_NEAR(popup->getPositionY(), 400.0f, 50.0f);
			driver.stepSeconds(0.3);
			EXPECT_EQ(popup->getOpacity(), 255);
			EXPECT_NEAR(popup->getScaleX(), 1.0f, 0.01f);
			// By now 2.1 s have passed since the bonus, and the pop-up has to be gone.
			driver.stepSeconds(1.8);
			EXPECT_FALSE(popup->isVisible());
		}
		stage->enterNormalStage();
		step(60);
	}
}

TEST_F(SpecialLayerTest, ABonusDuringThePopUpRestartsIt) {
	buildStage();
	enter(SpecialLayer::kArenaEasy, false);
	stage->setSpecialScore(200);
	driver.stepSeconds(1.5);
	stage->setSpecialScore(40);
	// That makes 2.1 s since the first bonus, after which a single pop-up is hidden, but 0.6 s
	// since the second.
	driver.stepSeconds(0.6);
	// The first pop-up would be gone by now; the second one still shows.
	EXPECT_TRUE(stage->getPopup()->isVisible());
	EXPECT_EQ(stage->getPopup()->getString(), "+40");
	// Both bonuses are paid, 200 + 40, although the pop-up shows just the latest one.
	EXPECT_EQ(SpecialLayer::SCORE, 240);
}

// --- Ending the visit ---

TEST_F(SpecialLayerTest, EndingTwiceStartsTheExitOnce) {
	buildStageInGame();
	GameController& run = GameController::getInstance();
	game->getScaleNode()->enterSpecialGame();
	// The zoom node does not start the visit at once; the wait takes the test past that point, and
	// the assertion below confirms it.
	driver.stepSeconds(2.05);
	ASSERT_TRUE(stage->isActive());
	const float playTime = run.getTimeGame();
	const float timeLeft = stage->getTimeLeft();

	stage->enterNormalStage();
	// The second call comes before any frame has run. If it started another exit, the play time
	// below could gain 4 seconds twice.
	stage->enterNormalStage();
	EXPECT_FALSE(stage->isActive());
	EXPECT_EQ(stage->getNinja()->getNinjaState(), SpecialNinja::kOut);
	driver.stepSeconds(0.7);
	// Frozen under the shade, not yet handed back.
	EXPECT_EQ(stage->getTimeLeft(), timeLeft);
	EXPECT_TRUE(stage->getExitShade()->isVisible());
	EXPECT_EQ(stage->getExitShade()->getOpacity(), 220);
	EXPECT_TRUE(stage->getExitBanner()->isVisible());
	EXPECT_TRUE(SpecialLayer::IS_SHOW);
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kSpecialStage);

	// Now 0.85 s after the end of the visit. The hand-back falls between 0.7 s and here: the stage
	// type returns to normal and the play gains its 4 seconds.
	driver.stepSeconds(0.15);
	EXPECT_FALSE(SpecialLayer::IS_SHOW);
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kNormalStage);
	EXPECT_FLOAT_EQ(run.getTimeGame(), playTime + 4.0f);
	// Still once, up to the cover's full point, where the play's clock restarts.
	driver.stepSeconds(1.0);
	EXPECT_FLOAT_EQ(run.getTimeGame(), playTime + 4.0f);
	driver.stepSeconds(2.0);
	EXPECT_FALSE(stage->isVisible());
}

TEST_F(SpecialLayerTest, AFallEndsTheVisitAtOnce) {
	buildStage();
	enter(SpecialLayer::kArenaTwo);
	// Round to the bottom of the star, facing down.
	ASSERT_GT(stepUntil([&] { return std::fabs(std::fmod(ninja->getAngle(), 360.0f) - 90.0f) < 3.0f; }, 240), 0);
	ASSERT_TRUE(ninja->touchBegan(Touch{}));
	ASSERT_GT(stepUntil([&] { return !stage->isActive(); }, 240), 0);
	// With more than 50 of the 60 seconds left, the clock cannot have ended this visit, so the
	// fall did.
	EXPECT_GT(stage->getTimeLeft(), 50.0f);
	EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kOut);
	driver.stepSeconds(1.0);
	EXPECT_FALSE(SpecialLayer::IS_SHOW);
}

TEST_F(SpecialLayerTest, TheHandBackAddsTheVisitsPointsOnceDoubledByDoubleScoreButNotItsCoins) {
	for (const bool doubled : {false, true}) {
		SCOPED_TRACE(doubled ? "double score" : "plain");
		buildStageInGame();
		GameController& run = GameController::getInstance();
		game->getScaleNode()->enterSpecialGame();
		driver.stepSeconds(2.05);
		ASSERT_TRUE(stage->isActive());
		// Starts the visit anew in the easy arena, whichever arena the zoom node had picked. It
		// also points arena and ninja at this pass's game, since the ones from the previous pass
		// belong to an earlier scene.
		enter(SpecialLayer::kArenaEasy);
		step();
		// Both totals are read before the kill, so the checks below measure differences and do not
		// depend on what the run already held.
		const int scoreBefore = run.getScore();
		const int coinsBefore = run.getCoinsThisPlay();

		// One kill and its landing: the kill's points and coins, then 20 x 1 x 1.
		SpecialBug* target = arena->getBugList(0)->getBug(7);
		ASSERT_EQ(target->getBugState(), SpecialBug::kAlive);
		// The order matters: takeOff zeroes the leap's kill counters, cutThrough makes one kill,
		// and touchDown then pays the bonus for that single kill. The stage score becomes 120 for
		// a small bug or 1020 for a big one.
		takeOff();
		cutThrough(target, Vec2(0.0f, 50.0f));
		touchDown(arena->getStar(0));
		const int killScore = target->isBig() ? 1000 : 100;
		const int killCoins = target->isBig() ? 8 : 3;
		EXPECT_EQ(SpecialLayer::SCORE, killScore + 20);
		EXPECT_EQ(run.getCoinsThisPlay() - coinsBefore, killCoins);

		// Double score is switched on after the kill and the landing, so it can act on nothing but
		// the hand-back: 120 becomes 240, while the coins already paid stay as they are.
		if (doubled) {
			run.setDoubleRate(2);
			run.setDoubleScore(true);
			run.setTimeDouble(30.0f);
		}
		stage->enterNormalStage();
		driver.stepSeconds(0.85);
		// At 0.85 s the visit has been handed back, but its points are not yet in the run's score.
		// They arrive within the next 2.2 s.
		EXPECT_EQ(run.getScore(), scoreBefore);
		driver.stepSeconds(2.2);
		EXPECT_EQ(run.getScore() - scoreBefore, (killScore + 20) * (doubled ? 2 : 1));
		EXPECT_EQ(run.getCoinsThisPlay() - coinsBefore, killCoins);
		EXPECT_EQ(SpecialLayer::SCORE, 0);
		// Two more seconds would reveal points being added a second time.
		driver.stepSeconds(2.0);
		EXPECT_EQ(run.getScore() - scoreBefore, (killScore + 20) * (doubled ? 2 : 1));
	}
}

TEST_F(SpecialLayerTest, MusicFollowsTheVisit) {
	GameController::getInstance().setMusicOn(true);
	buildStage();
	enter(SpecialLayer::kArenaRotate, false);
	EXPECT_NE(audio.currentTrack().find("m_backspecial"), std::string::npos) << audio.currentTrack();
	stage->enterNormalStage();
	// The same 0.85 s by which the stage is handed back; the special track must have stopped by
	// then.
	driver.stepSeconds(0.85);
	EXPECT_EQ(audio.currentTrack().find("m_backspecial"), std::string::npos) << audio.currentTrack();
}

// --- Pictures and their places ---

TEST_F(SpecialLayerTest, ReadOutsHugTheirEdgesOnEveryScreen) {
	struct Screen {
		float width;
		float height;
	};
	for (const Screen s : {Screen{960.0f, 640.0f}, Screen{1136.0f, 640.0f}, Screen{960.0f, 768.0f}}) {
		SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
		fitScreen(s.width, s.height);
		buildStageInGame();
		const Size win = Director::getInstance().getWinSize();
		// The layer sits under the zoom node, so positions are converted to world space before
		// they are compared with the screen's edges.
		const auto onScreen = [&](const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); };
		struct Place {
			const Node* node;
			Vec2 at;  // on the screen
			float scale;
		};
		// Offsets are taken from the nearest edge, so a wider screen moves the timer but not the
		// score: at a width of 1136 the timer's back is at x = 979, and the score stays at 160.
		const Place places[] = {
		    {stage->getBackground(), {win.width / 2.0f, win.height / 2.0f}, 2.0f},
		    {stage->getGlow(), {win.width / 2.0f, win.height / 2.0f}, 2.5f},
		    {stage->getTimerBack(), {win.width - 157.0f, win.height - 36.0f}, 1.0f},
		    {stage->getTimerLabel(), {win.width - 170.0f, win.height - 36.0f}, 1.2f},
		    {stage->getScoreLabel(), {160.0f, win.height - 90.0f}, 0.6f},
		    {stage->getExitShade(), {win.width / 2.0f, win.height / 2.0f}, 28.0f},
		    {stage->getExitBanner(), {win.width / 2.0f, win.height / 2.0f}, 1.0f},
		};
		for (const Place& p : places) {
			ASSERT_NE(p.node, nullptr);
			EXPECT_NEAR(onScreen(p.node).x, p.at.x, 0.01f);
			EXPECT_NEAR(onScreen(p.node).y, p.at.y, 0.01f);
			EXPECT_EQ(p.node->getScaleX(), p.scale);
		}
		EXPECT_EQ(stage->getTimerLabel()->getColor(), (Color3B{0, 162, 232}));
		// Before the first visit the timer holds a bare 00 without minutes, and there is no active
		// arena.
		EXPECT_EQ(textOf(stage->getTimerLabel()), "00");
		EXPECT_EQ(textOf(stage->getScoreLabel()), "+0");
		for (const Node* hidden :
		     {static_cast<const Node*>(stage->getPopup()), static_cast<const Node*>(stage->getEntryBanner()),
		      static_cast<const Node*>(stage->getExitShade()), static_cast<const Node*>(stage->getExitBanner())})
			EXPECT_FALSE(hidden->isVisible());
		EXPECT_FALSE(stage->isVisible());
		EXPECT_EQ(stage->getActiveArena(), nullptr);
	}
}

TEST_F(SpecialLayerTest, EntryBannerDropsSquashesAndFliesOutWhileTheGlowTurns) {
	struct Sample {
		double at;  // seconds into the visit
		bool shown;
		Vec2 position;  // checked from the drop's end on
		float minScaleY;
		float maxScaleY;
	};
	buildStage();
	enter(SpecialLayer::kArenaTwo, false);
	Sprite* banner = stage->getEntryBanner();
	// Anchored at the middle of its lower edge, the banner keeps its foot at y = 280 while it is
	// squashed.
	EXPECT_EQ(banner->getAnchorPoint(), Vec2(0.5f, 0.0f));
	const double start = driver.secondsRun();
	// The samples catch the banner before it appears, squashed on landing, back at full height,
	// and gone past the left edge.
	for (const Sample s :
	     {Sample{0.6, false, {}, 1.0f, 1.0f}, Sample{1.27, true, {480.0f, 280.0f}, 0.8f, 0.95f},
	      Sample{1.6, true, {480.0f, 280.0f}, 1.0f, 1.0f}, Sample{2.5, false, {-1000.0f, 280.0f}, 1.0f, 1.0f}}) {
		SCOPED_TRACE(s.at);
		// Steps by what is still missing to the sample's time, measured from the start, so
		// rounding to whole frames does not add up over the samples.
		driver.stepSeconds(s.at - (driver.secondsRun() - start));
		EXPECT_EQ(banner->isVisible(), s.shown);
		if (s.at > 1.0) {
			EXPECT_NEAR(banner->getPositionX(), s.position.x, 0.5f);
			EXPECT_NEAR(banner->getPositionY(), s.position.y, 0.5f);
			EXPECT_GE(banner->getScaleY(), s.minScaleY - 1e-4f);
			EXPECT_LE(banner->getScaleY(), s.maxScaleY + 1e-4f);
		}
	}
	// -0.2 degrees every 0.05 s (give or take a frame).
	const double turning = driver.secondsRun() - start;
	// After 2.5 s that is 50 turns of -0.2, or -10 degrees. The tolerance of 0.1 is half a turn.
	EXPECT_NEAR(stage->getGlow()->getRotation(), -0.2 * turning / 0.05, 0.1);
}

// --- Steady frames ---

TEST_F(SpecialLayerTest, SteadyFramesAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	buildStage();
	for (int k = 0; k < SpecialLayer::kArenaCount; ++k) {
		SCOPED_TRACE(k);
		enter(k);
		driver.stepSeconds(3.0);  // the banner, pop-ins and formation are in
		// A large score keeps the read-out and its text changing for dozens of the measured
		// frames, which is where an allocation would show.
		SpecialLayer::ADDSPECIALSCORE(123456);
		uint64_t before = AllocationCounter::total();
		step(60);
		EXPECT_EQ(AllocationCounter::total() - before, 0u) << "standing, the score counting up";
		before = AllocationCounter::total();
		stage->setSpecialScore(4321);
		step(30);
		EXPECT_EQ(AllocationCounter::total() - before, 0u) << "a landing bonus";
		stage->enterNormalStage();
		step(60);
	}
	// In flight, straight up from the first star of the easy arena, where no
	// bug is in the way.
	enter(SpecialLayer::kArenaEasy);
	step(2);
	ASSERT_TRUE(ninja->touchBegan(Touch{}));
	// Lets the start of the leap pass before counting begins, so the measured second covers flight
	// alone.
	step(2);
	const uint64_t before = AllocationCounter::total();
	step(60);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "leaping";
	// Still leaping after the measured frames, so the count above did cover flight and not a hero
	// back on a star.
	EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kLeaping);
}

// --- Pictures ---

class SpecialPictureTest : public SpecialStageFixture {
protected:
	void SetUp() override {
		SpecialStageFixture::SetUp();
		// A skip here leaves out the test body, but TearDown still runs and closes the picture.
		if (!m_picture.open(1136, 640)) GTEST_SKIP() << "no offscreen GL context on this machine";
		// Same size as the picture, so a world position can serve as a pixel position in drawnAt.
		fitScreen(1136.0f, 640.0f);
		TextureManager::loadGameScene();
	}

	void TearDown() override {
		m_picture.close();
		SpecialStageFixture::TearDown();
	}

	Image render() { return m_picture.draw(); }

	// The picture at a node's place on screen is not the clear colour.
	static bool drawnAt(const Image& image, Vec2 world) {
		const int x = static_cast<int>(world.x);
		const int y = static_cast<int>(world.y);
		// A place outside the picture counts as not drawn, which also keeps the index below within
		// the pixels.
		if (x < 0 || y < 0 || x >= image.width || y >= image.height) return false;
		// Image rows run from the top down while world y runs upward: in a picture 640 high, y = 0
		// is row 639.
		const size_t row = static_cast<size_t>(image.height - 1 - y);
		const uint8_t* p = &image.rgba[(row * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
		// The clear colour is full red and blue without green; alpha is not compared.
		return !(p[0] == 255 && p[1] == 0 && p[2] == 255);
	}

private:
	ScenePicture m_picture;
};

TEST_F(SpecialPictureTest, EachArenaInPlay) {
	struct Case {
		int k;
		const char* file;
	};
	for (const Case c : {Case{SpecialLayer::kArenaTwo, "/tmp/special_two.png"},
	                     Case{SpecialLayer::kArenaRotate, "/tmp/special_rotate.png"},
	                     Case{SpecialLayer::kArenaEasy, "/tmp/special_easy.png"}}) {
		SCOPED_TRACE(c.file);
		buildStageInGame();
		game->getScaleNode()->enterSpecialGame();
		driver.stepSeconds(2.05);
		// Opens the wanted arena and refreshes arena and ninja, which the code below uses. The
		// game is rebuilt for each case, so the earlier pointers no longer apply.
		enter(c.k);
		SpecialLayer::ADDSPECIALSCORE(2400);
		// The banner has flown out and the bugs are in; the hero leaps up and
		// to the right.
		driver.stepSeconds(2.6);
		// Angles run clockwise with 90 at the bottom of the star, so 270 is the top and 300 leans
		// 30 degrees to the right of it.
		ASSERT_GT(stepUntil([&] { return std::fabs(std::fmod(ninja->getAngle(), 360.0f) - 300.0f) < 3.0f; }, 240), 0);
		ASSERT_TRUE(ninja->touchBegan(Touch{}));
		driver.stepSeconds(0.2);
		// Paid shortly before the picture is taken, so that the pop-up is in it.
		stage->setSpecialScore(500);
		driver.stepSeconds(0.15);
		const Image picture = render();
		EXPECT_TRUE(picture.writePng(c.file));
		for (int i = 0; i < arena->getStarCount(); ++i) {
			const SpecialStar* star = arena->getStar(i);
			EXPECT_TRUE(drawnAt(picture, star->getParent()->convertToWorldSpace(star->getPosition()))) << "star " << i;
		}
		for (const Node* n : {static_cast<const Node*>(stage->getTimerBack()), static_cast<const Node*>(ninja)})
			EXPECT_TRUE(drawnAt(picture, n->getParent()->convertToWorldSpace(n->getPosition())));
		const auto& misses = Director::getInstance().getSpriteFrameCache().getMisses();
		EXPECT_TRUE(misses.empty()) << misses.front();
	}
}

}  // namespace
}  // namespace mv::test
