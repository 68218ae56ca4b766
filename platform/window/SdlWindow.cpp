/*
 * Opens the desktop window with its GL context and turns SDL's events into calls on a listener.
 * Opening brings up the video subsystem, the window and the context in that order, and the
 * destructor takes them down in reverse. Pumping empties the event queue, with one held flag for
 * the mouse and one for the keyboard, so that a finger already down does not begin again. Mouse
 * points go through the same letterbox fit that viewport() gives the drawing, so touches and
 * picture agree after a resize.
 */
#include "window/SdlWindow.h"

#include <string>

#include <SDL.h>

#include "base/Log.h"
#include "renderer/Image.h"

namespace mv {

namespace {

// Four tries have three waits between them, so a named display that never answers costs at least
// 450 ms before open gives up.
constexpr int kDisplayAttempts = 4;
constexpr Uint32 kDisplayRetryMs = 150;

// Drivers SDL falls back to without a display: a window there shows nothing.
bool isHeadlessDriver() {
	const char* driver = SDL_GetCurrentVideoDriver();
	const std::string name = driver ? driver : "";
	return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
	// A named display that is busy (a loaded X server refusing for a moment)
	// makes SDL fall back to a headless driver: try it again a few times.
	const bool displayNamed = SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
	const bool driverAsked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
	// Set before the video subsystem starts, because SDL reads this hint while it initialises.
	SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
	for (int attempt = 1;; ++attempt) {
		if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
			Log::warn("window", "no display to open a window on (%s)", SDL_GetError());
			return nullptr;
		}
		// A driver named in SDL_VIDEODRIVER is kept even when it is a headless one.
		if (driverAsked || !isHeadlessDriver()) break;
		// SDL counts initialisations: without this the next one would keep the headless driver
		// instead of choosing again.
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		if (!displayNamed || attempt == kDisplayAttempts) {
			Log::warn("window", "no display to open a window on (only SDL's headless video drivers)");
			return nullptr;
		}
		Log::info("window", "the display did not answer; trying again");
		SDL_Delay(kDisplayRetryMs);
	}
	// These describe the context to come and must be set before the window is created.
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

