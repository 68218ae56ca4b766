/*
 * Builds a GL ES 2 context without a window and gives it a framebuffer object to draw into.
 * create() runs init(), which goes from display to config to context, makes the context current
 * and then calls initFramebuffer(); the order matters because each step needs the one before, and
 * GL calls need a current context. A failure at any step ends in a warning and a null result. What
 * is current on the calling thread is shared state, so driverMaxSide() and destroy() save the
 * context they find there and put it back.
 */
#include "gl/HeadlessGlContext.h"

#include <algorithm>
#include <string_view>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "base/Log.h"

namespace mv {

namespace {

// Compares whole names between spaces, since a plain substring search would also find a name
// inside a longer one. A null list, which eglQueryString returns on failure, holds nothing.
bool hasExtension(const char* list, std::string_view name) {
	if (list == nullptr) return false;
	std::string_view rest(list);
	while (!rest.empty()) {
		const size_t end = rest.find(' ');
		if (rest.substr(0, end) == name) return true;
		if (end == std::string_view::npos) break;
		rest.remove_prefix(end + 1);
	}
	return false;
}

// The surfaceless display, initialised; EGL_NO_DISPLAY when the platform is
// missing. It stays initialised for the process: other contexts may share it.
EGLDisplay surfacelessDisplay() {
	const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
	if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
		Log::warn("gl", "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless); no offscreen GL");
		return EGL_NO_DISPLAY;
	}
	// An extension function is not sure to be exported by the EGL library, so its address is asked
	// for at run time.
	auto getPlatformDisplay =
	    reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
	if (getPlatformDisplay == nullptr) {
		Log::warn("gl", "eglGetPlatformDisplayEXT is missing; no offscreen GL");
		return EGL_NO_DISPLAY;
	}
	EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
	if (display == EGL_NO_DISPLAY) {
		Log::warn("gl", "no surfaceless EGL display (error 0x%x)", eglGetError());
		return EGL_NO_DISPLAY;
	}
	EGLint major = 0;
	EGLint minor = 0;
	// Initialising a display that is already initialised succeeds and changes nothing, so each new
	// context can come through here.
	if (!eglInitialize(display, &major, &minor)) {
		Log::warn("gl", "eglInitialize failed (error 0x%x)", eglGetError());
		return EGL_NO_DISPLAY;
	}
	return display;
}

// A config able to render GL ES 2, or EGL_NO_CONFIG_KHR where contexts need
// none; false when neither is possible.
bool chooseConfig(EGLDisplay display, EGLConfig& config) {
	// EGL_SURFACE_TYPE is not given, so EGL's default of EGL_WINDOW_BIT applies. Where no config
	// supports windows, eglChooseConfig still succeeds but with a count of 0; hence the count test
	// and the second route without a config.
	const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
	EGLint count = 0;
	if (eglChooseConfig(display, attributes, &config, 1, &count) && count > 0) return true;
	if (hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context")) {
		config = EGL_NO_CONFIG_KHR;
		return true;
	}
	Log::warn("gl", "no EGL config renders OpenGL ES 2");
	return false;
}

// The largest framebuffer side the current context's driver allows: its
// renderbuffer, texture and viewport limits.
int currentFramebufferLimit() {
	GLint renderbuffer = 0;
	glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
	GLint texture = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
	GLint viewport[2] = {0, 0};
	glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
	int limit = std::min(renderbuffer, texture);
	// Viewport limits join in when the driver reported both. Renderbuffer 16384, texture 8192 and
	// viewport 16384 x 16384 give 8192.
	if (viewport[0] > 0 && viewport[1] > 0) limit = std::min({limit, viewport[0], viewport[1]});
	return limit;
}

}  // namespace

int HeadlessGlContext::driverMaxSide() {
	// -1 means not asked yet. A failed probe stores 0, which counts as an answer too, so it is not
	// tried again.
	static int cached = -1;
	if (cached >= 0) return cached;
	const EGLContext previous = eglGetCurrentContext();
	const EGLDisplay previousDisplay = eglGetCurrentDisplay();
	const EGLSurface previousDraw = eglGetCurrentSurface(EGL_DRAW);
	const EGLSurface previousRead = eglGetCurrentSurface(EGL_READ);
	{
		// create() leaves the probe current, which is what currentFramebufferLimit() needs. The
		// block ends the probe's life before the old context is put back below; its destruction
		// leaves the thread with no context.
		const std::unique_ptr<HeadlessGlContext> probe = create(16, 16);
		cached = probe ? currentFramebufferLimit() : 0;
	}
	if (previous != EGL_NO_CONTEXT) eglMakeCurrent(previousDisplay, previousDraw, previousRead, previous);
	return cached;
}

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::create(int width, int height) {
	if (width <= 0 || height <= 0) {
		Log::warn("gl", "offscreen context of %d x %d refused: the size must be positive", width, height);
		return nullptr;
	}
	// The constructor is private, so std::make_unique could not call it. When init() fails, the
	// destructor runs destroy() on whatever was made.
	std::unique_ptr<HeadlessGlContext> context(new HeadlessGlContext());
	if (!context->init(width, height)) return nullptr;
	return context;
}

