// Where the world driver puts stars, rings, the special star, the pickup, the
// doubled rings and the streak. Expected points are worked out by hand from the leap
// formula (pi = 3.1415925, speed 10, gravity -0.25 per step).
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "MoveNodeFixture.h"
#include "play/Bug.h"
#include "play/SmallProp.h"
#include "streak/MotionStreak.h"

namespace mv::test {
namespace {

constexpr float kNear = 0.02f;

#define EXPECT_POINT(actual, ex, ey)                   \
	do {                                               \
		const Vec2 point_ = (actual);                  \
		EXPECT_NEAR(point_.x, (ex), kNear) << #actual; \
		EXPECT_NEAR(point_.y, (ey), kNear) << #actual; \
	} while (0)

using Row = std::array<float, 10>;

// Columns: type, r, angle, reach, spin, bugs, kind, offset x, offset y, ring shift.
constexpr Row kPlanet = {1, 80, 30, 400, 2, 4, 0, 0, 0, 0};
constexpr Row kCannonUp = {0, 80, 30, 600, 0, 5, 3, 0, 0, 0};

int aliveBugs(const BugList* ring) {
	int alive = 0;
	for (int i = 0; i < BugList::kBugCount; ++i)
		alive += ring->getBugByIndex(i)->getBugState() == Bug::kAlive ? 1 : 0;
	return alive;
}

using MoveNodePlacementTest = MoveNodeFixture;

// --- The course ---

TEST_F(MoveNodePlacementTest, LaysTheFirstCourseFromRowZeroOfItsList) {
	build();
	// The first play runs the tutorial course, list 2: rows
	// {90, 32, 325}, {95, 37, 350}, {95, 35, 325}, {90, 39, 350}, {95, 37, 325}.
	struct Expected {
		Vec2 star;
		Vec2 ring;
	};
	const Expected expected[MoveNode::kStarCount] = {
	    {{-200.0f, -200.0f}, {38.824f, -96.662f}},      {{201.324f, -132.809f}, {452.195f, -3.784f}},
	    {{627.195f, -51.969f}, {867.514f, 67.113f}},    {{1030.014f, 33.323f}, {1274.957f, 168.290f}},
	    {{1449.957f, 119.850f}, {1688.328f, 247.724f}},
	};
	for (int k = 0; k < MoveNode::kStarCount; ++k) {
		SCOPED_TRACE(k);
		const Star* star = world->getStar(k);
		EXPECT_EQ(star->getStarData(), StarData::STAR_LIST_EASY_2[k]);
		EXPECT_EQ(star->getStarIndex(), k);
		EXPECT_POINT(star->getPosition(), expected[k].star.x, expected[k].star.y);
		// Each star's ring sits in the middle of its own leap, laid for it.
		const BugList* ring = world->getBugList(k);
		EXPECT_EQ(star->getBugList(), ring);
		EXPECT_POINT(ring->getPosition(), expected[k].ring.x, expected[k].ring.y);
		EXPECT_POINT(ring->getSlot(BugList::kStarSlot), expected[k].star.x, expected[k].star.y);
		EXPECT_EQ(aliveBugs(ring), static_cast<int>(StarData::STAR_LIST_EASY_2[k][5]));
	}
}

TEST_F(MoveNodePlacementTest, StartsWithTheHeroOnTheShipAndTheFirstTwoStarsToPopIn) {
	MoveNode* fresh = MoveNode::createMoveNode();
	ASSERT_NE(fresh, nullptr);
	EXPECT_EQ(fresh->getPosition(), Vec2(480.0f, 320.0f));

	build();
	EXPECT_EQ(GameController::getInstance().getNinja(), hero);
	EXPECT_EQ(hero->getPosition(), Vec2(-200.0f, 80.0f));
	EXPECT_EQ(hero->getNinjaState(), Ninja::kOnShip);
	EXPECT_EQ(hero->getOnStar(), world->getStar(0));
	EXPECT_EQ(world->getHighestLanded(), -1);
	for (int k = 0; k < MoveNode::kStarCount; ++k) {
		SCOPED_TRACE(k);
		const float full = world->getStar(k)->getR() / 80.0f;
		EXPECT_FLOAT_EQ(world->getStar(k)->getScale(), k < 2 ? 0.0f : full);
		EXPECT_FLOAT_EQ(world->getBugList(k)->getBugByIndex(0)->getScale(), k < 2 ? 0.0f : 1.0f);
	}

	// The pop-in: up to r/80 + 0.3, down to r/80 - 0.1, settling on r/80;
	// the second star 0.2 s later.
	world->showStar();
	const float full0 = world->getStar(0)->getR() / 80.0f;
	const float full1 = world->getStar(1)->getR() / 80.0f;
	driver.stepSeconds(0.2);
	EXPECT_NEAR(world->getStar(0)->getScale(), full0 + 0.3f, 1e-3f);
	EXPECT_NEAR(world->getStar(1)->getScale(), 0.0f, 0.02f);
	driver.stepSeconds(0.2);
	EXPECT_NEAR(world->getStar(0)->getScale(), full0 - 0.1f, 1e-3f);
	driver.stepSeconds(0.5);
	EXPECT_FLOAT_EQ(world->getStar(0)->getScale(), full0);
	EXPECT_FLOAT_EQ(world->getStar(1)->getScale(), full1);
	driver.stepSeconds(1.0);
	for (int k = 0; k < 2; ++k) {
		for (int i = 0; i < BugList::kBugCount; ++i)
			EXPECT_FLOAT_EQ(world->getBugList(k)->getBugByIndex(i)->getScale(), 1.0f);
	}
}

TEST_F(MoveNodePlacementTest, MovesAStarByItsRowOffsetsInTenthsOfItsOwnRadius) {
	build();
	// The bonus run: row 0 {60, 66, 400} without offsets, then rows offset by
	// (3, 10) tenths of their radius 60, i.e. (18, 60).
	StarData::setCursorForTests(51, 0);
	world->reset();
	EXPECT_POINT(world->getStar(0)->getPosition(), -200.0f, -200.0f);
	EXPECT_POINT(world->getStar(1)->getPosition(), 242.404f, -395.709f);
}

TEST_F(MoveNodePlacementTest, PlacesTheNextStarAndTheRingByTheLeapFormula) {
	struct Case {
		const char* name;
		Vec2 from;
		float r;
		float angle;
		float reach;
		int type;
		Vec2 next;
		Vec2 middle;
	};
	const Case cases[] = {
	    {"planet", {-200.0f, -200.0f}, 90.0f, 32.0f, 325.0f, 1, {201.324f, -132.809f}, {38.824f, -96.662f}},
	    {"planet, falling leap", {0.0f, 0.0f}, 65.0f, -20.0f, 300.0f, 1, {361.080f, -258.826f}, {211.080f, -108.678f}},
	    // A cannon's shot is straight: no drop.
	    {"cannon", {100.0f, 50.0f}, 80.0f, -15.0f, 600.0f, 0, {777.274f, -131.475f}, {477.274f, -51.090f}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_POINT(MoveNode::countNextPoint(c.from, c.r, c.angle, c.reach, 10.0f, c.type), c.next.x, c.next.y);
		EXPECT_POINT(MoveNode::countMidPoint(c.from, c.r, c.angle, c.reach, 10.0f, c.type), c.middle.x, c.middle.y);
	}
}

// --- The special star ---

// Kind-1 rows: the course climbs, or falls.
constexpr Row kHiddenClimbing = {1, 80, 30, 400, 2, 4, 1, 0, 0, 0};
constexpr Row kHiddenFalling = {1, 80, -20, 400, 2, 4, 1, 0, 0, 0};

TEST_F(MoveNodePlacementTest, OffersTheSpecialStarOffTheCourseOnTheOtherSide) {
	build();
	const Star* special = world->getSpecialStar();
	EXPECT_FALSE(special->isVisible());
	EXPECT_EQ(special->getKind(), 2);
	EXPECT_EQ(aliveBugs(world->getSpecialListOut()) + aliveBugs(world->getSpecialListIn()), 0);

	struct Case {
		const char* name;
		const Row* row;
		Vec2 special;  // countNextPoint from (100, 0) with -15 (climbing) or 40 (falling)
		Vec2 ringIn;   // countMidPoint from (100, 0) with -angle
	};
	const Case cases[] = {
	    {"climbing", &kHiddenClimbing, {577.274f, -342.245f}, {369.282f, -222.137f}},
	    {"falling", &kHiddenFalling, {561.284f, 46.245f}, {375.175f, 43.532f}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Star* beside = world->getStar(2);
		beside->resetStar(c.row->data());
		beside->setPosition(100.0f, 0.0f);
		beside->setStarIndex(7);
		world->showSpecialStar(beside);

		EXPECT_TRUE(special->isVisible());
		EXPECT_POINT(special->getPosition(), c.special.x, c.special.y);
		EXPECT_EQ(special->getStarIndex(), 7);
		EXPECT_GE(special->getR(), 60.0f);
		EXPECT_LT(special->getR(), 100.0f);
		EXPECT_GE(std::fabs(special->getRotation()), 1.0f);
		EXPECT_LT(std::fabs(special->getRotation()), 3.0f);

		const BugList* in = world->getSpecialListIn();
		const BugList* out = world->getSpecialListOut();
		EXPECT_TRUE(in->isVisible());
		EXPECT_TRUE(out->isVisible());
		EXPECT_POINT(in->getPosition(), c.ringIn.x, c.ringIn.y);
		EXPECT_POINT(in->getSlot(BugList::kStarSlot), 100.0f, 0.0f);
		EXPECT_POINT(out->getSlot(BugList::kStarSlot), c.special.x, c.special.y);
		for (const BugList* ring : {in, out}) {
			EXPECT_GE(aliveBugs(ring), 3);
			EXPECT_LE(aliveBugs(ring), 5);
		}

		world->hideSpecialStar();
		EXPECT_FALSE(special->isVisible());
		EXPECT_FALSE(in->isVisible());
		EXPECT_FALSE(out->isVisible());
		EXPECT_EQ(aliveBugs(in) + aliveBugs(out), 0);
	}
}

TEST_F(MoveNodePlacementTest, ARecycledKindOneStarBringsItsOffer) {
	build();
	// Row 13 of list 2, then the cannon closing it, then a list 4..6: no
	// kind-1 row yet; put the cursor on the one of list 8.
	StarData::setCursorForTests(8, 1);
	Star* slot0 = world->getStar(0);
	world->createNextStar(2);  // recycles slot 0 after slot 4
	ASSERT_EQ(slot0->getKind(), 1);
	EXPECT_EQ(slot0->getStarIndex(), 5);
	EXPECT_TRUE(world->getSpecialStar()->isVisible());
	EXPECT_EQ(world->getSpecialStar()->getStarIndex(), 5);
}

// --- The pickup ---

TEST_F(MoveNodePlacementTest, PlacesThePickupByTheKindOfTheStarLandedOn) {
	struct Case {
		int kind;
		bool offered;
		Vec2 at;
	};
	// The star at (0, 0) with r 80; the next one at (500, 100) with r 60.
	const Case cases[] = {
	    {5, true, {0.0f, 170.0f}},   // above the star
	    {6, true, {250.0f, 80.0f}},  // between the two, 30 up
	    {8, true, {410.0f, 10.0f}},  // below-left of the next one
	    {0, false, {}},
	    {3, false, {}},
	};
	static Row rows[std::size(cases)];
	static constexpr Row kNext = {1, 60, 30, 400, 2, 4, 0, 0, 0, 0};
	build();
	for (size_t i = 0; i < std::size(cases); ++i) {
		const Case& c = cases[i];
		SCOPED_TRACE(c.kind);
		newPlay();
		rows[i] = {1, 80, 30, 400, 2, 4, static_cast<float>(c.kind), 0, 0, 0};
		Star* star = world->getStar(0);
		Star* next = world->getStar(1);
		star->resetStar(rows[i].data());
		star->setPosition(0.0f, 0.0f);
		next->resetStar(kNext.data());
		next->setPosition(500.0f, 100.0f);
		hero->setNinjaState(Ninja::kLanding, star);

		world->showSmallProp();
		const SmallProp* prop = world->getSmallProp();
		EXPECT_TRUE(star->isSmallPropOffered());
		EXPECT_EQ(prop->isVisible(), c.offered);
		if (!c.offered) continue;
		EXPECT_POINT(prop->getPosition(), c.at.x, c.at.y);
		EXPECT_FALSE(prop->isTaken());
		EXPECT_GE(prop->getType(), 0);
		EXPECT_LT(prop->getType(), SmallProp::kTypeCount);

		// Once per star: landing there again offers nothing new.
		world->getSmallProp()->hide();
		world->showSmallProp();
		EXPECT_FALSE(prop->isVisible());
	}
}

TEST_F(MoveNodePlacementTest, PutsTheRingEndPickupJustPastTheLastBug) {
	build();
	// List 4 row 1 offers the pickup at the end of its ring of five bugs.
	StarData::setCursorForTests(4, 0);
	world->reset();
	Star* star = world->getStar(1);
	ASSERT_EQ(star->getKind(), 7);
	hero->setNinjaState(Ninja::kLanding, star);
	world->showSmallProp();

	const BugList* ring = world->getBugList(1);
	ASSERT_EQ(ring->getNumber(), 5);
	const Vec2 lastBug = ring->getPosition() + ring->getBugByIndex(4)->getPosition();
	const Vec2 expected = ring->getPosition() + ring->getSlot(5);
	EXPECT_POINT(world->getSmallProp()->getPosition(), expected.x, expected.y);
	// 45 points further along the leap than the last bug.
	EXPECT_NEAR(world->getSmallProp()->getPositionX() - lastBug.x, 45.0f, 0.01f);
	EXPECT_TRUE(world->getSmallProp()->isVisible());
}

// --- Doubled rings ---

TEST_F(MoveNodePlacementTest, DoublesTheRingAheadFortyBelowAndFortyAbove) {
	struct Case {
		const char* name;
		int slot;  // the star landed on: index 1 (odd) or 2 (even)
		int pair;  // the spare rings used
		bool autoRun;
	};
	const Case cases[] = {
	    {"odd index", 1, 0, false},
	    {"even index", 2, 2, false},
	    {"auto jump: no pop-in", 1, 0, true},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		GameController::getInstance().setAutoRun(c.autoRun);
		Star* star = world->getStar(c.slot);
		hero->setNinjaState(Ninja::kLanding, star);
		world->showMultiList();
		// Auto-jump has done its part; the hero would leap on at once and the
		// course move on under the rings.
		GameController::getInstance().setAutoRun(false);

		const BugList* ring = world->getBugList(c.slot);
		const BugList* lower = world->getMultiList(c.pair);
		const BugList* upper = world->getMultiList(c.pair + 1);
		EXPECT_TRUE(star->isMultiListShown());
		for (int other = 0; other < MoveNode::kMultiListCount; ++other) {
			if (other == c.pair || other == c.pair + 1) continue;
			EXPECT_FALSE(world->getMultiList(other)->isVisible());
		}
		ASSERT_TRUE(lower->isVisible());
		ASSERT_TRUE(upper->isVisible());
		EXPECT_POINT(lower->getPosition(), ring->getPositionX(), ring->getPositionY() - 40.0f);
		EXPECT_POINT(upper->getPosition(), ring->getPositionX(), ring->getPositionY() + 40.0f);
		EXPECT_EQ(aliveBugs(lower), ring->getNumber());
		EXPECT_EQ(aliveBugs(upper), ring->getNumber());
		for (int i = 0; i < BugList::kBugCount; ++i) {
			EXPECT_EQ(lower->getBugByIndex(i)->getType(), ring->getBugByIndex(i)->getType());
			EXPECT_EQ(upper->getBugByIndex(i)->getType(), ring->getBugByIndex(i)->getType());
			EXPECT_FLOAT_EQ(lower->getBugByIndex(i)->getScale(), c.autoRun ? 1.0f : 0.0f);
		}
		driver.stepSeconds(1.5);
		for (int i = 0; i < ring->getNumber(); ++i) {
			EXPECT_FLOAT_EQ(lower->getBugByIndex(i)->getScale(), 1.0f);
			EXPECT_POINT(lower->getBugByIndex(i)->getPosition(), ring->getSlot(i).x, ring->getSlot(i).y);
			EXPECT_POINT(upper->getBugByIndex(i)->getPosition(), ring->getSlot(i).x, ring->getSlot(i).y);
		}

		// Once per star.
		Bug* first = lower->getBugByIndex(0);
		first->setBugState(Bug::kKilled);
		world->showMultiList();
		EXPECT_EQ(first->getBugState(), Bug::kKilled);
	}
}

// --- Streak ---

TEST_F(MoveNodePlacementTest, DrawsEachHerosStreak) {
	for (int type = 1; type <= Ninja::kTypeCount; ++type) {
		SCOPED_TRACE(type);
		GameController::getInstance().setNinjaType(type);
		build();
		const MotionStreak* streak = world->getStreak();
		EXPECT_FLOAT_EQ(streak->getFadeTime(), 0.6f);
		EXPECT_FLOAT_EQ(streak->getMinSeg(), 1.0f);
		EXPECT_FLOAT_EQ(streak->getStrokeWidth(), type == 3 ? 10.0f : 20.0f);
		EXPECT_EQ(streak->getColor(), MoveNode::streakRGB[type - 1]);
		EXPECT_TRUE(streak->isFastMode());
		EXPECT_NE(streak->getTexture(), nullptr);
	}
	EXPECT_EQ(MoveNode::streakRGB[2], (Color3B{251, 235, 56}));
}

TEST_F(MoveNodePlacementTest, PutsTheStreakOnTheHerosAxis) {
	struct Case {
		int type;
		int state;
		float lift;  // from the hero's position towards its feet: h/2 - p in the air, h/2 - 5 standing
	};
	const Case cases[] = {
	    {1, Ninja::kInAir, 40.5f - 5.0f},   {1, Ninja::kStanding, 40.5f - 5.0f}, {2, Ninja::kInAir, 40.0f - 15.0f},
	    {3, Ninja::kLanding, 40.0f - 0.0f}, {3, Ninja::kStanding, 40.0f - 5.0f}, {5, Ninja::kInAir, 40.0f - 20.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "hero " << c.type << " state " << c.state);
		GameController::getInstance().setNinjaType(c.type);
		build();
		hero->setNinjaState(c.state, world->getStar(0));
		hero->setPosition(100.0f, 200.0f);
		hero->setRotation(30.0f);
		world->setStreakPosition();
		EXPECT_POINT(world->getStreak()->getPosition(), 100.0f - 0.5f * c.lift, 200.0f - 0.8660254f * c.lift);
	}
}

TEST_F(MoveNodePlacementTest, ShowsTheStreakOnlyWhileItTrailsAMovingHero) {
	struct Case {
		int state;
		const Row* star;
		bool visible;
	};
	const Case cases[] = {
	    {Ninja::kOnShip, &kPlanet, false},     {Ninja::kFallingIn, &kPlanet, false}, {Ninja::kDead, &kPlanet, false},
	    {Ninja::kLanding, &kPlanet, true},     {Ninja::kLanding, &kCannonUp, false}, {Ninja::kStanding, &kPlanet, true},
	    {Ninja::kStanding, &kCannonUp, false}, {Ninja::kInAir, &kCannonUp, true},    {Ninja::kInAir, &kPlanet, true},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "state " << c.state << (c.star == &kPlanet ? " planet" : " cannon"));
		Star* star = world->getStar(4);
		star->resetStar(c.star->data());
		hero->setNinjaState(Ninja::kStanding == c.state ? Ninja::kDead : Ninja::kStanding, star);
		hero->setPosition(-3000.0f, 0.0f);
		hero->setNinjaState(c.state, star);
		step();
		EXPECT_EQ(world->getStreak()->isVisible(), c.visible);
	}
}

}  // namespace
}  // namespace mv::test
