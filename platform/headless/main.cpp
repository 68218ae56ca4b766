// moonvault-headless: runs the engine without a display, a fixed frame step
// at a time. It grows with the game; for now it steps an empty scene.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "director/Director.h"
#include "driver/FrameDriver.h"
#include "node/Scene.h"

namespace {

void usage() {
	std::fprintf(stderr,
	             "usage: moonvault-headless [--frames N] [--dt S]\n"
	             "  --frames N  frames to run (default 60)\n"
	             "  --dt S      fixed frame time in seconds (default 1/60)\n");
}

bool parsePositive(const char* text, double& out) {
	char* end = nullptr;
	out = std::strtod(text, &end);
	return end != text && *end == '\0' && out > 0.0;
}

}  // namespace

int main(int argc, char** argv) {
	double frames = 60.0;
	double dt = 1.0 / 60.0;
	for (int i = 1; i < argc; ++i) {
		const std::string arg = argv[i];
		if ((arg == "--frames" || arg == "--dt") && i + 1 < argc) {
			double value = 0.0;
			if (!parsePositive(argv[++i], value)) {
				std::fprintf(stderr, "moonvault-headless: %s needs a positive number, got '%s'\n", arg.c_str(), argv[i]);
				return 2;
			}
			(arg == "--frames" ? frames : dt) = value;
		} else if (arg == "--help" || arg == "-h") {
			usage();
			return 0;
		} else {
			std::fprintf(stderr, "moonvault-headless: unknown argument '%s'\n", arg.c_str());
			usage();
			return 2;
		}
	}

	mv::Director& director = mv::Director::getInstance();
	director.runWithScene(mv::Scene::create());
	mv::FrameDriver driver(static_cast<float>(dt));
	driver.step(static_cast<int>(frames));
	std::printf("moonvault-headless: ran %llu frames (%.3f s of game time)\n",
	            static_cast<unsigned long long>(driver.framesRun()), driver.secondsRun());
	director.end();
	return 0;
}
