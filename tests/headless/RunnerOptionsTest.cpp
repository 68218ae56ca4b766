/*
 * Hands argument lists to RunnerOptions::parse() and checks the fields it fills, or the message it
 * gives when it returns false. The accepted values and the refused ones together mark the limits
 * of several flags, so changing a limit can touch more than one test. The scene names are checked
 * separately, through the questions the options answer about a parsed scene.
 */
#include <gtest/gtest.h>

#include "headless/RunnerOptions.h"

namespace mv {
namespace {

TEST(RunnerOptionsTest, DefaultsAndEveryFlag) {
	RunnerOptions o;
	std::string error;
	// No arguments is valid and leaves the defaults in place.
	ASSERT_TRUE(RunnerOptions::parse({}, o, error)) << error;
	EXPECT_FALSE(o.autoplay);
	EXPECT_EQ(o.width, 1136);
	EXPECT_EQ(o.height, 640);
	EXPECT_NEAR(o.dt, 1.0 / 60.0, 1e-12);

	// Parses into the same object as before; size, dt and autoplay differ from the defaults
	// checked above, so each must really have been taken from the arguments.
	ASSERT_TRUE(RunnerOptions::parse({"--size",
	                                  "800x480",
	                                  "--frames",
	                                  "30",
	                                  "--dt",
	                                  "0.02",
	                                  "--seed",
	                                  "7",
	                                  "--assets",
	                                  "/a",
	                                  "--data-dir",
	                                  "/d",
	                                  "--screenshot",
	                                  "s.png",
	                                  "--screenshot-every",
	                                  "10",
	                                  "--out",
	                                  "shots",
	                                  "--report",
	                                  "r.json",
	                                  "--scene",
	                                  "engine-check",
	                                  "--autoplay",
	                                  "--hero",
	                                  "4",
	                                  "--contact-sheets",
	                                  "sheets"},
	                                 o, error))
	    << error;
	EXPECT_EQ(o.width, 800);
	EXPECT_EQ(o.height, 480);
	EXPECT_EQ(o.frames, 30);
	EXPECT_DOUBLE_EQ(o.dt, 0.02);
	EXPECT_EQ(o.seed, 7u);
	EXPECT_EQ(o.assets, "/a");
	EXPECT_EQ(o.dataDir, "/d");
	EXPECT_EQ(o.screenshotEvery, 10);
	EXPECT_EQ(o.screenshotDir, "shots");
	EXPECT_EQ(o.report, "r.json");
	EXPECT_EQ(o.scene, "engine-check");
	EXPECT_EQ(o.contactSheetDir, "sheets");
	EXPECT_TRUE(o.autoplay);
	EXPECT_EQ(o.hero, 4);
}

TEST(RunnerOptionsTest, AValueMayFollowAnEqualsSign) {
	RunnerOptions o;
	std::string error;
	// Values after '=' mix freely with flags that take none, such as --keep-data and the short -h.
	ASSERT_TRUE(RunnerOptions::parse({"--size=800x480", "--frames=30", "--dt=0.0001", "--scene=special-easy",
	                                  "--report=a=b.json", "--keep-data", "--version", "-h"},
	                                 o, error))
	    << error;
	EXPECT_EQ(o.width, 800);
	EXPECT_EQ(o.height, 480);
	EXPECT_EQ(o.frames, 30);
	EXPECT_DOUBLE_EQ(o.dt, 0.0001);
	EXPECT_EQ(o.scene, "special-easy");
	EXPECT_EQ(o.report, "a=b.json");  // only the first '=' splits
	EXPECT_TRUE(o.keepData);
	EXPECT_TRUE(o.version);
	EXPECT_TRUE(o.help);
	// The largest the command line takes; the driver may still refuse it.
	ASSERT_TRUE(RunnerOptions::parse({"--size", "8192x8192", "--frames", "10000000", "--dt", "1"}, o, error)) << error;
}

TEST(RunnerOptionsTest, EachSpecialSceneOpensItsArenaOverTheGame) {
	struct Case {
		const char* scene;
		// -1 for a scene that opens no arena.
		int arena;
		bool game;
		// Each menu scene here is a game scene too; engine-check is neither.
		bool menu;
	};
	const Case cases[] = {
	    {"game", -1, true, false},          {"engine-check", -1, false, false}, {"special-two", 0, true, false},
	    {"special-rotate", 1, true, false}, {"special-easy", 2, true, false},   {"topbar", -1, true, true},
	    {"shop-gems", -1, true, true},      {"money-coins", -1, true, true},    {"settings", -1, true, true},
	};
	for (const Case& c : cases) {
		RunnerOptions o;
		std::string error;
		ASSERT_TRUE(RunnerOptions::parse({"--scene", c.scene}, o, error)) << c.scene << ": " << error;
		EXPECT_EQ(o.specialArena(), c.arena) << c.scene;
		EXPECT_EQ(o.isGameScene(), c.game) << c.scene;
		EXPECT_EQ(o.isMenuScene(), c.menu) << c.scene;
	}
}

TEST(RunnerOptionsTest, BadArgumentsSayWhatIsWrong) {
	struct Case {
		// Needs at least one entry: args[0] labels a failure.
		std::vector<std::string> args;
		const char* mentions;
	};
	// Several cases sit just past a limit that other cases accept: 10000000 frames pass and
	// 10000001 do not, a step of 0.0001 passes and 0.00001 does not. 8192x8192 passes, while
	// 16384x16384 is refused for its total of 268435456 pixels. "--frames" alone lacks a value,
	// but "--frames=" has an empty one and so fails as a number, with another message.
	const Case cases[] = {
	    {{"--size", "800"}, "--size"},
	    {{"--hero", "6"}, "--hero"},
	    {{"--hero", "0"}, "--hero"},
	    {{"--size", "10x10"}, "--size"},
	    {{"--size", "800x480x3"}, "--size"},
	    {{"--frames", "0"}, "--frames"},
	    {{"--frames", "12abc"}, "--frames"},
	    {{"--dt", "-1"}, "--dt"},
	    {{"--dt", "fast"}, "--dt"},
	    {{"--seed", "-4"}, "--seed"},
	    {{"--frames"}, "needs a value"},
	    {{"--wat", "1"}, "unknown flag"},
	    {{"stray"}, "unexpected argument"},
	    {{"--scene", "menu"}, "--scene"},
	    {{"--scene", "special-hard"}, "--scene"},
	    {{"--screenshot-every", "5"}, "go together"},
	    {{"--out", "dir"}, "go together"},
	    // A step so small it rounds to nothing, or no number at all.
	    {{"--dt", "1e-300"}, "--dt"},
	    {{"--dt", "0.00001"}, "--dt"},
	    {{"--dt", "nan"}, "--dt"},
	    {{"--dt", "inf"}, "--dt"},
	    {{"--dt", "1.5"}, "--dt"},
	    {{"--frames", "10000001"}, "--frames"},
	    {{"--size", "40000x16"}, "--size"},
	    {{"--size", "16384x16384"}, "pixels"},
	    // An unknown option is named as such even where a value would follow.
	    {{"--bogus"}, "unknown flag '--bogus'"},
	    {{"--bogus=1"}, "unknown flag '--bogus'"},
	    {{"--autoplay=yes"}, "takes no value"},
	    {{"--frames="}, "--frames needs a whole number"},
	    {{"--"}, "unexpected argument"},
	};
	for (const Case& c : cases) {
		// Fresh options for each case, so nothing carries over from one refused list to the next.
		RunnerOptions o;
		std::string error;
		EXPECT_FALSE(RunnerOptions::parse(c.args, o, error)) << c.args[0];
		// Only part of the message is compared, so its wording may change as long as it still
		// names the flag or the cause.
		EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
	}
}

}  // namespace
}  // namespace mv
