/*
 * Turns image files into textures and keeps one per path string. Both loading routes look in the
 * map first, then read, decode and hand the pixels to upload, which fills the map. The blocking
 * route does all this within the call, while the asynchronous one reads and decodes in a queued
 * task and uploads in its completion. Removal gives up only the map's reference.
 */
#include "renderer/TextureCache.h"

#include "assets/FileUtils.h"
#include "base/Log.h"
#include "base/TaskQueue.h"
#include "renderer/Image.h"

namespace mv {

TextureCache::TextureCache(FileUtils& files, TaskQueue& tasks)
    : m_files(files), m_tasks(tasks), m_alive(std::make_shared<bool>(true)) {}

// Completions still queued keep their own copy of the flag, so they can run after this and then
// pass null to their call-backs.
TextureCache::~TextureCache() {
	*m_alive = false;
}

Texture2D* TextureCache::upload(const std::string& path, const Image& image) {
	Texture2D* texture =
	    Texture2D::createWithFile(image.rgba.data(), image.width, image.height, m_files.fullPath(path));
	if (!texture) return nullptr;
	texture->setPath(path);
	// The key is the path as the caller spelled it, not the full path, so lookups and removals
	// must use the same spelling.
	m_textures[path] = texture;
	return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
	if (Texture2D* cached = textureForKey(path)) return cached;
	std::optional<std::vector<uint8_t>> bytes = m_files.readBytes(path);
	if (!bytes) return nullptr;  // FileUtils has said why
	Image image;
	std::string why;
	if (!Image::decode(bytes->data(), bytes->size(), image, why)) {
		Log::warn("texture", "cannot decode '%s': %s", path.c_str(), why.c_str());
		return nullptr;
	}
	return upload(path, image);
}

void TextureCache::addImageAsync(const std::string& path, Loaded done) {
	if (textureForKey(path)) {
		// Still through the queue, so the call-back never runs inside this call.
		std::shared_ptr<bool> alive = m_alive;
		m_tasks.submit([] {},
		               [this, alive, path, done = std::move(done)] {
			               // Looked up again instead of captured above: the texture may have been
			               // removed while this waited, and the call-back then gets null.
			               Texture2D* texture = *alive ? textureForKey(path) : nullptr;
			               if (done) done(texture);
		               });
		return;
	}
	// The worker reads and decodes; only the frame loop touches GL and the cache.
	struct Result {
		Image image;
		std::string why;
		bool ok = false;
	};
	auto result = std::make_shared<Result>();
	// Resolved before queuing, so the task works on its own string and never uses m_files.
	const std::string fullPath = m_files.fullPath(path);
	std::shared_ptr<bool> alive = m_alive;
	m_tasks.submit(
	    [result, fullPath] {
		    if (fullPath.empty()) {
			    result->why = "refused name";
			    return;
		    }
		    std::vector<uint8_t> bytes;
		    if (!FileUtils::readFile(fullPath, bytes)) {
			    result->why = "missing file";
			    return;
		    }
		    result->ok = Image::decode(bytes.data(), bytes.size(), result->image, result->why);
	    },
	    [this, alive, path, result, done = std::move(done)] {
		    Texture2D* texture = nullptr;
		    if (*alive) {
			    // Another request may have finished the same path first.
			    texture = textureForKey(path);
			    if (!texture && result->ok) texture = upload(path, result->image);
			    if (!texture && !result->ok) {
				    Log::warn("texture", "cannot load '%s': %s", path.c_str(), result->why.c_str());
			    }
		    }
		    if (done) done(texture);
	    });
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
	auto it = m_textures.find(path);
	return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path) {
	m_textures.erase(path);
}

void TextureCache::removeUnusedTextures() {
	for (auto it = m_textures.begin(); it != m_textures.end();) {
		// A count of 1 is the map's own reference; one more holder makes it 2 and the texture
		// stays.
		if (it->second->getReferenceCount() == 1) {
			it = m_textures.erase(it);
		} else {
			++it;
		}
	}
}

void TextureCache::removeAllTextures() {
	m_textures.clear();
}

}  // namespace mv
