// The hand-over between the course and the special stage in a whole game
// scene: the bot leaps for the special star when the special star is offered
// beside the hero's star and its arc reaches it, and along the course
// otherwise; the zoom node counts the visits and the points they hand back.
#include <gtest/gtest.h>

#include "headless/AutoPlayer.h"
#include "play/MoveNodeFixture.h"
#include "profile/TutorialManager.h"

namespace mv::test {
namespace {

class SpecialHandOverTest : public MoveNodeFixture {
protected:
	void SetUp() override {
		MoveNodeFixture::SetUp();
		buildGame();
		// Not the first play: no hint holds the hero back.
		TutorialManager::getInstance().setStep(-1);
	}

	// The first planet after star 0 whose next star is on the course.
	Star* planetWithNext() const {
		for (int index = 1; index < MoveNode::kStarCount - 1; ++index) {
			Star* star = courseStar(index);
			if (star && star->isPlanet() && world->getNextStar(star)) return star;
		}
		return nullptr;
	}

	// Lets the bot play from the hero's star until the hero lands somewhere
	// else; the star it landed on, or null when it never did.
	const Star* botLeapFrom(const Star* from) {
		AutoPlayer bot(true);
		for (int frame = 0; frame < 1200; ++frame) {
			bot.beforeFrame(driver.getDt());
			step();
			bot.afterFrame();
			const int state = hero->getNinjaState();
			if ((state == Ninja::kLanding || state == Ninja::kStanding) && hero->getOnStar() != from) {
				return hero->getOnStar();
			}
		}
		return nullptr;
	}
};

TEST_F(SpecialHandOverTest, TheBotLeapsForTheSpecialStarOnlyWhereItIsOfferedAndReachable) {
	enum class Offer { Beside, Hidden, BesideAnother, OutOfReach };
	struct Case {
		const char* name;
		Offer offer;
		bool landsOnSpecial;
	};
	// The landing on the special star starts the stage switch: last.
	const Case cases[] = {
	    {"withdrawn", Offer::Hidden, false},
	    {"offered beside the star ahead", Offer::BesideAnother, false},
	    // Moved off the arc it was laid on: the bot must not wait for it for ever.
	    {"offered but out of the arc's reach", Offer::OutOfReach, false},
	    {"offered beside the hero's star", Offer::Beside, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		Star* from = planetWithNext();
		ASSERT_NE(from, nullptr);
		Star* next = world->getNextStar(from);
		Star* special = world->getSpecialStar();
		world->hideSpecialStar();
		switch (c.offer) {
			case Offer::Beside:
				world->showSpecialStar(from);
				break;
			case Offer::Hidden:
				break;
			case Offer::BesideAnother:
				world->showSpecialStar(next);
				break;
			case Offer::OutOfReach:
				world->showSpecialStar(from);
				special->setPosition(special->getPosition() + Vec2(0.0f, 900.0f));
				break;
		}
		landOn(from);

		const Star* landed = botLeapFrom(from);
		ASSERT_NE(landed, nullptr) << "the bot never left its star";
		if (c.landsOnSpecial) {
			EXPECT_EQ(landed, special);
			EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kSpecialStage) << "the landing did not hand over";
		} else {
			EXPECT_EQ(landed, next);
			EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kNormalStage);
		}
	}
}

TEST_F(SpecialHandOverTest, TheZoomNodeCountsTheVisitsAndThePointsThatReachedThePlayScore) {
	struct Case {
		const char* name;
		bool doubleScore;
		int points;
		long long added;
	};
	const Case cases[] = {
	    {"plain", false, 1234, 1234},
	    {"double score", true, 1234, 2468},
	    {"a visit without points", false, 0, 0},
	};
	GameController& run = GameController::getInstance();
	ScaleNode* scale = game->getScaleNode();
	long long handed = 0;
	int visits = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		run.setDoubleRate(2);
		run.setDoubleScore(c.doubleScore);
		scale->showSpecialLayer();
		EXPECT_EQ(scale->getSpecialVisits(), ++visits);
		SpecialLayer::SCORE = c.points;
		const int before = run.getScore();
		scale->hideSpecialCallBack();
		EXPECT_EQ(run.getScore() - before, c.added);
		handed += c.added;
		EXPECT_EQ(scale->getSpecialScoreHandedBack(), handed);
		EXPECT_EQ(SpecialLayer::SCORE, 0);
		// Handing back again adds nothing: the points went with the first.
		scale->hideSpecialCallBack();
		EXPECT_EQ(scale->getSpecialScoreHandedBack(), handed);
		EXPECT_EQ(run.getScore() - before, c.added);
	}
}

}  // namespace
}  // namespace mv::test
