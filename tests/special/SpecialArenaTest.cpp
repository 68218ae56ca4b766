// The three arenas of the special stage on real stars, bugs and heroes:
// the drop in, the trail, landings and the scoring of each arena, bug
// renewal, the orbit, and pausing.
#include <algorithm>
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "profile/GameData.h"
#include "special/SpecialFixture.h"
#include "special/SpecialRotate.h"
#include "special/SpecialTwo.h"
#include "streak/MotionStreak.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

constexpr float kPi = 3.14159265358979f;

// Bugs stand closer together than a hit's reach (60); these pick a bug the
// hero can touch alone, from outside its block or ring.
class SpecialArenaTest : public SpecialStageFixture {
protected:
	// The easy arena's top row (upper list, bugs 5..9), i = 0..4 from the
	// left; alone from 50 above.
	SpecialBug* topRowBug(int i) const { return bug(0, 5 + i); }
	// The rotating arena's outer ring, bug i; alone from 50 outside it.
	SpecialBug* outerRingBug(int i) const { return bug(0, i); }
	Vec2 outsideRing(int i) const {
		const Vec2 d = bugAt(bug(0, i)) - Vec2(480.0f, 320.0f);
		return d * (50.0f / d.length());
	}
};

// --- The drop in ---

TEST_F(SpecialArenaTest, EachArenaDropsTheHeroOntoTheTopOfItsFirstStar) {
	struct Case {
		int k;
		int showType;
		float entryX;
	};
	buildStage();
	for (const Case c : {Case{SpecialLayer::kArenaTwo, 0, 200.0f}, Case{SpecialLayer::kArenaRotate, 2, 480.0f},
	                     Case{SpecialLayer::kArenaEasy, 3, 200.0f}}) {
		SCOPED_TRACE(c.k);
		enter(c.k, false);
		EXPECT_EQ(SpecialLayer::getShowType(), c.showType);
		EXPECT_EQ(arena->getShowType(), c.showType);
		EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kEntering);
		EXPECT_TRUE(ninja->isVisible());
		EXPECT_FLOAT_EQ(ninja->getPositionX(), c.entryX);
		EXPECT_GT(ninja->getPositionY(), 640.0f);
		// The hero lands in the very frame it comes within reach: it moves
		// before the arena tests.
		SpecialStar* first = arena->getStar(0);
		const float reach = first->getR() + SpecialStar::kRimGap;
		ASSERT_GT(stepUntil([&] { return ninja->getPosition().distance(first->getPosition()) <= reach; }, 240), 0);
		EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kStanding);
		EXPECT_EQ(ninja->getOnStar(), first);
		EXPECT_NEAR(std::fmod(ninja->getAngle() + 360.0f, 360.0f), 270.0f, 1.0f);
		stage->enterNormalStage();
		step(60);
	}
}

TEST_F(SpecialArenaTest, ANewVisitLandsOnTheFirstStarWhereverTheLastOneEnded) {
	buildStage();
	for (int k : {SpecialLayer::kArenaTwo, SpecialLayer::kArenaEasy}) {
		SCOPED_TRACE(k);
		enter(k);
		takeOff();
		touchDown(arena->getStar(1));
		ASSERT_EQ(ninja->getOnStar(), arena->getStar(1));
		stage->enterNormalStage();
		step(60);

		enter(k);
		EXPECT_EQ(ninja->getOnStar(), arena->getStar(0));
		step();
		// Riding the first star from its top, not from wherever the old star put it.
		const Vec2 fromCentre = ninja->getPosition() - arena->getStar(0)->getPosition();
		EXPECT_NEAR(fromCentre.length(), arena->getStar(0)->getR() + SpecialStar::kRimGap, 1.0f);
		EXPECT_GT(fromCentre.y, 100.0f);
		stage->enterNormalStage();
		step(60);
	}
}

// --- The trail ---

TEST_F(SpecialArenaTest, TrailShowsByEachArenasRule) {
	struct Case {
		int k;
		int state;
		bool shown;
	};
	const Case cases[] = {
	    {SpecialLayer::kArenaTwo, SpecialNinja::kEntering, false},
	    {SpecialLayer::kArenaTwo, SpecialNinja::kStanding, true},
	    {SpecialLayer::kArenaTwo, SpecialNinja::kLeaping, true},
	    {SpecialLayer::kArenaRotate, SpecialNinja::kEntering, false},
	    {SpecialLayer::kArenaRotate, SpecialNinja::kStanding, false},
	    {SpecialLayer::kArenaRotate, SpecialNinja::kLeaping, true},
	    {SpecialLayer::kArenaEasy, SpecialNinja::kEntering, false},
	    {SpecialLayer::kArenaEasy, SpecialNinja::kStanding, false},
	    {SpecialLayer::kArenaEasy, SpecialNinja::kLeaping, true},
	};
	buildStage();
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "arena " << c.k << " state " << c.state);
		enter(c.k, c.state != SpecialNinja::kEntering);
		if (c.state == SpecialNinja::kLeaping) takeOff();
		arena->update(kDt);
		EXPECT_EQ(arena->getTrail()->isVisible(), c.shown);
		stage->enterNormalStage();
		step(60);
	}
}

