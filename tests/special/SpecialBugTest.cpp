// The special stage's bugs and bug lists: touches, what a kill pays and
// counts, the hit and dying clocks, formations and renewals.
#include <array>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialFixture.h"
#include "action/Action.h"
#include "alloc/AllocationCounter.h"
#include "base/Ref.h"
#include "effects/BigBugChip.h"
#include "effects/BugChips.h"
#include "profile/GameCount.h"
#include "special/SpecialBug.h"
#include "special/SpecialBugList.h"
#include "special/SpecialNinja.h"
#include "sprite/Sprite.h"
#include "support/LogCapture.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

constexpr float kNear = 1e-3f;
// Values handed to SpecialLayer::setShowType, which decides what a kill pays. It has to be set
// before the strike, because the points and coins are given in the touch itself.
constexpr int kTwoShow = 0;
constexpr int kRotateShow = 2;
constexpr int kEasyShow = 3;

// A special hero that stands where it is put and favours the types given.
class TestNinja : public SpecialNinja {
public:
	// The favoured types go in before initSpecialNinja runs, so isGoodBug already gives its final
	// answer during the set-up. The hero comes back autoreleased, so a caller that needs it beyond
	// the moment holds it in a RefPtr.
	static TestNinja* create(std::initializer_list<int> favoured = {}) {
		auto* hero = new TestNinja();
		for (int type : favoured)
			hero->m_favoured.insert(type);
		if (!hero->initSpecialNinja(1)) {
			// The object still holds the reference from new here, so a failed set-up has to give
			// it back before returning null.
			hero->release();
			return nullptr;
		}
		hero->autorelease();
		return hero;
	}
	// Only the types passed to create count as good. With none given, every kill pays the plain
	// rate.
	bool isGoodBug(int type) const override { return m_favoured.count(type) > 0; }

protected:
	void initAnimation() override {}

private:
	std::set<int> m_favoured;
};

using Formation = std::array<Vec2, SpecialBugList::kBugCount>;

// Formations 2 (seven bugs) and 5 (eight) of the two-formation arena.
const Formation kSevenBugs = {{{290, 320},
                               {330, 356},
                               {370, 385},
                               {410, 410},
                               {450, 430},
                               {490, 448},
                               {530, 458},
                               {-10, -10},
                               {-10, -10},
                               {-10, -10}}};
// Listed from right to left, x falling from 600 to 320, while bugs pop in by index, so index 0 is
// the rightmost here. The two points at (-10, -10) are spare places whose bugs stay dead.
const Formation kEightBugs = {{{600, 377},
                               {560, 330},
                               {520, 268},
                               {480, 198},
                               {440, 231},
                               {400, 261},
                               {360, 274},
                               {320, 282},
                               {-10, -10},
                               {-10, -10}}};
// All ten points are real, so every bug of the list becomes alive. Neighbours stand about 40
// apart, inside the reach of 60, so the order in which they are struck matters.
const Formation kTenBugs = {{{320, 280},
                             {360, 300},
                             {400, 310},
                             {440, 320},
                             {480, 320},
                             {520, 320},
                             {560, 320},
                             {600, 340},
                             {640, 360},
                             {680, 390}}};

// resetBugsTwo takes a plain array, so the points are copied out of the std::array first. All
// kBugCount entries are filled, spare ones included.
void layFormation(SpecialBugList* list, const Formation& points) {
	Vec2 raw[SpecialBugList::kBugCount];
	for (size_t i = 0; i < points.size(); ++i)
		raw[i] = points[i];
	list->resetBugsTwo(raw);
}

// Gives each test a list of dead bugs and a hero that favours nothing. The hero is not passed to
// add, so it is just a position to test against, moved by strike or by the test itself.
class SpecialBugTest : public SpecialFixture {
protected:
	void SetUp() override {
		SpecialFixture::SetUp();
		list = add(SpecialBugList::create());
		ASSERT_NE(list, nullptr);
		list->setPosition(kListAt);
		ninja = TestNinja::create();
		ASSERT_NE(ninja.get(), nullptr);
	}

	// Bug i alive with type at `at` (list space).
	SpecialBug* aliveBug(int i, int type, Vec2 at) {
		// resetType is what brings the bug to life, from dying as well as from dead, so a test can
		// use the same index again without waiting for the last kill to end.
		SpecialBug* bug = list->getBug(i);
		bug->setPosition(at);
		bug->resetType(type);
		return bug;
	}

