/*
 * Checks the score read-out of the HUD: digit grouping, the frame by frame count-up, the new-best
 * banner, the slide out and back, and that a repeated run allocates nothing. The fixture puts one
 * GameDataUI into a running scene; tests set scores on the shared GameController and step frames,
 * since the display follows a new score in its frame update. Results are read back from the
 * labels, the banner, the recorded sounds and the cheers counter.
 */
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "alloc/AllocationCounter.h"
#include "hud/GameDataUI.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

TEST(GameDataUIText, ChangeNumberPutsACommaBeforeEveryThreeDigits) {
	struct Case {
		int number;
		const char* text;
	};
	const Case cases[] = {
	    {0, "0"},
	    {7, "7"},
	    {999, "999"},
	    {1000, "1,000"},
	    {12345, "12,345"},
	    {123456, "123,456"},
	    {1000000, "1,000,000"},
	    {INT_MAX, "2,147,483,647"},
	    {-1234, "-1,234"},
	    {-999, "-999"},
	    {INT_MIN, "-2,147,483,648"},
	};
	for (const Case& c : cases) {
		// INT_MIN has no positive counterpart in an int, so its row catches a conversion that
		// simply negates. It is also the longest text, 14 characters and the terminator, so the
		// buffer needs at least 15.
		char text[GameDataUI::kNumberTextSize];
		EXPECT_STREQ(GameDataUI::changeNumber(c.number, text), c.text) << c.number;
	}
}

class GameDataUITest : public HudTest {
protected:
	void SetUp() override {
		HudTest::SetUp();
		ui = addToScene(GameDataUI::create());
		ASSERT_NE(ui, nullptr);
		ASSERT_NE(ui->getScoreLabel(), nullptr);
		ui->setNewBestCallBack([this] { ++cheers; });
	}

	static GameController& game() { return GameController::getInstance(); }

	// The scores shown in the frames until the display has caught up.
	std::vector<int> countUp(int limit = 100) {
		std::vector<int> shown;
		// The limit ends the loop if the display never reaches the score, so a broken count-up
		// fails on its values instead of hanging.
		while (ui->getScroe() != game().getScore() && static_cast<int>(shown.size()) < limit) {
			step();
			shown.push_back(ui->getScroe());
		}
		return shown;
	}

	GameDataUI* ui = nullptr;
	int cheers = 0;
};

TEST_F(GameDataUITest, TheScoreClosesAQuarterOfTheGapEachFrameAndSnapsUnderFive) {
	game().setScore(1000);
	const std::vector<int> shown = countUp();
	// The step is a quarter of the gap in whole numbers: from 250 the gap is 750, 750 / 4 is 187,
	// so 437 follows. At 995 the gap of 5 still gives a step of 1; at 996 the gap is 4 and the
	// display snaps to 1000.
	const std::vector<int> expected = {250, 437, 577, 682, 761, 820, 865, 898, 923, 942, 956,
	                                   967, 975, 981, 985, 988, 991, 993, 994, 995, 996, 1000};
	EXPECT_EQ(shown, expected);
	EXPECT_EQ(ui->getScoreLabel()->getString(), "1,000");
	EXPECT_EQ(ui->getRecordLabel()->getString(), "1,000");

	game().setScore(1004);  // a gap under 5
	EXPECT_EQ(countUp(), std::vector<int>{1004});
	game().setScore(400);  // a score that went down
	EXPECT_EQ(countUp(), std::vector<int>{400});
	game().setScore(1000000);
	countUp();
	EXPECT_EQ(ui->getScoreLabel()->getString(), "1,000,000");
}

TEST_F(GameDataUITest, PausingHoldsTheCountUp) {
	game().setScore(1000);
	ui->pause();
	step(5);
	EXPECT_EQ(ui->getScroe(), 0);
	ui->resume();
	step();
	EXPECT_EQ(ui->getScroe(), 250);
}

// The banner comes the first time the run passes a best above 0, once.
TEST_F(GameDataUITest, ANewBestIsAnnouncedOncePerRunAndNeverOverABestOfZero) {
	struct Case {
		int best;
		int score;
		bool announced;
	};
	const Case cases[] = {
	    {0, 500, false},
	    {1000, 1000, false},
	    {1000, 1001, true},
	    {1, 2, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.best);
		SCOPED_TRACE(c.score);
		ui->reset();
		// The score drops to 0 before the frame, because the best of the case before is still set
		// and an old score above it could use up this run's one announcement.
		game().setScore(0);
		step();
		audio.clearCalls();
		cheers = 0;
		game().setBestScore(c.best);
		game().setScore(c.score);
		step();
		// The banner goes by the real score, not the shown one: with 1001 against 1000 it is up
		// after one frame, when the digits have only reached 250.
		EXPECT_EQ(ui->isBestAnnounced(), c.announced);
		EXPECT_EQ(ui->getBanner()->isVisible(), c.announced);
		EXPECT_EQ(ui->getRecordLabel()->isVisible(), c.announced);
		EXPECT_EQ(audio.plays("m_gamenewhighscore"), c.announced ? 1 : 0);
		EXPECT_EQ(cheers, c.announced ? 1 : 0);

		// Climbing on within the run: once at most, and never over a best of 0.
		game().setScore(c.score + 5000);
		stepSeconds(4.0);
		// A score of 1000 only equals the best and was not announced above, but 6000 passes it, so
		// that case also ends with one.
		const int once = c.best > 0 ? 1 : 0;
		EXPECT_EQ(audio.plays("m_gamenewhighscore"), once);
		EXPECT_EQ(cheers, once);
	}
}

