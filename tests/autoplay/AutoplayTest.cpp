// A whole play by the bot, headless, on the real game: the first play of a
// fresh install (the tutorial course and its hints) and on through a
// checkpoint until the clock runs out.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "alloc/AllocationCounter.h"
#include "gl/HeadlessGlContext.h"
#include "headless/HeadlessRunner.h"
#include "support/TempDir.h"
#include "support/TextFile.h"

namespace mv {
namespace {

using test::integerOf;
using test::slurp;

std::string playReport(const test::TempDir& dir, const std::string& name, uint64_t seed, int frames) {
	RunnerOptions o;
	o.width = 320;
	o.height = 180;
	o.frames = frames;
	o.seed = seed;
	o.autoplay = true;
	o.dataDir = dir.file(name + "-data");
	o.report = dir.file(name + ".json");
	EXPECT_EQ(HeadlessRunner(o).run(), 0);
	return slurp(o.report);
}

// The play clock ends a play after its 55 s and what the checkpoints and the
// bonus add: on this seed's course a bot that waits for every launch angle
// gets past the second checkpoint before the time runs out.
TEST(AutoplayTest, ABotPlaysTheFirstPlayPastTwoCheckpointsTheSameWayEveryTime) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	test::TempDir dir;
	constexpr uint64_t kSeed = 3;
	const std::string first = playReport(dir, "first", kSeed, 10000);

	EXPECT_GE(integerOf(first, "stars_landed"), 50) << first;
	EXPECT_GE(integerOf(first, "checkpoints"), 2) << first;
	EXPECT_EQ(integerOf(first, "falls"), 0) << first;
	EXPECT_GT(integerOf(first, "kills"), 0) << first;
	EXPECT_GT(integerOf(first, "score"), 0) << first;
	EXPECT_GT(integerOf(first, "coins"), 0) << first;
	EXPECT_NE(first.find("\"frame_misses\": []"), std::string::npos) << first;
	// What a player would have heard: leaps, landings, kills, and the in-game track.
	for (const char* heard : {"\"m_jump\": ", "\"m_stand\": ", "\"m_kill_small\": ", "\"music\": [\"m_back_1\""}) {
		EXPECT_NE(first.find(heard), std::string::npos) << heard << " in\n" << first;
	}
	// Landings, kills, pickups, cannons and checkpoints, all after warm-up, up
	// to the hand-over to the results.
	if (AllocationCounter::isCounting()) {
		EXPECT_EQ(integerOf(first, "allocs_per_frame_max"), 0) << first;
	}

	EXPECT_EQ(playReport(dir, "again", kSeed, 10000), first);
}

// Time up ends the play: the clock runs out, the time-up sequence plays and
// the play goes to the results layer; a play cut short has done neither.
TEST(AutoplayTest, APlayRunsFromTheShipToTimeUpAndOnToTheResults) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	test::TempDir dir;
	constexpr uint64_t kSeed = 23;

	const std::string early = playReport(dir, "early", kSeed, 900);
	EXPECT_NE(early.find("\"time_up\": false"), std::string::npos) << early;
	EXPECT_NE(early.find("\"results_shown\": false"), std::string::npos) << early;

	// 55 s, the checkpoints' seconds and the first play's hints fit well within.
	const std::string play = playReport(dir, "play", kSeed, 10000);
	EXPECT_NE(play.find("\"time_up\": true"), std::string::npos) << play;
	EXPECT_NE(play.find("\"results_shown\": true"), std::string::npos) << play;
	EXPECT_EQ(integerOf(play, "falls"), 0) << play;
	EXPECT_GE(integerOf(play, "checkpoints"), 1) << play;
	EXPECT_GT(integerOf(play, "score"), 0) << play;
	EXPECT_GT(integerOf(play, "kills"), 0) << play;
	// The losing sound of time up, once.
	EXPECT_NE(play.find("\"m_lose\": 1"), std::string::npos) << play;
	EXPECT_NE(play.find("\"frame_misses\": []"), std::string::npos) << play;
	if (AllocationCounter::isCounting()) {
		EXPECT_EQ(integerOf(play, "allocs_per_frame_max"), 0) << play;
	}
}

// A soak plays each seed only as far as the results: the run stops on the
// frame that hands the play over, well inside its frame limit.
TEST(AutoplayTest, UntilResultsStopsOnTheFrameThePlayEnds) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	test::TempDir dir;
	RunnerOptions o;
	o.width = 320;
	o.height = 180;
	o.frames = 10000;
	o.seed = 23;
	o.autoplay = true;
	o.untilResults = true;
	o.dataDir = dir.file("data");
	o.report = dir.file("play.json");
	ASSERT_EQ(HeadlessRunner(o).run(), 0);
	const std::string play = slurp(o.report);
	EXPECT_NE(play.find("\"results_shown\": true"), std::string::npos) << play;
	const long long frames = integerOf(play, "frames");
	EXPECT_GT(frames, 3300) << "55 s of play at least";
	EXPECT_LT(frames, 10000) << play;

	// One frame fewer, and the play has not reached the results yet.
	o.frames = static_cast<int>(frames) - 1;
	o.dataDir = dir.file("data-2");
	ASSERT_EQ(HeadlessRunner(o).run(), 0);
	EXPECT_NE(slurp(o.report).find("\"results_shown\": false"), std::string::npos);
}

}  // namespace
}  // namespace mv
