// The device's log back end, built here against a stand-in <android/log.h>
// whose __android_log_print this test records.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include <android/log.h>
#include <gtest/gtest.h>

#include "android/LogBackEnd.h"
#include "base/Log.h"

namespace {

struct Printed {
	int priority;
	std::string tag;
	std::string text;
};

// The list is built on first use and lives for the whole process, so the C function below can
// append to it from outside the fixture. SetUp empties it, which leaves each test only its own
// lines.
std::vector<Printed>& printed() {
	static std::vector<Printed> lines;
	return lines;
}

}  // namespace

// C linkage keeps the name unmangled, so the back end's calls link to this definition.
extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
	char text[2048];
	va_list args;
	va_start(args, fmt);
	// Text beyond 2047 characters is cut here, while n still counts the full length.
	const int n = std::vsnprintf(text, sizeof(text), fmt, args);
	va_end(args);
	printed().push_back({prio, tag, text});
	// A fatal line is the last thing a dying process says: where a death
	// test can see it.
	if (prio == ANDROID_LOG_FATAL) std::fprintf(stderr, "fatal/%s: %s\n", tag, text);
	return n;
}

namespace mv {
namespace {

class LogcatBackEndTest : public testing::Test {
protected:
	void SetUp() override {
		printed().clear();
		installLogBackEnd();
	}
	void TearDown() override { Log::setBackEnd(nullptr); }
};

TEST_F(LogcatBackEndTest, EachLineGoesToLogcatUnderTheGameTagAtItsPriority) {
	Log::info("runtime", "random seed %d", 7);
	Log::warn("files", "cannot read '%s'", "scene/base.plist");
	// An ASSERT, because indexing a shorter vector below would be undefined.
	ASSERT_EQ(printed().size(), 2u);
	EXPECT_EQ(printed()[0].priority, ANDROID_LOG_INFO);
	EXPECT_EQ(printed()[0].tag, "moonvault");
	EXPECT_EQ(printed()[0].text, "runtime: random seed 7");
	EXPECT_EQ(printed()[1].priority, ANDROID_LOG_WARN);
	EXPECT_EQ(printed()[1].text, "files: cannot read 'scene/base.plist'");
}

// The logged argument carries its own %s and %n. Handing the finished line on as a format would
// make them look for arguments that don't exist.
TEST_F(LogcatBackEndTest, APercentInTheTextIsPrintedNotFormattedAgain) {
	Log::warn("host", "%s", "100% done, %s %n");
	ASSERT_EQ(printed().size(), 1u);
	EXPECT_EQ(printed()[0].text, "host: 100% done, %s %n");
}

TEST_F(LogcatBackEndTest, AFatalLineIsLoggedAtFatalPriorityBeforeTheProcessEnds) {
	// The statement runs in a child process, so its entry in printed() never reaches this one. The
	// pattern is matched against the child's stderr instead.
	EXPECT_DEATH(Log::fatal("guard", "integrity check failed"), "fatal/moonvault: guard: integrity check failed");
}

TEST_F(LogcatBackEndTest, ATestSinkStillTakesPrecedenceAndRemovingItReturnsToLogcat) {
	std::vector<std::string> seen;
	Log::setSink([&](LogLevel, const char* module, const char* text) { seen.push_back(std::string(module) + text); });
	Log::warn("label", "captured");
	// An empty sink removes the first one, so only the second warning reaches printed().
	Log::setSink({});
	Log::warn("label", "to logcat");
	EXPECT_EQ(seen.size(), 1u);
	ASSERT_EQ(printed().size(), 1u);
	EXPECT_EQ(printed()[0].text, "label: to logcat");
}

}  // namespace
}  // namespace mv
