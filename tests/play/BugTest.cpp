// Bugs and bug rings on the world driver: laying, touches, kills and what a
// kill pays, sounds and counts.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MoveNodeFixture.h"
#include "audio/RecordingAudioEngine.h"
#include "effects/BigBugChip.h"
#include "effects/BugChips.h"
#include "effects/BugLight.h"
#include "play/Bug.h"
#include "profile/GameCount.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

using Row = std::array<float, 10>;

// Columns: type, r, angle, reach, spin, bugs, kind, offset x, offset y, ring shift.
constexpr Row kTwelveBugs = {1, 80, 30, 400, 2, 12, 0, 0, 0, 0};
// The rows differ only in the sixth column, the number of bugs.
constexpr Row kThreeBugs = {1, 80, 30, 400, 2, 3, 0, 0, 0, 0};
constexpr Row kOneBug = {1, 80, 30, 400, 2, 1, 0, 0, 0, 0};
constexpr Row kNoBugs = {1, 80, 30, 400, 2, 0, 0, 0, 0, 0};

constexpr float kNear = 0.05f;

// Looks at all kBugCount places, not just the laid ones, so removed bugs can be counted too. Every
// place must hold a bug: once a ring has left the scene getBugByIndex returns null, and this would
// dereference it.
int countState(const BugList* ring, int state) {
	int n = 0;
	for (int i = 0; i < BugList::kBugCount; ++i)
		n += ring->getBugByIndex(i)->getBugState() == state ? 1 : 0;
	return n;
}

// A hero that favours one bug type, as heroes 2 to 5 favour theirs.
class FavouringNinja : public Ninja {
public:
	// The type and size are set before initNinja runs. If that fails, the reference from new is
	// dropped and the caller gets null. Otherwise the hero is autoreleased, so a caller that needs
	// it beyond the current frame has to add it to a node or retain it.
	static FavouringNinja* create(int favoured) {
		auto* hero = new FavouringNinja(favoured);
		hero->setHeroType(1, 34.0f, 81.0f);
		if (!hero->initNinja()) {
			hero->release();
			return nullptr;
		}
		hero->autorelease();
		return hero;
	}
	// One hero favours exactly one type, so a test of two favoured types needs two heroes.
	bool isGoodBug(int type) const override { return type == m_favoured; }

private:
	explicit FavouringNinja(int favoured) : m_favoured(favoured) {}
	int m_favoured;
};

class BugTest : public MoveNodeFixture {
protected:
	void SetUp() override {
		MoveNodeFixture::SetUp();
		// install returns the engine it replaces. audio is a member of the fixture, so TearDown
		// has to put the old engine back, or the installed pointer would outlive the object.
		m_audioBefore = AudioEngine::install(&audio);
		GameController::getInstance().setSoundOn(true);
	}

	void TearDown() override {
		// Any sprite frame the cache missed during the test fails it here. The message is streamed
		// only when the check fails, so front() is not called on an empty list.
		const auto& misses = Director::getInstance().getSpriteFrameCache().getMisses();
		EXPECT_TRUE(misses.empty()) << misses.front();
		AudioEngine::install(m_audioBefore);
		MoveNodeFixture::TearDown();
	}

	// Lays the ring of course slot again, for its star given row and index.
	BugList* layRing(int slot, const Row& row, int index) {
		Star* star = world->getStar(slot);
		// The row gives the number of bugs and the star index decides whether the last one is big,
		// so both are set before the ring is laid from the star. Index 4 ends the ring with a big
		// bug, 2 and 3 do not. The world must have been built.
		star->resetStar(row.data());
		star->setStarIndex(index);
		BugList* ring = world->getBugList(slot);
		ring->resetBugList(ring->getPosition(), star, false);
		return ring;
	}

	// The hero in the air, far above the course, climbing at 60 degrees.
	void fly() {
		// Call this before putNearHero, which works from the position set here.
		hero->setPosition(-3000.0f, 2000.0f);
		hero->setRotation(60.0f);
		hero->setNinjaState(Ninja::kInAir);
	}

	// Where the hero will be after this frame's step: what the bugs test.
	Vec2 heroNext() const { return hero->getPosition() + Vec2(hero->getSpeedX(), hero->getSpeedY()); }