	// The constructor is private, so std::make_unique could not call it.
	std::unique_ptr<SdlWindow> window(new SdlWindow());
	window->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
	                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
	if (!window->m_window) {
		Log::warn("window", "cannot open a %dx%d window (%s)", width, height, SDL_GetError());
		// The destructor quits the subsystem only when there is a window, so this path does it
		// itself.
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
	// The requested size stands until noteWindowedSize() sees a real one.
	window->m_windowedWidth = width;
	window->m_windowedHeight = height;
	return window;
}

// The context goes before the window it belongs to. Without a window the subsystem is left alone,
// as open() has already quit it.
SdlWindow::~SdlWindow() {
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
	const int dw = drawableWidth();
	const int dh = drawableHeight();
	// A window size of zero falls back to a scale of 1 instead of dividing by zero.
	const float sx = w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
	const float sy = h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
	// The picture's top-left corner, past the bars.
	const Viewport v = Letterbox::fit(dw, dh);
	// The fit counts from the bottom and the mouse from the top, so the upper bar is what remains
	// above the picture. In a 1000 x 1001 drawable the picture is 800 high at y 100, which leaves
	// 101 above it; at scale 1 a mouse y of 151 becomes 50. A point on the upper or left bar comes
	// out negative and is still passed on.
	const float top = static_cast<float>(dh - v.y - v.height);
	return Vec2(static_cast<float>(x) * sx - static_cast<float>(v.x), static_cast<float>(y) * sy - top);
}

Viewport SdlWindow::viewport() const {
	return Letterbox::fit(drawableWidth(), drawableHeight());
}

bool SdlWindow::setIcon(const Image& image) {
	if (image.empty()) return false;
	// The surface borrows the image's pixels, four bytes each, so the image must outlive it; it is
	// freed before this method returns. The const_cast is there because SDL takes a plain pointer.
	SDL_Surface* surface =
	    SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
	                                       image.width * 4, SDL_PIXELFORMAT_RGBA32);
	if (!surface) {
		Log::warn("window", "cannot make the window's icon (%s)", SDL_GetError());
		return false;
	}
	SDL_SetWindowIcon(m_window, surface);  // SDL keeps its own copy
	SDL_FreeSurface(surface);
	return true;
}

void SdlWindow::toggleFullscreen() {
	const bool full = isFullscreen();
	// Must come before the switch: once the window is full screen, noteWindowedSize() returns
	// without noting anything.
	if (!full) noteWindowedSize();
	if (SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
		Log::warn("window", "cannot %s full screen (%s)", full ? "leave" : "enter", SDL_GetError());
	}
}

bool SdlWindow::isFullscreen() const {
	return (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

// In the states tested here the size is not the one to open with next time, so the last noted size
// stays.
void SdlWindow::noteWindowedSize() {
	const Uint32 flags = SDL_GetWindowFlags(m_window);
	if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) {
		return;
	}
	int w = 0, h = 0;
	SDL_GetWindowSize(m_window, &w, &h);
	if (w > 0 && h > 0) {
		m_windowedWidth = w;
		m_windowedHeight = h;
	}
}

// After a quit event the rest of the queue is still handled, and this and later calls return
// false, since nothing sets m_open back.
bool SdlWindow::pumpEvents(const Listener& listener) {
	SDL_Event e;
	while (SDL_PollEvent(&e)) {
		switch (e.type) {
			case SDL_QUIT:
				m_open = false;
				if (listener.quit) listener.quit();
				break;
			case SDL_MOUSEBUTTONDOWN:
				if (e.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
					m_mouseDown = true;
					m_lastMouse = toPixels(e.button.x, e.button.y);
					if (listener.touch) listener.touch(TouchPhase::Began, 0, m_lastMouse);
				}
				break;
			case SDL_MOUSEMOTION:
				if (m_mouseDown) {
					// Kept as well as reported, because a touch cancelled later needs a last known
					// point.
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
			case SDL_KEYDOWN: {
				// Key repeats are dropped, or holding F11 would flip full screen back and forth
				// and holding Esc would send the back key again and again.
				if (e.key.repeat != 0) break;
				const SDL_Keycode key = e.key.keysym.sym;
				const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
				// The order matters: Alt+Enter is tested before plain Enter, so it switches full
				// screen without also starting a tap.
				if (key == SDLK_ESCAPE) {
					if (listener.backKey) listener.backKey();
				} else if (key == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) {
					toggleFullscreen();
				} else if ((key == SDLK_SPACE || enter) && !m_keyDown) {
					// Space and both Enter keys share one flag: pressing Enter while Space is held
					// starts no second tap, and the first of them released ends the tap.
					m_keyDown = true;
					const Viewport v = viewport();
					if (listener.touch)
						listener.touch(TouchPhase::Began, kKeyFinger, Vec2(v.width * 0.5f, v.height * 0.5f));
				}
				break;
			}
			case SDL_KEYUP: {
				const SDL_Keycode key = e.key.keysym.sym;
				// The Enter of an Alt+Enter never set the flag, so releasing it sends no Ended.
				if ((key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) && m_keyDown) {
					m_keyDown = false;
					const Viewport v = viewport();
					if (listener.touch)
						listener.touch(TouchPhase::Ended, kKeyFinger, Vec2(v.width * 0.5f, v.height * 0.5f));
				}
				break;
			}
			case SDL_WINDOWEVENT:
				if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
					// SDL sends this event for the program's own size changes too, such as full
					// screen. The listener gets the picture's size, not the window's: a 1000 x
					// 1000 drawable reports 1000 x 800.
					noteWindowedSize();
					const Viewport v = viewport();
					if (listener.resized) listener.resized(v.width, v.height);
				}
				if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && listener.focusLost) listener.focusLost();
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
					// The leave event carries no position, so the last one is used. With the flag
					// cleared, a later button release sends no Ended.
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
	// Asked of SDL on each call and not stored, so viewport() and toPixels() follow a resize
	// without being told.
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
