/*
 * Turns straight-alpha RGBA pixels into a premultiplied GL texture and keeps a running total of
 * the bytes held by live textures. init records the size and adds to the total before it looks at
 * g_glAvailable, so without a context a texture still has a size and is counted, but its name
 * stays 0. The destructor subtracts the same amount.
 */
#include "renderer/Texture2D.h"

#include <atomic>
#include <vector>

#include "base/Log.h"
#include "renderer/GL.h"

namespace mv {

namespace {

std::atomic<size_t> g_bytesAlive{0};
bool g_glAvailable = false;

// Larger than any texture the game makes; guards against corrupt headers.
constexpr int kMaxSide = 8192;

}  // namespace

Texture2D* Texture2D::createWithRGBA(const uint8_t* rgba, int width, int height) {
	return createAutoreleased<Texture2D>(rgba, width, height);
}

bool Texture2D::init(const uint8_t* rgba, int width, int height) {
	// Checked before the fields are set: a refused texture keeps size 0x0, so its destructor
	// subtracts nothing.
	if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
		Log::warn("texture", "refusing a %dx%d texture", width, height);
		return false;
	}
	m_width = width;
	m_height = height;
	g_bytesAlive += getBytes();
	if (!g_glAvailable || rgba == nullptr) return true;

	const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
	std::vector<uint8_t> premultiplied(count * 4);
	for (size_t i = 0; i < count; ++i) {
		const unsigned a = rgba[i * 4 + 3];
		// Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
		// 100.
		premultiplied[i * 4 + 0] = static_cast<uint8_t>((rgba[i * 4 + 0] * a + 127) / 255);
		premultiplied[i * 4 + 1] = static_cast<uint8_t>((rgba[i * 4 + 1] * a + 127) / 255);
		premultiplied[i * 4 + 2] = static_cast<uint8_t>((rgba[i * 4 + 2] * a + 127) / 255);
		premultiplied[i * 4 + 3] = static_cast<uint8_t>(a);
	}

	GLuint name = 0;
	glGenTextures(1, &name);
	glBindTexture(GL_TEXTURE_2D, name);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	// GL's default minifying filter expects mipmaps, and none are uploaded here.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	// GLES2 samples sizes that are not powers of two only with clamped wrapping.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	// Top row first in memory: v = 0 is the top of the image.
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
	m_name = name;
	return true;
}

Texture2D::~Texture2D() {
	g_bytesAlive -= getBytes();
	if (m_name != 0 && g_glAvailable) {
		GLuint name = m_name;
		glDeleteTextures(1, &name);
	}
}

size_t Texture2D::bytesAlive() {
	return g_bytesAlive.load();
}

void Texture2D::setGLAvailable(bool available) {
	g_glAvailable = available;
}

bool Texture2D::isGLAvailable() {
	return g_glAvailable;
}

}  // namespace mv