	// Puts bug offset from the hero's next position.
	void putNearHero(Bug* bug, Vec2 offset = {}) {
		// A bug's position is relative to its ring, so the ring's position is taken off. That is
		// enough only while the ring is neither scaled nor rotated and its parent shares the
		// hero's coordinates.
		bug->setPosition(heroNext() + offset - bug->getParent()->getPosition());
	}

	// The kill sounds played since the last clear, by name.
	std::vector<std::string> killSounds() const {
		std::vector<std::string> names;
		for (const std::string& path : audio.effectsPlayed()) {
			// The first match wins, so m_kill_small_1 is tried before the shorter m_kill_small
			// that it contains. Paths that match none of the four names are skipped.
			for (const char* name : {"m_kill_small_1", "m_kill_small", "m_kill_big", "m_bug_die"}) {
				if (RecordingAudioEngine::matches(path, name)) {
					names.push_back(name);
					break;
				}
			}
		}
		return names;
	}

	RecordingAudioEngine audio;

private:
	AudioEngine* m_audioBefore = nullptr;
};

// --- Laying ---

TEST_F(BugTest, LaysTheRowsBugsAtMostTenAndRemovesTheRest) {
	struct Case {
		const char* name;
		const Row* row;
		int mode;
		bool keepTypes;
		int minAlive;
		int maxAlive;
	};
	const Case cases[] = {
	    {"a row of 12 lays 10", &kTwelveBugs, BugList::kCourse, false, 10, 10},
	    {"a row of 3 lays 3", &kThreeBugs, BugList::kCourse, false, 3, 3},
	    {"a row of none lays none", &kNoBugs, BugList::kCourse, false, 0, 0},
	    {"a ring to the special star lays 3 to 5", &kTwelveBugs, BugList::kToSpecial, false, 3, 5},
	    {"a ring from it too", &kNoBugs, BugList::kFromSpecial, false, 3, 5},
	    {"unless it keeps its types", &kTwelveBugs, BugList::kFromSpecial, true, 10, 10},
	};
	build();
	BugList* ring = world->getBugList(2);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// The mode is set before the ring is laid, because it changes the count: the same row of
		// 12 lays 10 bugs on the course but 3 to 5 on the way to the special star.
		ring->setMode(c.mode);
		Star* star = world->getStar(2);
		star->resetStar(c.row->data());
		// A wrong count, so that the zero checked below can only come from the reset.
		ring->setKilledNumber(7);
		ring->resetBugList(ring->getPosition(), star, c.keepTypes);
		const int alive = countState(ring, Bug::kAlive);
		EXPECT_GE(alive, c.minAlive);
		EXPECT_LE(alive, c.maxAlive);
		// A special ring may lay 3, 4 or 5 bugs, so the live ones are compared with the ring's own
		// number as well as with the range.
		EXPECT_EQ(alive, ring->getNumber());
		EXPECT_EQ(countState(ring, Bug::kRemoved), BugList::kBugCount - alive);
		EXPECT_EQ(ring->getKilledNumber(), 0);
		for (int i = 0; i < BugList::kBugCount; ++i) {
			const Bug* bug = ring->getBugByIndex(i);
			// Live bugs fill the places from 0 up without gaps; the rest are removed and hidden.
			EXPECT_EQ(bug->getBugVisible(), i < alive) << i;
			if (i < alive) {
				EXPECT_NEAR(bug->getPosition().distance(ring->getSlot(i)), 0.0f, kNear) << i;
			}
		}
	}
}

TEST_F(BugTest, OnlyTheRingsOfTheBigStarsEndWithABigBug) {
	// (index mod 80) of the stars whose ring ends with a big bug.
	const std::vector<int> bigStars = {4, 12, 17, 20, 25, 29, 37, 44, 47, 50, 55, 64, 70, 77, 79};
	build();
	// 170 indices go twice through the cycle of 80 and ten further, so the repeat is tested too:
	// 84 mod 80 is 4, which is in the list.
	for (int index = 0; index < 170; ++index) {
		SCOPED_TRACE(index);
		const BugList* ring = layRing(2, kThreeBugs, index);
		const bool big = std::find(bigStars.begin(), bigStars.end(), index % 80) != bigStars.end();
		for (int i = 0; i < 3; ++i) {
			const Bug* bug = ring->getBugByIndex(i);
			const bool expectBig = big && i == 2;
			EXPECT_EQ(bug->isBig(), expectBig) << i;
			EXPECT_EQ(bug->getType() >= Bug::kFirstBigType, expectBig) << i;
		}
	}
	// A ring of one bug is all big bug.
	EXPECT_TRUE(layRing(2, kOneBug, 4)->getBugByIndex(0)->isBig());
}

