#include "render/RenderTest.h"

#include <cstdlib>
#include <filesystem>

#include "gl/HeadlessGlContext.h"
#include "renderer/Texture2D.h"

#ifndef MV_GOLDEN_DIR
#error "MV_GOLDEN_DIR must name the folder of the reference pictures"
#endif

namespace mv::test {

RenderTest::RenderTest() = default;
RenderTest::~RenderTest() = default;

void RenderTest::SetUp() {
	EngineTest::SetUp();
	m_context = HeadlessGlContext::create(surfaceWidth, surfaceHeight);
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
	m_context.reset();
	m_context = HeadlessGlContext::create(surfaceWidth, surfaceHeight);
	return m_context && m_renderer->restoreOnNewContext();
}

void RenderTest::applySurface() {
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
	if (actual.empty()) return;
	const std::string path = std::string(MV_GOLDEN_DIR) + "/" + name + ".png";
	const char* update = std::getenv("MV_UPDATE_GOLDEN");
	if (update && std::string(update) == "1") {
		ASSERT_TRUE(actual.writePng(path)) << path;
		return;
	}
	std::vector<uint8_t> bytes;
	ASSERT_TRUE(FileUtils::readFile(path, bytes)) << "no reference " << path << " (run with MV_UPDATE_GOLDEN=1)";
	Image expected;
	std::string why;
	ASSERT_TRUE(Image::decode(bytes.data(), bytes.size(), expected, why)) << path << ": " << why;
	ASSERT_EQ(expected.width, actual.width);
	ASSERT_EQ(expected.height, actual.height);
	size_t off = 0;
	int worst = 0;
	const size_t pixels = static_cast<size_t>(actual.width) * static_cast<size_t>(actual.height);
	for (size_t i = 0; i < pixels; ++i) {
		int diff = 0;
		for (size_t c = 0; c < 4; ++c) {
			diff = std::max(diff, std::abs(int(actual.rgba[i * 4 + c]) - int(expected.rgba[i * 4 + c])));
		}
		worst = std::max(worst, diff);
		if (diff > tolerance) ++off;
	}
	const std::string failed = (std::filesystem::temp_directory_path() / (name + ".actual.png")).string();
	if (off * 200 > pixels) {
		actual.writePng(failed);
		ADD_FAILURE() << name << ": " << off << " of " << pixels << " pixels differ by more than " << tolerance
		              << " (worst " << worst << "); this frame is in " << failed;
	}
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
