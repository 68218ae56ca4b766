// DesktopGame: the game in a desktop window. Opens the SDL window with its
// GLES2 context, installs the SDL sound (silent, with a log line, when there
// is no audio device) and the desktop host, and runs the game through
// GameRuntime at the display's frame rate with the measured frame times:
// the mouse is the finger, Space or Enter a tap at the centre, Esc the back
// key, F11 or Alt+Enter full screen, and a resized window keeps the design
// area, stretched over the new size as the screen adaptation's exact fit
// does, letterboxed outside the aspects the adaptation covers (Letterbox.h).
//
// The window opens at the size it had last time (WindowMemory.h) unless
// options.sizeGiven, with the icon from the asset root. Losing the focus
// pauses a play with its pause dialog (PlayInterruption.h). Closing the
// window, Ctrl+C (SIGINT) and SIGTERM all quit the same way: the game goes to
// the background (which saves), ends, and the window's size is kept.
// An asset root that is missing or empty (AssetRoot.h) is an error: status 1.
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
