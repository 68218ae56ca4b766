/*
 * Checks the log's level filter, the names that select a level, and the text of a written line.
 * The filter test logs one letter per level and compares the letters that reach the capture.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

// Sets the filter for one scope, under a capture that would see everything.
class FilterAt {
public:
	// setMinimumLevel returns the level it replaces, which the destructor puts back, so one case's
	// filter does not leak into the next.
	explicit FilterAt(LogLevel level) : m_old(Log::setMinimumLevel(level)) {}
	~FilterAt() { Log::setMinimumLevel(m_old); }
	FilterAt(const FilterAt&) = delete;
	FilterAt& operator=(const FilterAt&) = delete;

private:
	LogLevel m_old;
};

TEST(LogTest, TheFilterDropsLinesBelowItsLevel) {
	struct Case {
		const char* name;  // as MOONVAULT_LOG names it
		const char* passing;
	};
	const Case cases[] = {
	    {"debug", "DIWE"}, {"info", "IWE"}, {"warn", "WE"}, {"warning", "WE"}, {"error", "E"},
	};
	for (const Case& c : cases) {
		test::LogCapture capture;
		const std::optional<LogLevel> level = Log::levelNamed(c.name);
		ASSERT_TRUE(level) << c.name;
		FilterAt filter(*level);
		Log::debug("t", "D");
		Log::info("t", "I");
		Log::warn("t", "W");
		Log::error("t", "E");
		std::string seen;
		for (const test::LogCapture::Line& line : capture.lines())
			seen += line.text;
		EXPECT_EQ(seen, c.passing) << c.name;
		// Fatal passes even under the strictest named filter, "error".
		EXPECT_TRUE(Log::passes(LogLevel::Fatal)) << c.name;
	}
}

TEST(LogTest, OnlyTheFourNamesAreLevels) {
	for (const char* bad : {"", "Debug", "WARN", "verbose", "errors", "2"}) {
		EXPECT_FALSE(Log::levelNamed(bad)) << bad;
	}
}

TEST(LogTest, TheDefaultLineNamesModuleAndLevel) {
	char buffer[128] = {};
	// The stream gets one byte less than the buffer, so the last byte stays zero and the text is
	// terminated for the comparison.
	std::FILE* file = fmemopen(buffer, sizeof(buffer) - 1, "w");
	ASSERT_NE(file, nullptr);
	Log::writeLine(file, LogLevel::Error, "store", "disk full");
	// Closing flushes the stream; before that the line may not have reached the buffer.
	std::fclose(file);
	EXPECT_STREQ(buffer, "[store] error: disk full\n");
}

}  // namespace
}  // namespace mv
