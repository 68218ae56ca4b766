// StarData's cursor: where a play starts, how the rows run on, and which list
// follows which.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/StarData.h"
#include "base/Random.h"
#include "profile/ProfileTestFixture.h"
#include "profile/TutorialManager.h"
#include "support/LogCapture.h"

namespace mv::test {
namespace {

using StarLists::kRows;

// K in the draws below. seedGiving replays draws with these, so its seeds give the lists a test
// names only while StarData draws with the same multipliers.
constexpr double kTierScale = 102102.0;
constexpr double kRedirectScale = 121273190.0;
constexpr double kHiddenScale = 123230.0;
// Enough to see every list of a tier: with twenty lists equally likely, 400 independent draws miss
// a given one with a chance of 0.95^400, about one in a billion. The seeds are fixed, so a result
// repeats from run to run.
constexpr int kSeeds = 400;

std::set<int> lists(int first, int last) {
	std::set<int> s;
	for (int n = first; n <= last; ++n)
		s.insert(n);
	return s;
}

const std::set<int> kEasy = lists(4, 20);
const std::set<int> kNormal = lists(21, 40);
const std::set<int> kHard = lists(41, 50);
const std::set<int> kHidden{8, 13, 21, 23, 26, 44, 45, 50};

// The tests compare row pointers, not values, so a row with equal numbers in another list does not
// pass. The list number must exist, since getList returns null for others.
const float* firstRow(int list) {
	return (*StarData::getList(list))[0];
}

// One draw R(n) = floor(u * K) mod n and the value wanted from it.
struct Draw {
	double scale;
	int n;
	int value;
};

// A seed whose next uniforms give these draws.
uint64_t seedGiving(const std::vector<Draw>& draws) {
	for (uint64_t seed = 1; seed < 1000000; ++seed) {
		Random random(seed);
		bool all = true;
		for (const Draw& d : draws) {
			const double u = random.uniform();
			all = all && static_cast<long long>(std::floor(u * d.scale)) % d.n == d.value;
		}
		if (all) return seed;
	}
	ADD_FAILURE() << "no seed gives these draws";
	return 0;
}

class StarDataTest : public GameStateTest {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		StarData::initStarData();
	}

	void TearDown() override {
		// The cursor is static and outlives a test, so it is put back on a valid row before and
		// after each one.
		StarData::initStarData();
		GameStateTest::TearDown();
	}

	// A play that has reached cp checkpoints.
	static void reachCheckpoints(int cp) {
		GameController& game = GameController::getInstance();
		// Starts the count afresh; the tests call this in loops, and checkpoints from the last
		// round would otherwise add up.
		game.initPlayGameData();
		for (int i = 0; i < cp; ++i)
			game.reachNextCP();
	}

	// Every list drawn to follow `list` at cp checkpoints, over many seeds.
	static std::set<int> listsAfter(int list, int cp) {
		reachCheckpoints(cp);
		std::set<int> drawn;
		for (uint64_t seed = 0; seed < kSeeds; ++seed) {
			Random::shared().seed(seed);
			StarData::setCursorForTests(list, kRows - 1);
			drawn.insert(StarData::getNextList());
		}
		return drawn;
	}

	// The list after `list` at cp checkpoints when the generator gives these draws.
	static int listAfter(int list, int cp, const std::vector<Draw>& draws) {
		reachCheckpoints(cp);
		// Seeded after the checkpoints are reached, so nothing done there can use up the uniforms
		// the seed was chosen for.
		Random::shared().seed(seedGiving(draws));
		StarData::setCursorForTests(list, kRows - 1);
		return StarData::getNextList();
	}

