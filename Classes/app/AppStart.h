// AppStart: how a platform starts the game. The platform has prepared the
// engine (GL context, asset root, saved-data folder, random seed) and calls
// rendererInit with the drawing surface's size in pixels.
#pragma once

class AppDelegate;

namespace AppStart {

// The renderer's initialisation: when the director has no view yet, attaches
// one of width x height pixels, creates the single application delegate and
// delivers the launch event to it. When a view exists already (the surface
// was re-created), does nothing. Returns true when the game is running.
bool rendererInit(int width, int height);

// The delegate created by rendererInit, or null before it.
AppDelegate* delegate();

// Destroys the delegate (which releases the game's singletons) and ends the
// director, resetting it so that a later rendererInit launches afresh (a
// re-created activity, tests). Safe to call when nothing was started. Called
// inside a frame it only asks the director to end; call it again between
// frames to finish.
void shutdown();

}  // namespace AppStart