	// The hero right on bug, then the list's test.
	int strike(const SpecialBug* bug, SpecialBugList* on = nullptr, SpecialNinja* hero = nullptr) {
		// The hero's position is in the list's parent space and the bug's in the list's own, so
		// the two are added. The list hits the lowest-numbered alive bug within reach, so another
		// alive bug close by with a lower index would be hit instead of this one.
		SpecialBugList* target = on ? on : list;
		SpecialNinja* striker = hero ? hero : ninja.get();
		striker->setPosition(target->getPosition() + bug->getPosition());
		return target->checkCollision(striker);
	}

	int countState(int state) const {
		int n = 0;
		for (int i = 0; i < SpecialBugList::kBugCount; ++i)
			n += list->getBug(i)->getBugState() == state ? 1 : 0;
		return n;
	}

	// Kept away from the origin so that a collision test which ignores the list's own position
	// gives a wrong answer instead of passing by luck.
	const Vec2 kListAt{100.0f, 50.0f};
	SpecialBugList* list = nullptr;
	// Holds the autoreleased hero for the length of the test.
	RefPtr<TestNinja> ninja;
};

// --- Creation ---

TEST_F(SpecialBugTest, ANewListHoldsTenDeadBugsInARow) {
	for (int i = 0; i < SpecialBugList::kBugCount; ++i) {
		SCOPED_TRACE(i);
		const SpecialBug* bug = list->getBug(i);
		EXPECT_EQ(bug->getBugState(), SpecialBug::kDead);
		EXPECT_FALSE(bug->isVisible());
		EXPECT_EQ(bug->getIndex(), i);
		EXPECT_EQ(bug->getPosition(), Vec2(40.0f * static_cast<float>(i), 0.0f));
	}
	EXPECT_TRUE(list->checkAllBugKilled());
	// Bug 1 is only 40 away and so within reach too; the miss shows that neither of the two dead
	// bugs can be hit.
	EXPECT_EQ(strike(list->getBug(0)), SpecialBugList::kNoHit);

	// A bug on its own has never been used and cannot be touched.
	SpecialBug* lone = add(SpecialBug::create());
	// A bug made alone starts as unused; it is the list that puts its ten bugs into the dead
	// state.
	EXPECT_EQ(lone->getBugState(), SpecialBug::kUnused);
	EXPECT_EQ(lone->getType(), 1);
	EXPECT_FALSE(lone->isVisible());
	ninja->setPosition(lone->getPosition());
	EXPECT_FALSE(lone->checkCollision(ninja.get()));
}

TEST_F(SpecialBugTest, ABadTypeOrStateIsLoggedAndAvoided) {
	SpecialBug* bug = list->getBug(0);
	// Types run from 0 to 10, so 11 is the first one past the end. A bad type falls back to 1, and
	// the bug still becomes alive.
	for (int type : {11, -1, 99}) {
		SCOPED_TRACE(type);
		LogCapture log;
		bug->resetType(type);
		EXPECT_EQ(log.warnings("special"), 1);
		EXPECT_EQ(bug->getType(), 1);
		EXPECT_EQ(bug->getBugState(), SpecialBug::kAlive);
	}
	// Unlike a bad type, a bad state is dropped altogether and the bug keeps the state it had.
	for (int state : {1, 5, -2}) {
		SCOPED_TRACE(state);
		LogCapture log;
		bug->setBugState(state);
		EXPECT_EQ(log.warnings("special"), 1);
		EXPECT_EQ(bug->getBugState(), SpecialBug::kAlive);
	}
}

TEST_F(SpecialBugTest, ANewTypeShowsItsOwnPictureEvenOnALiveBug) {
	// The stage's own smaller pictures, not the course's.
	const SpriteFrameCache& frames = Director::getInstance().getSpriteFrameCache();
	SpecialBug* bug = list->getBug(0);
	bug->resetType(2);
	EXPECT_FALSE(bug->isBig());
	EXPECT_TRUE(bug->getBody()->isFrameDisplayed(frames.findFrame("special_bug2.png")));
	bug->resetType(8);
	EXPECT_TRUE(bug->isBig());
	EXPECT_TRUE(bug->getBody()->isFrameDisplayed(frames.findFrame("special_bug8_0.png")));
	// A big bug's picture is a loop of six frames.
	step(10);
	// Ten frames are enough to leave the loop's first picture and too few to come round to it
	// again.
	EXPECT_FALSE(bug->getBody()->isFrameDisplayed(frames.findFrame("special_bug8_0.png")));
}

// --- Touch ---