TEST_F(SpecialArenaTest, TrailSitsAtTheFeetOfTheHero) {
	struct Case {
		int hero;
		float rotation;
		bool standing;
		Vec2 fromHero;  // where the trail is, from the hero's middle
	};
	// Body heights 81 (hero 1) and 80; offsets 5 (hero 1) and 20 (hero 5),
	// 5 for everyone standing.
	const Case cases[] = {
	    {1, 0.0f, false, {0.0f, -35.5f}},  {1, 90.0f, false, {-35.5f, 0.0f}}, {5, 0.0f, false, {0.0f, -20.0f}},
	    {5, 180.0f, false, {0.0f, 20.0f}}, {5, 90.0f, true, {-35.0f, 0.0f}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << "hero " << c.hero << " rotation " << c.rotation);
		buildStage(c.hero);
		enter(SpecialLayer::kArenaEasy);
		if (!c.standing) takeOff();
		ninja->setRotation(c.rotation);
		arena->setStreakPosition();
		const Vec2 trail = arena->getTrail()->getPosition() - ninja->getPosition();
		EXPECT_NEAR(trail.x, c.fromHero.x, 0.01f);
		EXPECT_NEAR(trail.y, c.fromHero.y, 0.01f);
	}
}

TEST_F(SpecialArenaTest, TrailIsTheHerosStreak) {
	struct Case {
		int hero;
		float width;
		Color3B colour;
	};
	for (const Case c :
	     {Case{1, 20.0f, {35, 164, 254}}, Case{3, 10.0f, {251, 235, 56}}, Case{5, 20.0f, {255, 60, 162}}}) {
		SCOPED_TRACE(c.hero);
		buildStage(c.hero);
		for (int k = 0; k < SpecialLayer::kArenaCount; ++k) {
			MotionStreak* trail = stage->getArena(k)->getTrail();
			ASSERT_NE(trail, nullptr);
			EXPECT_EQ(trail->getStrokeWidth(), c.width);
			EXPECT_EQ(trail->getColor(), c.colour);
			EXPECT_FLOAT_EQ(trail->getFadeTime(), 0.6f);
			EXPECT_EQ(trail->getMinSeg(), 1.0f);
			EXPECT_TRUE(trail->isFastMode());
			EXPECT_NE(trail->getTexture(), nullptr);
			// Drawn over the hero.
			const auto& children = stage->getArena(k)->getChildren();
			const auto at = [&](const Node* n) { return std::find(children.begin(), children.end(), n); };
			EXPECT_LT(at(stage->getArena(k)->getNinja()), at(trail));
		}
	}
}

// --- The two-star arena ---

class SpecialTwoTest : public SpecialArenaTest {
protected:
	SpecialTwo* two() const { return static_cast<SpecialTwo*>(arena); }

	// Kills bugs in one leap already under way, in the order given, each kill
	// animation ending before the next bug; the leap's small and big kills.
	// (Bugs of a formation stand closer than a hit's reach: cut in index
	// order, each is the first live one the hero touches.)
	std::pair<int, int> kill(std::initializer_list<int> bugs) {
		int small = 0;
		int big = 0;
		for (int i : bugs) {
			SpecialBug* b = bug(0, i);
			EXPECT_EQ(b->getBugState(), SpecialBug::kAlive) << "bug " << i;
			(b->isBig() ? big : small) += 1;
			cutThrough(b);
			EXPECT_NE(b->getBugState(), SpecialBug::kAlive) << "bug " << i;
			endKill();
		}
		return {small, big};
	}

	static int landingBonus(std::pair<int, int> kills) {
		const int n = kills.first + kills.second;
		return kills.first * 100 * n + kills.second * 500 * n;
	}

	// A visit in the two-star arena with formation f laid and the hero standing.
	void enterWith(int f) {
		buildStage();
		enter(SpecialLayer::kArenaTwo);
		two()->resetFormation(f);
		ASSERT_EQ(two()->getFormation(), f);
	}
};

