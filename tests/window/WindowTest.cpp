// Opens the desktop window on whatever display there is (CI runs it under
// Xvfb), draws a frame through the engine and reads it back from the window's
// own framebuffer.
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "node/LayerColor.h"
#include "renderer/GL.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "support/EngineTest.h"
#include "window/SdlWindow.h"

namespace mv {
namespace {

using WindowTest = test::EngineTest;

TEST_F(WindowTest, OpensAndDrawsAFrame) {
	if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
		GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
	}
	std::unique_ptr<SdlWindow> window = SdlWindow::open("Moonvault window check", 320, 200);
	ASSERT_TRUE(window) << "the window did not open";
	Renderer renderer;
	ASSERT_TRUE(renderer.init());

	const Size pixels(static_cast<float>(window->drawableWidth()), static_cast<float>(window->drawableHeight()));
	director().attachView(pixels);
	director().setDesignResolutionSize(Size(960, 640), ResolutionPolicy::ExactFit);
	// The left half green, on a blue clear colour.
	LayerColor* half = LayerColor::create(Color4B{20, 200, 40, 255}, 480, 640);
	scene->addChild(half);

	int frames = 0;
	SdlWindow::Listener listener;
	for (; frames < 3 && window->pumpEvents(listener); ++frames) {
		renderer.beginFrame(pixels, director().getWinSize(), Color4B{10, 20, 200, 255});
		director().drawScene(renderer);
		renderer.endFrame();
		if (frames < 2) window->swap();
	}
	std::vector<uint8_t> px(4 * 4);
	const int y = window->drawableHeight() / 2;
	glReadPixels(window->drawableWidth() / 4, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
	glReadPixels(window->drawableWidth() * 3 / 4, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px.data() + 4);
	EXPECT_NEAR(px[0], 20, 2);
	EXPECT_NEAR(px[1], 200, 2);
	EXPECT_NEAR(px[2], 40, 2);
	EXPECT_NEAR(px[4], 10, 2);
	EXPECT_NEAR(px[5], 20, 2);
	EXPECT_NEAR(px[6], 200, 2);
	EXPECT_EQ(renderer.getStats().drawCalls, 1u);

	director().reset();  // textures go while the context lives
	Texture2D::setGLAvailable(false);
}

// A minimised window sends the app away; restoring it brings it back.
TEST_F(WindowTest, MinimisingAndRestoringReachTheListener) {
	if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
		GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
	}
	std::unique_ptr<SdlWindow> window = SdlWindow::open("Moonvault window check", 320, 200);
	ASSERT_TRUE(window) << "the window did not open";
	std::vector<std::string> seen;
	SdlWindow::Listener listener;
	listener.hidden = [&] { seen.push_back("hidden"); };
	listener.shown = [&] { seen.push_back("shown"); };
	window->pumpEvents(listener);  // the window's own opening events
	seen.clear();

	for (Uint8 event : {Uint8(SDL_WINDOWEVENT_MINIMIZED), Uint8(SDL_WINDOWEVENT_RESTORED)}) {
		SDL_Event e{};
		e.type = SDL_WINDOWEVENT;
		e.window.event = event;
		ASSERT_EQ(SDL_PushEvent(&e), 1);
	}
	ASSERT_TRUE(window->pumpEvents(listener));
	EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "shown"}));
}

// The keyboard: Space and Enter tap the picture's centre (once per press),
// F11 and Alt+Enter toggle full screen rather than tap; losing the focus
// reaches the listener.
TEST_F(WindowTest, KeysTapTheCentreAndToggleFullScreen) {
	if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
		GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
	}
	std::unique_ptr<SdlWindow> window = SdlWindow::open("Moonvault window check", 400, 200);
	ASSERT_TRUE(window) << "the window did not open";
	std::vector<std::string> seen;
	SdlWindow::Listener listener;
	listener.touch = [&](TouchPhase phase, int id, Vec2 at) {
		seen.push_back(std::string(phase == TouchPhase::Began ? "began" : "ended") + " " + std::to_string(id) + " " +
		               std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
	};
	listener.focusLost = [&] { seen.push_back("focus lost"); };
	window->pumpEvents(listener);
	seen.clear();

	const auto key = [](Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
		SDL_Event e{};
		e.type = type;
		e.key.keysym.sym = code;
		e.key.keysym.mod = mod;
		e.key.repeat = repeat;
		ASSERT_EQ(SDL_PushEvent(&e), 1);
	};
	key(SDL_KEYDOWN, SDLK_SPACE);
	key(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, 1);  // held: no second tap
	key(SDL_KEYUP, SDLK_SPACE);
	key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);  // full screen, no tap
	key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT);
	key(SDL_KEYDOWN, SDLK_KP_ENTER);
	key(SDL_KEYUP, SDLK_KP_ENTER);
	SDL_Event focus{};
	focus.type = SDL_WINDOWEVENT;
	focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
	ASSERT_EQ(SDL_PushEvent(&focus), 1);
	ASSERT_TRUE(window->pumpEvents(listener));

	// The centre of the picture: 355 x 200 between the bars of the 2:1
	// window, then of the full screen.
	const Viewport v = window->viewport();
	const std::string centre = std::to_string(v.width / 2) + "," + std::to_string(v.height / 2);
	EXPECT_EQ(seen, (std::vector<std::string>{"began 1 177,100", "ended 1 177,100", "began 1 " + centre,
	                                          "ended 1 " + centre, "focus lost"}));
	EXPECT_TRUE(window->isFullscreen());
	key(SDL_KEYDOWN, SDLK_F11);
	window->pumpEvents(listener);
	EXPECT_FALSE(window->isFullscreen());
	// Full screen is not the size to open with next time.
	EXPECT_EQ(window->windowedWidth(), 400);
	EXPECT_EQ(window->windowedHeight(), 200);
}

}  // namespace
}  // namespace mv