bool HeadlessGlContext::isAnyContextCurrent() {
	return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

bool HeadlessGlContext::init(int width, int height) {
	m_width = width;
	m_height = height;
	EGLDisplay display = surfacelessDisplay();
	if (display == EGL_NO_DISPLAY) return false;
	m_display = display;
	// Chosen before eglCreateContext, because the API bound on this thread decides which kind of
	// context that call makes.
	if (!eglBindAPI(EGL_OPENGL_ES_API)) {
		Log::warn("gl", "EGL cannot bind the OpenGL ES API (error 0x%x)", eglGetError());
		return false;
	}
	EGLConfig config = EGL_NO_CONFIG_KHR;
	if (!chooseConfig(display, config)) return false;

	const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
	EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
	if (context == EGL_NO_CONTEXT) {
		Log::warn("gl", "eglCreateContext for OpenGL ES 2 failed (error 0x%x)", eglGetError());
		return false;
	}
	// Stored as soon as it exists: destroy() does nothing while m_context is null, so the failure
	// paths below depend on it.
	m_context = context;
	if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
		Log::warn("gl", "eglMakeCurrent without a surface failed (error 0x%x)", eglGetError());
		destroy();
		return false;
	}
	if (!initFramebuffer()) {
		destroy();
		return false;
	}
	return true;
}

bool HeadlessGlContext::initFramebuffer() {
	// Checked before anything is allocated, so an oversized request is refused with a clear
	// message instead of a GL error.
	const int maxSize = currentFramebufferLimit();
	if (m_width > maxSize || m_height > maxSize) {
		Log::warn("gl", "offscreen framebuffer of %d x %d refused: the driver allows %d x %d at most", m_width,
		          m_height, maxSize, maxSize);
		return false;
	}

	glGenTextures(1, &m_colorTexture);
	glBindTexture(GL_TEXTURE_2D, m_colorTexture);
	// GL ES 2 can sample a texture whose sides are not powers of two only with clamped edges and
	// no mipmap filter, and the default minifying filter uses mipmaps.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	// The null pointer reserves storage without filling it, so the first contents are undefined
	// until something is drawn or cleared.
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
	glBindTexture(GL_TEXTURE_2D, 0);

	glGenFramebuffers(1, &m_framebuffer);
	glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colorTexture, 0);

	// Clipping in the 2D engine may use the stencil; GL ES 2 has the packed
	// format only as an extension.
	const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
	if (hasExtension(extensions, "GL_OES_packed_depth_stencil")) {
		glGenRenderbuffers(1, &m_depthStencil);
		glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
		glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, m_width, m_height);
		glBindRenderbuffer(GL_RENDERBUFFER, 0);
		// GL ES 2 has no combined attachment point, so the one buffer is attached twice. Without
		// the extension the framebuffer has colour alone and m_depthStencil stays 0.
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
	}

	const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
	if (status != GL_FRAMEBUFFER_COMPLETE) {
		Log::warn("gl", "offscreen framebuffer of %d x %d is incomplete (status 0x%x)", m_width, m_height, status);
		return false;
	}
	// A context first made current without a surface starts with an empty viewport, so nothing
	// would show without this.
	glViewport(0, 0, m_width, m_height);
	return true;
}

HeadlessGlContext::~HeadlessGlContext() {
	destroy();
}

void HeadlessGlContext::destroy() {
	if (m_context == nullptr) return;
	EGLDisplay display = m_display;
	EGLContext context = m_context;
	// GL names can only be deleted with their context current; another
	// context that was current is current again afterwards.
	const EGLContext previous = eglGetCurrentContext();
	const EGLDisplay previousDisplay = eglGetCurrentDisplay();
	const EGLSurface previousDraw = eglGetCurrentSurface(EGL_DRAW);
	const EGLSurface previousRead = eglGetCurrentSurface(EGL_READ);
	// If the context cannot be made current the GL deletions are skipped, as they would hit
	// another context's names; the context itself is still destroyed below.
	if (previous == context || eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
		if (m_framebuffer != 0) glDeleteFramebuffers(1, &m_framebuffer);
		if (m_depthStencil != 0) glDeleteRenderbuffers(1, &m_depthStencil);
		if (m_colorTexture != 0) glDeleteTextures(1, &m_colorTexture);
		if (previous != context && previous != EGL_NO_CONTEXT) {
			eglMakeCurrent(previousDisplay, previousDraw, previousRead, previous);
		} else {
			// Released first, because EGL puts off destroying a context for as long as it is
			// current.
			eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
		}
	}
	eglDestroyContext(display, context);
	// Cleared so that a second call, such as the destructor's after a failed init(), returns at
	// once.
	m_context = nullptr;
	m_framebuffer = 0;
	m_depthStencil = 0;
	m_colorTexture = 0;
}

bool HeadlessGlContext::makeCurrent() {
	if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
		Log::warn("gl", "eglMakeCurrent of the offscreen context failed (error 0x%x)", eglGetError());
		return false;
	}
	// Bound anew each time, since other code may have left another framebuffer bound in this
	// context. The viewport is left as it was.
	glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
	return true;
}

void HeadlessGlContext::readPixels(std::vector<uint8_t>& out) const {
	const size_t rowBytes = static_cast<size_t>(m_width) * 4;
	out.resize(rowBytes * static_cast<size_t>(m_height));
	GLint bound = 0;
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
	glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
	// Rows are packed without padding, to match rowBytes. The setting stays at 1 afterwards,
	// unlike the framebuffer binding, which is restored.
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
	glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
	// Swaps rows in place from both ends inwards. With 5 rows, 0 and 4 change places, then 1 and
	// 3, and row 2 stays.
	for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
		uint8_t* a = out.data() + rowBytes * static_cast<size_t>(top);
		uint8_t* b = out.data() + rowBytes * static_cast<size_t>(bottom);
		std::swap_ranges(a, a + rowBytes, b);
	}
}

}  // namespace mv
