// ScenePicture: an offscreen GL surface with a renderer, for tests that look
// at what a screen shows. Opening attaches the director's view to the
// surface; closing tears down in the order GL needs (the director's textures
// while the context lives, then the renderer, then the context). Header-only:
// only test binaries that link the GL platform library include it.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "director/Director.h"
#include "gl/HeadlessGlContext.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "sprite/SpriteFrameCache.h"

namespace mv::test {

// A clear colour no picture of the game uses, so gaps show.
constexpr Color4B kPictureClear{255, 0, 255, 255};

class ScenePicture {
public:
	ScenePicture() = default;
	ScenePicture(const ScenePicture&) = delete;
	ScenePicture& operator=(const ScenePicture&) = delete;
	~ScenePicture() { close(); }

	// A width x height surface, current, with a renderer, and the director's
	// view attached to it. Frames and textures loaded before it are forgotten,
	// so they load again onto it. False (and closed) when this machine has no
	// offscreen GL; a renderer that cannot start also fails the test.
	bool open(int width, int height) {
		close();
		m_context = HeadlessGlContext::create(width, height);
		if (!m_context) return false;
		m_renderer = std::make_unique<Renderer>();
		if (!m_renderer->init()) {
			ADD_FAILURE() << "the renderer did not start on the offscreen surface";
			close();
			return false;
		}
		Director& director = Director::getInstance();
		director.attachView(Size(static_cast<float>(width), static_cast<float>(height)));
		director.getSpriteFrameCache().removeAll();
		director.getTextureCache().removeAllTextures();
		return true;
	}
	bool isOpen() const { return m_renderer != nullptr; }

	// One frame of the running scene, read back (top row first).
	Image draw(Color4B clear = kPictureClear) {
		Director& director = Director::getInstance();
		m_renderer->beginFrame(director.getFrameSize(), director.getWinSize(), clear);
		director.drawScene(*m_renderer);
		m_renderer->endFrame();
		Image image;
		image.width = m_context->width();
		image.height = m_context->height();
		m_context->readPixels(image.rgba);
		return image;
	}

	// Resets the director (its textures go while the context lives), then the
	// renderer and the context. Nothing when not open.
	void close() {
		if (!m_context) return;
		Director::getInstance().reset();
		m_renderer.reset();
		Texture2D::setGLAvailable(false);
		m_context.reset();
	}

private:
	std::unique_ptr<HeadlessGlContext> m_context;
	std::unique_ptr<Renderer> m_renderer;
};

}  // namespace mv::test