// --- Touches ---

TEST_F(BugTest, TheTouchReachesGrowWithAutoJumpAndTheMagnet) {
	// Hero 1 is 34 wide: a touch reaches 33 x 1.15 = 37.95 (75.9 in auto-jump),
	// the magnet 133, a pulled bug dies within 49.5.
	struct Case {
		const char* name;
		float distance;
		bool autoRun;
		bool magnet;
		bool touch;
		bool pull;
		bool pullKill;
	};
	const Case cases[] = {
	    {"just inside a touch", 37.9f, false, false, true, false, true},
	    {"just outside a touch", 38.0f, false, false, false, false, true},
	    {"auto-jump doubles the touch", 75.8f, true, false, true, false, false},
	    {"but no further", 76.0f, true, false, false, false, false},
	    {"the magnet pulls within 133", 132.9f, false, true, false, true, false},
	    {"and no further", 133.1f, false, true, false, false, false},
	    {"no pull without the magnet", 60.0f, false, false, false, false, false},
	    {"a pulled bug dies within 49.5", 49.4f, false, true, false, true, true},
	};
	build();
	// Index 2 gives a ring without a big bug. No frame is stepped in this test, so the bug stays
	// alive and one bug serves every case.
	Bug* bug = layRing(2, kThreeBugs, 2)->getBugByIndex(0);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		GameController::getInstance().setAutoRun(c.autoRun);
		GameController::getInstance().setMagnet(c.magnet);
		// Needed in each round, as the round before left the hero landing.
		fly();
		// The offset is straight up, so its length is exactly the distance under test.
		putNearHero(bug, Vec2(0.0f, c.distance));
		EXPECT_EQ(Bug::checkCollision(hero, bug), c.touch);
		EXPECT_EQ(Bug::checkMagnetCollision(hero, bug, Bug::kMagnetReach), c.pull);
		// This test looks at the distance and not at the magnet: the first two rows expect true
		// with the magnet off, because 37.9 and 38.0 are both within 49.5.
		EXPECT_EQ(Bug::checkMagnetCollisionKill(hero, bug), c.pullKill);
		// Only a hero in the air touches anything.
		hero->setNinjaState(Ninja::kLanding);
		EXPECT_FALSE(Bug::checkCollision(hero, bug));
		EXPECT_FALSE(Bug::checkMagnetCollision(hero, bug, Bug::kMagnetReach));
		EXPECT_FALSE(Bug::checkMagnetCollisionKill(hero, bug));
	}
}

TEST_F(BugTest, ASmallBugDiesAtATouchAndPaysItsScore) {
	build();
	BugList* ring = layRing(2, kThreeBugs, 2);
	Bug* bug = ring->getBugByIndex(0);
	ASSERT_FALSE(bug->isBig());
	GameController& play = GameController::getInstance();
	fly();
	// Cleared first, so the flag checked below can only come from this kill.
	hero->setKillThisJump(false);
	putNearHero(bug);
	step();

	EXPECT_EQ(bug->getBugState(), Bug::kKilled);
	EXPECT_FALSE(bug->getBugVisible());
	EXPECT_TRUE(bug->getChips()->isActive());
	EXPECT_EQ(hero->getBug(), bug);
	EXPECT_EQ(hero->getJumpState(), Ninja::kKillingSmall);
	EXPECT_EQ(hero->getActionNow(), Ninja::kAnimKillSmall);
	EXPECT_TRUE(hero->isKillThisJump());
	EXPECT_FALSE(hero->isKillBigThisJump());
	// Two of the ring's three bugs are still alive.
	EXPECT_FALSE(hero->isKillAllThisJump());
	EXPECT_EQ(hero->getBugCombo(), 1);
	EXPECT_EQ(hero->getTotalBugNumber(), 1);
	EXPECT_EQ(hero->getKillsThisJump(), 1);
	EXPECT_EQ(hero->getKillScoreThisJump(), 100);
	EXPECT_EQ(play.getScore(), 100);
	EXPECT_EQ(play.getCoinsThisPlay(), 3);
	EXPECT_EQ(play.getKillThisPlay(), 1);
	EXPECT_EQ(ring->getKilledNumber(), 1);
	EXPECT_EQ(GameCount::getInstance().getKillBugs(), 1);
	EXPECT_EQ(GameCount::getInstance().getKillPerRound(), 1);
	EXPECT_EQ(GameCount::getInstance().getKillBigBugs(), 0);
	EXPECT_TRUE(bug->getLight()->isVisible());
	EXPECT_EQ(bug->getLight()->getType(), BugLight::kKillFlash);
	EXPECT_FALSE(bug->getScoreLabel()->isVisible());

	// A dead bug is not killed again.
	step(3);
	// Setting the state a second time must not pay again: the score stays 100 and the ring's count
	// 1.
	bug->setBugState(Bug::kKilled);
	EXPECT_EQ(play.getScore(), 100);
	EXPECT_EQ(ring->getKilledNumber(), 1);
}