	// Plays a course as the world driver and the hero consume it: five stars
	// at the start; on each landing beyond star 1, first the checkpoint, then
	// the stars up to three ahead. Returns the list of each 15-star stretch.
	static std::vector<int> playCourse(int stretches) {
		GameController& game = GameController::getInstance();
		game.initPlayGameData();
		StarData::initGame();
		std::vector<const float*> rows{StarData::getCurrentData()};
		std::vector<int> listOfStar{StarData::getCurrentList()};
		auto makeStar = [&] {
			rows.push_back(StarData::getNextData());
			listOfStar.push_back(StarData::getCurrentList());
		};
		for (int i = 1; i < 5; ++i)
			makeStar();
		const size_t stars = static_cast<size_t>(stretches * kRows);
		// Each landing from 2 on adds one star, three ahead: landing on 2 makes star 5, and
		// landing on 27 makes star 30, the first of stretch 2. The loop ends with exactly `stars`
		// rows.
		for (int landed = 0; rows.size() < stars; ++landed) {
			// Before the stars, because a list picked on this same landing depends on the new
			// count.
			if (landed == game.getNextCheckPointIndex()) game.reachNextCP();
			while (landed > 1 && rows.size() <= static_cast<size_t>(landed + 3))
				makeStar();
		}

		std::vector<int> course;
		for (size_t s = 0; s < stars; ++s) {
			const int stretch = static_cast<int>(s) / kRows;
			if (s % kRows == 0) course.push_back(listOfStar[s]);
			// Star s is row s % 15 of its stretch's list.
			EXPECT_EQ(listOfStar[s], course[stretch]) << "star " << s;
			EXPECT_EQ(rows[s], (*StarData::getList(course[stretch]))[s % kRows]) << "star " << s;
		}
		return course;
	}
};

// --- Where a course starts ---

TEST_F(StarDataTest, TheFirstPlayOfAFreshInstallStartsOnTheTutorialCourse) {
	ASSERT_FALSE(TutorialManager::getInstance().isGameTutorial());
	for (uint64_t seed = 0; seed < 20; ++seed) {
		Random::shared().seed(seed);
		StarData::setCursorForTests(30, 9);
		StarData::initGame();
		EXPECT_EQ(StarData::getCurrentList(), 2);
		EXPECT_EQ(StarData::getCurrentData(), StarData::STAR_LIST_EASY_2[0]);
	}
}

TEST_F(StarDataTest, LaunchAndLaterPlaysStartOnAnyOpeningList) {
	TutorialManager::getInstance().setGameTutorial(true);
	for (const bool atLaunch : {true, false}) {
		SCOPED_TRACE(atLaunch ? "launch" : "play");
		std::set<int> opened;
		for (uint64_t seed = 0; seed < kSeeds; ++seed) {
			Random::shared().seed(seed);
			StarData::setCursorForTests(30, 9);
			if (atLaunch) {
				StarData::initStarData();
			} else {
				StarData::initGame();
			}
			opened.insert(StarData::getCurrentList());
			ASSERT_EQ(StarData::getCurrentIndex(), 0);
			ASSERT_EQ(StarData::getCurrentData(), firstRow(StarData::getCurrentList()));
		}
		// Set equality works both ways: no list beyond 1 to 3 opened, and each of the three came
		// up at least once.
		EXPECT_EQ(opened, lists(1, 3));
	}
}

// --- Rows ---

TEST_F(StarDataTest, AfterRow14ComesRow0OfTheNextList) {
	reachCheckpoints(0);
	StarData::setCursorForTests(30, kRows - 2);
	EXPECT_EQ(StarData::getNextData(), StarData::STAR_LIST_NORMAL_10[kRows - 1]);
	// Reading the current row does not move on.
	EXPECT_EQ(StarData::getCurrentData(), StarData::STAR_LIST_NORMAL_10[kRows - 1]);
	EXPECT_EQ(StarData::getCurrentData(), StarData::STAR_LIST_NORMAL_10[kRows - 1]);

	// The cursor stood on row 14, so this step picks a list; with 0 checkpoints and list 30 behind
	// it, that is one of the easy tier.
	const float* next = StarData::getNextData();
	EXPECT_EQ(StarData::getCurrentIndex(), 0);
	EXPECT_EQ(kEasy.count(StarData::getCurrentList()), 1u) << StarData::getCurrentList();
	EXPECT_EQ(next, firstRow(StarData::getCurrentList()));
}

TEST_F(StarDataTest, ACursorOffTheTablesStartsAFreshCourse) {
	struct Case {
		int list;
		int index;
	};
	// Just past the last list, below the first, far out on the row where a list change is due, one
	// row past the end, and still below row 0 after one step on.
	const Case cases[] = {{52, 0}, {-1, 3}, {1000, 14}, {7, kRows}, {7, -2}};
	for (const bool advance : {true, false}) {
		for (const Case& c : cases) {
			SCOPED_TRACE(std::string(advance ? "next" : "current") + " at list " + std::to_string(c.list) + " row " +
			             std::to_string(c.index));
			LogCapture log;
			StarData::setCursorForTests(c.list, c.index);
			const float* row = advance ? StarData::getNextData() : StarData::getCurrentData();
			EXPECT_EQ(lists(1, 3).count(StarData::getCurrentList()), 1u) << StarData::getCurrentList();
			EXPECT_EQ(StarData::getCurrentIndex(), 0);
			EXPECT_EQ(row, firstRow(StarData::getCurrentList()));
			EXPECT_EQ(log.warnings("stars"), 1);
		}
	}
}

// --- Which list follows ---

TEST_F(StarDataTest, TheNextListFollowsTheRules) {
	struct Case {
		const char* what;
		int list;
		int cp;
		std::set<int> next;
	};
	// Hidden lists 21, 23 and 26 step down to 20, 22 and 25. The last two are normal lists
	// already; 20 is not, so it is added.
	std::set<int> normalWalkedDown = kNormal;
	for (int n : {21, 23, 26})
		normalWalkedDown.erase(n);
	normalWalkedDown.insert(20);
	// The rows also pin which rule wins: a count ending in 9 beats the opening lists and lists 4
	// to 6, and at 4 a forced hidden list is still walked down.
	const std::vector<Case> cases = {
	    {"an opening list, easy tier", 1, 0, lists(4, 6)},
	    {"an opening list, normal tier", 2, 1, lists(4, 6)},
	    {"an opening list, hard tier", 3, 11, lists(4, 6)},
	    {"list 4, easy tier", 4, 0, {8, 13}},
	    {"list 5, normal tier", 5, 1, {21, 23, 26}},
	    {"list 6, hard tier", 6, 11, {44, 45, 50}},
	    {"list 6, easy tier again", 6, 10, {8, 13}},
	    {"list 5 at 4: hidden, then walked down", 5, 4, {20, 22, 25}},
	    {"list 4 at 14: hidden, then walked down", 4, 14, {43, 49}},
	    {"at 4: the normal tier without its hidden lists", 30, 4, normalWalkedDown},
	    {"at 14: the hard tier without its hidden lists", 30, 14, {41, 42, 43, 46, 47, 48, 49}},
	    {"at 24, likewise", 30, 24, {41, 42, 43, 46, 47, 48, 49}},
	    {"at 9: the bonus run", 30, 9, {51}},
	    {"at 19, even after an opening list", 2, 19, {51}},
	    {"at 29, even after list 5", 5, 29, {51}},
	    {"at 39, even after the bonus run", 51, 39, {51}},
	    {"after the bonus run", 51, 10, kEasy},
	    {"after list 0", 0, 0, kEasy},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(listsAfter(c.list, c.cp), c.next) << c.what;
	}
}

TEST_F(StarDataTest, TheTierFollowsTheCheckpointsAndRepeatsPast20) {
	// By checkpoints reached; 9s and 4s have their own rules (above).
	const int tier[] = {0, 1, 0, 0, 1, 0, 1, 1, 0, 2, 0, 2, 1, 2, 2, 2, 2, 1, 2, 2,
	                    2, 2, 1, 2, 2, 2, 2, 1, 2, 2, 2, 2, 1, 2, 2, 2, 2, 1, 2, 2};
	const std::set<int>* byTier[] = {&kEasy, &kNormal, &kHard};
	for (int cp = 0; cp < static_cast<int>(std::size(tier)); ++cp) {
		if (cp % 10 == 9 || cp % 10 == 4) continue;
		EXPECT_EQ(listsAfter(30, cp), *byTier[tier[cp]]) << cp << " checkpoints";
	}
	// The last five entries repeat: 100 uses 100 % 5 + 15 = 15, hard, and 102 uses 17, normal.
	EXPECT_EQ(listsAfter(30, 100), kHard);
	EXPECT_EQ(listsAfter(30, 102), kNormal);
}

TEST_F(StarDataTest, AHiddenListDrawnAfterTheDoubledRingsWalksDown) {
	struct Case {
		const char* what;
		int list;
		int cp;
		std::vector<Draw> draws;
		int next;
	};
	// A tier draw counts from the tier's first list: value 4 of 10 is 41 + 4 = 45, which steps to
	// 44, hidden too, and so on to 43. The forced cases take two draws: the first picks 22 or 41,
	// and the second picks by position among the tier's hidden lists, so value 2 is 26, then 25.
	const std::vector<Case> cases = {
	    {"45 at 14", 30, 14, {{kTierScale, 10, 4}}, 43},
	    {"44 at 14", 30, 14, {{kTierScale, 10, 3}}, 43},
	    {"50 at 14", 30, 14, {{kTierScale, 10, 9}}, 49},
	    {"45 at 24", 30, 24, {{kTierScale, 10, 4}}, 43},
	    {"21 at 4", 30, 4, {{kTierScale, 20, 0}}, 20},
	    {"26 at 4", 30, 4, {{kTierScale, 20, 5}}, 25},
	    {"22 at 4 stays", 30, 4, {{kTierScale, 20, 1}}, 22},
	    {"forced 26 after list 5 at 4", 5, 4, {{kTierScale, 20, 1}, {kHiddenScale, 3, 2}}, 25},
	    {"forced 45 after list 6 at 14", 6, 14, {{kTierScale, 10, 0}, {kHiddenScale, 3, 1}}, 43},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(listAfter(c.list, c.cp, c.draws), c.next) << c.what;
	}
}

TEST_F(StarDataTest, TheRedirectDrawIsExactWhereFloatsWouldRound) {
	// After the tier draw, a uniform for which u * K in floats lands elsewhere mod 3.
	uint64_t seed = 0;
	int exact = -1;
	for (uint64_t s = 1; s < 100000 && exact < 0; ++s) {
		Random random(s);
		// getNextList spends its first uniform on the tier, even when the redirect replaces that
		// list.
		random.uniform();
		const float u = random.uniform();
		const auto inDouble = static_cast<long long>(std::floor(static_cast<double>(u) * kRedirectScale)) % 3;
		// Between 2^26 and 2^27 floats are 8 apart: the scale itself rounds from 121273190 to
		// 121273192, and a product that large lands on a multiple of 8, which can change its
		// remainder mod 3.
		const float product = u * static_cast<float>(kRedirectScale);
		const auto inFloat = static_cast<long long>(std::floor(product)) % 3;
		if (inDouble != inFloat) {
			seed = s;
			exact = static_cast<int>(inDouble);
		}
	}
	ASSERT_GE(exact, 0);
	reachCheckpoints(0);
	Random::shared().seed(seed);
	StarData::setCursorForTests(2, kRows - 1);
	EXPECT_EQ(StarData::getNextList(), 4 + exact);
}

// --- The shape of every play ---

TEST_F(StarDataTest, EveryPlayHasTheSameShape) {
	// Long enough to reach 21 checkpoints, so each play meets the rules for 4 and 14 and the bonus
	// runs at 9 and 19.
	constexpr int kStretches = 24;
	const std::set<int>* byTier[] = {&kEasy, &kNormal, &kHard};
	for (uint64_t play = 0; play < 100; ++play) {
		SCOPED_TRACE("play " + std::to_string(play));
		Random::shared().seed(play);
		const std::vector<int> course = playCourse(kStretches);
		// The game scene marks the tutorial shown once the first course is picked.
		TutorialManager::getInstance().setGameTutorial(true);

		if (play == 0) {
			EXPECT_EQ(course[0], 2) << "the tutorial course";
		} else {
			EXPECT_EQ(lists(1, 3).count(course[0]), 1u) << course[0];
		}
		EXPECT_EQ(lists(4, 6).count(course[1]), 1u) << course[1];
		// No checkpoint is reached yet, so the tier is easy, and a list from 4 to 6 is followed by
		// one of that tier's hidden lists.
		EXPECT_TRUE(course[2] == 8 || course[2] == 13) << course[2];
		for (int m = 3; m < kStretches; ++m) {
			SCOPED_TRACE("stretch " + std::to_string(m));
			// Chosen on landing on star 15m - 3, with m - 2 checkpoints reached.
			const int cp = m - 2;
			const int list = course[m];
			if (cp % 10 == 9) {
				EXPECT_EQ(list, 51);
				continue;
			}
			const std::set<int>& tier = *byTier[StarData::stageList[cp % 5 + 5 * std::min(cp / 5, 3)]];
			if (cp % 10 == 4) {
				EXPECT_EQ(kHidden.count(list), 0u) << list << " offers a special star";
				// A list one below a hidden one passes even outside the tier: 20 at 4 checkpoints
				// comes from 21.
				EXPECT_TRUE(tier.count(list) || (kHidden.count(list + 1) && tier.count(list + 1))) << list;
			} else {
				EXPECT_EQ(tier.count(list), 1u) << list;
				// Lists 4 to 6 belong to the easy tier too, so they can come up again later in a
				// course, at 10 checkpoints for example, and redirect there as well.
				if (course[m - 1] >= 4 && course[m - 1] <= 6) {
					EXPECT_EQ(kHidden.count(list), 1u) << list << " follows " << course[m - 1];
				}
			}
		}
	}
}

}  // namespace
}  // namespace mv::test
