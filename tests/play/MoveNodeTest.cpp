// The world driver at work: recycling, landings and falls, the camera and
// zoom, the streak, new plays, pause, and a short course flown end to end.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "MoveNodeFixture.h"
#include "action/Actions.h"
#include "alloc/AllocationCounter.h"
#include "effects/BigCannonEffectBack.h"
#include "effects/BigCannonEffectFront.h"
#include "hud/ComboHits.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/Bug.h"
#include "play/Ship.h"
#include "play/SmallProp.h"
#include "sprite/SpriteFrameCache.h"
#include "streak/MotionStreak.h"

namespace mv::test {
namespace {

using Row = std::array<float, 10>;

// Columns: type, r, angle, reach, spin, bugs, kind, offset x, offset y, ring shift.
constexpr Row kPlanet = {1, 80, 30, 400, 2, 4, 0, 0, 0, 0};
constexpr Row kCannonUp = {0, 80, 30, 600, 0, 5, 3, 0, 0, 0};
constexpr Row kCannonDown = {0, 80, -15, 600, 0, 5, 3, 0, 0, 0};
constexpr Row kCannonLevel = {0, 80, 0, 400, 0, 3, 3, 0, 0, 0};
constexpr Row kBigCannon = {0, 80, 35, 2400, 0, 7, 4, 0, 0, 0};
constexpr Row kSmallPlanet = {1, 60, 30, 400, 2, 4, 0, 0, 0, 0};

constexpr float kNear = 0.05f;

#define EXPECT_POINT(actual, ex, ey)                   \
	do {                                               \
		const Vec2 point_ = (actual);                  \
		EXPECT_NEAR(point_.x, (ex), kNear) << #actual; \
		EXPECT_NEAR(point_.y, (ey), kNear) << #actual; \
	} while (0)

std::array<int, MoveNode::kStarCount> slotIndices(const MoveNode* world) {
	std::array<int, MoveNode::kStarCount> indices{};
	for (int k = 0; k < MoveNode::kStarCount; ++k)
		indices[k] = world->getStar(k)->getStarIndex();
	return indices;
}

int aliveBugs(const BugList* ring) {
	int alive = 0;
	for (int i = 0; i < BugList::kBugCount; ++i)
		alive += ring->getBugByIndex(i)->getBugState() == Bug::kAlive ? 1 : 0;
	return alive;
}

// Where a star lies on the screen, in the game scene's design points.
Vec2 onScreen(const Node* zoom, const Star* star) {
	return zoom->getPosition() + star->getScalePosition() * zoom->getScale();
}

using MoveNodeTest = MoveNodeFixture;

// --- Recycling ---

TEST_F(MoveNodeTest, RecyclesTheStarsBehindTheOneJustBehindInCourseOrder) {
	struct Case {
		const char* name;
		std::vector<int> landings;
		std::array<int, MoveNode::kStarCount> slots;
	};
	const Case cases[] = {
	    {"landing on 1 recycles nothing", {0, 1}, {0, 1, 2, 3, 4}},
	    {"landing on 2 recycles slot 0 as 5", {0, 1, 2}, {5, 1, 2, 3, 4}},
	    {"then on 3 recycles slot 1 as 6", {0, 1, 2, 3}, {5, 6, 2, 3, 4}},
	    {"skipping 3 recycles two", {0, 1, 2, 4}, {5, 6, 7, 3, 4}},
	    {"straight from 0 to 3", {0, 3}, {5, 6, 2, 3, 4}},
	    {"falling back onto 2 recycles nothing", {0, 1, 2, 3, 2}, {5, 6, 2, 3, 4}},
	    {"landing twice on 2", {0, 1, 2, 2}, {5, 1, 2, 3, 4}},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		for (int index : c.landings) {
			Star* star = courseStar(index);
			ASSERT_NE(star, nullptr) << index;
			landOn(star);
		}
		EXPECT_EQ(slotIndices(world), c.slots);
		EXPECT_EQ(world->getHighestLanded(), *std::max_element(c.landings.begin(), c.landings.end()));
	}
}

TEST_F(MoveNodeTest, TwoHundredLandingsReuseTheSameFiveStarsAndElevenRings) {
	build();
	const std::vector<Node*> children = world->getChildren();
	std::vector<Bug*> bugs;
	std::vector<BugList*> rings;
	for (int k = 0; k < MoveNode::kStarCount; ++k)
		rings.push_back(world->getBugList(k));
	for (int i = 0; i < MoveNode::kMultiListCount; ++i)
		rings.push_back(world->getMultiList(i));
	rings.push_back(world->getSpecialListOut());
	rings.push_back(world->getSpecialListIn());
	for (const BugList* ring : rings) {
		for (int i = 0; i < BugList::kBugCount; ++i)
			bugs.push_back(ring->getBugByIndex(i));
	}
	const float speed = GameController::getNinjaSpeed();

	landOn(world->getStar(0));
	for (int landing = 1; landing <= 200; ++landing) {
		SCOPED_TRACE(landing);
		Star* next = world->getNextStar(hero->getOnStar());
		ASSERT_NE(next, nullptr);
		landOn(next);
		ASSERT_EQ(hero->getOnStar()->getStarIndex(), landing);

		// The star just behind, the landed one and the three ahead.
		std::array<int, MoveNode::kStarCount> indices = slotIndices(world);
		std::sort(indices.begin(), indices.end());
		const int first = std::max(landing - 1, 0) - (landing == 1 ? 0 : 0);
		for (int i = 0; i < MoveNode::kStarCount; ++i)
			ASSERT_EQ(indices[i], (landing <= 1 ? 0 : first) + i);

		// Each star placed after its predecessor, each ring in its star's leap.
		for (int index = indices[0] + 1; index <= indices[4]; ++index) {
			const Star* before = courseStar(index - 1);
			const Star* star = courseStar(index);
			const float* row = star->getStarData();
			const Vec2 expected =
			    MoveNode::countNextPoint(before->getPosition(), before->getR(), before->getNextAngle(),
			                             before->getNextX(), speed, before->getType()) +
			    Vec2(row[7], row[8]) * (star->getR() / 10.0f);
			EXPECT_POINT(star->getPosition(), expected.x, expected.y);
			const BugList* ring = star->getBugList();
			EXPECT_POINT(ring->getSlot(BugList::kStarSlot), star->getPositionX(), star->getPositionY());
			const Vec2 middle = MoveNode::countMidPoint(star->getPosition(), star->getR(), star->getNextAngle(),
			                                            star->getNextX(), speed, star->getType());
			EXPECT_POINT(ring->getPosition(), middle.x, middle.y);
		}
	}
	EXPECT_EQ(world->getChildren(), children);
	for (size_t r = 0; r < rings.size(); ++r) {
		for (int i = 0; i < BugList::kBugCount; ++i)
			EXPECT_EQ(rings[r]->getBugByIndex(i), bugs[r * BugList::kBugCount + i]);
	}
}

// --- Landings ---

TEST_F(MoveNodeTest, TestsNoStarInTheFirstFourFramesOfALeapAndSettlesSevenFrames) {
	build();
	Star* star = world->getStar(0);
	landOn(star);
	// A leap straight up from the star's centre: inside its reach at once.
	hero->setPosition(star->getPosition());
	hero->setRotation(0.0f);
	hero->setNinjaState(Ninja::kInAir);
	EXPECT_EQ(stepUntil([&] { return hero->getNinjaState() == Ninja::kLanding; }, 30), 5);
	EXPECT_EQ(hero->getOnStar(), star);
	EXPECT_EQ(slotIndices(world), (std::array<int, 5>{0, 1, 2, 3, 4}));
	EXPECT_EQ(stepUntil([&] { return hero->getNinjaState() == Ninja::kStanding; }, 30), 7);
}

TEST_F(MoveNodeTest, LandsInTheFrameTheHerosOwnStepBringsItWithinReach) {
	build();
	// A level shot out of a cannon at (0, 0): the hero leaves from (120.5, 0)
	// at 20 per frame. The planet at (367.5, 0) (reach 60 + 17) is within
	// reach of the hero's next step from frame 8 on: the hero's step runs
	// before the world driver's, so the landing is seen in frame 8, not 9.
	Star* cannon = world->getStar(0);
	Star* planet = world->getStar(1);
	cannon->resetStar(kCannonLevel.data());
	cannon->setPosition(0.0f, 0.0f);
	planet->resetStar(kSmallPlanet.data());
	planet->setPosition(367.5f, 0.0f);
	hero->setNinjaState(Ninja::kStanding, cannon);
	leap();
	ASSERT_NEAR(hero->getSpeedX(), 20.0f, 1e-4f);
	EXPECT_EQ(stepUntil([&] { return hero->getNinjaState() == Ninja::kLanding; }, 30), 8);
	EXPECT_EQ(hero->getOnStar(), planet);
}

TEST_F(MoveNodeTest, PassingAnOfferedSpecialStarWithdrawsIt) {
	build();
	Star* beside = world->getStar(1);
	beside->setKind(1);
	world->showSpecialStar(beside);
	const Star* special = world->getSpecialStar();

	landOn(world->getStar(0));
	landOn(beside);
	EXPECT_TRUE(special->isVisible());
	EXPECT_EQ(beside->getKind(), 1);
	landOn(world->getStar(2));
	EXPECT_FALSE(special->isVisible());
	EXPECT_EQ(aliveBugs(world->getSpecialListIn()) + aliveBugs(world->getSpecialListOut()), 0);
	// Back on it (as after a revive) it is an ordinary star now.
	landOn(beside);
	EXPECT_EQ(beside->getKind(), 0);
}

TEST_F(MoveNodeTest, LandingOnTheSpecialStarCentresItAndEntersTheSpecialStage) {
	buildGame();
	world->showSpecialStar(world->getStar(2));
	Star* special = world->getSpecialStar();
	hero->setNinjaState(Ninja::kStanding, world->getStar(2));
	// Falling onto it from above, in the air: tested from the fifth frame.
	hero->setPosition(special->getPosition() + Vec2(0.0f, special->getR() + 77.0f));
	hero->setRotation(180.0f);
	hero->setNinjaState(Ninja::kInAir);
	ASSERT_EQ(stepUntil([&] { return hero->getNinjaState() == Ninja::kLanding; }, 10), 5);
	EXPECT_EQ(hero->getOnStar(), special);
	EXPECT_EQ(world->getHighestLanded(), -1);
	EXPECT_EQ(ScaleNode::getStageType(), ScaleNode::kSpecialStage);

	driver.stepSeconds(0.52);
	EXPECT_POINT(special->getScalePosition(), -40.0f, -30.0f);
	EXPECT_FLOAT_EQ(zoom->getScale(), 1.0f);

	// At full cover the zoom node parks the hero above the next course star.
	driver.stepSeconds(1.58);
	const Star* next = courseStar(special->getStarIndex() + 1);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kOnShip);
	EXPECT_EQ(hero->getOnStar(), next);
	EXPECT_POINT(hero->getPosition(), next->getPositionX(), next->getPositionY() + 300.0f);
	EXPECT_FALSE(special->isVisible());
}

// --- Falls ---

TEST_F(MoveNodeTest, ALeapOutOfAPlanetFallingOffScreenOpensTheReviveOfferAndACannonShotNever) {
	struct Case {
		const char* name;
		const Row* star;
		bool revive;
	};
	const Case cases[] = {
	    {"planet", &kPlanet, true},
	    {"cannon", &kCannonUp, false},
	};
	buildGame();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		game->reset();
		int gameOvers = 0;
		int face = 0;
		MoveNode::setGameOverHooks({[&] { ++gameOvers; }, [&](int state) { face = state; }});
		Star* left = world->getStar(0);
		left->resetStar(c.star->data());
		hero->setNinjaState(Ninja::kStanding, left);
		// Straight down, far from every star, already below the line.
		hero->setPosition(-3000.0f, -650.0f);
		hero->setRotation(180.0f);
		hero->setVisible(true);
		hero->setNinjaState(Ninja::kInAir);
		step(60);

		EXPECT_EQ(hero->getNinjaState(), c.revive ? Ninja::kDead : Ninja::kInAir);
		EXPECT_EQ(gameOvers, c.revive ? 1 : 0);
		EXPECT_EQ(face, c.revive ? 1 : 0);
		EXPECT_EQ(hero->isVisible(), !c.revive);
		if (!c.revive) continue;
		EXPECT_FALSE(world->getStreak()->isVisible());
		// The game scene is paused, the hero with it.
		const Vec2 held = hero->getPosition();
		step(5);
		EXPECT_EQ(hero->getPosition(), held);
	}
}

