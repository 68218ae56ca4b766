#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "alloc/AllocationCounter.h"
#include "hud/ComboHits.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

class ComboHitsTest : public HudTest {
protected:
	void SetUp() override {
		HudTest::SetUp();
		useStandInHero();
		hits = addToScene(ComboHits::createComboHits());
		ASSERT_NE(hits, nullptr);
		ASSERT_NE(hits->getCountLabel(), nullptr);
	}

	void TearDown() override {
		EXPECT_TRUE(frames().getMisses().empty()) << frames().getMisses().front();
		HudTest::TearDown();
	}

	static SpriteFrameCache& frames() { return Director::getInstance().getSpriteFrameCache(); }

	// The hero lands with a combo of c and a landing score of s.
	void land(int c, int s) {
		combo = c;
		hits->setScore(s);
		hits->setState(1);
	}

	// Whether the level word shows, and with which frame.
	bool wordShows(const char* frame) const {
		Sprite* word = hits->getLevelWord();
		return word->isVisible() && word->getDisplayFrame() == frames().findFrame(frame);
	}

	ComboHits* hits = nullptr;
};

TEST_F(ComboHitsTest, StartsHiddenAndTheWholeReadOutWaitsForALanding) {
	EXPECT_FALSE(hits->getHitsNode()->isVisible());
	EXPECT_FALSE(hits->getScoreNode()->isVisible());
	EXPECT_FALSE(hits->getLevelWord()->isVisible());
	EXPECT_EQ(hits->getComboLevel(), -1);
}

// What a landing shows for its combo and its score.
TEST_F(ComboHitsTest, ALandingShowsTheCountOnlyForACombo) {
	struct Case {
		int combo;
		int score;
		bool count;    // the count and the "hits" word
		bool readOut;  // the hits node and the landing score
		const char* countText;
		const char* scoreText;
	};
	const Case cases[] = {
	    {0, 120, false, true, "0", "+120"},
	    {1, 120, false, true, "1", "+120"},
	    {2, 220, true, true, "2", "+220"},
	    {25, 1340, true, true, "25", "+1340"},
	    {5, 0, true, false, "5", "+0"},
	    // A score of nothing hides the read-out even with a combo running.
	    {12, 0, true, false, "12", "+0"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.combo);
		SCOPED_TRACE(c.score);
		land(c.combo, c.score);
		step();
		EXPECT_EQ(hits->getHitsSprite()->isVisible(), c.count);
		EXPECT_EQ(hits->getCountLabel()->isVisible(), c.count);
		EXPECT_EQ(hits->getHitsNode()->isVisible(), c.readOut);
		EXPECT_EQ(hits->getScoreNode()->isVisible(), c.readOut);
		EXPECT_EQ(hits->getCountLabel()->getString(), c.countText);
		EXPECT_EQ(hits->getScoreLabel()->getString(), c.scoreText);
	}
	// ...while the level word of that combo of 12 still appears.
	EXPECT_TRUE(wordShows("combo_goodjob.png"));
}

TEST_F(ComboHitsTest, TheMultiplierShowsOnlyWhileDoubleScoreRuns) {
	GameController& game = GameController::getInstance();
	struct Case {
		bool doubleScore;
		int rate;
		bool shows;
		const char* text;
	};
	for (const Case c : {Case{true, 2, true, "+2"}, Case{true, 5, true, "+5"}, Case{false, 5, false, "+5"}}) {
		SCOPED_TRACE(c.rate);
		game.setDoubleRate(c.rate);
		game.setDoubleScore(c.doubleScore);
		land(3, 130);
		TextSprite* multiplier = hits->getMultiplierLabel();
		EXPECT_EQ(multiplier->isVisible(), c.shows);
		EXPECT_EQ(multiplier->getString(), c.text);
		if (c.shows) {
			EXPECT_EQ(multiplier->getRotation(), 30.0f);
		}
	}
}

// The landing score pops, rises 50 points and goes; its labels fade first.
TEST_F(ComboHitsTest, TheLandingScoreRisesFadesAndHides) {
	GameController::getInstance().setDoubleRate(2);
	GameController::getInstance().setDoubleScore(true);
	land(3, 260);
	Node* score = hits->getScoreNode();
	const Vec2 start = score->getPosition();
	EXPECT_EQ(score->getScale(), 0.0f);
	stepSeconds(0.1);
	EXPECT_TRUE(score->isVisible());
	EXPECT_FLOAT_EQ(score->getScale(), 1.0f);
	EXPECT_EQ(hits->getScoreLabel()->getOpacity(), 255);
	stepSeconds(0.7);
	EXPECT_FALSE(score->isVisible());
	EXPECT_FLOAT_EQ(score->getPositionY(), start.y + 50.0f);
	EXPECT_EQ(hits->getScoreLabel()->getOpacity(), 0);
	EXPECT_EQ(hits->getMultiplierLabel()->getOpacity(), 0);

	// The next landing starts from the same place, fully opaque.
	land(4, 280);
	EXPECT_EQ(score->getPosition(), start);
	EXPECT_EQ(hits->getScoreLabel()->getOpacity(), 255);
	EXPECT_EQ(hits->getMultiplierLabel()->getOpacity(), 255);
}

