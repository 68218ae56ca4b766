// The floating pickup: its picture and pop-in, when it is collected, and what
// each type does.
#include <cmath>

#include <gtest/gtest.h>

#include "MoveNodeFixture.h"
#include "play/SmallProp.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

namespace mv::test {
namespace {

using SmallPropTest = MoveNodeFixture;

// Each row sets the play data, shows the prop and calls dealCollision directly, so no distance
// check is involved and the outcome depends on the type and the earlier bonuses alone.
TEST_F(SmallPropTest, CollectingAppliesItsType) {
	struct Case {
		const char* name;
		int type;
		bool magnetBefore;
		bool doubleBefore;
		int rateBefore;
		float timeBefore;  // left on the prop the type acts on
		bool magnet;
		bool doubleScore;
		int rate;
		float time;
	};
	// A new bonus lasts the longer of 10 s and the time left: 15 stays 15, while 4 becomes 10.
	// Types 2, 3 and 4 multiply a running rate by 2, 3 and 5, so rate 2 with type 3 gives 6. The
	// last row has rate 5 but no running double score, so it counts from 1 and gives 2.
	const Case cases[] = {
	    {"magnet switched on for 10 s", 0, false, false, 1, 0.0f, true, false, 1, 10.0f},
	    {"a running magnet keeps its longer time", 0, true, false, 1, 15.0f, true, false, 1, 15.0f},
	    {"a running magnet gets at least 10 s", 0, true, false, 1, 4.0f, true, false, 1, 10.0f},
	    {"x2 from nothing", 2, false, false, 1, 0.0f, false, true, 2, 10.0f},
	    {"x3 on rate 2 with 15 s left", 3, false, true, 2, 15.0f, false, true, 6, 15.0f},
	    {"x5 on rate 3 with 3 s left", 4, false, true, 3, 3.0f, false, true, 15, 10.0f},
	    {"a rate left over from an ended double score is not built on", 2, false, false, 5, 0.0f, false, true, 2,
	     10.0f},
	};
	build();
	SmallProp* prop = world->getSmallProp();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		GameController& play = GameController::getInstance();
		// Reset comes before the setters, or it would wipe the row's starting values; without it a
		// bonus from the previous row would carry over.
		play.initPlayGameData();
		play.setMagnet(c.magnetBefore);
		// timeBefore goes to the one timer the type acts on, and the other starts at zero.
		play.setTimeMagnet(c.type == 0 ? c.timeBefore : 0.0f);
		play.setDoubleScore(c.doubleBefore);
		play.setDoubleRate(c.rateBefore);
		play.setTimeDouble(c.type == 0 ? 0.0f : c.timeBefore);
		prop->setType(c.type);
		prop->show();
		prop->dealCollision();

		EXPECT_TRUE(prop->isTaken());
		EXPECT_FALSE(prop->isVisible());
		EXPECT_EQ(play.isMagnet(), c.magnet);
		EXPECT_EQ(play.isDoubleScore(), c.doubleScore);
		EXPECT_EQ(play.getDoubleRate(), c.rate);
		EXPECT_FLOAT_EQ(c.type == 0 ? play.getTimeMagnet() : play.getTimeDouble(), c.time);
		EXPECT_FALSE(play.isAutoRun());
		EXPECT_FALSE(hero->isAutoPickupPending());
	}
}

// Auto-run does not start at the moment of collecting. The pickup leaves a pending mark on the
// hero, and the auto timer is still 0 afterwards.
TEST_F(SmallPropTest, TheAutoJumpPickupOnlyMarksTheHerosNextStand) {
	build();
	SmallProp* prop = world->getSmallProp();
	prop->setType(SmallProp::kAutoJump);
	prop->show();
	prop->dealCollision();
	EXPECT_TRUE(hero->isAutoPickupPending());
	const GameController& play = GameController::getInstance();
	EXPECT_FALSE(play.isAutoRun());
	EXPECT_FLOAT_EQ(play.getTimeAuto(), 0.0f);
	EXPECT_FALSE(play.isDoubleScore());
	EXPECT_FALSE(play.isMagnet());
}

TEST_F(SmallPropTest, IsCollectedOnceWithinTwentyPointsAndHalfTheHeroOfTheHerosNextPosition) {
	struct Case {
		const char* name;
		float distance;  // from the hero's next position; hero 1 is 34 wide, so 37 reaches
		bool shown;
		bool collected;
	};
	// The reach is 20 + 34 / 2 = 37 points, so the first two rows lie 0.1 on either side of it.
	const Case cases[] = {
	    {"just inside", 36.9f, true, true},
	    {"just outside", 37.1f, true, false},
	    {"never while hidden", 0.0f, false, false},
	};
	build();
	SmallProp* prop = world->getSmallProp();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		GameController::getInstance().initPlayGameData();
		hero->setPosition(-3000.0f, 2000.0f);
		hero->setRotation(90.0f);
		hero->setNinjaState(Ninja::kInAir);
		// The check looks one frame ahead, so the distance is measured from position plus speed.
		// The speed is read after the rotation and state are set.
		const Vec2 next = hero->getPosition() + Vec2(hero->getSpeedX(), hero->getSpeedY());
		prop->setType(2);
		prop->show();
		// Hiding after show() leaves the prop uncollectable, even when setVisible(true) below
		// makes it visible again.
		if (!c.shown) prop->hide();
		prop->setPosition(next + Vec2(0.0f, c.distance));
		EXPECT_EQ(prop->checkCollision(hero), c.collected);
		EXPECT_EQ(GameController::getInstance().isDoubleScore(), c.collected);
		// Taken once: never again until shown anew.
		prop->setVisible(true);
		prop->setPosition(next);
		// The prop now sits right on the hero's next position. Only the row that was shown but
		// missed the first time collects here; the taken one and the hidden one both refuse.
		EXPECT_EQ(prop->checkCollision(hero), !c.collected && c.shown);
		hero->setNinjaState(Ninja::kLanding);
	}
}

TEST_F(SmallPropTest, ShowsThePictureOfItsTypeAndPopsIn) {
	build();
	SmallProp* prop = world->getSmallProp();
	SpriteFrameCache& cache = Director::getInstance().getSpriteFrameCache();
	prop->setType(3);
	// kTypeCount and -1 both lie outside the range of types, and each must leave type 3 and its
	// picture in place.
	prop->setType(SmallProp::kTypeCount);  // ignored
	prop->setType(-1);                     // ignored
	EXPECT_EQ(prop->getType(), 3);
	EXPECT_EQ(prop->getPicture()->getDisplayFrame(), cache.findFrame("g_small_prop3.png"));

	prop->show();
	EXPECT_TRUE(prop->isVisible());
	EXPECT_FALSE(prop->isTaken());
	EXPECT_FLOAT_EQ(prop->getScale(), 3.0f);
	// The pop-in shrinks from 3.0 to 0.8 in 48 frames, then grows to 1.0 in the next 6, which is
	// 0.1 s.
	step(48);  // 0.8 s
	EXPECT_NEAR(prop->getScale(), 0.8f, 1e-3f);
	step(6);
	EXPECT_FLOAT_EQ(prop->getScale(), 1.0f);
	// The picture keeps bobbing and pulsing inside.
	EXPECT_LE(prop->getPicture()->getScaleX(), 1.2f);
	EXPECT_GE(prop->getPicture()->getScaleX(), 0.9f);
	EXPECT_LE(std::abs(prop->getPicture()->getPositionY()), 4.0f);
	// No frame name asked of the cache may have been missing.
	EXPECT_TRUE(cache.getMisses().empty());
}

}  // namespace
}  // namespace mv::test