// After the banner, the record digits stand where the plain ones were.
TEST_F(GameDataUITest, TheRecordDigitsTakeThePlainDigitsPlace) {
	game().setBestScore(100);
	game().setScore(12345);
	step();
	Sprite* banner = ui->getBanner();
	TextSprite* plain = ui->getScoreLabel();
	TextSprite* record = ui->getRecordLabel();
	step(30);  // 0.5 s
	EXPECT_EQ(banner->getPosition(), Vec2(180.0f, -10.0f));
	EXPECT_EQ(plain->getPosition(), Vec2(0.0f, -65.0f));
	EXPECT_EQ(plain->getOpacity(), 0);
	EXPECT_EQ(record->getPosition(), Vec2(0.0f, -65.0f));
	stepSeconds(3.0);
	EXPECT_FALSE(banner->isVisible());
	EXPECT_EQ(banner->getPosition(), Vec2(-200.0f, -10.0f));
	EXPECT_EQ(banner->getScale(), 0.4f);
	EXPECT_EQ(plain->getPosition(), Vec2());
	EXPECT_EQ(plain->getOpacity(), 0);
	EXPECT_TRUE(record->isVisible());
	EXPECT_EQ(record->getPosition(), Vec2());
	EXPECT_EQ(record->getString(), "12,345");
	EXPECT_EQ(plain->getString(), "12,345");
}

// A new play shows 0 in plain digits, even when the last run's banner was
// still running, and can announce a new best again.
TEST_F(GameDataUITest, ResetStartsTheNextRunClean) {
	game().setBestScore(100);
	game().setScore(500);
	stepSeconds(1.0);
	ASSERT_TRUE(ui->isBestAnnounced());

	game().setScore(0);
	ui->reset();
	EXPECT_EQ(ui->getScroe(), 0);
	EXPECT_FALSE(ui->isBestAnnounced());
	// Long enough for the rest of the old banner sequence; an action that survived the reset would
	// move or hide the labels in this time.
	stepSeconds(4.0);
	TextSprite* plain = ui->getScoreLabel();
	EXPECT_TRUE(plain->isVisible());
	EXPECT_EQ(plain->getOpacity(), 255);
	EXPECT_EQ(plain->getPosition(), Vec2());
	EXPECT_EQ(plain->getString(), "0");
	EXPECT_FALSE(ui->getRecordLabel()->isVisible());
	EXPECT_EQ(ui->getRecordLabel()->getString(), "0");
	EXPECT_FALSE(ui->getBanner()->isVisible());

	game().setScore(101);
	step();
	EXPECT_TRUE(ui->isBestAnnounced());
	EXPECT_EQ(audio.plays("m_gamenewhighscore"), 2);
}

TEST_F(GameDataUITest, SlidesOutUpwardAndBackToItsCorner) {
	fitScreen(1136.0f, 640.0f);
	GameDataUI* wide = addToScene(GameDataUI::create());
	// 88 is half the extra width, (1136 - 960) / 2. The node is created after the screen change,
	// as the one from SetUp was placed for 960 x 640.
	const Vec2 rest(120.0f - 88.0f, 600.0f);
	EXPECT_EQ(wide->getPosition(), rest);
	wide->hide();
	step(30);  // 0.5 s
	EXPECT_FALSE(wide->isVisible());
	EXPECT_EQ(wide->getPosition(), Vec2(120.0f - 88.0f, 660.0f));
	wide->show();
	EXPECT_TRUE(wide->isVisible());
	step(30);
	EXPECT_EQ(wide->getPosition(), rest);
}

TEST_F(GameDataUITest, TheCountUpAndTheBannerAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	game().setSoundOn(false);
	auto run = [this] {
		ui->reset();
		game().setBestScore(10);
		game().setScore(0);
		step();
		game().setScore(1999999999);
		while (ui->getScroe() != game().getScore())
			step();
		stepSeconds(3.5);
	};
	// The first run lets buffers and caches grow to the size they need; only the second, which
	// repeats it from a reset, is measured.
	run();
	const uint64_t before = AllocationCounter::total();
	run();
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
}

}  // namespace
}  // namespace mv::test