TEST_F(MoveNodeTest, ARevivePutsTheHerosStarBackAtTheLowerLeft) {
	build();
	Star* star = world->getStar(2);
	hero->setNinjaState(Ninja::kDead, star);
	zoom->setScale(0.6f);
	world->reviveNinja();
	driver.stepSeconds(0.35);
	EXPECT_POINT(star->getScalePosition(), -200.0f, -200.0f);
	EXPECT_FLOAT_EQ(zoom->getScale(), 1.0f);
}

// --- Camera in flight ---

TEST_F(MoveNodeTest, FollowsTheFlightAtHalfSpeedFromAPlanetAndFullSpeedFromACannon) {
	struct Case {
		const char* name;
		const Row* star;
		int jumpState;
		bool autoRun;
		float share;  // of the hero's velocity the camera moves against
		float lift;   // extra rise per step
	};
	const Case cases[] = {
	    {"planet", &kPlanet, Ninja::kFlying, false, 0.5f, 0.0f},
	    {"planet, auto jump steps twice", &kPlanet, Ninja::kFlying, true, 1.0f, 0.25f},
	    {"cannon", &kCannonUp, Ninja::kFlying, false, 1.0f, 0.0f},
	    {"cannon, auto jump", &kCannonUp, Ninja::kFlying, true, 1.0f, 0.0f},
	    {"big cannon at the normal factor", &kBigCannon, Ninja::kFlying, false, 1.0f, 0.0f},
	    {"planet, killing a small bug", &kPlanet, Ninja::kKillingSmall, false, 0.5f, 0.0f},
	    {"cannon, killing a small bug", &kCannonUp, Ninja::kKillingSmall, false, 1.0f, 0.0f},
	    {"killing a big bug holds still", &kPlanet, Ninja::kKillingBig, false, 0.0f, 0.0f},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		GameController::getInstance().setAutoRun(c.autoRun);
		Star* left = world->getStar(0);
		left->resetStar(c.star->data());
		hero->setNinjaState(Ninja::kStanding, left);
		hero->setPosition(-3000.0f, 0.0f);
		hero->setRotation(45.0f);
		hero->setNinjaState(Ninja::kInAir);
		// As a bug sets it: the sub-state lasts while its slash plays.
		hero->setJumpState(c.jumpState);
		if (c.jumpState == Ninja::kKillingSmall) hero->playToAnimation(Ninja::kAnimKillSmall);
		if (c.jumpState == Ninja::kKillingBig) hero->playToAnimation(Ninja::kAnimKillBig);
		for (int frame = 0; frame < 3; ++frame) {
			const Vec2 before = world->getPosition();
			step();
			const Vec2 moved = world->getPosition() - before;
			EXPECT_NEAR(moved.x, -c.share * hero->getSpeedX(), 1e-3f);
			EXPECT_NEAR(moved.y, -c.share * hero->getSpeedY() + c.lift, 1e-3f);
		}
	}
}

