// DesktopLog: the desktop game's log goes to stderr as always and also to a
// file, "moonvault.log" in the XDG state folder ($XDG_STATE_HOME/moonvault,
// else ~/.local/state/moonvault), each line after its UTC time stamp. The
// file of the run before is kept as "moonvault.log.1". The level filter
// (MOONVAULT_LOG) applies to both.
//
// One per process, made in main once the command line is read; the log's
// own sink comes back when it goes.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "base/Log.h"

namespace mv {

class DesktopLog {
public:
	// The folder through lookup (a variable's value, or null when unset):
	// "" when neither XDG_STATE_HOME nor HOME is an absolute path.
	static std::string defaultFolder(const std::function<const char*(const char*)>& lookup);

	// Opens folder/moonvault.log (making the folder) and installs the sink.
	// Without a folder, or one that cannot be written, only stderr is
	// written, after one "desktop" warning.
	explicit DesktopLog(const std::string& folder);
	~DesktopLog();
	DesktopLog(const DesktopLog&) = delete;
	DesktopLog& operator=(const DesktopLog&) = delete;

	// The file in use, "" for none.
	const std::string& path() const { return m_path; }

private:
	std::FILE* m_file = nullptr;
	std::string m_path;
	Log::Sink m_previous;
};

}  // namespace mv
