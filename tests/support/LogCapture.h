// LogCapture: collects every log line while it lives (debug lines too,
// whatever the level filter was), so a test can assert that bad data was
// reported (or that nothing was).
#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

namespace mv::test {

class LogCapture {
public:
	struct Line {
		LogLevel level;
		std::string module;
		std::string text;
	};

	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture&) = delete;
	LogCapture& operator=(const LogCapture&) = delete;

	const std::vector<Line>& lines() const { return m_lines; }
	// Warnings logged by the given module.
	int warnings(const std::string& module) const;
	// True when any line contains the text.
	bool contains(const std::string& text) const;

private:
	std::vector<Line> m_lines;
	Log::Sink m_previous;
	LogLevel m_previousLevel = LogLevel::Info;
};

}  // namespace mv::test