TEST_F(SpecialBugTest, TheTouchReachesJustUnderSixtyFromTheBugInItsListsSpace) {
	struct Case {
		const char* name;
		Vec2 offset;
		bool hit;
	};
	// The limit is a strict one: (-36, -48) is exactly 60 long and misses, while (-35.94, -47.92)
	// is about 59.9 and hits. In the last case the hero stands at (200, 100), the bug's place in
	// list space, which is about 112 from where the bug really is.
	const Case cases[] = {
	    {"right on it", {0.0f, 0.0f}, true},
	    {"59.9 along x", {59.9f, 0.0f}, true},
	    {"60 along x", {60.0f, 0.0f}, false},
	    {"59.9 diagonally", {-35.94f, -47.92f}, true},
	    {"60 diagonally", {-36.0f, -48.0f}, false},
	    {"on the bug but forgetting the list's place", -Vec2(100.0f, 50.0f), false},
	};
	const Vec2 at{200.0f, 100.0f};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		SpecialBug* bug = aliveBug(0, 2, at);
		ninja->setPosition(kListAt + at + c.offset);
		EXPECT_EQ(list->checkCollision(ninja.get()), c.hit ? SpecialBugList::kSmallHit : SpecialBugList::kNoHit);
		EXPECT_EQ(bug->getBugState(), c.hit ? SpecialBug::kDying : SpecialBug::kAlive);
	}
	EXPECT_EQ(list->checkCollision(nullptr), SpecialBugList::kNoHit);
}

TEST_F(SpecialBugTest, OnlyAnAliveBugCanBeTouched) {
	// A big type is needed, since a small bug never passes through the hit state.
	SpecialBug* bug = aliveBug(0, 7, {200.0f, 100.0f});
	ASSERT_EQ(strike(bug), SpecialBugList::kBigHit);
	// In the order the clocks reach them, so each wait only has to go forward from the one before.
	const int states[] = {SpecialBug::kHit, SpecialBug::kDying, SpecialBug::kDead};
	for (int state : states) {
		SCOPED_TRACE(state);
		stepUntil([&] { return bug->getBugState() == state; }, 120);
		ASSERT_EQ(bug->getBugState(), state);
		EXPECT_EQ(strike(bug), SpecialBugList::kNoHit);
	}
}

TEST_F(SpecialBugTest, AListHitsAtMostOneBugPerTestInOrder) {
	const Vec2 at{300.0f, 300.0f};
	// Three bugs on one spot, made alive in the order 7, 2, 5, so that only the index, and not the
	// order of creation, can explain which is hit first.
	aliveBug(7, 0, at);
	aliveBug(2, 6, at);
	aliveBug(5, 1, at);
	SpecialBugList* other = add(SpecialBugList::create());
	other->setPosition(kListAt);
	other->getBug(4)->setPosition(at);
	other->getBug(4)->resetType(3);

	// Lowest index first; each list gives up one bug per frame.
	EXPECT_EQ(strike(list->getBug(2)), SpecialBugList::kBigHit);
	EXPECT_EQ(list->getBug(2)->getBugState(), SpecialBug::kHit);
	EXPECT_EQ(list->getBug(5)->getBugState(), SpecialBug::kAlive);
	EXPECT_EQ(list->getBug(7)->getBugState(), SpecialBug::kAlive);
	EXPECT_EQ(other->checkCollision(ninja.get()), SpecialBugList::kSmallHit);

	// The hero has not moved. Bug 2 is no longer alive, so the same test now passes it over and
	// takes bug 5, then bug 7, then nothing.
	EXPECT_EQ(list->checkCollision(ninja.get()), SpecialBugList::kSmallHit);
	EXPECT_EQ(list->getBug(5)->getBugState(), SpecialBug::kDying);
	EXPECT_EQ(list->getBug(7)->getBugState(), SpecialBug::kAlive);
	EXPECT_EQ(list->checkCollision(ninja.get()), SpecialBugList::kSmallHit);
	EXPECT_EQ(list->checkCollision(ninja.get()), SpecialBugList::kNoHit);
	EXPECT_EQ(other->checkCollision(ninja.get()), SpecialBugList::kNoHit);
}

// --- What a kill pays ---

