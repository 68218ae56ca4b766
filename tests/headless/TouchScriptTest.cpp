/*
 * Checks the text form of recorded touches, one "FRAME KIND X Y" per line, from the parser up to a
 * whole headless run. Parsing is tested on strings in memory, and writing by a round trip through
 * a file. The replay tests then feed a parsed script to the runner and judge the play by its JSON
 * report. Only these last need offscreen GL and skip without it.
 */
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gl/HeadlessGlContext.h"
#include "headless/HeadlessRunner.h"
#include "script/TouchScript.h"
#include "support/TempDir.h"
#include "support/TextFile.h"

namespace mv {
namespace {

using test::slurp;

TEST(TouchScriptTest, ReadsTouchesSkippingCommentsAndBlankLines) {
	// Nine lines, of which two comments and two blank ones are skipped, leaving five touches.
	// Spaces, tabs and CRLF ends are mixed on purpose, and frame 12 appears twice because frames
	// may repeat but not go back.
	const std::string text =
	    "# a recorded play\n"
	    "\n"
	    "12 began 568 320\n"
	    "   # an indented comment\n"
	    "12 moved 570.5 -3.25\n"
	    "\t \r\n"
	    "13\tended   1136 640\r\n"
	    "14 began -100000 1e5\n"  // the edge of the accepted range
	    "900 cancelled 0 0";      // no newline at the end
	TouchScript script;
	std::string error;
	ASSERT_TRUE(TouchScript::parse(text, script, error)) << error;
	const std::vector<ScriptedTouch> expected = {
	    {12, TouchPhase::Began, Vec2(568, 320)},  {12, TouchPhase::Moved, Vec2(570.5f, -3.25f)},
	    {13, TouchPhase::Ended, Vec2(1136, 640)}, {14, TouchPhase::Began, Vec2(-100000, 100000)},
	    {900, TouchPhase::Cancelled, Vec2(0, 0)},
	};
	EXPECT_EQ(script.touches(), expected);
}

TEST(TouchScriptTest, AMalformedLineIsAnErrorNamingItsLine) {
	struct Case {
		const char* badLine;
		const char* saying;
	};
	// Most lines break one rule of an otherwise good touch, and the expected text quotes the
	// offending part. "3 ended 1 2" is well formed and fails only because the line before it is at
	// frame 4.
	const Case cases[] = {
	    {"5 began 1", "expected FRAME KIND X Y"},
	    {"5 began 1 2 3", "expected FRAME KIND X Y"},
	    {"0 began 1 2", "frame '0'"},
	    {"-4 began 1 2", "frame '-4'"},
	    {"5.5 began 1 2", "frame '5.5'"},
	    {"next began 1 2", "frame 'next'"},
	    {"5 tapped 1 2", "kind 'tapped'"},
	    {"5 Began 1 2", "kind 'Began'"},
	    {"5 began x 2", "point 'x 2'"},
	    {"5 began 1 2px", "point '1 2px'"},
	    {"5 began nan 2", "point 'nan 2'"},
	    {"5 began 1 inf", "point '1 inf'"},
	    {"3 ended 1 2", "frame 3 goes back before frame 4"},
	    // Finite as doubles, infinite as the floats a touch carries.
	    {"5 began 1e39 2", "point '1e39 2'"},
	    {"5 began 1 -1e300", "point '1 -1e300'"},
	    {"5 began 100000.5 2", "outside"},
	    {"5 began 1 -250000", "outside"},
	};
	for (const Case& c : cases) {
		// Line 4: after a comment, a blank line and a good touch at frame 4.
		const std::string text = "# header\n\n4 began 1 2\n" + std::string(c.badLine) + "\n6 ended 1 2\n";
		TouchScript script;
		std::string error;
		EXPECT_FALSE(TouchScript::parse(text, script, error)) << c.badLine;
		EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << c.badLine << ": " << error;
		EXPECT_NE(error.find(c.saying), std::string::npos) << c.badLine << ": " << error;
		EXPECT_TRUE(script.touches().empty()) << c.badLine;
	}
}

TEST(TouchScriptTest, WrittenLinesReadBack) {
	test::TempDir dir;
	const std::string path = dir.file("play.touches");
	// The fractions are quarters and halves, exact in binary, so the exact comparison after the
	// round trip is fair.
	const std::vector<ScriptedTouch> touches = {
	    {1, TouchPhase::Began, Vec2(100.25f, 200.5f)},
	    {2, TouchPhase::Moved, Vec2(-8, 639.75f)},
	    {30, TouchPhase::Ended, Vec2(1135, 0)},
	    {31, TouchPhase::Cancelled, Vec2(1, 1)},
	};
	std::FILE* out = std::fopen(path.c_str(), "w");
	ASSERT_NE(out, nullptr);
	for (const ScriptedTouch& t : touches)
		EXPECT_TRUE(TouchScript::writeLine(out, t));
	// Closing flushes the stdio buffer; load() opens the file by its path and would otherwise miss
	// what is still held there.
	std::fclose(out);

	TouchScript script;
	std::string error;
	ASSERT_TRUE(TouchScript::load(path, script, error)) << error;
	EXPECT_EQ(script.touches(), touches);
	EXPECT_FALSE(TouchScript::load(dir.file("missing"), script, error));
	EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// Drops the hero off the ship, then leaps from the first star.
constexpr const char* kDropAndLeap =
    "200 began 568 320\n"
    "201 ended 568 320\n"
    "400 began 568 320\n"
    "401 ended 568 320\n";

// Each name gets its own data folder, so no run starts from what an earlier one saved. The seed is
// fixed, and 600 frames leave about 200 after the last touch at 401 for the second leap to land.
std::string replayReport(const test::TempDir& dir, const std::string& name, const std::string& script) {
	RunnerOptions o;
	o.frames = 600;
	o.seed = 7;
	o.dataDir = dir.file(name + "-data");
	o.report = dir.file(name + ".json");
	TouchScript touches;
	std::string error;
	EXPECT_TRUE(TouchScript::parse(script, touches, error)) << error;
	EXPECT_EQ(HeadlessRunner(o, std::move(touches)).run(), 0);
	return slurp(o.report);
}

TEST(TouchScriptTest, AReplayedPlayIsTheSameEveryTime) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	test::TempDir dir;
	const std::string first = replayReport(dir, "first", kDropAndLeap);
	const std::string second = replayReport(dir, "second", kDropAndLeap);
	// Compares the full text, so the report may hold nothing that differs between runs, such as
	// its own path or a time of day.
	EXPECT_EQ(first, second);
	EXPECT_NE(first.find("\"frame_misses\": []"), std::string::npos) << first;
	// The touches played: the hero reached the first star and a second one.
	EXPECT_NE(first.find("\"stars_landed\": 2"), std::string::npos) << first;
	// The control: an empty script is valid, and the same seed without touches lands on no star,
	// so the two landings above come from the script.
	const std::string untouched = replayReport(dir, "untouched", "");
	EXPECT_NE(untouched.find("\"stars_landed\": 0"), std::string::npos) << untouched;
}

}  // namespace
}  // namespace mv
