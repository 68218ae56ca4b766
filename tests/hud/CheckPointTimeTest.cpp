// The plus-seconds banner: the number it shows at a checkpoint and for the
// add-time prop, and its pop.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "hud/CheckPointTime.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

// Puts a fresh banner into the scene for each test. A failed ASSERT in SetUp keeps the test body
// from running on a null pointer.
class CheckPointTimeTest : public HudTest {
protected:
	void SetUp() override {
		HudTest::SetUp();
		banner = addToScene(CheckPointTime::create());
		ASSERT_NE(banner, nullptr);
		ASSERT_NE(banner->getLabel(), nullptr);
	}

	CheckPointTime* banner = nullptr;
};

TEST_F(CheckPointTimeTest, ACheckpointShowsItsSecondsPlusTheBonusUpToFifteen) {
	struct Case {
		const char* name;
		int checkpointsBefore;
		float bonus;
		bool checkpoint;
		int seconds;  // what the caller passes
		const char* text;
	};
	// The first checkpoint is worth 8 seconds, so a bonus of 12 shows 8 + 12 = 20, a bonus of 20
	// is cut to 15 and shows 23, and 12.7 counts as 12. The third is worth 7, the seventh 6 + 3 =
	// 9, and far past the table it stays at 6. The 99 passed for the seventh is ignored; the
	// caller's seconds count for the prop alone.
	const Case cases[] = {
	    {"first, bonus 12", 0, 12.0f, true, 0, "+20s"},
	    {"first, bonus 20 pays 15", 0, 20.0f, true, 0, "+23s"},
	    {"a part of a point does not count", 0, 12.7f, true, 0, "+20s"},
	    {"third, no bonus", 2, 0.0f, true, 0, "+7s"},
	    {"seventh", 6, 3.0f, true, 99, "+9s"},
	    {"past the table", 30, 0.0f, true, 0, "+6s"},
	    {"the add-time prop: its own seconds", 0, 12.0f, false, 5, "+5s"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		GameController& game = GameController::getInstance();
		game.initPlayGameData();
		for (int i = 0; i < c.checkpointsBefore; ++i)
			game.reachNextCP();
		game.setBonusPower(c.bonus);
		// The play count runs on across the cases, so each case looks at the difference.
		const int sounds = audio.plays("m_checkpoint");

		banner->show(c.seconds, c.checkpoint);
		EXPECT_EQ(banner->getLabel()->getString(), c.text);
		EXPECT_EQ(banner->getWord()->isVisible(), c.checkpoint);
		EXPECT_EQ(audio.plays("m_checkpoint") - sounds, c.checkpoint ? 1 : 0);
		EXPECT_TRUE(banner->isVisible());
		EXPECT_FLOAT_EQ(game.getBonusPower(), c.bonus) << "the clock cashes the bonus in, not the banner";
	}
}

TEST_F(CheckPointTimeTest, PopsInHoldsASecondAndSwellsAway) {
	// Steps of 0.01 s let the sample times below fall on whole frames.
	driver = FrameDriver(0.01f);
	banner->show(5, false);
	EXPECT_FLOAT_EQ(banner->getScale(), 0.0f);
	EXPECT_EQ(banner->getLabel()->getOpacity(), 0);
	struct Sample {
		double at;
		float scale;
		int opacity;  // of the label, the icon and the word
		bool visible;
	};
	// The fade in is linear over 0.36 s: at 0.2 s it is 255 * 0.2 / 0.36 = 142. After a second's
	// hold the fade out takes 0.5 s, so at 1.85 s, 0.49 s into it, about 5 is left.
	const Sample samples[] = {
	    {0.2, 1.2f, 142, true},  {0.28, 0.9f, 198, true}, {0.36, 1.0f, 255, true},
	    {1.36, 1.0f, 255, true}, {1.85, 1.5f, 5, true},   {1.9, 1.5f, 0, false},
	};
	double now = 0.0;
	for (const Sample& s : samples) {
		SCOPED_TRACE(s.at);
		// Sample times count from show(), so each step covers just the gap since the previous
		// sample.
		stepSeconds(s.at - now);
		now = s.at;
		EXPECT_NEAR(banner->getScale(), s.scale, 0.02f);
		EXPECT_EQ(banner->isVisible(), s.visible);
		for (Node* part : {static_cast<Node*>(banner->getLabel()), static_cast<Node*>(banner->getClockIcon()),
		                   static_cast<Node*>(banner->getWord())})
			EXPECT_NEAR(part->getOpacity(), s.opacity, 3);
	}
	// Shown again part-way, it starts over; reset hides it at once.
	banner->show(8, false);
	stepSeconds(0.5);
	banner->reset();
	EXPECT_FALSE(banner->isVisible());
	// Two seconds outlast the whole animation, so an action that survived reset() would have had
	// time to bring the banner back.
	stepSeconds(2.0);
	EXPECT_FALSE(banner->isVisible());
}

}  // namespace
}  // namespace mv::test
