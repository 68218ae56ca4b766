// HeadlessRunner: the game (or an engine check scene) on an offscreen GL
// context at a fixed frame step, with screenshots and a JSON report.
#pragma once

#include <memory>

#include "headless/GameProbe.h"
#include "headless/RunnerOptions.h"
#include "script/TouchScript.h"

namespace mv {

class HeadlessRunner {
public:
	// touches: replayed into the frames, each before its frame's step (the
	// caller reads options.touches into it).
	explicit HeadlessRunner(RunnerOptions options, TouchScript touches = TouchScript())
	    : m_options(std::move(options)), m_touches(std::move(touches)) {}

	// Runs the frames, or with contactSheetDir set writes the contact sheets
	// (ContactSheet.h) and runs nothing. Returns the process exit status: 0 on
	// success, 1 when the run could not start, an output could not be written
	// or an atlas could not be drawn (a message on stderr says which).
	int run();

private:
	RunnerOptions m_options;
	TouchScript m_touches;
};

// Starts what --scene names on a view of width x height pixels. "game" is
// linked in from the game when it is built (GameLaunch.cpp), else a stand-in
// that says so (NoGameLaunch.cpp).
// hero 1..5 picks the hero; 0, the one last played.
bool launchGame(int width, int height, int hero);
void shutdownGame();
bool isGameLinked();
// The game's probe for the runner (GameProbe.h); null without the game.
std::unique_ptr<GameProbe> makeGameProbe(bool autoplay);

}  // namespace mv