TEST_F(MoveNodeTest, CountsALongFrameAsAShortOne) {
	build();
	world->move(3.0f, -2.0f, 0.2f);
	EXPECT_POINT(world->getPosition(), 3.0f * 2.4f, -2.0f * 2.4f);
	world->setPosition(0.0f, 0.0f);
	world->move(3.0f, -2.0f, 1.0f / 30.0f);
	EXPECT_POINT(world->getPosition(), 6.0f, -4.0f);
}

// --- Landing camera ---

TEST_F(MoveNodeTest, ZoomsAPlanetLandingToShowTheNextLeap) {
	struct Case {
		const char* name;
		Vec2 landed;
		float r0;
		Vec2 next;
		float r1;
		Vec2 between;  // the ring, or the special star beside a kind-1 star
		bool special;
		Vec2 world;
		Size screen;
		float zoom;
		Vec2 camera;
	};
	// zoom = min((2 ox + 900) / x span, (2 oy + 600) / y span, (oy + 300) / rise),
	// span = the three centres' spread + r0 + r1, rise = the larger height of
	// the ring and the next star over the landed star; the camera puts the
	// star at ((-420 - ox + r0) / zoom + 60 - x, -y).
	const Case cases[] = {
	    // x span 1100: 900 / 1100.
	    {"wide", {0, 0}, 50, {1000, 0}, 50, {500, 50}, false, {0, 0}, {960, 640}, 0.818182f, {-392.222f, 0}},
	    // y span 480 with the ring above and the next star below: 600 / 480.
	    {"tall", {0, 0}, 40, {200, -200}, 40, {100, 200}, false, {0, 0}, {960, 640}, 1.25f, {-244.0f, 0}},
	    // The next star 400 below, opposite the ring, must fit in the lower
	    // half too: 300 / 400 (600 / 680 would leave its centre off screen).
	    {"next star opposite the ring",
	     {0, 0},
	     40,
	     {200, -400},
	     40,
	     {100, 200},
	     false,
	     {0, 0},
	     {960, 640},
	     0.75f,
	     {-446.667f, 0}},
	    // The ring 400 above the star must fit in the upper half: 300 / 400.
	    {"high ring", {0, 0}, 50, {400, 100}, 50, {200, 400}, false, {0, 0}, {960, 640}, 0.75f, {-433.333f, 0}},
	    // The same below: the ring 400 under the star must fit in the lower half.
	    {"low ring", {0, 0}, 50, {400, -100}, 50, {200, -400}, false, {0, 0}, {960, 640}, 0.75f, {-433.333f, 0}},
	    // The special star, not the ring, is what must fit.
	    {"beside an offer", {0, 0}, 50, {400, 100}, 50, {200, 400}, true, {0, 0}, {960, 640}, 0.75f, {-433.333f, 0}},
	    // Level ring and next star: no height limit, and the zoom may pass 1.
	    {"level, close", {0, 0}, 60, {400, 0}, 60, {200, 0}, false, {0, 0}, {960, 640}, 1.730769f, {-148.0f, 0}},
	    // The star off the origin and the camera elsewhere: only spreads count.
	    {"moved", {100, -30}, 50, {1100, -30}, 50, {600, 20}, false, {-70, 40}, {960, 640}, 0.818182f, {-492.222f, 30}},
	    // A 16:9 screen widens the frame by 2 x 88.
	    {"wide screen", {0, 0}, 50, {1000, 0}, 50, {500, 50}, false, {0, 0}, {1136, 640}, 0.978182f, {-408.216f, 0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		fitScreen(c.screen.width, c.screen.height);
		build();
		Star* landed = world->getStar(0);
		Star* next = world->getStar(1);
		landed->setPosition(c.landed);
		landed->setR(c.r0);
		next->setPosition(c.next);
		next->setR(c.r1);
		if (c.special) {
			landed->setKind(1);
			world->getSpecialStar()->setPosition(c.between);
			world->getBugList(0)->setPosition(c.landed);
		} else {
			world->getBugList(0)->setPosition(c.between);
		}
		world->setPosition(c.world);
		world->dealScaleMove(0);
		driver.stepSeconds(0.35);
		EXPECT_NEAR(zoom->getScale(), c.zoom, 1e-4f);
		EXPECT_POINT(world->getPosition(), c.camera.x, c.camera.y);
		EXPECT_NEAR(hero->getDirectScale(), 1.0f / c.zoom, 1e-4f);
	}
}

TEST_F(MoveNodeTest, KeepsTheNextStarInViewAfterEveryPlanetLandingOfALongCourse) {
	build();
	landOn(world->getStar(0));
	for (int landing = 1; landing <= 300; ++landing) {
		SCOPED_TRACE(landing);
		landOn(world->getNextStar(hero->getOnStar()));
		// A checkpoint at the end of every list, so the harder tiers come too.
		if (landing % 15 == 14) GameController::getInstance().reachNextCP();
		driver.stepSeconds(0.25);
		const Star* landed = hero->getOnStar();
		if (!landed->isPlanet()) continue;
		const Star* next = world->getNextStar(landed);
		const Vec2 at = onScreen(zoom, next);
		const float r = next->getR() * zoom->getScale();
		EXPECT_TRUE(at.x > -r && at.x < 960.0f + r && at.y > -r && at.y < 640.0f + r)
		    << "list " << StarData::getCurrentList() << " next star at (" << at.x << ", " << at.y << ")";
	}
}

TEST_F(MoveNodeTest, FramesACannonLandingWithItsShotAcrossTheScreen) {
	struct Case {
		const char* name;
		const Row* row;
		bool autoRun;
		float time;  // until the camera is there
		Vec2 spot;
	};
	const Case cases[] = {
	    {"cannon shooting up", &kCannonUp, false, 0.3f, {-240, -150}},
	    {"cannon shooting down", &kCannonDown, false, 0.3f, {-240, 150}},
	    {"big cannon in auto jump", &kBigCannon, true, 0.2f, {-240, -150}},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		GameController::getInstance().setAutoRun(c.autoRun);
		Star* cannon = world->getStar(2);
		cannon->resetStar(c.row->data());
		zoom->setScale(0.5f);
		dropOnto(cannon);
		ASSERT_EQ(hero->getOnStar(), cannon);
		if (c.autoRun) {
			// No wait and no turn in auto jump: the hero fires at once.
			EXPECT_FLOAT_EQ(cannon->getRotation(), -c.row->at(2));
			EXPECT_FALSE(hero->isLocked());
			// Held, so the framing is not mixed with the camera following the shot.
			hero->pause();
		}
		driver.stepSeconds(0.22);
		EXPECT_FLOAT_EQ(zoom->getScale(), 1.0f);
		driver.stepSeconds(c.time - 0.2);
		EXPECT_POINT(cannon->getScalePosition(), c.spot.x, c.spot.y);
	}
}

TEST_F(MoveNodeTest, ABigCannonTurnsThenFiresWithTheCameraHeldBackAndCatchingUp) {
	buildGame();
	TimeUI* clock = game->getGameMenuLayer()->getTimeUI();
	clock->start(true);
	// The last slot, so nothing of the course lies on the shot for a while.
	Star* cannon = world->getStar(4);
	cannon->resetStar(kBigCannon.data());
	dropOnto(cannon);
	ASSERT_EQ(hero->getOnStar(), cannon);
	EXPECT_FALSE(clock->isStart());
	EXPECT_TRUE(hero->isLocked());
	// A bug slashed on the way out would move the camera at full speed.
	for (int i = 0; i < BugList::kBugCount; ++i)
		world->getBugList(4)->getBugByIndex(i)->setBugState(Bug::kRemoved);

	// Frames since the landing: the cannon waits 1 s, turns for 1 s, aims 0.5 s.
	step(57);
	EXPECT_FLOAT_EQ(cannon->getRotation(), 0.0f);
	step(6);
	EXPECT_POINT(cannon->getScalePosition(), 0.0f, 0.0f);
	EXPECT_FLOAT_EQ(zoom->getScale(), 1.0f);
	step(58);
	EXPECT_FLOAT_EQ(cannon->getRotation(), -35.0f);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kStanding);
	step(6);
	EXPECT_FALSE(hero->isLocked());

	int shot = 0;
	Vec2 before;
	while (hero->getNinjaState() != Ninja::kInAir && shot < 60) {
		before = world->getPosition();
		step();
		++shot;
	}
	EXPECT_NEAR(57 + 6 + 58 + 6 + shot, 150, 1);
	EXPECT_TRUE(clock->isStart());
	const float a = 35.0f * 3.1415925f / 180.0f;
	EXPECT_NEAR(hero->getSpeedX(), 20.0f * std::cos(a), 1e-3f);
	EXPECT_NEAR(hero->getSpeedY(), 20.0f * std::sin(a), 1e-3f);

	// The camera lags at 0.2 from the shot's own frame, races at 1.6 from
	// 0.5 s, is back to 1 after 1.6 s.
	EXPECT_NEAR((world->getPosition() - before).x, -0.2f * hero->getSpeedX(), 1e-3f);
	driver.stepSeconds(0.4);
	EXPECT_FLOAT_EQ(world->getBigCannonCameraFactor(), 0.2f);
	driver.stepSeconds(0.2);
	EXPECT_FLOAT_EQ(world->getBigCannonCameraFactor(), 1.6f);
	before = world->getPosition();
	step();
	EXPECT_NEAR((world->getPosition() - before).y, -1.6f * hero->getSpeedY(), 1e-3f);
	driver.stepSeconds(0.9);
	EXPECT_FLOAT_EQ(world->getBigCannonCameraFactor(), 1.6f);
	driver.stepSeconds(0.2);
	EXPECT_FLOAT_EQ(world->getBigCannonCameraFactor(), 1.0f);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kInAir);
}