TEST_F(BugTest, ABigBugHoldsTheHeroUntilItDiesTwentyFramesLaterUnlessInAutoJump) {
	struct Case {
		const char* name;
		bool autoRun;
		int framesToDie;  // counting the frame of the touch
		std::vector<std::string> sounds;
	};
	const Case cases[] = {
	    {"hit, then killed by the timer", false, 20, {"m_kill_big", "m_bug_die"}},
	    {"auto-jump kills it at once", true, 1, {"m_bug_die"}},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		GameController::getInstance().initPlayGameData();
		GameController::getInstance().setAutoRun(c.autoRun);
		BugList* ring = layRing(2, kOneBug, 4);
		Bug* bug = ring->getBugByIndex(0);
		ASSERT_TRUE(bug->isBig());
		// Clears what was played while the ring was laid, so killSounds() holds this case only.
		audio.clearCalls();
		fly();
		hero->setKillBigThisJump(false);
		int frames = 0;
		// The limit of 40 ends the loop if the bug never dies, and the check on frames then fails.
		// The bug is placed only while it is alive; once hit it is left alone until its timer runs
		// out.
		while (bug->getBugState() != Bug::kKilled && frames < 40) {
			// The hero slows down on a big bug; keep the bug on it.
			if (bug->getBugState() == Bug::kAlive) putNearHero(bug);
			step();
			++frames;
			if (frames == 1 && !c.autoRun) {
				EXPECT_EQ(bug->getBugState(), Bug::kBigHit);
				EXPECT_EQ(hero->getJumpState(), Ninja::kKillingBig);
				EXPECT_EQ(hero->getActionNow(), Ninja::kAnimKillBig);
				EXPECT_TRUE(bug->getBugVisible());
				EXPECT_TRUE(bug->getBigChip()->isActive());
				EXPECT_EQ(bug->getLight()->getType(), BugLight::kHitFlash);
				// The hit itself pays nothing. The 1000 points come with the death, 19 frames
				// later.
				EXPECT_EQ(GameController::getInstance().getScore(), 0);
			}
		}
		EXPECT_EQ(frames, c.framesToDie);
		// The hit plays m_kill_big and the death m_bug_die. Auto-jump skips the hit and so its
		// sound.
		EXPECT_EQ(killSounds(), c.sounds);
		EXPECT_EQ(GameController::getInstance().getScore(), 1000);
		EXPECT_EQ(GameController::getInstance().getCoinsThisPlay(), 8);
		EXPECT_TRUE(hero->isKillBigThisJump());
		// The ring has a single bug, so this kill also clears it, and the light is the rays
		// instead of the plain kill flash.
		EXPECT_TRUE(hero->isKillAllThisJump());
		EXPECT_EQ(bug->getLight()->getType(), BugLight::kRays);
		// In auto-jump the timer never starts and stays 0; otherwise it has run out and rests at
		// -1.
		EXPECT_EQ(bug->getHitTimer(), c.autoRun ? 0 : -1);
	}
	// GameCount keeps counting across plays: one big bug from each of the two cases.
	EXPECT_EQ(GameCount::getInstance().getKillBigBugs(), 2);
}