TEST_F(SpecialTwoTest, AFormationClearedInOneLeapPaysItsBonusAndTwoSeconds) {
	enterWith(2);
	ASSERT_EQ(SpecialTwo::TWO_BUG_NUMBER[2], 7);
	takeOff();
	const auto kills = kill({0, 1, 2, 3, 4, 5, 6});
	const int score = SpecialLayer::SCORE;
	const float timeLeft = stage->getTimeLeft();
	touchDown(arena->getStar(1));
	EXPECT_EQ(ninja->getNinjaState(), SpecialNinja::kStanding);
	EXPECT_EQ(ninja->getOnStar(), arena->getStar(1));
	EXPECT_EQ(SpecialLayer::SCORE - score, landingBonus(kills));
	EXPECT_EQ(stage->getSpecialScore(), landingBonus(kills));
	EXPECT_FLOAT_EQ(stage->getTimeLeft(), timeLeft + 2.0f);
}

TEST_F(SpecialTwoTest, AFormationClearedOverTwoLeapsPaysEachLeapButNoTime) {
	enterWith(2);
	const float timeLeft = stage->getTimeLeft();
	for (const auto& leap : {std::initializer_list<int>{0, 1, 2}, std::initializer_list<int>{3, 4, 5, 6}}) {
		takeOff();
		const auto kills = kill(leap);
		const int score = SpecialLayer::SCORE;
		touchDown(arena->getStar(0));
		EXPECT_EQ(SpecialLayer::SCORE - score, landingBonus(kills));
	}
	EXPECT_FLOAT_EQ(stage->getTimeLeft(), timeLeft);
	EXPECT_TRUE(SpecialTwo::TWO_BUG_NUMBER[2] == 7 && two()->getFormation() == 2);
}