TEST_F(MoveNodeTest, ABigCannonLeftBeforeItFiresDoesNotFireTheHeroFromElsewhere) {
	build();
	Star* cannon = world->getStar(1);
	cannon->resetStar(kBigCannon.data());
	landOn(cannon);
	landOn(world->getStar(2));
	driver.stepSeconds(3.0);
	EXPECT_EQ(hero->getNinjaState(), Ninja::kStanding);
	EXPECT_EQ(hero->getOnStar(), world->getStar(2));
}

// --- New plays, pause, re-skin ---

TEST_F(MoveNodeTest, ANewPlayReusesEveryObjectAndStartsWithNothingOnOffer) {
	build();
	const std::vector<Node*> children = world->getChildren();
	std::array<Star*, MoveNode::kStarCount> stars{};
	for (int k = 0; k < MoveNode::kStarCount; ++k)
		stars[k] = world->getStar(k);
	Ship* ship = world->getShip();

	// A play that ends with everything in use: recycled stars, an offer, a
	// pickup, doubled rings, a big cannon's effects, a dead hero.
	StarData::setCursorForTests(4, 13);
	landOn(world->getStar(0));
	landOn(world->getStar(1));
	landOn(world->getStar(2));  // slot 0 becomes the big cannon closing list 4
	ASSERT_EQ(world->getStar(0)->getKind(), 4);
	EXPECT_TRUE(world->getBigCannonEffectBack()->isVisible());
	world->showSpecialStar(world->getStar(3));
	world->getSmallProp()->show();
	world->showMultiList();
	hero->setNinjaState(Ninja::kDead);
	world->setPosition(-900.0f, 120.0f);
	world->setVisible(false);  // as the stage switch leaves it

	newPlay(false);
	EXPECT_EQ(world->getChildren(), children);
	for (int k = 0; k < MoveNode::kStarCount; ++k) {
		SCOPED_TRACE(k);
		EXPECT_EQ(world->getStar(k), stars[k]);
		EXPECT_EQ(stars[k]->getStarIndex(), k);
		EXPECT_EQ(stars[k]->getStarData(), StarData::STAR_LIST_EASY_2[k]);
		EXPECT_FLOAT_EQ(stars[k]->getScale(), k < 2 ? 0.0f : stars[k]->getR() / 80.0f);
	}
	EXPECT_EQ(world->getShip(), ship);
	EXPECT_EQ(world->getPosition(), Vec2(0.0f, 0.0f));
	EXPECT_TRUE(world->isVisible());
	EXPECT_EQ(world->getHighestLanded(), -1);
	EXPECT_FALSE(world->getSpecialStar()->isVisible());
	EXPECT_EQ(aliveBugs(world->getSpecialListIn()) + aliveBugs(world->getSpecialListOut()), 0);
	for (int i = 0; i < MoveNode::kMultiListCount; ++i) {
		EXPECT_FALSE(world->getMultiList(i)->isVisible());
		EXPECT_EQ(aliveBugs(world->getMultiList(i)), 0);
	}
	EXPECT_FALSE(world->getSmallProp()->isVisible());
	EXPECT_FALSE(world->getBigCannonEffectBack()->isVisible());
	EXPECT_FALSE(world->getBigCannonEffectFront()->isVisible());
	EXPECT_EQ(hero->getNinjaState(), Ninja::kOnShip);
	EXPECT_EQ(hero->getOnStar(), stars[0]);
	EXPECT_EQ(hero->getPosition(), Vec2(-200.0f, 80.0f));
	EXPECT_FALSE(world->getStreak()->isVisible());
	EXPECT_EQ(world->getStreak()->getPointCount(), 0u);
	EXPECT_EQ(ship->getState(), Ship::kArriving);

	// And it plays: the hero falls in onto the first star.
	hero->setNinjaState(Ninja::kFallingIn);
	EXPECT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kLanding; }, 120), 0);
	EXPECT_EQ(hero->getOnStar(), stars[0]);
}

