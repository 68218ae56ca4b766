// TextureCache: loads images under the asset root into textures once and
// shares them.
//
// Asynchronous loads decode on a worker thread and upload on the frame-loop
// thread, where the completion call-back runs: exactly once per request, with
// the texture, or with null when the file is missing or damaged (logged).
// Owned by the director; frame-loop thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Ref.h"
#include "renderer/Texture2D.h"

namespace mv {

class FileUtils;
class TaskQueue;

class TextureCache {
public:
	using Loaded = std::function<void(Texture2D* texture)>;

	TextureCache(FileUtils& files, TaskQueue& tasks);
	~TextureCache();
	TextureCache(const TextureCache&) = delete;
	TextureCache& operator=(const TextureCache&) = delete;

	// --- Loading ---

	// The texture of the image at path, loaded now if not cached yet. Null
	// (with a "texture" warning) for a missing or damaged file.
	Texture2D* addImage(const std::string& path);
	// Loads in the background; done(texture or null) runs on the frame loop.
	// A cached texture completes at the next frame without a reload.
	void addImageAsync(const std::string& path, Loaded done);

	// --- Lookup and release ---

	// The cached texture for path, or null.
	Texture2D* textureForKey(const std::string& path) const;
	// Drops the cache's reference; the texture dies once nobody else holds it.
	void removeTextureForKey(const std::string& path);
	// Drops every texture that only the cache still holds.
	void removeUnusedTextures();
	void removeAllTextures();

	size_t count() const { return m_textures.size(); }
	// Bytes of every texture alive, cached or not.
	size_t bytesAlive() const { return Texture2D::bytesAlive(); }

private:
	Texture2D* upload(const std::string& path, const struct Image& image);

	FileUtils& m_files;
	TaskQueue& m_tasks;
	std::map<std::string, RefPtr<Texture2D>> m_textures;
	// Outlives the cache in pending completions: they check it before touching us.
	std::shared_ptr<bool> m_alive;
};

}  // namespace mv