TEST_F(SpecialBugTest, AKillPaysByArenaAndByTheHerosFavour) {
	struct Case {
		const char* name;
		int showType;
		int type;
		bool favoured;
		int points;
		int coins;
		const char* popUp;  // null: none
	};
	// In the two-formation and easy arenas a small bug pays 100 and 3 coins, a big one 1000 and 8,
	// and favour doubles both. The rotating arena pays a flat 2000 without coins, and favour adds
	// the plain pay on top: 2000 + 1000 = 3000 with 8 coins for a big bug, 2000 + 100 = 2100 with
	// 3 for a small one.
	const Case cases[] = {
	    {"two-formation small", kTwoShow, 2, false, 100, 3, nullptr},
	    {"two-formation big", kTwoShow, 8, false, 1000, 8, nullptr},
	    {"two-formation favoured small pays twice", kTwoShow, 4, true, 200, 6, nullptr},
	    {"easy small", kEasyShow, 0, false, 100, 3, nullptr},
	    {"easy favoured big pays twice", kEasyShow, 10, true, 2000, 16, nullptr},
	    {"rotating small: the flat sum, no coins", kRotateShow, 3, false, 2000, 0, "+2000"},
	    {"rotating big: the flat sum, no coins", kRotateShow, 7, false, 2000, 0, "+2000"},
	    {"rotating favoured big", kRotateShow, 9, true, 3000, 8, "+3000"},
	    {"rotating favoured small", kRotateShow, 1, true, 2100, 3, "+2100"},
	};
	GameController& game = GameController::getInstance();
	int i = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A fresh bug each time, far from the others.
		SpecialBug* bug = aliveBug(i, c.type, {80.0f * static_cast<float>(i), 200.0f});
		++i;
		SpecialLayer::setShowType(c.showType);
		RefPtr<TestNinja> hero = c.favoured ? TestNinja::create({c.type}) : TestNinja::create();
		// The score is cleared for each case, while coins go on adding up over the play and are
		// therefore compared with the count from before the strike.
		SpecialLayer::SCORE = 0;
		const int coinsBefore = game.getCoinsThisPlay();
		EXPECT_EQ(strike(bug, nullptr, hero.get()), c.type >= 6 ? SpecialBugList::kBigHit : SpecialBugList::kSmallHit);
		EXPECT_EQ(SpecialLayer::SCORE, c.points);
		EXPECT_EQ(game.getCoinsThisPlay() - coinsBefore, c.coins);
		// The points wait for the hand-back at the end of the visit.
		EXPECT_EQ(game.getScore(), 0);
		const TextSprite* label = bug->getScoreLabel();
		ASSERT_NE(label, nullptr);
		// Only the rotating arena shows the points over the bug; elsewhere the label exists but
		// stays hidden.
		EXPECT_EQ(label->isVisible(), c.popUp != nullptr);
		if (c.popUp) {
			EXPECT_EQ(label->getString(), c.popUp);
		}
		// Nothing more comes as the bug dies.
		stepUntil([&] { return bug->getBugState() == SpecialBug::kDead; }, 120);
		EXPECT_EQ(SpecialLayer::SCORE, c.points);
		EXPECT_EQ(game.getCoinsThisPlay() - coinsBefore, c.coins);
	}
}

TEST_F(SpecialBugTest, KillsCountForTheLeapTheVisitThePlayAndTheProfile) {
	struct Kill {
		int type;
		int all;
		int small;
		int big;
		const char* sound;
	};
	const Kill kills[] = {
	    {2, 1, 1, 0, "m_kill_small"},    {6, 2, 1, 1, "m_kill_small_1"}, {0, 3, 2, 1, "m_kill_small"},
	    {10, 4, 2, 2, "m_kill_small_1"}, {5, 5, 3, 2, "m_kill_small"},
	};
	GameCount& count = GameCount::getInstance();
	GameController& game = GameController::getInstance();
	// With the best set to 2, the first two kills leave it alone and the third lifts it to 3.
	count.setKillPerRound(2);
	const int bugsBefore = count.getKillBugs();
	const int bigBefore = count.getKillBigBugs();
	int i = 0;
	for (const Kill& k : kills) {
		SCOPED_TRACE(i);
		// The recorded sounds are dropped before each kill, so the check below sees this kill's
		// sound only.
		audio.clearCalls();
		// Bugs 80 apart are out of each other's reach of 60, so each strike can only touch its
		// own.
		strike(aliveBug(i, k.type, {80.0f * static_cast<float>(i), 0.0f}));
		++i;
		EXPECT_EQ(SpecialBug::specialBugKillAll, k.all);
		EXPECT_EQ(SpecialBug::specialBugKillSmall, k.small);
		EXPECT_EQ(SpecialBug::specialBugKillBig, k.big);
		// The names not expected are asked for too, which proves that a kill plays exactly one of
		// the four.
		EXPECT_EQ(soundsAmong({"m_kill_small", "m_kill_small_1", "m_kill_big", "m_bug_die"}),
		          std::vector<std::string>{k.sound});
		EXPECT_EQ(count.getKillBugs() - bugsBefore, k.all);
		EXPECT_EQ(count.getKillBigBugs() - bigBefore, k.big);
		EXPECT_EQ(game.getKillThisPlay(), k.all);
		// The best of a round follows once this play's kills pass it.
		EXPECT_EQ(count.getKillPerRound(), std::max(2, k.all));
	}

	// A leap starts its own count; the visit's goes on.
	SpecialBug::resetLeapCounters();
	EXPECT_EQ(SpecialBug::specialBugKillSmall, 0);
	EXPECT_EQ(SpecialBug::specialBugKillBig, 0);
	EXPECT_EQ(SpecialBug::specialBugKillAll, 5);
	// A best above this play's kills stays.
	count.setKillPerRound(50);
	strike(aliveBug(i, 1, {80.0f * static_cast<float>(i), 0.0f}));
	EXPECT_EQ(count.getKillPerRound(), 50);
	EXPECT_EQ(SpecialBug::specialBugKillAll, 6);
	// Unlike resetLeapCounters, this also clears the visit's total.
	SpecialBug::resetKillCounters();
	EXPECT_EQ(SpecialBug::specialBugKillAll, 0);
	EXPECT_EQ(SpecialBug::specialBugKillSmall, 0);
}

