// ScenePicture: draws the running scene into an offscreen GL context and
// reads it back, for tests that look at what a screen shows. Header-only:
// only test binaries that link the GL platform library include it.
#pragma once

#include "director/Director.h"
#include "gl/HeadlessGlContext.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"

namespace mv::test {

// A clear colour no picture of the game uses, so gaps show.
constexpr Color4B kPictureClear{255, 0, 255, 255};

// One frame of the running scene through renderer, read back from context
// (top row first).
inline Image drawScenePicture(HeadlessGlContext& context, Renderer& renderer, Color4B clear = kPictureClear) {
	Director& director = Director::getInstance();
	renderer.beginFrame(director.getFrameSize(), director.getWinSize(), clear);
	director.drawScene(renderer);
	renderer.endFrame();
	Image image;
	image.width = context.width();
	image.height = context.height();
	context.readPixels(image.rgba);
	return image;
}

}  // namespace mv::test
