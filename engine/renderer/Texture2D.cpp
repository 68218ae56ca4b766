/*
 * Owns GL textures and the means to make them again. Each object joins a global list on
 * construction and leaves it on destruction; init records the size and the pixel source, then
 * uploads if GL is available. After a lost context forgetAllNames zeroes the names, and
 * uploadAllAgain walks the list to refill those without one, from kept pixels or the source file.
 * The list and its flags have no locking.
 */
#include "renderer/Texture2D.h"

#include <atomic>

#include "assets/FileUtils.h"
#include "base/Log.h"
#include "renderer/GL.h"
#include "renderer/Image.h"

namespace mv {

namespace {

std::atomic<size_t> g_bytesAlive{0};
size_t g_keptBytes = 0;
bool g_glAvailable = false;
Texture2D* g_first = nullptr;  // the list of textures alive

// Larger than any texture the game makes; guards against corrupt headers.
constexpr int kMaxSide = 8192;

}  // namespace

Texture2D* Texture2D::createWithRGBA(const uint8_t* rgba, int width, int height) {
	return createAutoreleased<Texture2D>(rgba, width, height);
}

Texture2D* Texture2D::createWithFile(const uint8_t* rgba, int width, int height, const std::string& fullPath) {
	return createAutoreleased<Texture2D>(rgba, width, height, fullPath);
}

// Links in at the head before init runs, so an object whose init fails is in the list too and the
// destructor can unlink it the same way.
Texture2D::Texture2D() {
	m_next = g_first;
	if (g_first) g_first->m_prev = this;
	g_first = this;
}

bool Texture2D::init(const uint8_t* rgba, int width, int height, const std::string& fullPath) {
	// Refused before the size is stored: getBytes stays 0, and the destructor subtracts nothing
	// from the totals.
	if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
		Log::warn("texture", "refusing a %dx%d texture", width, height);
		return false;
	}
	m_width = width;
	m_height = height;
	g_bytesAlive += getBytes();
	// A texture without pixels still counts its size but never gets a GL name.
	if (rgba == nullptr) return true;
	if (fullPath.empty()) {
		m_kept.assign(rgba, rgba + getBytes());
		g_keptBytes += m_kept.size();
	} else {
		m_file = fullPath;
	}
	if (g_glAvailable) upload(rgba);
	return true;
}

void Texture2D::upload(const uint8_t* rgba) {
	upload(rgba, m_width, m_height);
}

// Overwrites m_name without deleting the old texture, so it is meant for textures whose name is 0,
// as in init and uploadAllAgain.
void Texture2D::upload(const uint8_t* rgba, int width, int height) {
	const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
	std::vector<uint8_t> premultiplied(count * 4);
	for (size_t i = 0; i < count; ++i) {
		const unsigned a = rgba[i * 4 + 3];
		// Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
		// 100. Full alpha leaves 200 unchanged.
		premultiplied[i * 4 + 0] = static_cast<uint8_t>((rgba[i * 4 + 0] * a + 127) / 255);
		premultiplied[i * 4 + 1] = static_cast<uint8_t>((rgba[i * 4 + 1] * a + 127) / 255);
		premultiplied[i * 4 + 2] = static_cast<uint8_t>((rgba[i * 4 + 2] * a + 127) / 255);
		premultiplied[i * 4 + 3] = static_cast<uint8_t>(a);
	}

	GLuint name = 0;
	glGenTextures(1, &name);
	glBindTexture(GL_TEXTURE_2D, name);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	// The default minifying filter needs mipmaps, which are never made here. GLES2 also requires
	// edge clamping for sizes that are not powers of two.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	// Top row first in memory: v = 0 is the top of the image.
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
	m_name = name;
}

bool Texture2D::uploadAgain() {
	if (!m_kept.empty()) {
		upload(m_kept.data());
		return true;
	}
	if (m_file.empty()) return false;  // a size without pixels: nothing was ever drawn
	std::vector<uint8_t> bytes;
	Image image;
	std::string why = "missing file";
	if (FileUtils::readFile(m_file, bytes) && Image::decode(bytes.data(), bytes.size(), image, why)) {
		// Sprites were laid out with the old size, so a file that now decodes to another one is
		// turned down.
		if (image.width == m_width && image.height == m_height) {
			upload(image.rgba.data());
			return true;
		}
		why = "its size changed";
	}
	Log::warn("texture", "cannot load '%s' again after a lost GL context (%s): it draws nothing",
	          Log::printable(m_file, 400).c_str(), why.c_str());
	// One clear texel: whatever shows this texture vanishes rather than
	// turning into a black box.
	const uint8_t clear[4] = {0, 0, 0, 0};
	// m_width and m_height stay as they were, so layout and byte counts do not change.
	upload(clear, 1, 1);
	return false;
}

Texture2D::~Texture2D() {
	g_bytesAlive -= getBytes();
	g_keptBytes -= m_kept.size();
	// After forgetAllNames the name is 0, so a texture destroyed before its new upload deletes
	// nothing in the new context.
	if (m_name != 0 && g_glAvailable) {
		GLuint name = m_name;
		glDeleteTextures(1, &name);
	}
	if (m_prev) m_prev->m_next = m_next;
	if (m_next) m_next->m_prev = m_prev;
	if (g_first == this) g_first = m_next;
}

size_t Texture2D::bytesAlive() {
	return g_bytesAlive.load();
}

size_t Texture2D::keptBytes() {
	return g_keptBytes;
}

void Texture2D::setGLAvailable(bool available) {
	g_glAvailable = available;
}

bool Texture2D::isGLAvailable() {
	return g_glAvailable;
}

// --- A lost context ---

void Texture2D::forgetAllNames() {
	for (Texture2D* t = g_first; t; t = t->m_next)
		t->m_name = 0;
}

size_t Texture2D::uploadAllAgain() {
	if (!g_glAvailable) return 0;
	size_t uploaded = 0;
	for (Texture2D* t = g_first; t; t = t->m_next) {
		// A texture that already has a name is skipped, such as one created after the context came
		// back. Failed reloads are not counted.
		if (t->m_name == 0 && t->uploadAgain()) ++uploaded;
	}
	return uploaded;
}

}  // namespace mv
