// RunnerOptions: the command line of moonvault-headless, parsed and checked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mv {

struct RunnerOptions {
	int width = 1136;  // screen pixels
	int height = 640;
	int frames = 600;
	double dt = 1.0 / 60.0;  // fixed frame step, seconds
	uint64_t seed = 1;
	std::string assets;       // asset root ("" = the build's own)
	std::string dataDir;      // where the store lives ("" = a fresh temporary folder)
	std::string screenshot;   // PNG after the last frame
	int screenshotEvery = 0;  // with screenshotDir: a PNG every N frames
	std::string screenshotDir;
	std::string report;           // JSON report file
	std::string touches;          // touch script to replay (script/TouchScript.h)
	std::string social;           // social fixture (desktop/DesktopSocial.h); "" = no network
	std::string scene = "game";   // "game", "engine-check" or a special arena (specialArena())
	std::string contactSheetDir;  // set: write the atlases' contact sheets there instead of running
	bool autoplay = false;        // the bot plays the game
	bool untilResults = false;    // stop after the frame that hands the play to the results
	int hero = 0;                 // 1..5; 0 = the hero last played
	bool keepData = false;        // leave the temporary data folder behind
	bool help = false;
	bool version = false;

	// What the command line accepts: a step of at least kMinDt (smaller ones
	// round a play to a standstill), at most kMaxFrames frames, and a screen
	// of at most kMaxPixels (the GL driver's own side limit is checked when
	// the context is made).
	static constexpr double kMinDt = 1e-4;
	static constexpr double kMaxDt = 1.0;
	static constexpr int kMaxFrames = 10000000;
	static constexpr int kMaxSide = 32768;
	static constexpr long long kMaxPixels = 8192LL * 8192LL;

	// The special-stage arena the scene opens a visit in: 0 for
	// "special-two", 1 "special-rotate", 2 "special-easy"; -1 for any other scene.
	int specialArena() const;
	// A menu backdrop with the top bar and a dialog ("shop-gems", ...).
	bool isMenuScene() const;
	// Whether the scene runs the game (the game itself, one of its arenas or
	// a menu backdrop).
	bool isGameScene() const { return scene == "game" || specialArena() >= 0 || isMenuScene(); }

	// Parses argv (CommandLine.h: "--opt value" or "--opt=value"). Returns
	// false with a message in `error` for an unknown flag, a missing,
	// malformed or out-of-range value, or flags that need each other.
	static bool parse(const std::vector<std::string>& args, RunnerOptions& out, std::string& error);

	// The usage text.
	static const char* usage();
};

}  // namespace mv