TEST_F(BugTest, AMagnetPulledBugIsAlwaysKilled) {
	struct Case {
		const char* name;
		bool heroLands;
	};
	const Case cases[] = {
	    {"on reaching the hero", false},
	    {"when the hero lands first", true},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		GameController::getInstance().initPlayGameData();
		// This count outlives a play, so it is cleared by hand for each case.
		GameCount::getInstance().setMagnetStateBug(0);
		GameController::getInstance().setMagnet(true);
		Bug* bug = layRing(2, kThreeBugs, 2)->getBugByIndex(1);
		fly();
		// Beside the flight, out of touch but within the magnet's reach.
		putNearHero(bug, Vec2(-70.0f, 70.0f));
		// The bug is about 99 away (70 across, 70 up): beyond the touch at 37.95 and the pulled
		// kill at 49.5, but within the magnet's 133. The first step can therefore only pull it.
		step();
		ASSERT_EQ(bug->getBugState(), Bug::kPulled);
		const float before = bug->getParentPosition().distance(hero->getPosition());
		if (c.heroLands) {
			hero->setNinjaState(Ninja::kLanding);
			step();
			EXPECT_EQ(bug->getBugState(), Bug::kKilled);
			// The bug dies with the landing, but only one that reaches the hero adds to the magnet
			// count.
			EXPECT_EQ(GameCount::getInstance().getMagnetStateBug(), 0);
			continue;
		}
		step();
		EXPECT_LT(bug->getParentPosition().distance(hero->getPosition()), before);
		// The bug has 30 frames to reach the hero.
		EXPECT_GT(stepUntil([&] { return bug->getBugState() == Bug::kKilled; }, 30), 0);
		EXPECT_EQ(GameCount::getInstance().getMagnetStateBug(), 1);
		EXPECT_EQ(hero->getJumpState(), Ninja::kKillingSmall);
		EXPECT_EQ(GameController::getInstance().getScore(), 100);
	}
}

// --- Rings ---

TEST_F(BugTest, EachRingCountsItsOwnKillsAndClearingAnyRingMarksTheLeap) {
	enum Which { kCourse, kDoubled, kSpecial };
	struct Case {
		const char* name;
		Which which;
	};
	const Case cases[] = {
	    {"a course ring", kCourse},
	    {"a doubled ring", kDoubled},
	    {"a special-star ring", kSpecial},
	};
	build();
	// A record the play does not beat stays.
	GameCount::getInstance().setKillPerRound(100);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		newPlay();
		GameController::getInstance().initPlayGameData();
		Star* star = world->getStar(2);
		star->resetStar(kThreeBugs.data());
		BugList* ring = nullptr;
		if (c.which == kCourse) {
			ring = world->getBugList(2);
			ring->resetBugList(ring->getPosition(), star, false);
		} else if (c.which == kDoubled) {
			// The doubled ring is laid at the course ring's position and keeps its types.
			ring = world->getMultiList(0);
			ring->resetBugList(world->getBugList(2)->getPosition(), star, true);
		} else {
			// Showing the special star also lays the ring that leads to it, with 3 to 5 bugs
			// whatever the row says.
			world->showSpecialStar(star);
			ring = world->getSpecialListIn();
		}
		BugList* other = layRing(3, kThreeBugs, 3);
		hero->setKillAllThisJump(false);
		const int n = ring->getNumber();
		ASSERT_GT(n, 1);

		// The kill in the other ring comes first, so a count shared between rings would show up in
		// the checks below. Bugs are killed by setting their state, so the hero's place does not
		// matter.
		other->getBugByIndex(0)->setBugState(Bug::kKilled);
		for (int i = 0; i < n - 1; ++i)
			ring->getBugByIndex(i)->setBugState(Bug::kKilled);
		EXPECT_EQ(ring->getKilledNumber(), n - 1);
		EXPECT_EQ(other->getKilledNumber(), 1);
		// One bug is left, so neither the n - 1 kills here nor the one in the other ring may mark
		// the leap.
		EXPECT_FALSE(hero->isKillAllThisJump());

		Bug* last = ring->getBugByIndex(n - 1);
		last->setBugState(Bug::kKilled);
		EXPECT_EQ(ring->getKilledNumber(), n);
		EXPECT_TRUE(hero->isKillAllThisJump());
		EXPECT_EQ(last->getLight()->getType(), BugLight::kRays);
		for (int r = 0; r < BugLight::kRayCount; ++r)
			EXPECT_TRUE(last->getLight()->getRay(r)->isVisible()) << r;
		// The play's count covers both rings, n here and one in the other; the rings' own counts
		// stay apart.
		EXPECT_EQ(GameController::getInstance().getKillThisPlay(), n + 1);

		// A re-laid ring starts counting again, its bugs alive and its lights out.
		ring->resetBugList(ring->getPosition(), star, c.which == kDoubled);
		EXPECT_EQ(ring->getKilledNumber(), 0);
		// Bug 0 is there in all three cases, as the smallest ring laid here has 3 bugs.
		const Bug* first = ring->getBugByIndex(0);
		EXPECT_EQ(first->getBugState(), Bug::kAlive);
		EXPECT_TRUE(first->getBugVisible());
		EXPECT_FALSE(first->getLight()->isVisible());
	}
	// A play here kills at most 5 + 1 = 6 bugs, well below the record of 100.
	EXPECT_EQ(GameCount::getInstance().getKillPerRound(), 100);
}

