/*
 * Keeps a one-line text file that carries the window size between runs. recall() reads back the
 * first line that keep() wrote, and an empty data folder turns both off.
 */
#include "desktop/WindowMemory.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "assets/OutputFile.h"
#include "base/Log.h"
#include "cli/CommandLine.h"

namespace mv {

std::string WindowMemory::pathIn(const std::string& dataDir) {
	return (std::filesystem::path(dataDir) / "window.txt").string();
}

std::optional<WindowMemory::Size> WindowMemory::recall(const std::string& dataDir) {
	const std::string path = pathIn(dataDir);
	std::error_code ec;
	// Without a folder the path would be a bare "window.txt" in the working directory. With the
	// error_code overload a failed lookup counts as no file instead of throwing.
	if (dataDir.empty() || !std::filesystem::exists(path, ec)) return std::nullopt;
	std::ifstream in(path);
	std::string text;
	std::getline(in, text, '\n');
	Size size;
	if (!CommandLine::parseSize(text, size.width, size.height)) {
		Log::warn("desktop", "%s does not hold a window size ('%s'); opening at the default size", path.c_str(),
		          Log::printable(text, 40).c_str());
		return std::nullopt;
	}
	return size;
}

bool WindowMemory::keep(const std::string& dataDir, Size size) {
	if (dataDir.empty() || size.width <= 0 || size.height <= 0) return false;
	std::ostringstream text;
	// A 1280 by 720 window gives "1280x720" and a newline, which getline() drops again.
	text << size.width << "x" << size.height << "\n";
	std::string why;
	if (!OutputFile::write(pathIn(dataDir), text.str(), why)) {
		Log::warn("desktop", "the window size is not kept: %s", why.c_str());
		return false;
	}
	return true;
}

}  // namespace mv
