#include "headless/RunnerOptions.h"

#include <cstdlib>
#include <iterator>

#include "cli/CommandLine.h"

namespace mv {

using CommandLine::parseInt;
using CommandLine::parseSize;

namespace {

// The dev scenes that open a special-stage visit at once, by arena.
const char* const kSpecialScenes[] = {"special-two", "special-rotate", "special-easy"};

}  // namespace

int RunnerOptions::specialArena() const {
	for (int k = 0; k < static_cast<int>(std::size(kSpecialScenes)); ++k) {
		if (scene == kSpecialScenes[k]) return k;
	}
	return -1;
}

const char* RunnerOptions::usage() {
	return "usage: moonvault-headless [options]\n"
	       "  --size WxH               screen in pixels (default 1136x640)\n"
	       "  --frames N               frames to run (default 600)\n"
	       "  --dt S                   fixed frame step in seconds (default 1/60)\n"
	       "  --seed N                 random seed (default 1)\n"
	       "  --assets DIR             asset root (default: the build's assets)\n"
	       "  --data-dir DIR           where saved data lives (default: a fresh temporary folder)\n"
	       "  --screenshot FILE        PNG of the last frame\n"
	       "  --screenshot-every N     with --out DIR: a PNG every N frames\n"
	       "  --out DIR                folder for --screenshot-every\n"
	       "  --report FILE            JSON report of the run\n"
	       "  --touches FILE           replay a touch script: lines of FRAME KIND X Y\n"
	       "  --scene NAME             game (default), engine-check, or special-two, special-rotate or\n"
	       "                           special-easy: the game with a special-stage visit in that arena\n"
	       "  --autoplay               a bot plays the game (taps, mid-air leaps, tutorial hints)\n"
	       "  --until-results          stop once the play is handed to the results (--frames stays the limit)\n"
	       "  --hero N                 play hero N (1..5; default: the hero last played)\n"
	       "  --contact-sheets DIR     write a PNG of every atlas's frames to DIR and exit\n";
}

bool RunnerOptions::parse(const std::vector<std::string>& args, RunnerOptions& out, std::string& error) {
	out = RunnerOptions();
	for (size_t i = 0; i < args.size(); ++i) {
		const std::string& flag = args[i];
		if (flag == "--help" || flag == "-h") {
			out.help = true;
			continue;
		}
		if (flag == "--autoplay") {
			out.autoplay = true;
			continue;
		}
		if (flag == "--until-results") {
			out.untilResults = true;
			continue;
		}
		if (flag.rfind("--", 0) != 0) {
			error = "unexpected argument '" + flag + "'";
			return false;
		}
		if (i + 1 >= args.size()) {
			error = flag + " needs a value";
			return false;
		}
		const std::string& value = args[++i];
		long long n = 0;
		if (flag == "--size") {
			if (!parseSize(value, out.width, out.height)) {
				error = "--size needs WIDTHxHEIGHT with each side 16..8192, got '" + value + "'";
				return false;
			}
		} else if (flag == "--frames") {
			if (!parseInt(value, 1, 100000000, n)) {
				error = "--frames needs a whole number of at least 1, got '" + value + "'";
				return false;
			}
			out.frames = static_cast<int>(n);
		} else if (flag == "--dt") {
			char* end = nullptr;
			const double dt = std::strtod(value.c_str(), &end);
			if (end == value.c_str() || *end != '\0' || !(dt > 0.0 && dt <= 1.0)) {
				error = "--dt needs seconds in (0, 1], got '" + value + "'";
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
		} else if (flag == "--touches") {
			out.touches = value;
		} else if (flag == "--contact-sheets") {
			out.contactSheetDir = value;
		} else if (flag == "--scene") {
			out.scene = value;
			if (!out.isGameScene() && value != "engine-check") {
				error =
				    "--scene is game, engine-check, special-two, special-rotate or special-easy, got '" + value + "'";
				return false;
			}
		} else {
			error = "unknown flag '" + flag + "'";
			return false;
		}
	}
	if ((out.screenshotEvery > 0) != !out.screenshotDir.empty()) {
		error = "--screenshot-every and --out go together";
		return false;
	}
	return true;
}

}  // namespace mv