// --- The hit and dying clocks ---

TEST_F(SpecialBugTest, AHitBigBugHoldsHalfASecondThenEveryBugDiesInASecond) {
	struct Case {
		const char* name;
		int type;
		int hitFrames;  // in state 2 before dying
	};
	// At 60 frames a second, a big bug's half second in the hit state is 30 frames; a small bug
	// skips that state.
	const Case cases[] = {{"small", 3, 0}, {"big", 9, 30}};
	int i = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		SpecialBug* bug = aliveBug(i, c.type, {200.0f * static_cast<float>(i), 0.0f});
		++i;
		strike(bug);
		if (c.hitFrames > 0) {
			EXPECT_EQ(bug->getBugState(), SpecialBug::kHit);
			EXPECT_TRUE(bug->getBody()->isVisible());
			EXPECT_TRUE(bug->getBigChips()->isActive());
			const int frames = stepUntil([&] { return bug->getBugState() != SpecialBug::kHit; }, 120);
			EXPECT_NEAR(frames, c.hitFrames, 1);
		}
		EXPECT_EQ(bug->getBugState(), SpecialBug::kDying);
		EXPECT_TRUE(bug->isVisible());
		// Only the picture goes. The bug itself has to stay visible until it is dead, as the line
		// above checks, while its chips fly.
		EXPECT_FALSE(bug->getBody()->isVisible());
		EXPECT_TRUE(bug->getChips()->isActive());
		const int dying = stepUntil([&] { return bug->getBugState() != SpecialBug::kDying; }, 180);
		EXPECT_NEAR(dying, 60, 1);
		EXPECT_EQ(bug->getBugState(), SpecialBug::kDead);
		EXPECT_FALSE(bug->isVisible());
	}
}

TEST_F(SpecialBugTest, APausedListHoldsItsClocks) {
	SpecialBug* small = aliveBug(0, 1, {0.0f, 0.0f});
	SpecialBug* big = aliveBug(5, 7, {300.0f, 0.0f});
	strike(small);
	strike(big);
	list->pause();
	// 150 frames outlast even a big bug's whole kill of 30 + 60, so a clock that kept running
	// would show.
	step(150);
	EXPECT_EQ(small->getBugState(), SpecialBug::kDying);
	EXPECT_EQ(big->getBugState(), SpecialBug::kHit);
	list->resume();
	EXPECT_NEAR(stepUntil([&] { return small->getBugState() == SpecialBug::kDead; }, 120), 60, 1);
	// The big bug needs 90 frames from the resume, 30 hit and 60 dying. The wait for the small bug
	// has used up 60 of them, leaving 30, with one frame more of slack because two clocks follow
	// each other.
	EXPECT_NEAR(stepUntil([&] { return big->getBugState() == SpecialBug::kDead; }, 120), 30, 2);
}

TEST_F(SpecialBugTest, ABugRenewedMidKillIsNotFinishedOffByTheOldKill) {
	for (int type : {0, 7}) {
		SCOPED_TRACE(type);
		SpecialBug* bug = aliveBug(0, type, {0.0f, 0.0f});
		strike(bug);
		// Ten frames in, the small bug is dying and the big one is still in its hit state, so both
		// clocks are caught part way.
		step(10);
		// The visit ends and the next one renews the bug at once.
		list->disableAllBugs();
		// Renewal passes over bugs that are hit or dying, so it only works here because
		// disableAllBugs has made them all dead first.
		list->resetBugsEasy();
		ASSERT_EQ(bug->getBugState(), SpecialBug::kAlive);
		// Longer than the 90 frames the old kill could still have needed at most.
		step(150);
		EXPECT_EQ(bug->getBugState(), SpecialBug::kAlive);
		EXPECT_TRUE(bug->isVisible());
		EXPECT_TRUE(bug->getBody()->isVisible());
		list->disableAllBugs();
	}
}