TEST_F(MoveNodeTest, PauseFreezesTheCourseButTheSpecialStarKeepsTurning) {
	build();
	landOn(world->getStar(0));
	world->showSpecialStar(world->getStar(2));
	leap();
	step(2);
	world->dealScaleMove(0);  // a camera move under way
	step(2);

	world->pause();
	const Vec2 heroAt = hero->getPosition();
	const Vec2 cameraAt = world->getPosition();
	std::array<float, MoveNode::kStarCount> turns{};
	for (int k = 0; k < MoveNode::kStarCount; ++k)
		turns[k] = world->getStar(k)->getRotation();
	const float specialTurn = world->getSpecialStar()->getRotation();
	step(10);
	EXPECT_EQ(hero->getPosition(), heroAt);
	EXPECT_EQ(world->getPosition(), cameraAt);
	for (int k = 0; k < MoveNode::kStarCount; ++k)
		EXPECT_EQ(world->getStar(k)->getRotation(), turns[k]) << k;
	EXPECT_NE(world->getSpecialStar()->getRotation(), specialTurn);

	world->resume();
	step(2);
	EXPECT_NE(hero->getPosition(), heroAt);
	EXPECT_NE(world->getPosition(), cameraAt);
	EXPECT_NE(world->getStar(0)->getRotation(), turns[0]);
}