// --- Sounds ---

TEST_F(BugTest, KillSoundsAlternateWithinALeapAndAutoJumpSilencesSmallBugs) {
	struct Case {
		const char* name;
		bool autoRun;
		std::vector<int> order;  // bugs 0 and 1 are small, 2 is big
		std::vector<std::string> sounds;
	};
	const Case cases[] = {
	    {"small, small, big", false, {0, 1, 2}, {"m_kill_small", "m_kill_small_1", "m_bug_die"}},
	    {"a big bug counts towards the turn", false, {0, 2, 1}, {"m_kill_small", "m_bug_die", "m_kill_small"}},
	    {"auto-jump: only the big bug", true, {0, 1, 2}, {"m_bug_die"}},
	};
	build();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		GameController::getInstance().setAutoRun(c.autoRun);
		BugList* ring = layRing(2, kThreeBugs, 4);
		// A new leap.
		hero->setKillsThisJump(0);
		audio.clearCalls();
		// The kills are set directly, so the big bug is never hit first and m_kill_big is not
		// expected.
		for (int i : c.order)
			ring->getBugByIndex(i)->setBugState(Bug::kKilled);
		// The turn follows the number of kills in the leap so far: even plays m_kill_small, odd
		// plays m_kill_small_1. In the second case the big bug is kill 1, so the next small bug
		// finds 2 and plays m_kill_small again.
		EXPECT_EQ(killSounds(), c.sounds);
	}
}

// --- Favoured bugs ---

