// What the desktop game keeps between runs besides the saved game: the
// window's size and the log file.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "desktop/DesktopLog.h"
#include "desktop/WindowMemory.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TextFile.h"

namespace mv {
namespace {

using test::slurp;

// With no window.txt in the folder, recall gives an empty optional, so a caller can tell "nothing
// kept" from a size.
TEST(WindowMemoryTest, TheSizeComesBackAndABadFileIsTheDefault) {
	test::TempDir dir;
	EXPECT_FALSE(WindowMemory::recall(dir.path())) << "nothing kept yet";
	ASSERT_TRUE(WindowMemory::keep(dir.path(), {1000, 700}));
	const std::optional<WindowMemory::Size> kept = WindowMemory::recall(dir.path());
	ASSERT_TRUE(kept);
	EXPECT_EQ(kept->width, 1000);
	EXPECT_EQ(kept->height, 700);

	// Each text breaks one rule: empty, a single number, zero sides, a width far too large, a
	// third field, no digits. The capture is made afresh in each pass, so the count of one warning
	// belongs to that text alone.
	for (const char* bad : {"", "1000", "0x0", "99999x700", "1000x700x3", "wide"}) {
		dir.write("window.txt", bad);
		test::LogCapture log;
		EXPECT_FALSE(WindowMemory::recall(dir.path())) << bad;
		EXPECT_EQ(log.warnings("desktop"), 1) << bad;
	}
}

TEST(DesktopLogTest, TheStateFolderFollowsXdg) {
	struct Case {
		std::map<std::string, std::string> env;
		const char* folder;
	};
	// An absolute XDG_STATE_HOME wins over HOME. A relative one is passed over for HOME's
	// .local/state, and with neither set the folder is the empty string.
	const Case cases[] = {
	    {{{"XDG_STATE_HOME", "/state"}, {"HOME", "/home/ada"}}, "/state/moonvault"},
	    {{{"HOME", "/home/ada"}}, "/home/ada/.local/state/moonvault"},
	    {{{"XDG_STATE_HOME", "relative"}, {"HOME", "/home/ada"}}, "/home/ada/.local/state/moonvault"},
	    {{}, ""},
	};
	for (const Case& c : cases) {
		const auto lookup = [&c](const char* name) -> const char* {
			const auto it = c.env.find(name);
			return it == c.env.end() ? nullptr : it->second.c_str();
		};
		EXPECT_EQ(DesktopLog::defaultFolder(lookup), c.folder);
	}
}

TEST(DesktopLogTest, LinesGoToTheFileStampedAndTheRunBeforeIsKept) {
	test::TempDir dir;
	const std::string folder = dir.file("state/moonvault");
	{
		// This scope ends before the second log opens the same folder, so the two stand for two
		// runs of the game.
		const DesktopLog log(folder);
		ASSERT_EQ(log.path(), folder + "/moonvault.log");
		Log::warn("store", "first run");
	}
	// The minimum level is shared by the whole process, so the old one is put back below, before
	// later cases log.
	const LogLevel old = Log::setMinimumLevel(LogLevel::Warning);
	{
		const DesktopLog log(folder);
		Log::info("runtime", "filtered out");
		Log::error("headless", "second run");
	}
	Log::setMinimumLevel(old);

	const std::string now = slurp(folder + "/moonvault.log");
	EXPECT_NE(now.find("Z [headless] error: second run\n"), std::string::npos) << now;
	EXPECT_EQ(now.find("filtered out"), std::string::npos) << now;
	EXPECT_EQ(now.find("first run"), std::string::npos) << now;
	// Opening the second log moved the first run's file to the .1 name instead of adding to it.
	EXPECT_NE(slurp(folder + "/moonvault.log.1").find("[store] warning: first run"), std::string::npos);
}

TEST(DesktopLogTest, AFolderThatCannotBeMadeLeavesStderrOnly) {
	test::TempDir dir;
	// A plain file stands where the parent folder would have to be, so no folder can be made
	// beneath it.
	const std::string blocker = dir.write("file", "not a folder");
	test::LogCapture capture;
	const DesktopLog log(blocker + "/moonvault");
	EXPECT_EQ(log.path(), "");
	EXPECT_EQ(capture.warnings("desktop"), 1);
}

}  // namespace
}  // namespace mv
