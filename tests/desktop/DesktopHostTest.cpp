/*
 * Runs DesktopHost against a real temporary folder and reads back what it leaves there. Analytics
 * events go in through analyticalData and are checked as lines of the file that analyticsPath
 * names, or as log entries when no file can be written. The remaining cases cover the small
 * platform answers: elapsed seconds, the notification switch and toasts. Cases that need a
 * controlled time install a ManualClock, and the fixture takes it out again afterwards.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/Clock.h"
#include "desktop/DesktopHost.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode keeps any carriage return in the line, so a wrong line ending shows up as a
// mismatch. A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> readLines(const fs::path& path) {
	std::ifstream in(path, std::ios::binary);
	std::vector<std::string> lines;
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

class DesktopHostTest : public testing::Test {
protected:
	void SetUp() override {
		std::string pattern = (fs::temp_directory_path() / "mv-desktop-XXXXXX").string();
		// mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
		// folder may only be set after the call.
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		folder = pattern;
	}
	void TearDown() override {
		// Takes out whatever clock a case installed, so the next case does not inherit a pointer
		// to it.
		Clock::install(nullptr);
		std::error_code ignored;
		// The error_code overload reports failure instead of throwing, so a failed cleanup does
		// not fail the case.
		fs::remove_all(folder, ignored);
	}

	fs::path folder;
};

TEST_F(DesktopHostTest, AnalyticsBecomeOneEscapedJsonObjectPerLine) {
	struct Event {
		std::string name;
		std::string json;
		bool flag;
		std::string line;
	};
	const Event events[] = {
	    {"Login", "{\"position\":3}", true, R"({"event":"Login","json":"{\"position\":3}","flag":true})"},
	    {"Play_Hero_2", "{\"index\":1}", false, R"({"event":"Play_Hero_2","json":"{\"index\":1}","flag":false})"},
	    {"", "", true, R"({"event":"","json":"","flag":true})"},
	    {"Odd \"name\"", "a\\b\nc\rd\te", true, R"({"event":"Odd \"name\"","json":"a\\b\nc\rd\te","flag":true})"},
	    {"Controls", "\x01\x1f\b\f"s + '\0', true,
	     R"({"event":"Controls","json":"\u0001\u001f\b\f\u0000","flag":true})"},
	    {"Caf\xC3\xA9 \xF0\x9F\x8C\x99", "{}", true,
	     "{\"event\":\"Caf\xC3\xA9 \xF0\x9F\x8C\x99\",\"json\":\"{}\",\"flag\":true}"},
	};
	// The file of an earlier run is appended to, never replaced.
	const fs::path dataDir = folder / "profile" / "nested";
	fs::create_directories(dataDir);
	// The temporary stream closes at the end of this statement, so the earlier line is on disk
	// before the host opens the file.
	std::ofstream(dataDir / "analytics.jsonl") << R"({"event":"Earlier","json":"{}","flag":true})" << '\n';

	DesktopHost host(dataDir.string());
	ASSERT_EQ(host.analyticsPath(), (dataDir / "analytics.jsonl").string());
	std::vector<std::string> expected = {R"({"event":"Earlier","json":"{}","flag":true})"};
	for (const Event& e : events) {
		host.analyticalData(e.name, e.json, e.flag);
		expected.push_back(e.line);
	}
	EXPECT_EQ(readLines(host.analyticsPath()), expected);
}

TEST_F(DesktopHostTest, TheDataFolderIsMadeWhenMissing) {
	DesktopHost host((folder / "not" / "yet").string());
	host.analyticalData("Share", "{\"type\":0}", true);
	EXPECT_EQ(readLines(host.analyticsPath()),
	          std::vector<std::string>{R"({"event":"Share","json":"{\"type\":0}","flag":true})"});
}

TEST_F(DesktopHostTest, AnUnwritableFolderWarnsOnceAndTheEventsAreStillLogged) {
	// A regular file stands where the folder should be, so the path is unusable whatever rights
	// the test runs with.
	const fs::path blocker = folder / "a-file";
	std::ofstream(blocker) << "not a folder";
	DesktopHost host(blocker.string());
	test::LogCapture log;
	host.analyticalData("Login", "{\"position\":1}", true);
	host.analyticalData("Login", "{\"position\":2}", true);
	EXPECT_EQ(log.warnings("host"), 1);
	EXPECT_TRUE(log.contains("{\"position\":2}"));
}

TEST_F(DesktopHostTest, WithoutAFolderEventsAreOnlyLogged) {
	DesktopHost host("");
	test::LogCapture log;
	host.analyticalData("Login", "{\"position\":1}", true);
	EXPECT_EQ(host.analyticsPath(), "");
	EXPECT_EQ(log.warnings("host"), 0);
	EXPECT_TRUE(log.contains("Login"));
}

TEST_F(DesktopHostTest, TheClockIsTheWallClockInWholeSeconds) {
	// The game compares readings across runs: wall-clock seconds, beyond 32 bits.
	ManualClock clock;
	// Five billion is above 2^32 (4,294,967,296), so a reading squeezed through 32 bits would come
	// back changed.
	clock.setUnixSeconds(5'000'000'000LL);
	Clock::install(&clock);
	DesktopHost host("");
	EXPECT_EQ(host.getElapsedRealSec(), 5'000'000'000LL);
	// The half second is dropped, not rounded up: 5,000,000,090.5 reads as 5,000,000,090.
	clock.advance(90.5);
	EXPECT_EQ(host.getElapsedRealSec(), 5'000'000'090LL);
}

TEST_F(DesktopHostTest, TheNotificationSwitchReadsBackWhatWasSet) {
	DesktopHost host("");
	EXPECT_TRUE(host.isNotiOn());
	host.setNotiSwitch(false);
	EXPECT_FALSE(host.isNotiOn());
	host.setNotiSwitch(true);
	EXPECT_TRUE(host.isNotiOn());
}

TEST_F(DesktopHostTest, ToastsAreLoggedAsTheyCame) {
	DesktopHost host("");
	test::LogCapture log;
	// The percent sequences would be altered, or read arguments that do not exist, if the message
	// were ever used as a format string.
	host.showToast("100% done, %s %n");
	ASSERT_EQ(log.lines().size(), 1u);
	EXPECT_EQ(log.lines()[0].module, "host");
	EXPECT_TRUE(log.contains("100% done, %s %n"));
}

}  // namespace
}  // namespace mv
