// RuntimeSettings: what a platform reads from the environment before the
// game starts.
//
//   MOONVAULT_ASSETS      folder of the asset files (default: names resolve
//                         against the working directory)
//   MOONVAULT_DATA_DIR    folder of the saved data (default:
//                         $XDG_DATA_HOME/moonvault, else
//                         $HOME/.local/share/moonvault, else nothing is saved)
//   MOONVAULT_SEED        seed of the game's random generator, a decimal
//                         unsigned 64-bit number (default: from the clock)
//   MOONVAULT_FIXED_DT    a fixed frame step in seconds, in (0, 1] (default:
//                         the measured time between frames)
//
// A value that does not parse or does not fit is reported with a "runtime"
// warning naming the variable, and the default is used. The Android host
// sets MOONVAULT_DATA_DIR (its files folder) before the renderer starts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace mv {

struct RuntimeSettings {
	// "" keeps the engine's default asset root.
	std::string assetRoot;
	// "" keeps the in-memory store: progress is not saved.
	std::string dataDir;
	// nullopt: seed from the clock at start.
	std::optional<uint64_t> seed;
	// 0: frames are timed by the monotonic clock.
	double fixedDt = 0.0;

	// Reads the process environment.
	static RuntimeSettings fromEnvironment();
	// Reads through lookup, which returns a variable's value or null when it
	// is unset.
	static RuntimeSettings parse(const std::function<const char*(const char*)>& lookup);
};

}  // namespace mv
