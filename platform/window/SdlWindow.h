// SdlWindow: the desktop window, an SDL2 window with an OpenGL ES 2 context.
//
// It turns the mouse into the finger (left button down, drag, up as touch
// 0), Space or Enter into a tap at the centre of the picture (down and up as
// touch 1), Esc into the back key, F11 and Alt+Enter into full screen and
// back, and resizes into a new picture size. The picture is letterboxed
// (Letterbox.h): touches and sizes are in pixels of the picture, origin
// top-left, and the drawing must go to viewport(). It knows nothing of the
// game: the caller reads its events each frame and feeds them to the engine.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "touch/Touch.h"
#include "window/Letterbox.h"

struct SDL_Window;

namespace mv {

struct Image;

class SdlWindow {
public:
	// What the window reports while pumping events.
	struct Listener {
		std::function<void(TouchPhase phase, int id, Vec2 pixels)> touch;
		std::function<void()> backKey;
		std::function<void(int width, int height)> resized;  // the picture's size in pixels
		std::function<void()> quit;
		// Minimised, and shown again: the app leaves for the background and
		// returns (either may repeat; the runtime ignores that).
		std::function<void()> hidden;
		std::function<void()> shown;
		// The window lost the keyboard focus (another window came to the front).
		std::function<void()> focusLost;
	};

	// The finger of the keyboard's tap.
	static constexpr int kKeyFinger = 1;

	// Opens a resizable window of width x height pixels with a current GLES2
	// context. Null, with a "window" warning, when there is no display or no
	// GLES2 driver (the caller should point the user to the headless runner).
	// SDL's own SIGINT and SIGTERM handlers are left out: the program decides
	// how to quit.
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
	// Where the picture goes in the drawable (Letterbox.h), origin bottom-left.
	Viewport viewport() const;

	// The window's icon; false (the system's default stays) for an empty image.
	bool setIcon(const Image& image);

	// Full screen (the desktop's resolution) and back to the window it was.
	void toggleFullscreen();
	bool isFullscreen() const;
	// The window's size in points the last time it was neither full screen
	// nor maximised: what to open with next time.
	int windowedWidth() const { return m_windowedWidth; }
	int windowedHeight() const { return m_windowedHeight; }

private:
	SdlWindow() = default;
	// Window points to pixels of the picture.
	Vec2 toPixels(int x, int y) const;
	void noteWindowedSize();

	SDL_Window* m_window = nullptr;
	void* m_context = nullptr;  // SDL_GLContext
	Vec2 m_lastMouse;
	bool m_mouseDown = false;
	bool m_open = true;
	bool m_keyDown = false;  // Space or Enter held
	int m_windowedWidth = 0;
	int m_windowedHeight = 0;
};

}  // namespace mv
