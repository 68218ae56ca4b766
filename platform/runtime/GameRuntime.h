// GameRuntime: how a platform starts and drives the game. The JNI glue, the
// desktop program and the headless runner share it: it prepares the engine
// from RuntimeSettings, starts the game on a drawing surface, runs frames
// and passes touches, keys and the application's lifecycle on.
//
// The platform owns the GL context and installs its Host before start().
// One runtime per process (the engine it drives is process-wide).
// Frame-loop thread only.
#pragma once

#include <functional>
#include <memory>

#include "runtime/RuntimeSettings.h"
#include "touch/Touch.h"

namespace mv {

class Renderer;

class GameRuntime {
public:
	// Starts the game on a surface of width x height pixels; true when it runs.
	using Launcher = std::function<bool(int width, int height)>;
	// Handles the back key; true when something used it.
	using BackKeyHandler = std::function<bool()>;

	// Android's key code of the back key.
	static constexpr int kBackKey = 4;

	// Starts the game through AppStart.
	GameRuntime();
	// Starts it through launch and ends it through stop (tests).
	GameRuntime(Launcher launch, std::function<void()> stop);
	~GameRuntime();
	GameRuntime(const GameRuntime&) = delete;
	GameRuntime& operator=(const GameRuntime&) = delete;

	// --- Start and stop ---

	// The renderer's initialisation. The first call prepares the engine from
	// settings (asset root, saved data, random seed, frame step) and then
	// launches; later calls (the surface was re-created) pass the size on to
	// the launcher, which ignores it while the game runs: the engine is never
	// prepared twice. A later call while the game runs also takes the new
	// size as the frame size and, when the runtime draws and the GL context
	// is a new one, makes every shader, buffer and texture again in it. A
	// size that is not positive is refused with a warning. Returns true when
	// the game runs.
	bool start(const RuntimeSettings& settings, int width, int height);
	bool isStarted() const { return m_started; }
	// True once the game asked to end (the director is ending): the platform
	// stops calling frame() and calls shutdown().
	bool isEnding() const;
	// Ends the game, between frames; safe when nothing was started. A later
	// start() launches afresh on the engine prepared before.
	void shutdown();

	// --- Drawing ---

	// Makes the runtime draw every frame into the GL context current at
	// start(), as the JNI library needs; the desktop game and the headless
	// runner draw for themselves. Call before start(). A context that cannot
	// run the renderer is a "runtime" warning and the game runs undrawn.
	void setDrawsFrames(bool draws) { m_drawsFrames = draws; }

	// --- Frames ---

	// One frame: the fixed step of the settings, or the time on the
	// monotonic clock since the last frame. Nothing before start.
	void frame();

	// --- Input ---

	// A touch at a surface point in pixels, origin top-left as the platform
	// reports it; delivered at the start of the next frame. Dropped, with a
	// warning, before start or at a point that is not finite.
	void touch(TouchPhase phase, int id, float x, float y);
	// A key press; true when it was handled. The back key goes to the
	// director's back-key handler, which the game installs; no other key is used.
	bool keyDown(int keyCode);
	// Installs the back key's receiver on the director (empty: none).
	void setBackKeyHandler(BackKeyHandler handler);

	// --- Lifecycle ---

	// The app went to the background / is coming back: passed to the
	// application object; going away also cancels the touches that are down.
	// A repeated event (two pauses in a row, a resume with no pause before
	// it, as Android sends at first start) is ignored, as is any before start.
	void enterBackground();
	void enterForeground();
	bool isInBackground() const { return m_inBackground; }

private:
	void prepareEngine(const RuntimeSettings& settings);
	void prepareDrawing();

	Launcher m_launch;
	std::function<void()> m_stop;
	double m_fixedDt = 0.0;
	bool m_prepared = false;
	bool m_started = false;
	bool m_inBackground = false;
	bool m_warnedEarlyTouch = false;
	bool m_drawsFrames = false;
	std::unique_ptr<Renderer> m_renderer;
};

}  // namespace mv
