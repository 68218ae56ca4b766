// HeadlessGlContext: an offscreen OpenGL ES 2 context with no window, for
// the headless runner, screenshots in tests, and a desktop JVM driving the
// Android library. EGL on Mesa's surfaceless platform; drawing goes to a
// framebuffer object of a fixed size (RGBA8 colour, plus a packed
// depth-stencil buffer where the driver offers one).
//
// A context belongs to the thread that made it current. Destroying it
// releases it from the calling thread if it is current there; a different
// context current at that moment stays current.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mv {

class HeadlessGlContext {
public:
	// --- Making one ---

	// A current context with its width x height framebuffer bound as the draw
	// target and the viewport set to it; null, with a "gl" warning saying
	// why, when the size is not positive or beyond the driver's limit, or EGL
	// or GL ES 2 is unavailable.
	static std::unique_ptr<HeadlessGlContext> create(int width, int height);

	// The largest framebuffer side (width or height) create() can make here,
	// from the driver's renderbuffer, texture and viewport limits; 0 without
	// offscreen GL. Asked of the driver once (through a small context of its
	// own, after which the context current before is current again) and
	// remembered for the process.
	static int driverMaxSide();

	// True when some GL context (this class's or the host's) is current on
	// the calling thread.
	static bool isAnyContextCurrent();

	~HeadlessGlContext();
	HeadlessGlContext(const HeadlessGlContext&) = delete;
	HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

	// --- Use ---

	// Makes this context current on the calling thread and binds its
	// framebuffer; false (with a warning) when EGL refuses.
	bool makeCurrent();

	int width() const { return m_width; }
	int height() const { return m_height; }
	// The GL name of the framebuffer, for code that binds another and back.
	unsigned framebuffer() const { return m_framebuffer; }
	// The GL name of the colour texture.
	unsigned colorTexture() const { return m_colorTexture; }

	// Reads this context's framebuffer (whatever is bound meanwhile) into out
	// as RGBA8, top row first (GL reads bottom row first; the rows are
	// flipped), width x height x 4 bytes. The context must be current.
	// Reuses out's storage.
	void readPixels(std::vector<uint8_t>& out) const;

private:
	HeadlessGlContext() = default;
	bool init(int width, int height);
	bool initFramebuffer();
	void destroy();

	void* m_display = nullptr;  // EGLDisplay
	void* m_context = nullptr;  // EGLContext
	unsigned m_framebuffer = 0;
	unsigned m_colorTexture = 0;
	unsigned m_depthStencil = 0;
	int m_width = 0;
	int m_height = 0;
};

}  // namespace mv
