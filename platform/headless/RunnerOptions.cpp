/*
 * Turns the argument list into one checked RunnerOptions. parse() resets the result, has
 * CommandLine::split sort the arguments into names and values against a table, then walks them in
 * order and stops at the first value that fails its check. The rule that spans two options is
 * tested after the walk. Scene names live in two tables, which specialArena() and isMenuScene()
 * search and parse() consults through isGameScene() to accept or refuse --scene.
 */
#include "headless/RunnerOptions.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "cli/CommandLine.h"

namespace mv {

using CommandLine::parseInt;
using CommandLine::parseSize;

namespace {

// The dev scenes that open a special-stage visit at once, by arena.
const char* const kSpecialScenes[] = {"special-two", "special-rotate", "special-easy"};
// The menu backdrops with a dialog open (the game's DialogBackdrop).
const char* const kMenuScenes[] = {"topbar",     "shop-gems",   "shop-coins", "shop-life", "shop-props",
                                   "money-gems", "money-coins", "earn-gems",  "settings"};

}  // namespace

// The position in kSpecialScenes is the arena number, so reordering that table would send a scene
// to another arena: special-rotate sits at index 1 and gives 1.
int RunnerOptions::specialArena() const {
	for (int k = 0; k < static_cast<int>(std::size(kSpecialScenes)); ++k) {
		if (scene == kSpecialScenes[k]) return k;
	}
	return -1;
}

bool RunnerOptions::isMenuScene() const {
	for (const char* name : kMenuScenes) {
		if (scene == name) return true;
	}
	return false;
}

// The defaults, ranges and scene names here are plain text: a change to the field initialisers,
// the limits in RunnerOptions or the scene tables has to be repeated by hand.
const char* RunnerOptions::usage() {
	return "usage: moonvault-headless [options]   (--opt value or --opt=value)\n"
	       "  --size WxH               screen in pixels (default 1136x640)\n"
	       "  --frames N               frames to run, 1..10000000 (default 600)\n"
	       "  --dt S                   fixed frame step in seconds, 0.0001..1 (default 1/60)\n"
	       "  --seed N                 random seed (default 1)\n"
	       "  --assets DIR             asset root (default: MOONVAULT_ASSETS, else the one beside the program)\n"
	       "  --data-dir DIR           where saved data lives (default: a fresh temporary folder, removed at exit)\n"
	       "  --keep-data              keep that temporary folder (its name is printed)\n"
	       "  --screenshot FILE        PNG of the last frame\n"
	       "  --screenshot-every N     with --out DIR: a PNG every N frames\n"
	       "  --out DIR                folder for --screenshot-every\n"
	       "  --report FILE            JSON report of the run\n"
	       "  --touches FILE           replay a touch script: lines of FRAME KIND X Y\n"
	       "  --social FILE            a social network fixture (friends, scores, gifts); default none: no network\n"
	       "  --scene NAME             game (default), engine-check, or special-two, special-rotate or\n"
	       "                           special-easy: the game with a special-stage visit in that arena;\n"
	       "                           or a menu backdrop with the top bar: topbar, shop-gems, shop-coins,\n"
	       "                           shop-life, shop-props, money-gems, money-coins, earn-gems, settings\n"
	       "  --autoplay               a bot plays the game (taps, mid-air leaps, tutorial hints)\n"
	       "  --until-results          stop once the play is handed to the results (--frames stays the limit)\n"
	       "  --hero N                 play hero N (1..5; default: the hero last played)\n"
	       "  --contact-sheets DIR     write a PNG of every atlas's frames to DIR and exit\n"
	       "  --version                the program's version\n";
}

// After a false result, out may hold the options read before the bad one; only a true result means
// a complete set.
bool RunnerOptions::parse(const std::vector<std::string>& args, RunnerOptions& out, std::string& error) {
	out = RunnerOptions();
	// Options in the first list take a value, those in the second do not. A new option needs a
	// name here and a branch below: the chain has no closing else, so a name without a branch
	// would be accepted and ignored.
	static const CommandLine::OptionTable kTable = {
	    {"--size", "--frames", "--dt", "--seed", "--hero", "--assets", "--data-dir", "--screenshot",
	     "--screenshot-every", "--out", "--report", "--touches", "--contact-sheets", "--scene", "--social"},
	    {"--help", "--autoplay", "--until-results", "--keep-data", "--version"}};
	std::vector<CommandLine::Option> options;
	if (!CommandLine::split(args, kTable, options, error)) return false;
	for (const CommandLine::Option& option : options) {
		const std::string& flag = option.name;
		const std::string& value = option.value;
		long long n = 0;
		// Help and version are only recorded, so a bad option after them still fails the parse.
		if (flag == "--help") {
			out.help = true;
		} else if (flag == "--version") {
			out.version = true;
		} else if (flag == "--autoplay") {
			out.autoplay = true;
		} else if (flag == "--until-results") {
			out.untilResults = true;
		} else if (flag == "--keep-data") {
			out.keepData = true;
		} else if (flag == "--size") {
			if (!parseSize(value, 16, kMaxSide, out.width, out.height)) {
				error = "--size needs WIDTHxHEIGHT with each side 16.." + std::to_string(kMaxSide) + ", got '" + value +
				        "'";
				return false;
			}
			// The side limit alone would let 32768x32768 through. The area limit is 67108864
			// pixels, so 32768x2048 just fits and 32768x2049 is refused.
			if (static_cast<long long>(out.width) * out.height > kMaxPixels) {
				error = "--size " + value + " is more than the runner's " + std::to_string(kMaxPixels) + " pixels";
				return false;
			}
		} else if (flag == "--frames") {
			if (!parseInt(value, 1, kMaxFrames, n)) {
				error = "--frames needs a whole number 1.." + std::to_string(kMaxFrames) + ", got '" + value + "'";
				return false;
			}
			out.frames = static_cast<int>(n);
		} else if (flag == "--dt") {
			char* end = nullptr;
			const double dt = std::strtod(value.c_str(), &end);
			// An end still at the start means no number was read, and a character left over
			// refuses input such as 0.5s. NaN needs the isfinite test, as it compares false with
			// both limits and would otherwise pass.
			if (end == value.c_str() || *end != '\0' || !std::isfinite(dt) || dt < kMinDt || dt > kMaxDt) {
				error = "--dt needs seconds in [0.0001, 1], got '" + value + "'";
				return false;
			}
			out.dt = dt;
		} else if (flag == "--seed") {
			if (!parseInt(value, 0, INT64_MAX, n)) {
				error = "--seed needs a whole number of at least 0, got '" + value + "'";
				return false;
			}
			out.seed = static_cast<uint64_t>(n);
		} else if (flag == "--hero") {
			// Zero is refused, which leaves 0 in out.hero to mean that no hero was asked for.
			if (!parseInt(value, 1, 5, n)) {
				error = "--hero needs a hero number 1..5, got '" + value + "'";
				return false;
			}
			out.hero = static_cast<int>(n);
		} else if (flag == "--assets") {
			out.assets = value;
		} else if (flag == "--data-dir") {
			out.dataDir = value;
		} else if (flag == "--screenshot") {
			out.screenshot = value;
		} else if (flag == "--screenshot-every") {
			if (!parseInt(value, 1, 100000000, n)) {
				error = "--screenshot-every needs a whole number of at least 1, got '" + value + "'";
				return false;
			}
			out.screenshotEvery = static_cast<int>(n);
		} else if (flag == "--out") {
			out.screenshotDir = value;
		} else if (flag == "--report") {
			out.report = value;
		} else if (flag == "--social") {
			out.social = value;
		} else if (flag == "--touches") {
			out.touches = value;
		} else if (flag == "--contact-sheets") {
			out.contactSheetDir = value;
		} else if (flag == "--scene") {
			// Stored before it is checked because isGameScene() reads the scene field;
			// engine-check is the one accepted name outside it.
			out.scene = value;
			if (!out.isGameScene() && value != "engine-check") {
				error =
				    "--scene is game, engine-check, special-two, special-rotate, special-easy or a menu scene "
				    "(topbar, shop-gems, shop-coins, shop-life, shop-props, money-gems, money-coins, earn-gems, "
				    "settings), got '" +
				    value + "'";
				return false;
			}
		}
	}
	// Tested after the loop because the two may come in either order. Both or neither passes,
	// while --screenshot-every 30 alone compares true with false and fails.
	if ((out.screenshotEvery > 0) != !out.screenshotDir.empty()) {
		error = "--screenshot-every and --out go together";
		return false;
	}
	return true;
}

}  // namespace mv
