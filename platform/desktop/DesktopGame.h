// DesktopGame: the game in a desktop window. Opens the SDL window with its
// GLES2 context, installs the SDL sound (silent, with a log line, when there
// is no audio device) and the desktop host, and runs the game through
// GameRuntime at the display's frame rate with the measured frame times:
// the mouse is the finger, Esc the back key, and a resized window keeps the
// design area, stretched over the new size as the screen adaptation's
// exact fit does.
//
// One per process (the engine is process-wide); run() is the whole life of
// the game and returns with the engine reset.
#pragma once

#include "desktop/DesktopOptions.h"

namespace mv {

class DesktopGame {
public:
	// Exit status of a run: 0 played to the end, 1 could not start or write
	// an output (a message on stderr says which), 2 no display to play on
	// (the message names the headless runner).
	static constexpr int kNoDisplay = 2;

	static int run(const DesktopOptions& options);
};

}  // namespace mv