TEST_F(BugTest, AFavouredBugPaysTwiceAndShowsItsScore) {
	struct Case {
		const char* name;
		int type;
		int rate;  // 0: double score off
		int score;
		int coins;
		const char* label;  // null: no label
	};
	const Case cases[] = {
	    {"a favoured small bug", 4, 0, 200, 6, "+200"},
	    {"with double score at rate 2", 4, 2, 400, 6, "+200"},
	    {"a favoured big bug", 8, 0, 2000, 16, "+2000"},
	    {"another small bug", 3, 0, 100, 3, nullptr},
	};
	runScene(Scene::create());
	Node* field = Node::create();
	Director::getInstance().getRunningScene()->addChild(field);
	FavouringNinja* fan4 = FavouringNinja::create(4);
	FavouringNinja* fan8 = FavouringNinja::create(8);
	ASSERT_NE(fan4, nullptr);
	ASSERT_NE(fan8, nullptr);
	field->addChild(fan4);
	field->addChild(fan8);

	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		GameController& play = GameController::getInstance();
		// Also has to end the double score of the case before: the big bug after it expects 2000,
		// not 4000.
		play.initPlayGameData();
		if (c.rate > 0) {
			play.setDoubleScore(true);
			play.setDoubleRate(c.rate);
		}
		// A bug takes its hero when it is made.
		FavouringNinja* fan = c.type == 8 ? fan8 : fan4;
		play.setNinja(fan);
		fan->setKillScoreThisJump(0);
		BugList* ring = BugList::createBugList(Vec2(), kThreeBugs.data());
		ASSERT_NE(ring, nullptr);
		field->addChild(ring);
		Bug* bug = ring->getBugByIndex(0);
		// Forces the type under test, whatever type the ring gave this bug.
		bug->resetBug(c.type);
		bug->setBugState(Bug::kKilled);

		EXPECT_EQ(play.getScore(), c.score);
		EXPECT_EQ(play.getCoinsThisPlay(), c.coins);
		// The leap's score counts the favour but not the double score: 100 x 2 = 200 goes to the
		// leap and the label, while 200 x 2 = 400 goes to the play.
		EXPECT_EQ(fan->getKillScoreThisJump(), c.score / (c.rate > 0 ? c.rate : 1));
		TextSprite* label = bug->getScoreLabel();
		ASSERT_NE(label, nullptr);
		EXPECT_EQ(label->isVisible(), c.label != nullptr);
		// Without a label there is nothing to animate, so the timing below is for favoured bugs
		// only.
		if (!c.label) continue;
		EXPECT_EQ(label->getString(), c.label);
		EXPECT_FLOAT_EQ(label->getScale(), 0.05f);
		// It rises to 60 in 0.2 s, grows to half size by 0.3 s, settles at 50
		// and has faded out after a second.
		step(12);
		EXPECT_NEAR(label->getPositionY(), 60.0f, kNear);
		step(6);
		EXPECT_NEAR(label->getScale(), 0.5f, 1e-3f);
		step(43);
		// 12 + 6 + 43 = 61 frames, just over a second, so the fade has ended and not merely come
		// close.
		EXPECT_NEAR(label->getPositionY(), 50.0f, kNear);
		EXPECT_EQ(label->getOpacity(), 0);
	}
}

// --- Looks and running ---

TEST_F(BugTest, TheDoubleMarkerShowsOnLiveBugsWhileDoubleScoreIsOn) {
	build();
	BugList* ring = layRing(2, kThreeBugs, 2);
	Bug* alive = ring->getBugByIndex(0);
	Bug* dead = ring->getBugByIndex(1);
	// The row lays three bugs, so place 5 holds a removed one.
	Bug* removed = ring->getBugByIndex(5);
	dead->setBugState(Bug::kKilled);
	step();
	EXPECT_FALSE(alive->getDoubleMarker()->isVisible());

	GameController::getInstance().setDoubleScore(true);
	step(5);
	EXPECT_TRUE(alive->getDoubleMarker()->isVisible());
	EXPECT_EQ(alive->getDoubleMarker()->getPosition(), alive->getBody()->getPosition());
	EXPECT_FALSE(dead->getDoubleMarker()->isVisible());
	EXPECT_FALSE(removed->getDoubleMarker()->isVisible());

	GameController::getInstance().setDoubleScore(false);
	step();
	EXPECT_FALSE(alive->getDoubleMarker()->isVisible());
}

TEST_F(BugTest, APausedRingTestsNoTouches) {
	build();
	BugList* ring = layRing(2, kThreeBugs, 2);
	Bug* bug = ring->getBugByIndex(0);
	fly();
	// Pausing the ring is enough to stop the touch test, though the bug lies right where the hero
	// will be.
	ring->pause();
	putNearHero(bug);
	step();
	EXPECT_EQ(bug->getBugState(), Bug::kAlive);
	ring->resume();
	// The hero flew on during the paused frame, so the bug has to be placed again or it could be
	// out of reach.
	putNearHero(bug);
	step();
	EXPECT_EQ(bug->getBugState(), Bug::kKilled);
}

TEST_F(BugTest, ARingLetsItsBugsGoWhenItLeavesTheScene) {
	build();
	// This reference keeps the ring alive when the scene change lets the old world go, so it can
	// still be asked about its bugs.
	RefPtr<BugList> ring = world->getBugList(2);
	ASSERT_NE(ring->getBugByIndex(0), nullptr);
	runScene(Scene::create());
	EXPECT_EQ(ring->getChildrenCount(), 0u);
	for (int i = 0; i < BugList::kBugCount; ++i)
		EXPECT_EQ(ring->getBugByIndex(i), nullptr) << i;
	// One more frame, to show that nothing still steps the bugs that were let go.
	step();
}

}  // namespace
}  // namespace mv::test
