// The order within a frame: the bugs test their touch before the hero moves,
// the hero moves before the world driver tests landings, so a bug slashed in
// the frame of a landing counts for that landing.
#include <cmath>
#include <vector>

#include "NinjaFixture.h"
#include "hud/ComboHits.h"
#include "play/Bug.h"
#include "play/BugList.h"
#include "profile/GameCount.h"

namespace mv::test {
namespace {

class FrameOrderTest : public NinjaFixture {};

TEST_F(FrameOrderTest, ABugSlashedInTheFrameOfALandingCountsForThatLanding) {
	buildQuietGame();
	Star* from = isolate(0, kStillPlanet, Vec2(0.0f, 0.0f));
	Star* to = world->getStar(1);
	to->resetStar(kStillPlanet.data());
	to->setPosition(MoveNode::countNextPoint(from->getPosition(), from->getR(), from->getNextAngle(), from->getNextX(),
	                                         GameController::getNinjaSpeed(), from->getType()));
	BugList* ring = from->getBugList();
	for (int i = 0; i < BugList::kBugCount; ++i)
		ring->getBugByIndex(i)->setBugState(Bug::kRemoved);

	// A first leap finds the frame of the landing and where the hero is just before it.
	struct Before {
		Vec2 position;
		Vec2 speed;
	};
	std::vector<Before> frames;
	standOn(from, -from->getNextAngle());
	leap();
	while (hero->getNinjaState() == Ninja::kInAir && frames.size() < 600) {
		frames.push_back({hero->getPosition(), Vec2(hero->getSpeedX(), hero->getSpeedY())});
		step();
	}
	ASSERT_EQ(hero->getNinjaState(), Ninja::kLanding);
	ASSERT_EQ(hero->getOnStar(), to);
	const size_t landing = frames.size();  // the frame that landed, counted from 1
	const Before last = frames.back();

	// The same leap again, with a bug where only the hero's look-ahead from
	// before that frame's move reaches it: a bug tested after the move
	// would be missed.
	standOn(from, -from->getNextAngle());
	leap();
	step(static_cast<int>(landing) - 1);
	ASSERT_EQ(hero->getNinjaState(), Ninja::kInAir);
	ASSERT_NEAR(hero->getPositionX(), last.position.x, 1e-3f);
	ASSERT_NEAR(hero->getPositionY(), last.position.y, 1e-3f);

	const float reach = (16.0f + hero->getWidth() / 2.0f) * 1.15f;
	const float length = std::hypot(last.speed.x, last.speed.y);
	const Vec2 back = last.speed * (1.0f / length);
	const Vec2 ahead = last.position + last.speed;
	Bug* bug = ring->getBugByIndex(0);
	bug->resetBug(0);
	bug->setPosition(ahead - back * (reach - 2.0f) - ring->getPosition());
	bug->setBugState(Bug::kAlive);
	const Vec2 aheadAfterMove = hero->getPosition() + Vec2(hero->getSpeedX(), hero->getSpeedY()) + last.speed;
	ASSERT_GT((aheadAfterMove - bug->getParentPosition()).length(), reach);

	const int leapsWithoutBugs = GameCount::getInstance().getNoBugsJumpTimes();
	const int kills = GameController::getInstance().getKillThisPlay();
	step();

	EXPECT_EQ(bug->getBugState(), Bug::kKilled);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kLanding);
	EXPECT_EQ(GameController::getInstance().getKillThisPlay(), kills + 1);
	// The landing booked a leap with a kill, and showed its score.
	EXPECT_EQ(GameCount::getInstance().getNoBugsJumpTimes(), leapsWithoutBugs);
	EXPECT_EQ(game->getComboHits()->getScore(), 100);
}

}  // namespace
}  // namespace mv::test
