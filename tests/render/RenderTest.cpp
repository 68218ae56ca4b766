/*
 * Draws the running scene into an offscreen GL context and hands the pixels back as an image.
 * SetUp makes the context first and the renderer on top of it, and TearDown releases them in the
 * opposite order. Golden comparisons go through renderFrame too, so they also refresh lastStats.
 */
#include "render/RenderTest.h"

#include "gl/HeadlessGlContext.h"
#include "renderer/Texture2D.h"
#include "support/GoldenPicture.h"

#ifndef MV_GOLDEN_DIR
#error "MV_GOLDEN_DIR must name the folder of the reference pictures"
#endif

namespace mv::test {

// Defined here because the header only forward-declares HeadlessGlContext, and destroying its
// unique_ptr needs the complete type.
RenderTest::RenderTest() = default;
RenderTest::~RenderTest() = default;

void RenderTest::SetUp() {
	EngineTest::SetUp();
	m_context = HeadlessGlContext::create(surfaceWidth, surfaceHeight);
	// The skip returns from this function only, leaving m_renderer null, so a derived SetUp must
	// check IsSkipped() before it goes on.
	if (!m_context) GTEST_SKIP() << "no offscreen GL context on this machine";
	m_renderer = std::make_unique<Renderer>();
	ASSERT_TRUE(m_renderer->init());
	applySurface();
}

void RenderTest::TearDown() {
	// Textures die with the director's caches while the context still exists.
	EngineTest::TearDown();
	m_renderer.reset();
	Texture2D::setGLAvailable(false);
	m_context.reset();
}

bool RenderTest::loseContext() {
	// Reset first, since assigning directly would create the new context while the old one still
	// exists. The renderer object itself is kept.
	m_context.reset();
	m_context = HeadlessGlContext::create(surfaceWidth, surfaceHeight);
	return m_context && m_renderer->restoreOnNewContext();
}

void RenderTest::applySurface() {
	// Surface and design area get the same size, so ExactFit scales by 1 and a design unit is one
	// pixel.
	const Size size(static_cast<float>(surfaceWidth), static_cast<float>(surfaceHeight));
	director().attachView(size);
	director().setDesignResolutionSize(size, ResolutionPolicy::ExactFit);
	scene->setContentSize(director().getWinSize());
}

Image RenderTest::renderFrame(Color4B clear) {
	Image image;
	if (!m_context) return image;
	m_renderer->beginFrame(director().getFrameSize(), director().getWinSize(), clear);
	director().drawScene(*m_renderer);
	m_renderer->endFrame();
	lastStats = m_renderer->getStats();
	image.width = m_context->width();
	image.height = m_context->height();
	m_context->readPixels(image.rgba);
	return image;
}

void RenderTest::expectMatchesGolden(const std::string& name, int tolerance) {
	const Image actual = renderFrame();
	// An empty image means there is no context, so nothing is compared.
	if (actual.empty()) return;
	::mv::test::expectMatchesGolden(actual, MV_GOLDEN_DIR, name, tolerance);
}

Texture2D* RenderTest::makeTexture(int width, int height, Color4B color) {
	std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
	for (size_t i = 0; i < rgba.size(); i += 4) {
		rgba[i] = color.r;
		rgba[i + 1] = color.g;
		rgba[i + 2] = color.b;
		rgba[i + 3] = color.a;
	}
	return Texture2D::createWithRGBA(rgba.data(), width, height);
}

Texture2D* RenderTest::makeQuadrantTexture(int size) {
	std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
	// An odd size rounds down: with 5, the left and top parts get 2 pixels and the others 3.
	const int half = size / 2;
	for (int y = 0; y < size; ++y) {
		for (int x = 0; x < size; ++x) {
			// Top row first: y < half is the top of the picture.
			Color4B c = y < half ? (x < half ? Color4B{230, 40, 40, 255} : Color4B{40, 200, 60, 255})
			                     : (x < half ? Color4B{250, 250, 250, 255} : Color4B{50, 80, 230, 255});
			uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
			p[0] = c.r;
			p[1] = c.g;
			p[2] = c.b;
			p[3] = c.a;
		}
	}
	return Texture2D::createWithRGBA(rgba.data(), size, size);
}

}  // namespace mv::test