TEST_F(SpecialTwoTest, TheNextFormationComesWhenTheHeroStandsWithEveryBugDead) {
	enterWith(1);
	takeOff();
	kill({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
	touchDown(arena->getStar(0));
	// Standing while the last formation is still dying: nothing new.
	step(30);
	EXPECT_EQ(aliveBugs(), 0);
	EXPECT_FALSE(two()->checkAllBugKilled());
	// Once the last one is dead, the next formation pops in.
	const int frames = stepUntil([&] { return aliveBugs() > 0; }, 120);
	EXPECT_GT(frames, 0);
	EXPECT_EQ(aliveBugs(), SpecialTwo::TWO_BUG_NUMBER[two()->getFormation()]);
}

TEST_F(SpecialTwoTest, AllDeadRenewsOnlyUnderAStandingHero) {
	struct Case {
		int state;
		bool renewed;
	};
	for (const Case c : {Case{SpecialNinja::kStanding, true}, Case{SpecialNinja::kLeaping, false},
	                     Case{SpecialNinja::kEntering, false}}) {
		SCOPED_TRACE(c.state);
		enterWith(1);
		if (c.state == SpecialNinja::kLeaping) takeOff();
		if (c.state == SpecialNinja::kEntering) {
			stage->enterNormalStage();
			enter(SpecialLayer::kArenaTwo, false);
		}
		arena->getBugList(0)->disableAllBugs();
		arena->update(kDt);
		EXPECT_EQ(aliveBugs() > 0, c.renewed);
	}
}

TEST_F(SpecialTwoTest, SparePointsOfShortFormationsStayDead) {
	for (int f : {2, 5}) {
		SCOPED_TRACE(f);
		enterWith(f);
		const int count = SpecialTwo::TWO_BUG_NUMBER[f];
		for (int i = 0; i < SpecialBugList::kBugCount; ++i) {
			const bool real = i < count;
			EXPECT_EQ(bug(0, i)->getBugState() == SpecialBug::kAlive, real) << "bug " << i;
			EXPECT_EQ(bug(0, i)->isVisible(), real) << "bug " << i;
			if (real) {
				EXPECT_EQ(bugAt(bug(0, i)), SpecialTwo::TWO_BUG_POSITIONS[f][i]);
			}
		}
		takeOff();
		kill(f == 2 ? std::initializer_list<int>{0, 1, 2, 3, 4, 5, 6}
		            : std::initializer_list<int>{0, 1, 2, 3, 4, 5, 6, 7});
		// Held in the air while the kills die away: nothing is renewed there.
		ninja->pause();
		EXPECT_GT(stepUntil([&] { return two()->checkAllBugKilled(); }, 120), 0);
		ninja->resume();
		touchDown(arena->getStar(0));
		arena->update(kDt);
		EXPECT_GT(aliveBugs(), 0);
	}
}

TEST_F(SpecialTwoTest, NoBugIsHitDuringABigBugKill) {
	enterWith(1);
	takeOff();
	ninja->setSpecialNinjaJumpState(SpecialNinja::kKillBigLeap);
	cutThrough(bug(0, 0));
	EXPECT_EQ(bug(0, 0)->getBugState(), SpecialBug::kAlive);
	endKill();
	cutThrough(bug(0, 0));
	EXPECT_NE(bug(0, 0)->getBugState(), SpecialBug::kAlive);
}

TEST_F(SpecialTwoTest, ALeapWithoutKillsPaysNothingAfterOneThatDid) {
	enterWith(1);
	takeOff();
	const auto kills = kill({0, 1});
	touchDown(arena->getStar(1));
	EXPECT_EQ(stage->getSpecialScore(), landingBonus(kills));
	step(150);  // the pop-up is gone
	ASSERT_FALSE(stage->getPopup()->isVisible());

	const int score = SpecialLayer::SCORE;
	takeOff();
	touchDown(arena->getStar(0));
	EXPECT_EQ(SpecialLayer::SCORE, score);
	EXPECT_EQ(stage->getSpecialScore(), landingBonus(kills));
	step();
	EXPECT_FALSE(stage->getPopup()->isVisible());
}

// --- The other arenas ---

TEST_F(SpecialArenaTest, OnlyTheTwoStarArenaShieldsBugsDuringABigBugKill) {
	buildStage();
	for (int k : {SpecialLayer::kArenaRotate, SpecialLayer::kArenaEasy}) {
		SCOPED_TRACE(k);
		enter(k);
		step();  // the bugs are renewed
		takeOff();
		ninja->setSpecialNinjaJumpState(SpecialNinja::kKillBigLeap);
		SpecialBug* target = k == SpecialLayer::kArenaRotate ? outerRingBug(2) : topRowBug(2);
		ASSERT_EQ(target->getBugState(), SpecialBug::kAlive);
		cutThrough(target, k == SpecialLayer::kArenaRotate ? outsideRing(2) : Vec2(0.0f, 50.0f));
		EXPECT_NE(target->getBugState(), SpecialBug::kAlive);
		touchDown(arena->getStar(0));
		stage->enterNormalStage();
		step(60);
	}
}

TEST_F(SpecialArenaTest, RotatingArenaPaysPerKillAndNothingOnLanding) {
	struct Case {
		int hero;
		int type;
		int score;
		int coins;
	};
	// Hero 1 has no good bugs; hero 4's include the big bug 9.
	for (const Case c : {Case{1, 3, 2000, 0}, Case{1, 8, 2000, 0}, Case{4, 9, 3000, 8}}) {
		SCOPED_TRACE(testing::Message() << "hero " << c.hero << " bug " << c.type);
		buildStage(c.hero);
		enter(SpecialLayer::kArenaRotate);
		step();
		GameController& run = GameController::getInstance();
		const int coins = run.getCoinsThisPlay();
		SpecialBug* target = outerRingBug(2);
		target->resetType(c.type);
		takeOff();
		cutThrough(target, outsideRing(2));
		EXPECT_EQ(SpecialLayer::SCORE, c.score);
		EXPECT_EQ(run.getCoinsThisPlay() - coins, c.coins);
		// A satellite: the centre star's rim is within reach of its rings.
		touchDown(arena->getStar(1));
		ASSERT_EQ(ninja->getOnStar(), arena->getStar(1));
		EXPECT_EQ(SpecialLayer::SCORE, c.score);
		EXPECT_EQ(stage->getSpecialScore(), 0);
	}
}

TEST_F(SpecialArenaTest, RotatingArenaRenewsDeadBugsOnlyUnderAStandingHero) {
	buildStage();
	enter(SpecialLayer::kArenaRotate);
	step();
	ASSERT_EQ(aliveBugs(), 2 * SpecialBugList::kBugCount);
	for (int l = 0; l < 2; ++l)
		arena->getBugList(l)->disableAllBugs();
	takeOff();
	arena->update(kDt);
	EXPECT_EQ(aliveBugs(), 0);
	touchDown(arena->getStar(0));
	arena->update(kDt);
	EXPECT_EQ(aliveBugs(), 2 * SpecialBugList::kBugCount);
	// The rings keep their places.
	for (int l = 0; l < 2; ++l) {
		const float radius = l == 0 ? SpecialRotate::kOuterRing : SpecialRotate::kInnerRing;
		for (int i = 0; i < SpecialBugList::kBugCount; ++i)
			EXPECT_NEAR(bugAt(bug(l, i)).distance(Vec2(480.0f, 320.0f)), radius, 0.01f);
	}
}

TEST_F(SpecialArenaTest, SatellitesCircleTheCentreStarEighteenDegreesASecond) {
	buildStage();
	enter(SpecialLayer::kArenaRotate, false);
	const Vec2 centre = arena->getStar(0)->getPosition();
	const auto angleOf = [&](const SpecialStar* s) {
		const Vec2 d = s->getPosition() - centre;
		return std::atan2(d.y, d.x) * 180.0f / kPi;
	};
	step();
	const float start = angleOf(arena->getStar(1));
	step(60);
	for (int i : {1, 2})
		EXPECT_NEAR(arena->getStar(i)->getPosition().distance(centre), 300.0f, 0.01f);
	// On opposite sides.
	const Vec2 sum = arena->getStar(1)->getPosition() + arena->getStar(2)->getPosition();
	EXPECT_NEAR(sum.x, 2.0f * centre.x, 0.01f);
	EXPECT_NEAR(sum.y, 2.0f * centre.y, 0.01f);
	// Counter-clockwise.
	EXPECT_NEAR(std::remainder(angleOf(arena->getStar(1)) - start, 360.0f), 18.0f, 0.01f);
}

TEST_F(SpecialArenaTest, EasyArenaPaysTwentyTimesTheLeapsKillsTimesTheVisits) {
	struct Case {
		int killsBefore;  // the visit's kills before this leap
		int kills;
		int bonus;
	};
	for (const Case c : {Case{0, 5, 500}, Case{25, 5, 3000}, Case{0, 1, 20}, Case{4, 0, 0}}) {
		SCOPED_TRACE(testing::Message() << c.killsBefore << " then " << c.kills);
		buildStage();
		enter(SpecialLayer::kArenaEasy);
		step();
		SpecialBug::specialBugKillAll = c.killsBefore;
		takeOff();
		for (int i = 0; i < c.kills; ++i) {
			cutThrough(topRowBug(i), Vec2(0.0f, 50.0f));
			endKill();
		}
		const int score = SpecialLayer::SCORE;
		touchDown(arena->getStar(1));
		EXPECT_EQ(SpecialLayer::SCORE - score, c.bonus);
		step();
		EXPECT_EQ(stage->getPopup()->isVisible(), c.bonus > 0);
	}
}

TEST_F(SpecialArenaTest, EasyArenaBringsADeadBugBackAtOnce) {
	buildStage();
	enter(SpecialLayer::kArenaEasy);
	step();
	ASSERT_EQ(aliveBugs(), 2 * SpecialBugList::kBugCount);
	const Vec2 place = bugAt(bug(1, 2));
	takeOff();
	cutThrough(bug(1, 2), Vec2(0.0f, -50.0f));
	ASSERT_NE(bug(1, 2)->getBugState(), SpecialBug::kAlive);
	touchDown(arena->getStar(0));
	// Whatever the hero does, a bug never stays dead past a frame.
	for (int frame = 0; frame < 120; ++frame) {
		step();
		ASSERT_NE(bug(1, 2)->getBugState(), SpecialBug::kDead) << "frame " << frame;
	}
	EXPECT_EQ(bug(1, 2)->getBugState(), SpecialBug::kAlive);
	EXPECT_EQ(bugAt(bug(1, 2)), place);
}

// --- Pausing ---

TEST_F(SpecialArenaTest, OnlyTheChosenArenaRunsAndPausingFreezesIt) {
	buildStage();
	for (int k = 0; k < SpecialLayer::kArenaCount; ++k) {
		SCOPED_TRACE(k);
		enter(k);
		step(5);
		for (int other = 0; other < SpecialLayer::kArenaCount; ++other) {
			SpecialArena* a = stage->getArena(other);
			EXPECT_EQ(a->isVisible(), other == k);
			const float turned = a->getStar(0)->getSprite()->getRotation();
			step();
			EXPECT_EQ(a->getStar(0)->getSprite()->getRotation() != turned, other == k) << "arena " << other;
		}

		stage->pause();
		const float turned = arena->getStar(0)->getSprite()->getRotation();
		const Vec2 at = ninja->getPosition();
		const float timeLeft = stage->getTimeLeft();
		step(10);
		EXPECT_EQ(arena->getStar(0)->getSprite()->getRotation(), turned);
		EXPECT_EQ(ninja->getPosition(), at);
		EXPECT_EQ(stage->getTimeLeft(), timeLeft);
		stage->resume();
		step();
		EXPECT_NE(arena->getStar(0)->getSprite()->getRotation(), turned);
		EXPECT_NE(ninja->getPosition(), at);
		EXPECT_LT(stage->getTimeLeft(), timeLeft);
		stage->enterNormalStage();
		step(60);
	}
}

}  // namespace
}  // namespace mv::test
