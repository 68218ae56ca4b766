// Opens the desktop window on whatever display there is (CI runs it under
// Xvfb), draws a frame through the engine and reads it back from the window's
// own framebuffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "renderer/GL.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "support/EngineTest.h"
#include "window/SdlWindow.h"
#include "node/LayerColor.h"

#include <SDL.h>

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

}  // namespace
}  // namespace mv
