// moonvault: the game in a desktop window, the mouse as the finger.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "desktop/DesktopGame.h"
#include "desktop/DesktopLog.h"
#include "desktop/DesktopOptions.h"

int main(int argc, char** argv) {
	// argv[0], the program's name, is left out, so parse() sees just the arguments.
	std::vector<std::string> args(argv + 1, argv + argc);
	mv::DesktopOptions options;
	std::string error;
	if (!mv::DesktopOptions::parse(
	        args, [](const char* name) -> const char* { return std::getenv(name); }, options, error)) {
		std::fprintf(stderr, "moonvault: %s\n\n%s", error.c_str(), mv::DesktopOptions::usage());
		return 2;
	}
	if (options.help) {
		std::fputs(mv::DesktopOptions::usage(), stdout);
		return 0;
	}
	if (options.version) {
		std::fputs(mv::CommandLine::versionText("moonvault").c_str(), stdout);
		return 0;
	}
	const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
	// A named object, so it lives until run() has returned. It is made after the early exits
	// above: usage, version and option errors go to the plain streams with no log set up.
	const mv::DesktopLog log(mv::DesktopLog::defaultFolder(environment));
	return mv::DesktopGame::run(options);
}