// The thresholds are passed strictly; a word shows with its voice.
TEST_F(ComboHitsTest, CombosPastAThresholdShowItsWordWithItsVoice) {
	struct Case {
		int combo;
		int level;
		const char* word;   // null: no word
		const char* voice;  // null: silent
	};
	const Case cases[] = {
	    {10, -1, nullptr, nullptr},
	    {11, 0, "combo_goodjob.png", "m_good"},
	    {15, 0, "combo_goodjob.png", "m_good"},
	    {16, 1, "combo_goodjob.png", "m_good"},
	    {30, 2, "combo_goodjob.png", "m_good"},
	    {31, 3, "combo_excellent.png", nullptr},
	    {60, 5, "combo_excellent.png", nullptr},
	    {61, 6, "combo_greatjob.png", "m_greatjob"},
	    {100, 8, "combo_greatjob.png", "m_greatjob"},
	    {101, 9, "combo_perfect.png", "m_perfect"},
	    {121, 11, "combo_perfect.png", "m_perfect"},
	    {5000, 11, "combo_perfect.png", "m_perfect"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.combo);
		land(0, 100);  // a broken combo starts the levels over
		stepSeconds(3.0);
		audio.clearCalls();
		land(c.combo, 100);
		step();
		EXPECT_EQ(hits->getComboLevel(), c.level);
		if (c.word) {
			EXPECT_TRUE(wordShows(c.word));
		} else {
			EXPECT_FALSE(hits->getLevelWord()->isVisible());
		}
		const std::vector<std::string> expected =
		    c.voice ? std::vector<std::string>{std::string("sound/") + c.voice + ".mp3"} : std::vector<std::string>{};
		EXPECT_EQ(audio.effectsPlayed(), expected);
	}
}

TEST_F(ComboHitsTest, AWordShowsOnceForTheHighestLevelPassedUntilTheComboDrops) {
	land(12, 220);
	step();
	EXPECT_TRUE(wordShows("combo_goodjob.png"));
	stepSeconds(2.5);
	EXPECT_FALSE(hits->getLevelWord()->isVisible());

	// Two thresholds between landings: one word, the highest level's.
	land(35, 450);
	step();
	EXPECT_EQ(hits->getComboLevel(), 3);
	EXPECT_TRUE(wordShows("combo_excellent.png"));
	stepSeconds(2.5);

	// The same level again shows nothing, also after a new play's reset.
	hits->reset();
	land(38, 480);
	step();
	EXPECT_FALSE(hits->getLevelWord()->isVisible());
	EXPECT_EQ(audio.plays("m_good"), 1);

	// A drop hides the word and starts over; passing 10 again shows it again.
	land(0, 0);
	EXPECT_EQ(hits->getComboLevel(), -1);
	land(11, 210);
	step();
	EXPECT_TRUE(wordShows("combo_goodjob.png"));
	EXPECT_EQ(audio.plays("m_good"), 2);
}

TEST_F(ComboHitsTest, TheCheckpointBannerWinsTheWordsSpot) {
	const Vec2 high(480.0f, 500.0f);
	const Vec2 low(480.0f, 370.0f);  // a 960 x 640 screen
	Sprite* word = hits->getLevelWord();
	struct Case {
		const char* what;
		bool takenBefore;  // the banner shows when the word comes
		bool takenDuring;  // the banner shows while the word is up
		Vec2 whileUp;
	};
	const Case cases[] = {
	    {"no banner", false, false, high},
	    {"a banner first", true, true, low},
	    {"a banner that goes mid-word", true, false, low},
	    {"a banner after the word", false, true, low},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		land(0, 0);
		hits->setWordSpotTaken(c.takenBefore);
		land(12, 220);
		step();
		ASSERT_TRUE(wordShows("combo_goodjob.png"));
		hits->setWordSpotTaken(c.takenDuring);
		stepSeconds(0.5);
		EXPECT_EQ(word->getPosition(), c.whileUp);
		stepSeconds(2.5);
		ASSERT_FALSE(word->isVisible());
		hits->setWordSpotTaken(false);
		EXPECT_EQ(word->getPosition(), high) << "the next word has its own spot back";
	}
}

