#include "support/LogCapture.h"

namespace mv::test {

// Puts a collecting sink in place of the current one and restores it on destruction, so nested
// captures must end in reverse order.
LogCapture::LogCapture() {
	// Whatever MOONVAULT_LOG says, a test sees every line.
	m_previousLevel = Log::setMinimumLevel(LogLevel::Debug);
	// The sink holds this object's address, so the object must not move while installed.
	m_previous = Log::setSink([this](LogLevel level, const char* module, const char* text) {
		m_lines.push_back({level, module, text});
	});
}

LogCapture::~LogCapture() {
	// Uninstalled before m_lines is destroyed.
	Log::setSink(std::move(m_previous));
	Log::setMinimumLevel(m_previousLevel);
}

int LogCapture::warnings(const std::string& module) const {
	int n = 0;
	for (const Line& line : m_lines) {
		if (line.level == LogLevel::Warning && line.module == module) ++n;
	}
	return n;
}

bool LogCapture::contains(const std::string& text) const {
	for (const Line& line : m_lines) {
		if (line.text.find(text) != std::string::npos) return true;
	}
	return false;
}

}  // namespace mv::test