// --- The pop-up ---

TEST_F(SpecialBugTest, ThePopUpRisesAndFadesAndStartsOverWhenShownAgain) {
	SpecialBug* bug = aliveBug(0, 2, {0.0f, 0.0f});
	TextSprite* label = bug->getScoreLabel();
	ASSERT_NE(label, nullptr);
	bug->addGoodScore(2000);
	EXPECT_EQ(label->getString(), "+2000");
	EXPECT_TRUE(label->isVisible());
	EXPECT_FLOAT_EQ(label->getScale(), 0.05f);
	EXPECT_EQ(label->getOpacity(), 255);
	step(12);
	// The label is at its highest after 0.2 seconds and sinks back to 50 by the end of its second.
	EXPECT_NEAR(label->getPositionY(), 60.0f, kNear);
	step(18);
	EXPECT_NEAR(label->getScale(), 0.5f, kNear);
	// Shown again half way through its run: text, place and size must all start over, not carry on
	// from the old run.
	bug->addGoodScore(123456);
	EXPECT_EQ(label->getString(), "+123456");
	EXPECT_EQ(label->getPosition(), Vec2(0.0f, 0.0f));
	EXPECT_FLOAT_EQ(label->getScale(), 0.05f);
	// One frame past the full second, so that the step which hides the label has run as well.
	step(61);
	EXPECT_NEAR(label->getPositionY(), 50.0f, kNear);
	EXPECT_EQ(label->getOpacity(), 0);
	EXPECT_FALSE(label->isVisible());
}

TEST_F(SpecialBugTest, APopUpRisesALaneHigherWhereAnotherStillShows) {
	// Only this arena pops up a label for a hero who favours nothing.
	SpecialLayer::setShowType(kRotateShow);
	// Kills 0.2 s apart (a pop-up shows for 1 s), in list space.
	struct Case {
		const char* what;
		Vec2 at;
		float rise;
	};
	// Lanes start at 60 and go up by 30. For the last case, 60 puts the label at -40 + 60 = 20,
	// next to the inner ring's at 10; 90 gives 50 and 120 gives 80, both near the far bug's at 60;
	// 150 gives 110, clear of both. Sideways, labels 80 apart still block each other and those 120
	// apart do not.
	const Case cases[] = {
	    {"the first", {0.0f, 0.0f}, 60.0f},
	    {"its neighbour", {40.0f, 0.0f}, 90.0f},
	    {"the next", {80.0f, 0.0f}, 120.0f},
	    {"beside the first: clear of the third", {-40.0f, 0.0f}, 120.0f},
	    {"far away", {300.0f, 0.0f}, 60.0f},
	    {"inner ring, a row lower", {300.0f, -50.0f}, 60.0f},
	    {"between both, above the lanes they hold", {300.0f, -40.0f}, 150.0f},
	};
	for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
		SCOPED_TRACE(cases[i].what);
		SpecialBug* bug = aliveBug(i, 3, cases[i].at);
		// Some of these bugs stand within reach of each other, but the earlier ones are already
		// dying, so the new bug is the only one that can be hit.
		strike(bug);
		step(12);
		EXPECT_NEAR(bug->getScoreLabel()->getPositionY(), cases[i].rise, kNear);
	}
	// Once they have faded, the first lane is free again.
	step(60);
	SpecialBug* later = aliveBug(9, 3, {40.0f, 0.0f});
	strike(later);
	step(12);
	EXPECT_NEAR(later->getScoreLabel()->getPositionY(), 60.0f, kNear);
}

// --- Formations and renewals ---

