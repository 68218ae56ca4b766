/*
 * Tees log lines to stderr and a file for as long as the object lives. The constructor makes the
 * folder, moves the last run's file aside, opens a fresh one and swaps in its own sink; the
 * destructor undoes the swap. A null m_file marks the state in which no sink was installed.
 */
#include "desktop/DesktopLog.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace mv {

std::string DesktopLog::defaultFolder(const std::function<const char*(const char*)>& lookup) {
	const char* state = lookup("XDG_STATE_HOME");
	// A relative value is skipped like an unset one, so HOME gets its turn.
	if (state != nullptr && *state == '/') return (std::filesystem::path(state) / "moonvault").string();
	const char* home = lookup("HOME");
	if (home != nullptr && *home == '/') return (std::filesystem::path(home) / ".local/state/moonvault").string();
	return {};
}

DesktopLog::DesktopLog(const std::string& folder) {
	if (folder.empty()) {
		Log::warn("desktop", "no XDG_STATE_HOME and no HOME: the log goes to stderr only");
		return;
	}
	std::error_code ec;
	std::filesystem::create_directories(folder, ec);
	const std::string path = (std::filesystem::path(folder) / "moonvault.log").string();
	// The run before stays readable beside this one.
	if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".1", ec);
	m_file = std::fopen(path.c_str(), "w");
	if (m_file == nullptr) {
		Log::warn("desktop", "cannot write the log file %s: the log goes to stderr only", path.c_str());
		return;
	}
	m_path = path;
	std::FILE* file = m_file;
	m_previous = Log::setSink([file](LogLevel level, const char* module, const char* text) {
		Log::writeLine(stderr, level, module, text);
		char stamp[32];
		const std::time_t now = std::time(nullptr);
		std::tm utc{};
		gmtime_r(&now, &utc);
		std::strftime(stamp, sizeof(stamp), "%Y-%m-%dT%H:%M:%SZ ", &utc);
		std::fputs(stamp, file);
		Log::writeLine(file, level, module, text);
		// A line that is not on disk when the game ends is no help.
		std::fflush(file);
	});
}

DesktopLog::~DesktopLog() {
	if (m_file == nullptr) return;
	// The sink holds the bare FILE pointer, so it has to go before fclose: a line logged in
	// between would write to a closed file.
	Log::setSink(std::move(m_previous));
	std::fclose(m_file);
}

}  // namespace mv
