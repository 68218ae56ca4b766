// SdlWindow: the desktop window, an SDL2 window with an OpenGL ES 2 context.
//
// It turns the mouse into the finger (left button down, drag, up as touch 0,
// in window pixels, origin top-left), Esc into the back key, and resizes
// into a new drawing-surface size. It knows nothing of the game: the caller
// reads its events each frame and feeds them to the engine.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "touch/Touch.h"

struct SDL_Window;

namespace mv {

class SdlWindow {
public:
	// What the window reports while pumping events.
	struct Listener {
		std::function<void(TouchPhase phase, int id, Vec2 pixels)> touch;
		std::function<void()> backKey;
		std::function<void(int width, int height)> resized;  // drawable size in pixels
		std::function<void()> quit;
		// Minimised, and shown again: the app leaves for the background and
		// returns (either may repeat; the runtime ignores that).
		std::function<void()> hidden;
		std::function<void()> shown;
	};

	// Opens a resizable window of width x height pixels with a current GLES2
	// context. Null, with a "window" warning, when there is no display or no
	// GLES2 driver (the caller should point the user to the headless runner).
	static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);

	~SdlWindow();
	SdlWindow(const SdlWindow&) = delete;
	SdlWindow& operator=(const SdlWindow&) = delete;

	// Handles every pending event, calling the listener. Returns false once
	// the window was closed.
	bool pumpEvents(const Listener& listener);
	// Shows what was drawn.
	void swap();

	// The refresh rate of the window's display in Hz, or 0 when unknown.
	int refreshRate() const;

	// The drawable size in pixels.
	int drawableWidth() const;
	int drawableHeight() const;

private:
	SdlWindow() = default;
	Vec2 toPixels(int x, int y) const;

	SDL_Window* m_window = nullptr;
	void* m_context = nullptr;  // SDL_GLContext
	Vec2 m_lastMouse;
	bool m_mouseDown = false;
	bool m_open = true;
};

}  // namespace mv
