/*
 * Opens a double-buffered OpenGL ES 2 window through SDL2 and turns SDL's event queue into
 * listener calls. The constructor is private and open() returns null on failure, so the other
 * methods can count on having a window and a context. m_mouseDown and m_lastMouse carry a drag
 * from one pumpEvents() call to the next, and m_open stays false once a quit has arrived. A window
 * holds one reference on SDL's video subsystem, taken in open() and given back in the destructor.
 */
#include "window/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "base/Log.h"

namespace mv {

namespace {

// Three pauses fit between four attempts, so a display that keeps failing costs about 450 ms of
// waiting.
constexpr int kDisplayAttempts = 4;
constexpr Uint32 kDisplayRetryMs = 150;

// Drivers SDL falls back to without a display: a window there shows nothing.
bool isHeadlessDriver() {
	// SDL returns null while no video driver is initialised, and a std::string must not be built
	// from a null pointer.
	const char* driver = SDL_GetCurrentVideoDriver();
	const std::string name = driver ? driver : "";
	return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
	// A named display that is busy (a loaded X server refusing for a moment)
	// makes SDL fall back to a headless driver: try it again a few times.
	const bool displayNamed = SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
	// A driver named in the environment is accepted even if it is headless, with no retry.
	const bool driverAsked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
	for (int attempt = 1;; ++attempt) {
		if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
			Log::warn("window", "no display to open a window on (%s)", SDL_GetError());
			return nullptr;
		}
		if (driverAsked || !isHeadlessDriver()) break;
		// SDL picks its driver when video starts. A second init on a running subsystem would just
		// add a reference and keep the headless driver, so this one is dropped first.
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		if (!displayNamed || attempt == kDisplayAttempts) {
			Log::warn("window", "no display to open a window on (only SDL's headless video drivers)");
			return nullptr;
		}
		Log::info("window", "the display did not answer; trying again");
		SDL_Delay(kDisplayRetryMs);
	}
	// Attributes affect windows and contexts created later, so they must be set before
	// SDL_CreateWindow.
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

	std::unique_ptr<SdlWindow> window(new SdlWindow());
	window->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
	                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
	// With m_window null the destructor does nothing, so the video reference is given back by hand
	// here. Once the window exists, the destructor does it.
	if (!window->m_window) {
		Log::warn("window", "cannot open a %dx%d window (%s)", width, height, SDL_GetError());
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		return nullptr;
	}
	window->m_context = SDL_GL_CreateContext(window->m_window);
	if (!window->m_context) {
		Log::warn("window", "no OpenGL ES 2 context for the window (%s)", SDL_GetError());
		return nullptr;  // the destructor closes the window
	}
	SDL_GL_MakeCurrent(window->m_window, window->m_context);
	SDL_GL_SetSwapInterval(1);
	return window;
}

SdlWindow::~SdlWindow() {
	// The context goes before the window it was made for, and video shuts down last.
	if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
	if (m_window) {
		SDL_DestroyWindow(m_window);
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
	}
}

Vec2 SdlWindow::toPixels(int x, int y) const {
	// Mouse events come in window points; a high-density screen has more pixels.
	int w = 0, h = 0;
	SDL_GetWindowSize(m_window, &w, &h);
	// With 800 points across 1600 pixels sx is 2, so x = 100 becomes 200. A zero size gives a
	// scale of 1 instead of a division by zero.
	const float sx = w > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(w) : 1.0f;
	const float sy = h > 0 ? static_cast<float>(drawableHeight()) / static_cast<float>(h) : 1.0f;
	return Vec2(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
}

bool SdlWindow::pumpEvents(const Listener& listener) {
	SDL_Event e;
	while (SDL_PollEvent(&e)) {
		switch (e.type) {
			case SDL_QUIT:
				// The loop goes on after a quit, so events queued behind it still reach the
				// listener.
				m_open = false;
				if (listener.quit) listener.quit();
				break;
			case SDL_MOUSEBUTTONDOWN:
				// m_mouseDown keeps touch 0 in order: one Began, any Moved, then one Ended or
				// Cancelled. Motion without a press is dropped, and so is a release after a
				// cancelled touch.
				if (e.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
					m_mouseDown = true;
					m_lastMouse = toPixels(e.button.x, e.button.y);
					if (listener.touch) listener.touch(TouchPhase::Began, 0, m_lastMouse);
				}
				break;
			case SDL_MOUSEMOTION:
				if (m_mouseDown) {
					m_lastMouse = toPixels(e.motion.x, e.motion.y);
					if (listener.touch) listener.touch(TouchPhase::Moved, 0, m_lastMouse);
				}
				break;
			case SDL_MOUSEBUTTONUP:
				if (e.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
					m_mouseDown = false;
					m_lastMouse = toPixels(e.button.x, e.button.y);
					if (listener.touch) listener.touch(TouchPhase::Ended, 0, m_lastMouse);
				}
				break;
			case SDL_KEYDOWN:
				// Key repeats are filtered out, so holding Esc counts as one press.
				if (e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0 && listener.backKey) listener.backKey();
				break;
			case SDL_WINDOWEVENT:
				if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && listener.resized) {
					// The event itself carries window points, so the drawable size is queried to
					// report pixels.
					listener.resized(drawableWidth(), drawableHeight());
				}
				// Only a minimise: a window manager may hide and show a window
				// around mapping it, and nothing would bring the game back.
				if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && listener.hidden) listener.hidden();
				if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
				     e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
				    listener.shown) {
					listener.shown();
				}
				if (e.window.event == SDL_WINDOWEVENT_LEAVE && m_mouseDown) {
					// The finger left the screen: the touch is lost, not ended.
					m_mouseDown = false;
					if (listener.touch) listener.touch(TouchPhase::Cancelled, 0, m_lastMouse);
				}
				break;
			default:
				break;
		}
	}
	return m_open;
}

void SdlWindow::swap() {
	SDL_GL_SwapWindow(m_window);
}

int SdlWindow::refreshRate() const {
	SDL_DisplayMode mode;
	if (SDL_GetWindowDisplayMode(m_window, &mode) != 0) return 0;
	return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

int SdlWindow::drawableWidth() const {
	int w = 0, h = 0;
	SDL_GL_GetDrawableSize(m_window, &w, &h);
	return w;
}

int SdlWindow::drawableHeight() const {
	int w = 0, h = 0;
	SDL_GL_GetDrawableSize(m_window, &w, &h);
	return h;
}

}  // namespace mv