TEST_F(MoveNodeTest, ReskinsThePlanetsOneSecondAfterTheBackgroundChanges) {
	build();
	StarHooks hooks = Star::getHooks();
	hooks.getBackgroundIndex = [] { return 3; };
	hooks.getBackStarKind = [](int) { return 2; };
	Star::setHooks(hooks);
	Star* cannon = world->getStar(2);
	cannon->resetStar(kCannonUp.data());
	SpriteFrameCache& frames = Director::getInstance().getSpriteFrameCache();
	auto showsBackground = [&](const Star* star, int background) {
		for (int v = 0; v < 2; ++v) {
			const std::string name = "b_back_" + std::to_string(background) + "_star_" + std::to_string(v) + ".png";
			if (star->getDisplayFrame() == frames.findFrame(name)) return true;
		}
		return false;
	};

	world->changeStarDisPlay();
	driver.stepSeconds(0.9);
	EXPECT_TRUE(showsBackground(world->getStar(0), 0));
	driver.stepSeconds(0.2);
	for (int k = 0; k < MoveNode::kStarCount; ++k) {
		if (k == 2) continue;
		EXPECT_TRUE(showsBackground(world->getStar(k), 3)) << k;
	}
	EXPECT_TRUE(showsBackground(world->getSpecialStar(), 3));
	EXPECT_EQ(cannon->getDisplayFrame(), frames.findFrame("cannon.png"));
}

