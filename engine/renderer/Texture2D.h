// Texture2D: an image on the GPU (or, without a GL context, just its size:
// logic tests lay out sprites without drawing them).
//
// Pixels are stored premultiplied by alpha so filtering and blending agree.
// Textures are shared (Ref); the texture cache keeps the ones it loaded.
#pragma once

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace mv {

class Texture2D : public Ref {
public:
	// A texture from straight-alpha RGBA rows, top row first; premultiplies
	// while uploading. Null for a zero or absurd size. Autoreleased.
	static Texture2D* createWithRGBA(const uint8_t* rgba, int width, int height);

	// Pixel size.
	int getPixelsWide() const { return m_width; }
	int getPixelsHigh() const { return m_height; }
	// Size in design points (one texel is one point).
	Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }

	// The GL name, 0 when there was no GL context at creation.
	uint32_t getName() const { return m_name; }
	// Bytes of GPU memory this texture accounts for.
	size_t getBytes() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4; }

	// Where it came from (for logs and reports); may be empty.
	const std::string& getPath() const { return m_path; }
	void setPath(std::string path) { m_path = std::move(path); }

	// Bytes of every texture alive in the process.
	static size_t bytesAlive();

	// --- GL availability ---

	// Whether textures are uploaded: set by the renderer once a context is
	// current, cleared when it goes away.
	static void setGLAvailable(bool available);
	static bool isGLAvailable();

	Texture2D() = default;
	// Set-up run by createWithRGBA.
	bool init(const uint8_t* rgba, int width, int height);

protected:
	~Texture2D() override;

private:
	std::string m_path;
	uint32_t m_name = 0;
	int m_width = 0;
	int m_height = 0;
};

}  // namespace mv
