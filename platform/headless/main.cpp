// moonvault-headless: the game without a display, a fixed frame step at a
// time, for tests, bots and benchmarks.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "cli/CommandLine.h"
#include "headless/HeadlessRunner.h"
#include "headless/RunnerOptions.h"

int main(int argc, char** argv) {
	std::vector<std::string> args(argv + 1, argv + argc);
	mv::RunnerOptions options;
	std::string error;
	if (!mv::RunnerOptions::parse(args, options, error)) {
		std::fprintf(stderr, "moonvault-headless: %s\n\n%s", error.c_str(), mv::RunnerOptions::usage());
		return 2;
	}
	// Checked before version, so with both given only the usage is printed.
	if (options.help) {
		std::fputs(mv::RunnerOptions::usage(), stdout);
		return 0;
	}
	if (options.version) {
		std::fputs(mv::CommandLine::versionText("moonvault-headless").c_str(), stdout);
		return 0;
	}
	// --assets wins over the environment; with neither, the path stays empty and the runner looks
	// beside the program.
	if (options.assets.empty()) {
		if (const char* assets = std::getenv("MOONVAULT_ASSETS")) options.assets = assets;
	}
	mv::TouchScript touches;
	// Read before the runner exists, so a script that fails to load ends with status 2 and no
	// frame run. Without --touches the script stays as constructed.
	if (!options.touches.empty() && !mv::TouchScript::load(options.touches, touches, error)) {
		std::fprintf(stderr, "moonvault-headless: %s\n", error.c_str());
		return 2;
	}
	return mv::HeadlessRunner(options, std::move(touches)).run();
}
