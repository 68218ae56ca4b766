// The bot in the two-star arena of a whole game scene: a leap that would fall
// out of the stage is saved by the second leap when the second lands, and a
// leap that lands needs none.
#include <gtest/gtest.h>

#include "headless/AutoPlayer.h"
#include "special/SpecialFixture.h"

namespace mv::test {
namespace {

using SpecialArenaBotTest = SpecialStageFixture;

TEST_F(SpecialArenaBotTest, TheSecondLeapSavesOnlyALeapThatWouldFall) {
	struct Case {
		const char* name;
		float angle;  // on the first star, engine degrees (270 is straight up)
		bool botPlays;
		bool landsOnFarStar;
		bool secondLeap;
	};
	// From (200, 200) towards the star at (700, 500).
	const Case cases[] = {
	    {"a steep leap short of the far star, alone", 290.0f, false, false, false},
	    {"the same leap with the bot", 290.0f, true, true, true},
	    {"a flat leap with the bot", 330.0f, true, true, true},
	    {"a leap onto the far star", 305.0f, true, true, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		buildStageInGame();
		// The scene this one replaced let go of the play's hero on its exit.
		GameController::getInstance().setNinja(hero);
		ScaleNode::setStageType(ScaleNode::kSpecialStage);
		enter(SpecialLayer::kArenaTwo);
		const SpecialStar* first = arena->getStar(0);
		const SpecialStar* far = arena->getStar(1);
		ASSERT_EQ(ninja->getOnStar(), first);

		ninja->setRotatePosition(c.angle, first->getR(), first->getPosition());
		const Vec2 centre(480.0f, 320.0f);
		driver.touchBegan(centre);
		driver.touchEnded(centre);
		step();
		ASSERT_EQ(ninja->getNinjaState(), SpecialNinja::kLeaping);
		AutoPlayer bot(c.botPlays);
		bool second = false;
		for (int frame = 0; frame < 600 && stage->isActive(); ++frame) {
			bot.beforeFrame(kDt);
			step();
			second = second || ninja->getTapsThisLeap() == 2;
			if (ninja->getNinjaState() == SpecialNinja::kStanding) break;
		}
		EXPECT_EQ(second, c.secondLeap);
		if (c.landsOnFarStar) {
			EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kStanding);
			EXPECT_EQ(ninja->getOnStar(), far);
			EXPECT_TRUE(stage->isActive());
		} else {
			EXPECT_FALSE(stage->isActive()) << "the leap did not fall out of the stage";
			EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kOut);
		}
	}
}

}  // namespace
}  // namespace mv::test
