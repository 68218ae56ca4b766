// The stars-to-checkpoint counter, and which HUD node brings up the first
// play's hints on the counter and on the clock.
#include <gtest/gtest.h>

#include "ClockFixture.h"
#include "hud/GameProgressUI.h"
#include "hud/TimeUI.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

TEST(GameProgressUIRule, CountsTheStarsLeftToTheNextCheckpoint) {
	struct Case {
		int index;
		int shown;
	};
	// Checkpoints on stars 29, 44, 59: on one, the next stretch's 15.
	const Case cases[] = {{0, 29}, {1, 28},  {28, 1},  {29, 15}, {30, 14}, {31, 13},
	                      {43, 1}, {44, 15}, {45, 14}, {58, 1},  {59, 15}, {1004, 15}};
	// Up to star 28 the count is 29 minus the index. From 29 on it is 15 minus the stars past the
	// last checkpoint: star 43 is 14 past 29 and shows 1, and star 1004 is 65 whole stretches past
	// 29 and shows 15.
	for (const Case& c : cases)
		EXPECT_EQ(GameProgressUI::starsToCheckpoint(c.index), c.shown) << "star " << c.index;
}

class GameProgressUITest : public ClockTest {};

TEST_F(GameProgressUITest, TheLabelFollowsTheHerosStar) {
	GameProgressUI* counter = addToScene(GameProgressUI::create());
	ASSERT_NE(counter->getStarsLabel(), nullptr);
	step();
	// Without a hero the label shows the same text as star 30 does below.
	EXPECT_EQ(counter->getStarsLabel()->getString(), "14") << "no hero yet";
	struct Case {
		int index;
		const char* text;
	};
	for (const Case& c : {Case{0, "29"}, Case{28, "1"}, Case{29, "15"}, Case{30, "14"}, Case{44, "15"}}) {
		heroOn(kPlanetRow, c.index);
		step();
		EXPECT_EQ(counter->getStarsLabel()->getString(), c.text) << "star " << c.index;
	}
}

TEST_F(GameProgressUITest, TheCounterAndTheClockEachBringUpTheirHint) {
	enum class Which { Counter, Clock };
	struct Case {
		Which node;
		int step;
		bool shows;
	};
	// Each node answers to one tutorial step, the counter to 8 and the clock to 9; the steps on
	// either side must bring up nothing.
	const Case cases[] = {
	    {Which::Counter, 8, true}, {Which::Counter, 9, false}, {Which::Counter, 7, false},
	    {Which::Clock, 9, true},   {Which::Clock, 8, false},   {Which::Clock, 10, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << (c.node == Which::Counter ? "counter" : "clock") << ", step " << c.step);
		Node* node = c.node == Which::Counter ? static_cast<Node*>(GameProgressUI::create())
		                                      : static_cast<Node*>(TimeUI::create());
		addToScene(node);
		tutorialAt(c.step, false);
		step();
		EXPECT_EQ(TutorialManager::getInstance().getHintShowing() == 1, c.shows);
		EXPECT_EQ(tutorialLayer->isVisible(), c.shows);
		TutorialManager::getInstance().hide();
		// The node has to go before the next case: a counter left in the scene would bring up its
		// hint in the clock's case for step 8, where none is expected.
		node->removeFromParent();
	}
}

}  // namespace
}  // namespace mv::test