TEST_F(SpecialBugTest, AFormationPopsInLeftToRightAndItsSparePlacesStayDead) {
	struct Case {
		const char* name;
		const Formation* points;
		int bugs;
	};
	const Case cases[] = {{"seven", &kSevenBugs, 7}, {"eight", &kEightBugs, 8}, {"ten", &kTenBugs, 10}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		list->disableAllBugs();
		layFormation(list, *c.points);
		EXPECT_EQ(countState(SpecialBug::kAlive), c.bugs);
		for (int i = 0; i < SpecialBugList::kBugCount; ++i) {
			SCOPED_TRACE(i);
			const SpecialBug* bug = list->getBug(i);
			// Spare bugs are moved to their (-10, -10) too, and that place is what later keeps a
			// renewal from bringing them back.
			EXPECT_EQ(bug->getPosition(), (*c.points)[static_cast<size_t>(i)]);
			EXPECT_EQ(bug->getBugState(), i < c.bugs ? SpecialBug::kAlive : SpecialBug::kDead);
			EXPECT_EQ(bug->isVisible(), i < c.bugs);
			EXPECT_FLOAT_EQ(bug->getScale(), 0.0f);
		}
		// The frame each bug starts to grow, and the largest it gets.
		std::vector<int> start(static_cast<size_t>(c.bugs), -1);
		float peak = 0.0f;
		// The tenth bug starts about 27 frames in, so 60 frames leave room for all of them to grow
		// past full size and settle.
		for (int frame = 1; frame <= 60; ++frame) {
			step();
			for (int i = 0; i < c.bugs; ++i) {
				const float scale = list->getBug(i)->getScale();
				peak = std::max(peak, scale);
				if (start[static_cast<size_t>(i)] < 0 && scale > 0.0f) start[static_cast<size_t>(i)] = frame;
			}
		}
		EXPECT_LE(start[0], 2);
		// Each bug waits 3 frames, or 0.05 seconds, longer than the one before it by index.
		for (size_t i = 1; i < start.size(); ++i)
			EXPECT_NEAR(start[i] - start[i - 1], 3, 1) << i;
		EXPECT_NEAR(peak, 1.3f, kNear);
		for (int i = 0; i < c.bugs; ++i)
			EXPECT_FLOAT_EQ(list->getBug(i)->getScale(), 1.0f) << i;

		// Killing the real bugs clears the formation.
		for (int i = 0; i < c.bugs; ++i) {
			EXPECT_FALSE(list->checkAllBugKilled());
			// The bugs must be struck in index order. Neighbours are within reach, and only
			// because the lower ones are already dying is bug i the first alive one the list
			// finds.
			strike(list->getBug(i));
		}
		// Dying does not count as killed; the formation is cleared only when the last bug is dead,
		// up to 90 frames after its strike.
		EXPECT_FALSE(list->checkAllBugKilled());
		EXPECT_GT(stepUntil([&] { return list->checkAllBugKilled(); }, 120), 0);
	}
}

TEST_F(SpecialBugTest, NewFormationsDrawEveryBugType) {
	std::set<int> seen;
	// Thirty rounds of ten bugs give 300 draws, so with an even draw a type missing by chance is
	// next to impossible.
	for (int round = 0; round < 30; ++round) {
		layFormation(list, kTenBugs);
		for (int i = 0; i < SpecialBugList::kBugCount; ++i)
			seen.insert(list->getBug(i)->getType());
		list->disableAllBugs();
	}
	EXPECT_EQ(seen.size(), static_cast<size_t>(SpecialBug::kTypeCount));
	EXPECT_EQ(*seen.begin(), 0);
	EXPECT_EQ(*seen.rbegin(), SpecialBug::kTypeCount - 1);
}

