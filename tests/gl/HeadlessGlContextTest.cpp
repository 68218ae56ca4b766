/*
 * Checks an offscreen OpenGL ES context by drawing with plain GL calls and reading the pixels
 * back. A context becomes current when it is created, so the GL calls in a test go to the one made
 * last, and destroying contexts is part of what is tested. The fixture first asks EGL for a
 * surfaceless display and skips the tests where there is none; elsewhere, failing to create a
 * context of a normal size counts as an error.
 */
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "gl/HeadlessGlContext.h"
#include "support/LogCapture.h"

namespace mv {
namespace {

using Rgba = std::array<uint8_t, 4>;

// Whether this machine offers a surfaceless EGL display at all. Only its
// absence excuses create() from working.
bool surfacelessEglAvailable() {
	// Asking without a display returns the client extensions, or null where EGL cannot list them,
	// so null must be ruled out before the search.
	const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
	if (extensions == nullptr || std::strstr(extensions, "EGL_MESA_platform_surfaceless") == nullptr) return false;
	auto getPlatformDisplay =
	    reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
	if (getPlatformDisplay == nullptr) return false;
	EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
	// A display handle alone does not prove that the driver works; only a successful eglInitialize
	// does.
	return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr);
}

void clearTo(Rgba c) {
	glClearColor(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
	glClear(GL_COLOR_BUFFER_BIT);
}

Rgba pixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y) {
	// Four bytes a pixel, row by row: in a 16 by 8 image, pixel (15, 7) starts at (7 * 16 + 15) *
	// 4 = 508, the last four of 512 bytes.
	const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
	return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

class HeadlessGlContextTest : public testing::Test {
protected:
	void SetUp() override {
		// A skip in SetUp also keeps the test body from running.
		if (!surfacelessEglAvailable()) GTEST_SKIP() << "no surfaceless EGL display on this machine";
	}
};

TEST_F(HeadlessGlContextTest, ClearedFramebufferReadsBackWholeAndReleasesOnDestroy) {
	std::unique_ptr<HeadlessGlContext> gl = HeadlessGlContext::create(64, 32);
	ASSERT_NE(gl, nullptr);
	EXPECT_TRUE(HeadlessGlContext::isAnyContextCurrent());
	EXPECT_EQ(gl->width(), 64);
	EXPECT_EQ(gl->height(), 32);

	// Each channel differs, so swapped channels would show. The values are exact fifths of 255 (51
	// is 0.2), which survive the trip through floats.
	const Rgba colour = {51, 102, 153, 255};
	clearTo(colour);
	std::vector<uint8_t> pixels;
	gl->readPixels(pixels);
	ASSERT_EQ(pixels.size(), 64u * 32u * 4u);
	// Mismatches are counted so that a bad read gives one failure instead of up to 2048.
	int wrong = 0;
	for (int y = 0; y < 32; ++y)
		for (int x = 0; x < 64; ++x)
			wrong += pixelAt(pixels, 64, x, y) != colour;
	EXPECT_EQ(wrong, 0) << "pixels that are not the clear colour";
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

	gl.reset();
	EXPECT_FALSE(HeadlessGlContext::isAnyContextCurrent());
}

TEST_F(HeadlessGlContextTest, RowsComeTopFirstEvenWithAnotherFramebufferBound) {
	std::unique_ptr<HeadlessGlContext> gl = HeadlessGlContext::create(16, 8);
	ASSERT_NE(gl, nullptr);
	const Rgba sky = {0, 0, 255, 255};
	const Rgba ground = {255, 0, 0, 255};
	clearTo(sky);
	// GL's y goes up: the scissored bottom two rows are the last rows read.
	glEnable(GL_SCISSOR_TEST);
	// The scissor box limits glClear as well, so only y 0 and 1 turn to ground, which are rows 6
	// and 7 counted from the top.
	glScissor(0, 0, 16, 2);
	clearTo(ground);
	glDisable(GL_SCISSOR_TEST);

	// A framebuffer with nothing attached is bound, so readPixels() has to switch to its own to
	// get the picture, then switch back.
	GLuint other = 0;
	glGenFramebuffers(1, &other);
	glBindFramebuffer(GL_FRAMEBUFFER, other);
	std::vector<uint8_t> pixels(3, 0xAB);  // stale content of another size
	gl->readPixels(pixels);
	GLint bound = 0;
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
	EXPECT_EQ(static_cast<GLuint>(bound), other) << "readPixels must leave the caller's binding";
	// Deleting a framebuffer while it is bound would leave 0 bound, so the context's own is bound
	// again first.
	glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer());
	glDeleteFramebuffers(1, &other);

	ASSERT_EQ(pixels.size(), 16u * 8u * 4u);
	for (int y = 0; y < 8; ++y) {
		const Rgba expected = y >= 6 ? ground : sky;
		EXPECT_EQ(pixelAt(pixels, 16, 0, y), expected) << "row " << y;
		EXPECT_EQ(pixelAt(pixels, 16, 15, y), expected) << "row " << y;
	}
}

TEST_F(HeadlessGlContextTest, DestroyingAContextLeavesTheCurrentOneCurrent) {
	std::unique_ptr<HeadlessGlContext> first = HeadlessGlContext::create(8, 8);
	std::unique_ptr<HeadlessGlContext> second = HeadlessGlContext::create(4, 4);
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	// Destroying a context that is not current must not unbind the other one, or the clear below
	// would have no effect.
	first.reset();  // second is the current one
	ASSERT_TRUE(HeadlessGlContext::isAnyContextCurrent());
	const Rgba green = {0, 255, 0, 255};
	clearTo(green);
	std::vector<uint8_t> pixels;
	second->readPixels(pixels);
	ASSERT_EQ(pixels.size(), 4u * 4u * 4u);
	EXPECT_EQ(pixelAt(pixels, 4, 3, 3), green);
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(HeadlessGlContextTest, BadSizesAreRefusedWithAWarning) {
	struct Case {
		int width;
		int height;
	};
	const Case cases[] = {{0, 32}, {64, 0}, {-4, 16}, {1 << 20, 4}};
	for (const Case& c : cases) {
		// A fresh capture for each case, so exactly one warning is expected every time.
		test::LogCapture log;
		EXPECT_EQ(HeadlessGlContext::create(c.width, c.height), nullptr) << c.width << " x " << c.height;
		EXPECT_EQ(log.warnings("gl"), 1) << c.width << " x " << c.height;
		EXPECT_FALSE(HeadlessGlContext::isAnyContextCurrent()) << c.width << " x " << c.height;
	}
}

}  // namespace
}  // namespace mv
