// The shipped star lists: the properties the rest of the game relies on, and
// a flight over every leap of the course to prove it can be landed.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/LeapGeometry.h"
#include "app/StarData.h"

namespace mv::test {
namespace {

using namespace StarLists;

constexpr int kLastRow = kRows - 1;
constexpr int kBonusList = 51;

// The narrowest hero is 30 wide; it stands half its height (80) off the rim.
constexpr float kHalfHeroWidth = 15.0f;
constexpr float kHalfHeroHeight = 40.0f;
constexpr float kBugTouch = (16.0f + kHalfHeroWidth) * 1.15f;
constexpr float kPickupTouch = 20.0f + kHalfHeroWidth;
// A planet leap that sinks this low on screen opens the revive offer; the
// slack allows for a camera still settling from the landing before.
constexpr float kReviveLine = -600.0f;
constexpr float kCameraSlack = 100.0f;
// Smallest and largest special star (60 + 40u).
constexpr float kSpecialMinRadius = 60.0f;
constexpr float kSpecialMaxRadius = 100.0f;

std::string listName(int n) {
	if (n == 0) return "STAR_LIST_1";
	if (n <= 20) return "EASY_" + std::to_string(n);
	if (n <= 40) return "NORMAL_" + std::to_string(n - 20);
	return "HARD_" + std::to_string(n - 40);
}

const float* rowOf(int list, int row) {
	return (*StarData::getList(list))[row];
}

bool isPlanet(const float* row) {
	return row[kType] != 0.0f;
}

int kindOf(const float* row) {
	return static_cast<int>(row[kKind]);
}

// How near the hero must come to land (the star's reach test).
float reachOf(const float* row) {
	const float r = row[kRadius];
	if (isPlanet(row) || kindOf(row) == kBigCannon) return r + kHalfHeroWidth;
	return 2.0f / 3.0f * r + kHalfHeroWidth;
}

// --- Flight ---

struct Target {
	int id;
	Vec2 centre;
	float reach;
};

// Where the leap starts (rim, as the course is laid out, or the hero's centre,
// as the hero stands) and how fast: cannons fire at the hero's doubled speed.
struct Launch {
	const char* name;
	float extra;
	float speedFactor;
};

const Launch kPlanetLaunches[] = {{"rim", 0.0f, 1.0f}, {"hero centre", kHalfHeroHeight, 1.0f}};
const Launch kCannonLaunches[] = {{"rim", 0.0f, 1.0f},
                                  {"hero centre", kHalfHeroHeight, 1.0f},
                                  {"rim, doubled speed", 0.0f, 2.0f},
                                  {"hero centre, doubled speed", kHalfHeroHeight, 2.0f}};

std::vector<Launch> launchesFor(const float* row) {
	if (isPlanet(row)) return {std::begin(kPlanetLaunches), std::end(kPlanetLaunches)};
	return {std::begin(kCannonLaunches), std::end(kCannonLaunches)};
}

enum class Outcome { Landed, Fell, Overshot, Lost };

struct Flight {
	Outcome outcome = Outcome::Lost;
	int target = -1;
	// Where the bugs test the hero (position + velocity) before the landing frame.
	std::vector<Vec2> bugTests;
};

// Flies the leap out of the star at centre as the hero and the world driver
// step it: stars are tested from the fifth frame on, one step ahead; the camera
// follows half the climb or fall of a planet leap; a cannon shot that passes
// the next star's x is held there by the hero, so it never lands.
Flight fly(Vec2 centre, const float* row, float angle, const Launch& launch, const std::vector<Target>& targets,
           Vec2 next) {
	const bool planet = isPlanet(row);
	const float speed = GameController::getNinjaSpeed() * launch.speedFactor;
	const float a = planet ? GameController::getA() : 0.0f;
	const Vec2 start = LeapGeometry::pointAt(centre, row[kRadius] + launch.extra, angle);
	const Vec2 launchSpeed = LeapGeometry::pointAt(Vec2(), speed, angle);
	float lowest = next.y;
	for (const Target& t : targets)
		lowest = std::min(lowest, t.centre.y - t.reach);

	Flight flight;
	float cameraY = -centre.y;
	flight.bugTests.push_back(start + launchSpeed);
	for (int n = 1; n < 4000; ++n) {
		const Vec2 pos = LeapGeometry::flightPosition(start, launchSpeed, a, static_cast<float>(n));
		const Vec2 vel = LeapGeometry::flightSpeed(launchSpeed, a, static_cast<float>(n));
		const Vec2 ahead = pos + vel;
		if (n >= 5) {
			for (const Target& t : targets) {
				if (ahead.distance(t.centre) < t.reach) {
					flight.outcome = Outcome::Landed;
					flight.target = t.id;
					return flight;
				}
			}
		}
		if (planet) {
			if (cameraY + pos.y < kReviveLine + kCameraSlack) {
				flight.outcome = Outcome::Fell;
				return flight;
			}
			cameraY -= vel.y / 2.0f;
		} else if (pos.x > next.x + speed) {
			flight.outcome = Outcome::Overshot;
			return flight;
		}
		if (vel.y < 0.0f && pos.y < lowest - 200.0f) return flight;
		flight.bugTests.push_back(ahead);
	}
	return flight;
}

const char* describe(const Flight& f) {
	switch (f.outcome) {
		case Outcome::Landed:
			return "lands on the wrong star";
		case Outcome::Fell:
			return "falls off the screen";
		case Outcome::Overshot:
			return "shoots past the next star";
		case Outcome::Lost:
			return "misses the next star";
	}
	return "";
}

// The bug slots of the ring on the leap out of the star at centre (slot
// `count` is where a ring-end pickup goes).
std::vector<Vec2> ringSlots(Vec2 centre, const float* row, int count) {
	const float speed = GameController::getNinjaSpeed();
	const int type = isPlanet(row) ? 1 : 0;
	const float r = row[kRadius];
	const float theta = row[kAngle] * LeapGeometry::kPi / 180.0f;
	const Vec2 mid = LeapGeometry::countMidPoint(centre, r, row[kAngle], row[kReach], speed, type);
	const int n = std::min(static_cast<int>(row[kBugs]), kBugCap);
	const int shift = static_cast<int>(row[kRingShift]);
	const float halfReach = mid.x - centre.x - std::cos(theta) * r;
	std::vector<Vec2> slots;
	for (int j = 0; j < count; ++j) {
		float x = 0.0f;
		float y = 0.0f;
		if (type != 0) {
			x = static_cast<float>((j - n / 2 - 1) * 40);
			if (shift == 1) x -= static_cast<float>(n / 2 * 40);
			if (shift == 2) x += static_cast<float>(n / 2 * 40);
			const float t = (halfReach + x) / (speed * std::cos(theta));
			y = centre.y + r * std::sin(theta) + speed * std::sin(theta) * t + GameController::getA() / 2.0f * t * t -
			    mid.y;
			x += static_cast<float>(5 * j + 5);
		} else {
			x = static_cast<float>(j / 2 * 40 + 20) * (j % 2 == 0 ? -1.0f : 1.0f);
			y = x * std::tan(theta);
		}
		slots.push_back(mid + Vec2(x, y));
	}
	return slots;
}

bool passesNear(const std::vector<Vec2>& tests, Vec2 point, float radius) {
	return std::any_of(tests.begin(), tests.end(), [&](Vec2 p) { return p.distance(point) < radius; });
}

// One list laid out from the origin, as the world driver places it.
std::vector<Vec2> layOut(int list) {
	std::vector<Vec2> centres{Vec2()};
	for (int k = 0; k < kLastRow; ++k)
		centres.push_back(LeapGeometry::placeNext(centres[k], rowOf(list, k), rowOf(list, k + 1)));
	return centres;
}

// The lists that may follow list n.
std::vector<int> followersOf(int n) {
	std::vector<int> next;
	if (n >= 1 && n <= 3) {
		next = {4, 5, 6};
	} else {
		for (int m = 4; m < kCount; ++m)
			next.push_back(m);
	}
	return next;
}

// --- Properties ---

TEST(StarListsTest, EveryListKeepsTheStatedProperties) {
	const std::set<int> allowedKinds{kOrdinary,    kHidden,        kCannon,        kBigCannon,
	                                 kPickupAbove, kPickupBetween, kPickupRingEnd, kPickupBelowNext};
	for (int n = 0; n < kCount; ++n) {
		SCOPED_TRACE(listName(n));
		ASSERT_NE(StarData::getList(n), nullptr);
		int hiddenRows = 0;
		for (int k = 0; k < kRows; ++k) {
			SCOPED_TRACE("row " + std::to_string(k));
			const float* row = rowOf(n, k);
			for (int c : {kType, kRadius, kBugs, kKind, kOffsetX, kOffsetY, kRingShift}) {
				EXPECT_EQ(row[c], std::trunc(row[c])) << "column " << c << " holds a whole number";
			}
			EXPECT_TRUE(row[kType] == 0.0f || row[kType] == 1.0f);
			EXPECT_GE(row[kRadius], 30.0f);
			EXPECT_LE(row[kRadius], 300.0f);
			EXPECT_GE(row[kAngle], -60.0f);
			EXPECT_LE(row[kAngle], 70.0f);
			EXPECT_GE(row[kReach], 200.0f);
			EXPECT_LE(row[kReach], 2500.0f);
			EXPECT_GE(row[kSpin], -4.0f);
			EXPECT_LE(row[kSpin], 6.0f);
			EXPECT_GE(row[kBugs], 1.0f);
			EXPECT_LE(row[kBugs], 12.0f);
			EXPECT_GE(row[kOffsetX], -12.0f);
			EXPECT_LE(row[kOffsetX], 12.0f);
			EXPECT_GE(row[kOffsetY], -14.0f);
			EXPECT_LE(row[kOffsetY], 40.0f);
			EXPECT_TRUE(row[kRingShift] >= 0.0f && row[kRingShift] <= 2.0f);
			const int kind = kindOf(row);
			EXPECT_EQ(allowedKinds.count(kind), 1u) << "kind " << kind;
			if (!isPlanet(row)) {
				EXPECT_EQ(row[kRadius], 80.0f) << "cannons carry 80";
				EXPECT_EQ(row[kSpin], 0.0f);
				EXPECT_TRUE(kind == kCannon || kind == kBigCannon) << "kind " << kind;
			}
			if (kind == kHidden) {
				++hiddenRows;
				EXPECT_TRUE(isPlanet(row));
			}
			if (kind == kBigCannon) {
				EXPECT_EQ(k, kLastRow) << "a big cannon always closes its list";
			}
			if (k == kLastRow) {
				EXPECT_TRUE(kind == kCannon || kind == kBigCannon) << "no pickup on the last row";
			}
		}
		// A closing shot lands on the centre of the next list's first star.
		EXPECT_EQ(rowOf(n, 0)[kOffsetX], 0.0f);
		EXPECT_EQ(rowOf(n, 0)[kOffsetY], 0.0f);

		const float* last = rowOf(n, kLastRow);
		EXPECT_EQ(last[kType], 0.0f);
		EXPECT_EQ(last[kRadius], 80.0f);
		if (n >= 1 && n <= 3) {
			EXPECT_EQ(kindOf(last), kCannon);
			EXPECT_GE(last[kReach], 500.0f);
			EXPECT_LE(last[kReach], 600.0f);
		} else {
			EXPECT_EQ(kindOf(last), kBigCannon);
			EXPECT_GE(last[kReach], 2000.0f);
			EXPECT_LE(last[kReach], 2500.0f);
		}
		const bool hidden = n == 8 || n == 13 || n == 21 || n == 23 || n == 26 || n == 44 || n == 45 || n == 50;
		EXPECT_EQ(hiddenRows > 0, hidden);
		EXPECT_EQ(StarData::isHideIndex(n), hidden);
	}
	for (int n : {-1, kCount, 1000}) {
		EXPECT_EQ(StarData::getList(n), nullptr) << n;
		EXPECT_FALSE(StarData::isHideIndex(n)) << n;
	}
}

TEST(StarListsTest, TheBonusRunAndTheTellingRowsAreAsGiven) {
	struct Case {
		int list;
		int row;
		std::vector<float> values;
	};
	std::vector<Case> cases = {
	    {1, 0, {1, 65, 25, 350, 1.8f, 3, 0, 0, 0, 0}},  // first star of a fresh course
	    {1, 14, {0, 80, -15, 600, 0, 5, 3, 0, 0, 0}},   // short cannon closing an opening list
	    {4, 1, {1, 70, 40, 425, 2, 5, 7, 0, -4, 0}},    // pickup at the end of its ring
	    {8, 2, {1, 80, 50, 400, 2, 5, 1, 0, -5, 0}},    // hidden special star beside it
	    {4, 14, {0, 80, 30, 2200, 0, 9, 4, 0, 0, 0}},   // big cannon with nine bugs
	    {kBonusList, 0, {1, 60, 66, 400, 2, 7, 0, 0, 0, 0}}, {kBonusList, 14, {0, 80, 35, 2400, 0, 7, 4, 0, 0, 0}},
	};
	for (int k = 1; k < kLastRow; ++k)
		cases.push_back({kBonusList, k, {1, 60, 66, 400, 2, 7, 0, 3, 10, 0}});
	for (const Case& c : cases) {
		const float* row = rowOf(c.list, c.row);
		EXPECT_EQ(std::vector<float>(row, row + kColumns), c.values) << listName(c.list) << " row " << c.row;
	}
}

TEST(StarListsTest, SpinsAreSlowAtFirstWithTwoTheCommonest) {
	int openingReversed = 0;
	std::map<float, int> later;
	for (int n = 0; n < kCount; ++n) {
		for (int k = 0; k < kRows; ++k) {
			const float* row = rowOf(n, k);
			if (!isPlanet(row)) continue;
			if (n >= 1 && n <= 3) {
				if (row[kSpin] == -2.0f) {
					++openingReversed;
				} else {
					EXPECT_EQ(row[kSpin], 1.8f) << listName(n) << " row " << k;
				}
			} else {
				++later[std::fabs(row[kSpin])];
			}
		}
	}
	EXPECT_EQ(openingReversed, 1) << "one opening planet turns the other way";
	EXPECT_EQ(later[6.0f], 1) << "one planet at full speed";
	const int twos = later[2.0f];
	for (const auto& [magnitude, count] : later) {
		if (magnitude != 2.0f) {
			EXPECT_GT(twos, 2 * count) << "spin " << magnitude;
		}
		EXPECT_TRUE(magnitude >= 1.6f && magnitude <= 6.0f) << magnitude;
	}
}

// --- Landing ---

TEST(StarListsTest, EveryLeapLandsOnTheNextStarFirst) {
	std::ostringstream faults;
	auto check = [&](const std::string& where, Vec2 centre, const float* row, float angle,
	                 const std::vector<Target>& targets, int want, Vec2 next) {
		for (const Launch& launch : launchesFor(row)) {
			const Flight f = fly(centre, row, angle, launch, targets, next);
			if (f.outcome != Outcome::Landed || f.target != want) {
				faults << where << " (" << launch.name << "): " << describe(f) << "\n";
			}
		}
	};

	for (int n = 0; n < kCount; ++n) {
		const std::vector<Vec2> centres = layOut(n);
		for (int k = 0; k < kLastRow; ++k) {
			const std::string where = listName(n) + " row " + std::to_string(k);
			// The stars on the field: the one behind, this one and three ahead.
			std::vector<Target> targets;
			for (int i = std::max(0, k - 1); i <= std::min(kLastRow, k + 3); ++i) {
				targets.push_back({i, centres[i], reachOf(rowOf(n, i))});
			}
			check(where, centres[k], rowOf(n, k), rowOf(n, k)[kAngle], targets, k + 1, centres[k + 1]);
			const float* next = rowOf(n, k + 1);
			const float gap = centres[k].distance(centres[k + 1]) - rowOf(n, k)[kRadius] - next[kRadius];
			if (gap < 40.0f) faults << where << ": the next star is " << gap << " away\n";
		}
		// The closing shot, into the first star of every list that may follow.
		const float* last = rowOf(n, kLastRow);
		for (int m : followersOf(n)) {
			const Vec2 first = LeapGeometry::placeNext(centres[kLastRow], last, rowOf(m, 0));
			check(listName(n) + " row 14 into " + listName(m), centres[kLastRow], last, last[kAngle],
			      {{0, first, reachOf(rowOf(m, 0))}}, 0, first);
		}
	}
	EXPECT_EQ(faults.str(), "");
}

TEST(StarListsTest, EveryRingAndRingEndPickupLiesOnTheLeap) {
	std::ostringstream faults;
	for (int n = 0; n < kCount; ++n) {
		const std::vector<Vec2> centres = layOut(n);
		for (int k = 0; k < kLastRow; ++k) {
			const float* row = rowOf(n, k);
			const std::vector<Target> next{{k + 1, centres[k + 1], reachOf(rowOf(n, k + 1))}};
			// The bugs sit on the arc flown from the rim.
			const Flight f = fly(centres[k], row, row[kAngle], kPlanetLaunches[0], next, centres[k + 1]);
			const int bugs = std::min(static_cast<int>(row[kBugs]), kBugCap);
			const std::vector<Vec2> slots = ringSlots(centres[k], row, bugs + 1);
			for (int j = 0; j < bugs; ++j) {
				if (!passesNear(f.bugTests, slots[j], kBugTouch)) {
					faults << listName(n) << " row " << k << ": bug " << j << " is off the leap\n";
				}
			}
			if (kindOf(row) == kPickupRingEnd && !passesNear(f.bugTests, slots[bugs], kPickupTouch)) {
				faults << listName(n) << " row " << k << ": the ring-end pickup is off the leap\n";
			}
		}
	}
	EXPECT_EQ(faults.str(), "");
}

TEST(StarListsTest, EverySpecialStarCanBeReachedAndNeverCatchesTheCourse) {
	int specials = 0;
	for (int n = 0; n < kCount; ++n) {
		const std::vector<Vec2> centres = layOut(n);
		for (int k = 0; k < kLastRow; ++k) {
			const float* row = rowOf(n, k);
			if (kindOf(row) != kHidden) continue;
			++specials;
			SCOPED_TRACE(listName(n) + " row " + std::to_string(k));
			// Offered at the same reach, at -15 or 40 degrees, whatever its size.
			const float angle = row[kAngle] > 0.0f ? -15.0f : 40.0f;
			const Vec2 special = LeapGeometry::countNextPoint(centres[k], row[kRadius], angle, row[kReach],
			                                                  GameController::getNinjaSpeed(), 1);
			constexpr int kSpecialId = 99;
			// The stars on the field around a leap out of row `from`; the world
			// driver tests the course stars before the special star.
			auto field = [&](int from, float specialRadius) {
				std::vector<Target> targets;
				for (int i = std::max(0, from - 1); i <= std::min(kLastRow, from + 3); ++i) {
					targets.push_back({i, centres[i], reachOf(rowOf(n, i))});
				}
				targets.push_back({kSpecialId, special, specialRadius + kHalfHeroWidth});
				return targets;
			};
			for (const Launch& launch : kPlanetLaunches) {
				const Flight f = fly(centres[k], row, angle, launch, field(k, kSpecialMinRadius), special);
				EXPECT_TRUE(f.outcome == Outcome::Landed && f.target == kSpecialId)
				    << launch.name << ": " << describe(f);
			}
			// It is on offer from three stars before until the hero passes it.
			for (int from = std::max(0, k - 3); from <= k; ++from) {
				const float* leap = rowOf(n, from);
				for (const Launch& launch : launchesFor(leap)) {
					const Flight f = fly(centres[from], leap, leap[kAngle], launch, field(from, kSpecialMaxRadius),
					                     centres[from + 1]);
					EXPECT_TRUE(f.outcome == Outcome::Landed && f.target == from + 1)
					    << "leap out of row " << from << " (" << launch.name << "): " << describe(f);
				}
			}
		}
	}
	EXPECT_EQ(specials, 8);
}

}  // namespace
}  // namespace mv::test
