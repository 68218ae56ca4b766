/*
 * Checks how RuntimeSettings is read from environment variables, with a map standing in for the
 * real environment. A bad value never stops the parse: the setting falls back to its default and
 * one warning is logged under "runtime". Each table therefore checks the parsed value and the
 * number of warnings together, which also separates an unset variable (silent) from one set to
 * nonsense.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "runtime/RuntimeSettings.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using Environment = std::map<std::string, std::string>;

// The lookup returns pointers into the map, so the map has to live until the parse is done; a
// temporary passed as the argument does. A missing name gives null, while a variable set to
// nothing gives an empty string.
RuntimeSettings parse(const Environment& environment) {
	return RuntimeSettings::parse([&](const char* name) -> const char* {
		const auto found = environment.find(name);
		return found == environment.end() ? nullptr : found->second.c_str();
	});
}

TEST(RuntimeSettingsTest, NothingSetMeansDefaults) {
	test::LogCapture log;
	const RuntimeSettings settings = parse({{"HOME", "/home/ayla"}});
	EXPECT_EQ(settings.assetRoot, "");
	EXPECT_EQ(settings.dataDir, "/home/ayla/.local/share/moonvault");
	EXPECT_EQ(settings.seed, std::nullopt);
	EXPECT_EQ(settings.fixedDt, 0.0);
	EXPECT_TRUE(log.lines().empty());
}

// The rows run in order of precedence: MOONVAULT_DATA_DIR as it stands, then XDG_DATA_HOME, then
// HOME. An explicit but empty folder warns and falls through to the next source, so the last row
// collects two warnings: one for the empty value and one for having nowhere to save.
TEST(RuntimeSettingsTest, TheDataFolder) {
	struct Case {
		Environment environment;
		std::string dataDir;
		int warnings;
	};
	const Case cases[] = {
	    {{{"MOONVAULT_DATA_DIR", "/srv/mv"}, {"HOME", "/home/ayla"}}, "/srv/mv", 0},
	    {{{"MOONVAULT_DATA_DIR", "relative/dir"}}, "relative/dir", 0},
	    {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ayla"}}, "/xdg/moonvault", 0},
	    // XDG paths must be absolute; a relative one is ignored.
	    {{{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/ayla"}}, "/home/ayla/.local/share/moonvault", 0},
	    {{{"MOONVAULT_DATA_DIR", ""}, {"HOME", "/home/ayla"}}, "/home/ayla/.local/share/moonvault", 1},
	    // Nowhere to save: the in-memory store, said once.
	    {{}, "", 1},
	    {{{"MOONVAULT_DATA_DIR", ""}}, "", 2},
	};
	for (const Case& c : cases) {
		test::LogCapture log;
		EXPECT_EQ(parse(c.environment).dataDir, c.dataDir);
		EXPECT_EQ(log.warnings("runtime"), c.warnings) << c.dataDir;
	}
}

// The whole text must be plain decimal digits. 18446744073709551615 is 2^64 - 1, the largest seed;
// one more overflows and is refused instead of wrapping. Signs and spaces are listed because the C
// library's number functions would accept them in front.
TEST(RuntimeSettingsTest, TheSeed) {
	struct Case {
		const char* text;
		std::optional<uint64_t> seed;
	};
	const Case cases[] = {
	    {"1", 1},
	    {"0", 0},
	    {"18446744073709551615", std::numeric_limits<uint64_t>::max()},
	    {"18446744073709551616", std::nullopt},
	    {"-1", std::nullopt},
	    {"+7", std::nullopt},
	    {" 7", std::nullopt},
	    {"7 ", std::nullopt},
	    {"12x", std::nullopt},
	    {"0x10", std::nullopt},
	    {"", std::nullopt},
	};
	for (const Case& c : cases) {
		test::LogCapture log;
		EXPECT_EQ(parse({{"HOME", "/h"}, {"MOONVAULT_SEED", c.text}}).seed, c.seed) << "'" << c.text << "'";
		// This tests whether the optional holds a value, not whether the seed is nonzero, so the
		// valid seed 0 expects no warning.
		EXPECT_EQ(log.warnings("runtime"), c.seed ? 0 : 1) << "'" << c.text << "'";
	}
}

// A step must be above 0 and at most 1 second: 1 passes, 1.5 does not. "nan" and "inf" are numbers
// to many parsers and need a refusal of their own, and trailing text such as the "s" in "0.02s"
// refuses the whole value.
TEST(RuntimeSettingsTest, TheFixedFrameStep) {
	struct Case {
		const char* text;
		double dt;  // 0: refused
	};
	const Case cases[] = {
	    {"0.016667", 0.016667}, {"1", 1.0},   {"1e-3", 0.001}, {"0", 0.0},     {"-0.016", 0.0}, {"1.5", 0.0},
	    {"nan", 0.0},           {"inf", 0.0}, {"0,016", 0.0},  {"0.02s", 0.0}, {"", 0.0},
	};
	for (const Case& c : cases) {
		test::LogCapture log;
		EXPECT_EQ(parse({{"HOME", "/h"}, {"MOONVAULT_FIXED_DT", c.text}}).fixedDt, c.dt) << "'" << c.text << "'";
		EXPECT_EQ(log.warnings("runtime"), c.dt > 0.0 ? 0 : 1) << "'" << c.text << "'";
	}
}

// A path is taken only if it names an existing folder; a missing path, a regular file and an empty
// value each leave the root empty with one warning.
TEST(RuntimeSettingsTest, TheAssetRootMustBeAFolder) {
	std::string pattern = (fs::temp_directory_path() / "mv-settings-XXXXXX").string();
	ASSERT_NE(mkdtemp(pattern.data()), nullptr);
	const fs::path folder = pattern;
	std::ofstream(folder / "file") << "x";
	struct Case {
		std::string text;
		std::string assetRoot;
	};
	const Case cases[] = {
	    {folder.string(), folder.string()},
	    {(folder / "missing").string(), ""},
	    {(folder / "file").string(), ""},
	    {"", ""},
	};
	for (const Case& c : cases) {
		test::LogCapture log;
		// HOME is set so that the data folder resolves quietly and the count below holds only
		// warnings about the assets.
		EXPECT_EQ(parse({{"HOME", "/h"}, {"MOONVAULT_ASSETS", c.text}}).assetRoot, c.assetRoot) << c.text;
		EXPECT_EQ(log.warnings("runtime"), c.assetRoot.empty() ? 1 : 0) << c.text;
	}
	fs::remove_all(folder);
}

}  // namespace
}  // namespace mv