TEST_F(SpecialBugTest, RenewingBringsBackOnlyDeadBugsAllAtOnce) {
	struct Case {
		const char* name;
		void (*renew)(SpecialBugList*);
	};
	const Case cases[] = {
	    {"rotating", [](SpecialBugList* l) { l->resetBugsRotate(); }},
	    {"easy", [](SpecialBugList* l) { l->resetBugsEasy(); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		list->disableAllBugs();
		// On this ring neighbours are about 111 apart, beyond the reach of 60, so each strike
		// below hits the bug it names. It also brings back bug 9, which the round before left off
		// to the left.
		list->initBugPositionRotate(180.0f);
		c.renew(list);
		EXPECT_EQ(countState(SpecialBug::kAlive), SpecialBugList::kBugCount);
		for (int i = 0; i < SpecialBugList::kBugCount; ++i)
			EXPECT_FLOAT_EQ(list->getBug(i)->getScale(), 0.0f) << i;
		// No stagger: they all grow together.
		step(3);
		for (int i = 1; i < SpecialBugList::kBugCount; ++i)
			EXPECT_FLOAT_EQ(list->getBug(i)->getScale(), list->getBug(0)->getScale()) << i;
		EXPECT_GT(list->getBug(0)->getScale(), 0.0f);
		// Lets the growth finish, since the check after the next renewal expects full size.
		step(30);

		SpecialBug* dying = list->getBug(1);
		SpecialBug* hit = list->getBug(3);
		dying->resetType(0);
		hit->resetType(7);
		strike(dying);
		strike(hit);
		// With no bug dead yet, the renewal that follows must change nothing: no new type and no
		// new pop-in.
		int types[SpecialBugList::kBugCount];
		for (int i = 0; i < SpecialBugList::kBugCount; ++i)
			types[i] = list->getBug(i)->getType();
		c.renew(list);
		EXPECT_EQ(dying->getBugState(), SpecialBug::kDying);
		EXPECT_EQ(hit->getBugState(), SpecialBug::kHit);
		for (int i = 0; i < SpecialBugList::kBugCount; ++i) {
			EXPECT_EQ(list->getBug(i)->getType(), types[i]) << i;
			EXPECT_FLOAT_EQ(list->getBug(i)->getScale(), 1.0f) << i;
		}

		stepUntil([&] { return dying->getBugState() == SpecialBug::kDead; }, 120);
		// The small bug is dead after 60 frames; the big one spent 30 of those hit and is half way
		// through dying, so one renewal meets both a dead and a dying bug.
		ASSERT_EQ(hit->getBugState(), SpecialBug::kDying);
		c.renew(list);
		EXPECT_EQ(dying->getBugState(), SpecialBug::kAlive);
		EXPECT_TRUE(dying->isVisible());
		EXPECT_FLOAT_EQ(dying->getScale(), 0.0f);
		EXPECT_EQ(hit->getBugState(), SpecialBug::kDying);

		// A bug off to the left is never brought back.
		SpecialBug* spare = list->getBug(9);
		spare->setPosition(-10.0f, -10.0f);
		spare->setBugState(SpecialBug::kDead);
		c.renew(list);
		EXPECT_EQ(spare->getBugState(), SpecialBug::kDead);
		EXPECT_FALSE(spare->isVisible());
	}
}

TEST_F(SpecialBugTest, RingsAndBlocksPlaceTheBugs) {
	struct Case {
		const char* name;
		int bug;
		Vec2 at;
	};
	list->initBugPositionRotate(180.0f);
	// Bug i stands at 36 * i degrees around (480, 320). Bug 1 is at 480 + 180 * cos 36 = 625.623
	// and 320 + 180 * sin 36 = 425.801; bug 5 is at 180 degrees, straight to the left at x = 300.
	const Case ring[] = {
	    {"outer ring, first", 0, {660.0f, 320.0f}},
	    {"outer ring, 36 degrees on", 1, {625.623f, 425.801f}},
	    {"outer ring, a quarter", 5, {300.0f, 320.0f}},
	    {"outer ring, last", 9, {625.623f, 214.199f}},
	};
	for (const Case& c : ring) {
		SCOPED_TRACE(c.name);
		EXPECT_NEAR(list->getBug(c.bug)->getPositionX(), c.at.x, kNear);
		EXPECT_NEAR(list->getBug(c.bug)->getPositionY(), c.at.y, kNear);
	}
	list->initBugPositionRotate(130.0f);
	EXPECT_NEAR(list->getBug(5)->getPositionX(), 350.0f, kNear);

	list->initBugPositionEasy(Vec2(360.0f, 240.0f));
	// The point given is bug 0's place. Five bugs make a row, 40 apart, and the second row is 40
	// higher: bug 9 is at 360 + 4 * 40 = 520 and 240 + 40 = 280.
	const Case block[] = {
	    {"first row starts", 0, {360.0f, 240.0f}},
	    {"first row ends", 4, {520.0f, 240.0f}},
	    {"second row starts above", 5, {360.0f, 280.0f}},
	    {"second row ends", 9, {520.0f, 280.0f}},
	};
	for (const Case& c : block) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(list->getBug(c.bug)->getPosition(), c.at);
	}
}

// --- Steady frames ---

TEST_F(SpecialBugTest, BobbingBugsAndAKillAllocateNothing) {
	if (!AllocationCounter::isCounting()) GTEST_SKIP() << "allocations are not counted under sanitizers";
	// Keeps the playing of sounds out of the count.
	GameController::getInstance().setSoundOn(false);
	// Kills in this arena also show their label, so the text of the pop-up is part of what is
	// measured.
	SpecialLayer::setShowType(kRotateShow);
	layFormation(list, kTenBugs);
	// A first kill of each size makes room in the engine's queues.
	for (int i : {0, 1}) {
		list->getBug(i)->resetType(i == 0 ? 2 : 8);
		strike(list->getBug(i));
	}
	// Long enough for the pop-in, the longest kill and the labels to end, so the first measurement
	// sees nothing but resting bugs.
	step(120);

	uint64_t before = AllocationCounter::total();
	step(60);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "bobbing";

	for (int i : {4, 5})
		list->getBug(i)->resetType(i == 4 ? 3 : 9);
	// Read again only after the types are set, so the change of type is left out of the count.
	before = AllocationCounter::total();
	strike(list->getBug(4));
	strike(list->getBug(5));
	step(120);
	list->resetBugsRotate();
	step(60);
	EXPECT_EQ(AllocationCounter::total() - before, 0u) << "killing and renewing";
}

}  // namespace
}  // namespace mv::test
