// WindowMemory: the desktop window's size from one run to the next, kept as
// "WIDTHxHEIGHT" in "window.txt" in the data folder (beside the saved game,
// so a --data-dir of its own brings its own window).
#pragma once

#include <optional>
#include <string>

namespace mv {

class WindowMemory {
public:
	struct Size {
		int width = 0;
		int height = 0;
	};

	// The file in dataDir.
	static std::string pathIn(const std::string& dataDir);
	// The size last kept there; nullopt when there is none yet, or (with a
	// "desktop" warning) when the file does not hold a size of 16..8192 a side.
	static std::optional<Size> recall(const std::string& dataDir);
	// Keeps size for next time; false (with a warning) when it cannot be written.
	static bool keep(const std::string& dataDir, Size size);
};

}  // namespace mv
