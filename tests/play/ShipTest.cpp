/*
 * Steps a play frame by frame and checks how the ship goes from arriving to waiting, dropping,
 * leaving and fading. The drop is the one state set by hand; the other changes have to come from
 * the stepped frames. A second play must start the same ship over.
 */
#include <gtest/gtest.h>

#include "MoveNodeFixture.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/Ship.h"
#include "play/Star.h"

namespace mv::test {
namespace {

using ShipTest = MoveNodeFixture;

TEST_F(ShipTest, ArrivesInAboutSixtyThreeFramesAndPopsInTheFirstTwoStars) {
	buildGame();
	newPlay(false);
	Ship* ship = world->getShip();
	ASSERT_EQ(ship->getState(), Ship::kArriving);
	EXPECT_FLOAT_EQ(world->getStar(0)->getScale(), 0.0f);

	int frames = 0;
	// The limit of 200 makes a ship that gets stuck fail the checks below instead of hanging the
	// run.
	while (ship->getState() == Ship::kArriving && frames < 200) {
		driver.step(1);
		++frames;
		// The camera holds still while it comes in.
		EXPECT_EQ(world->getPosition(), Vec2(0.0f, 0.0f));
	}
	// The way in is 190 units, from -400 to -210, so 64 frames is about 3 a frame.
	EXPECT_NEAR(frames, 64, 2);
	EXPECT_EQ(ship->getState(), Ship::kWaiting);
	EXPECT_FLOAT_EQ(ship->getShipPosition().x, -210.0f);
	driver.stepSeconds(1.0);
	EXPECT_NEAR(world->getStar(0)->getScale(), world->getStar(0)->getR() / 80.0f, 1e-3f);
	EXPECT_NEAR(world->getStar(1)->getScale(), world->getStar(1)->getR() / 80.0f, 1e-3f);
	EXPECT_EQ(ship->getState(), Ship::kWaiting) << "it waits for the first tap";
}

TEST_F(ShipTest, DroppingTheHeroStartsTheClockThenTheShipLeavesAndFades) {
	buildGame();
	newPlay(false);
	Ship* ship = world->getShip();
	// 80 steps leave a margin over the 64 or so that the arrival takes.
	driver.step(80);
	ASSERT_EQ(ship->getState(), Ship::kWaiting);
	TimeUI* clock = game->getGameMenuLayer()->getTimeUI();
	ASSERT_FALSE(clock->isStart());

	ship->setState(Ship::kDropping);
	EXPECT_TRUE(clock->isStart());
	// The exit light: four frames at 0.1 s each.
	int lit = 0;
	while (ship->getState() == Ship::kDropping && lit < 60) {
		driver.step(1);
		++lit;
	}
	EXPECT_NEAR(lit, 25, 2);
	EXPECT_EQ(ship->getState(), Ship::kLeaving);
	int frames = 0;
	while (ship->getState() == Ship::kLeaving && frames < 400) {
		driver.step(1);
		++frames;
	}
	// From -210 to past 1500 at 10 a frame.
	EXPECT_NEAR(frames, 171, 2);
	EXPECT_EQ(ship->getState(), Ship::kFading);
	driver.stepSeconds(0.9);
	EXPECT_FALSE(ship->isVisible());

	// The pointer from the first play stays in use, so the new play has to undo the fade and the
	// trip on this very object.
	newPlay(false);
	EXPECT_TRUE(ship->isVisible());
	EXPECT_EQ(ship->getState(), Ship::kArriving);
	EXPECT_FLOAT_EQ(ship->getShipPosition().x, -400.0f);
}

}  // namespace
}  // namespace mv::test
