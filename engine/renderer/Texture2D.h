// Texture2D: an image on the GPU (or, without a GL context, just its size:
// logic tests lay out sprites without drawing them).
//
// Pixels are stored premultiplied by alpha so filtering and blending agree.
// Textures are shared (Ref); the texture cache keeps the ones it loaded.
//
// A GL context can be lost (Android drops it with the surface), and every
// texture alive then must be uploaded again into the new one. Each texture
// knows where its pixels come from: one loaded from a file reads and decodes
// that file again, keeping nothing in memory; one made from pixels in memory
// (labels, the particle dot, the renderer's white texel) keeps a copy of
// them, in straight alpha. Frame-loop thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace mv {

class Texture2D : public Ref {
public:
	// A texture from straight-alpha RGBA rows, top row first; premultiplies
	// while uploading and keeps a copy for a lost context. Null for a zero or
	// absurd size. Autoreleased.
	static Texture2D* createWithRGBA(const uint8_t* rgba, int width, int height);
	// The same for pixels decoded from the file at fullPath, which is read
	// again after a lost context instead of keeping a copy.
	static Texture2D* createWithFile(const uint8_t* rgba, int width, int height, const std::string& fullPath);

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
	// Bytes of the pixel copies kept for a lost context (see above).
	static size_t keptBytes();

	// --- GL availability ---

	// Whether textures are uploaded: set by the renderer once a context is
	// current, cleared when it goes away.
	static void setGLAvailable(bool available);
	static bool isGLAvailable();

	// --- A lost context ---

	// The context the names belonged to is gone: every texture forgets its
	// name without deleting it (the new context never had it).
	static void forgetAllNames();
	// Uploads every texture alive that has no name into the current context,
	// from its file or its kept pixels. A file that no longer reads is a
	// "texture" warning, and that texture draws nothing (one clear texel).
	// Returns how many came back whole.
	static size_t uploadAllAgain();

	Texture2D();
	// Set-up run by the create functions (fullPath "" keeps a copy).
	bool init(const uint8_t* rgba, int width, int height, const std::string& fullPath = std::string());

protected:
	~Texture2D() override;

private:
	void upload(const uint8_t* rgba);
	void upload(const uint8_t* rgba, int width, int height);
	bool uploadAgain();

	std::string m_path;
	std::string m_file;           // full path of the source file, or ""
	std::vector<uint8_t> m_kept;  // the pixels, when there is no file
	uint32_t m_name = 0;
	int m_width = 0;
	int m_height = 0;
	// Every texture alive, for a lost context.
	Texture2D* m_prev = nullptr;
	Texture2D* m_next = nullptr;
};

}  // namespace mv