// The word grows in, settles, shrinks away and is hidden again.
TEST_F(ComboHitsTest, TheWordPopsAndGoes) {
	Sprite* word = hits->getLevelWord();
	land(20, 300);
	EXPECT_EQ(word->getScale(), 0.8f);
	EXPECT_EQ(word->getOpacity(), 0);
	stepSeconds(0.25);
	EXPECT_FLOAT_EQ(word->getScale(), 2.0f);
	EXPECT_EQ(word->getOpacity(), 255);
	stepSeconds(0.25);
	EXPECT_FLOAT_EQ(word->getScale(), 1.0f);
	stepSeconds(2.1);
	EXPECT_FALSE(word->isVisible());
	EXPECT_EQ(word->getOpacity(), 0);
}

// Holding: 10 or more stays up 3 s longer flashing orange; 9 squashes at once.
TEST_F(ComboHitsTest, ACountOfTenOrMoreHoldsAndFlashesOrange) {
	struct Case {
		int combo;
		bool holds;
	};
	for (const Case c : {Case{9, false}, Case{10, true}, Case{14, true}}) {
		SCOPED_TRACE(c.combo);
		land(c.combo, 200);
		Node* node = hits->getHitsNode();
		// The pop takes 0.32 s, the squash 0.66 s.
		int lowestBlue = 255;
		for (int frame = 0; frame < 72; ++frame) {
			step();
			lowestBlue = std::min<int>(lowestBlue, hits->getHitsSprite()->getColor().b);
		}
		EXPECT_EQ(node->getScaleY(), c.holds ? 1.0f : 0.0f);
		EXPECT_EQ(lowestBlue < 60, c.holds);
		EXPECT_EQ(hits->getCountLabel()->getColor(), hits->getHitsSprite()->getColor());
		stepSeconds(3.0);
		EXPECT_EQ(node->getScaleY(), 0.0f);
		EXPECT_TRUE(node->isVisible());

		// The next landing ends the flash.
		land(2, 120);
		EXPECT_EQ(hits->getHitsSprite()->getColor(), (Color3B{255, 255, 255}));
		EXPECT_EQ(hits->getCountLabel()->getColor(), (Color3B{255, 255, 255}));
		stepSeconds(5.0);
	}
}

TEST_F(ComboHitsTest, AKillBumpsTheCountWithAPlusAndAPulse) {
	land(2, 120);
	stepSeconds(2.0);  // squashed flat by now
	Node* node = hits->getHitsNode();
	combo = 3;
	hits->addLabelCombo();
	EXPECT_EQ(hits->getCountLabel()->getString(), "+3");
	EXPECT_EQ(node->getScale(), 1.6f);
	step(2);
	combo = 4;
	hits->addLabelCombo();  // a second kill restarts the pulse
	EXPECT_EQ(node->getScale(), 1.6f);
	step(5);
	EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
	EXPECT_EQ(hits->getCountLabel()->getString(), "+4");
}

// States 0 and 2 squash the read-out away at once, even a holding one;
// hide() and reset() take it off the screen.
TEST_F(ComboHitsTest, HidingSquashesOrHidesTheReadOut) {
	struct Case {
		const char* name;
		void (*hide)(ComboHits*);
		bool squashes;
	};
	const Case cases[] = {
	    {"state 0", [](ComboHits* h) { h->setState(0); }, true},
	    {"state 2", [](ComboHits* h) { h->setState(2); }, true},
	    {"hide", [](ComboHits* h) { h->hide(); }, false},
	    {"reset", [](ComboHits* h) { h->reset(); }, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		land(14, 300);
		stepSeconds(0.2);
		c.hide(hits);
		stepSeconds(0.7);
		if (c.squashes) {
			EXPECT_TRUE(hits->getHitsNode()->isVisible());
			EXPECT_EQ(hits->getHitsNode()->getScaleY(), 0.0f);
		} else {
			EXPECT_FALSE(hits->getHitsNode()->isVisible());
			EXPECT_FALSE(hits->getScoreNode()->isVisible());
		}
		stepSeconds(4.0);
	}
	hits->setState(7);
	EXPECT_EQ(hits->getState(), 7);
}

TEST_F(ComboHitsTest, LandingsKillsAndWordsAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	GameController::getInstance().setSoundOn(false);
	GameController::getInstance().setDoubleRate(12);
	GameController::getInstance().setDoubleScore(true);
	auto play = [this] {
		for (int kill = 98; kill <= 101; ++kill) {
			combo = kill;
			hits->addLabelCombo();
			step();
		}
		land(101, 123456);
		stepSeconds(1.0);
		land(0, 0);
		land(12, 1200);
		stepSeconds(4.5);
		hits->setState(0);
		step(10);
	};
	play();
	const uint64_t before = AllocationCounter::total();
	play();
	EXPECT_EQ(AllocationCounter::total() - before, 0u);
}

}  // namespace
}  // namespace mv::test