TEST_F(MoveNodeTest, ForwardsTheComboToTheReadOutShowingNoNegativeScore) {
	buildGame();
	world->setComboState(1);
	world->setComboScore(-30);
	EXPECT_EQ(game->getComboHits()->getState(), 1);
	EXPECT_EQ(game->getComboHits()->getScore(), 0);
	world->setComboScore(220);
	EXPECT_EQ(game->getComboHits()->getScore(), 220);
}

// --- Steady frames ---

TEST_F(MoveNodeTest, AFlightOrAStandAllocatesNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	build();
	landOn(world->getStar(0));
	driver.stepSeconds(0.5);  // the landing's camera move ends
	uint64_t before = AllocationCounter::total();
	step(60);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "standing";

	hero->setPosition(-3000.0f, 0.0f);
	hero->setRotation(45.0f);
	hero->setNinjaState(Ninja::kInAir);
	step(2);
	before = AllocationCounter::total();
	step(60);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "flying";
}

// --- A short course ---

TEST_F(MoveNodeTest, FliesTheTutorialCourseAndItsCannonWithTheNextLeapInView) {
	build();
	// Off the ship onto the first star.
	hero->setNinjaState(Ninja::kFallingIn);
	ASSERT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kLanding; }, 120), 0);
	ASSERT_EQ(hero->getOnStar(), world->getStar(0));

	// List 2 is fourteen planets and a cannon; the next list starts at 15.
	for (int index = 1; index <= 18; ++index) {
		SCOPED_TRACE(index);
		ASSERT_GT(stepUntil([&] { return hero->getNinjaState() == Ninja::kStanding; }, 30), 0);
		const Star* from = hero->getOnStar();
		leap();
		ASSERT_GT(stepUntil([&] { return hero->getNinjaState() != Ninja::kInAir; }, 600), 0);
		ASSERT_EQ(hero->getNinjaState(), Ninja::kLanding);
		ASSERT_EQ(hero->getOnStar()->getStarIndex(), index) << "left " << from->getStarIndex();

		driver.stepSeconds(0.35);
		const Star* landed = hero->getOnStar();
		const Star* next = world->getNextStar(landed);
		ASSERT_NE(next, nullptr);
		// In view: some of each disc on the 960 x 640 screen.
		for (const Star* star : {landed, next}) {
			if (!landed->isPlanet() && star == next) continue;  // a cannon's shot leaves the screen
			const Vec2 at = onScreen(zoom, star);
			const float r = star->getR() * zoom->getScale();
			EXPECT_GT(at.x, -r);
			EXPECT_LT(at.x, 960.0f + r);
			EXPECT_GT(at.y, -r);
			EXPECT_LT(at.y, 640.0f + r);
		}
	}
}

}  // namespace
}  // namespace mv::test
