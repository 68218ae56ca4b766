/*
 * Turns atlas plists into frames held by name and answers lookups from that one map. Loading
 * parses the plist, finds its texture, then creates a frame for each usable entry and notes its
 * name under the plist, which is how removal later knows what to erase. Lookups do not load
 * atlases, so an atlas must be added before its frames are asked for.
 */
#include "sprite/SpriteFrameCache.h"

#include <cstdio>

#include "assets/FileUtils.h"
#include "assets/PlistReader.h"
#include "base/Log.h"
#include "renderer/TextureCache.h"

namespace mv {

namespace {

// "{{x,y},{w,h}}" and "{a,b}": atlases write numbers inside braces.
bool parseRect(const std::string& text, Rect& out) {
	float x, y, w, h;
	// A space in the pattern matches any amount of white space, including none, so "{{2, 4}, {30,
	// 20}}" reads like the compact form.
	if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
	out = Rect(x, y, w, h);
	// A zero size passes and a negative one is refused; out has been written by then, so callers
	// must ignore it on false.
	return w >= 0 && h >= 0;
}

bool parsePair(const std::string& text, float& a, float& b) {
	return std::sscanf(text.c_str(), " { %f , %f }", &a, &b) == 2;
}

// Keeps the slash so a file name can be appended directly: "ui/menu.plist" gives "ui/", and a bare
// name gives an empty string.
std::string folderOf(const std::string& path) {
	const size_t slash = path.find_last_of('/');
	return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(FileUtils& files, TextureCache& textures) : m_files(files), m_textures(textures) {}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
	if (isLoaded(plist)) return true;
	const PlistReader::Result parsed = PlistReader::load(m_files, plist);
	if (!parsed.ok) return false;  // the reader has logged why
	const PlistValue& root = parsed.value;
	const PlistValue& frames = root["frames"];
	if (!frames.isDict()) {
		Log::warn("atlas", "'%s' has no frames dictionary", plist.c_str());
		return false;
	}

	std::string textureName = root["metadata"]["textureFileName"].asString();
	if (textureName.empty()) {
		// For example, "ui/menu.plist" becomes "ui/menu.png"; the folder is already part of the
		// name here.
		textureName = plist.substr(0, plist.rfind('.')) + ".png";
	} else {
		textureName = folderOf(plist) + textureName;
	}
	Texture2D* texture = m_textures.addImage(textureName);
	if (!texture) {
		Log::warn("atlas", "'%s': its texture '%s' does not load", plist.c_str(), textureName.c_str());
		return false;
	}

	// Registered only once the plist and texture have loaded, so after a failure isLoaded stays
	// false and the call can be repeated. From here on, a bad entry is skipped without failing the
	// atlas.
	std::vector<std::string>& names = m_atlases[plist];
	for (const auto& [name, entry] : frames.entries()) {
		Rect rect;
		if (!parseRect(entry["frame"].asString(), rect)) {
			Log::warn("atlas", "'%s': frame '%s' has no usable rectangle", plist.c_str(), name.c_str());
			continue;
		}
		const bool rotated = entry["rotated"].asBool(false);
		Vec2 offset;
		if (entry.contains("offset")) parsePair(entry["offset"].asString(), offset.x, offset.y);
		Size original = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
		if (entry.contains("sourceSize")) parsePair(entry["sourceSize"].asString(), original.width, original.height);
		SpriteFrame* frame = SpriteFrame::create(texture, rect, rotated, offset, original);
		if (!frame) continue;
		m_frames[name] = frame;
		names.push_back(name);
	}
	return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
	auto it = m_atlases.find(plist);
	if (it == m_atlases.end()) return;
	for (const std::string& name : it->second)
		m_frames.erase(name);
	m_atlases.erase(it);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
	MV_ASSERT(frame != nullptr, "addSpriteFrame(null)");
	// The name enters no atlas list, so removing an atlas leaves this frame alone unless that
	// atlas lists the same name.
	m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
	auto it = m_frames.find(name);
	return it == m_frames.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::loadFrame(const std::string& name) {
	if (SpriteFrame* frame = findFrame(name)) return frame;
	// The insert succeeds only for a new name, so a sprite asking every frame logs and records one
	// miss until clearMisses forgets it.
	if (m_missSet.insert(name).second) {
		m_misses.push_back(name);
		Log::warn("atlas", "no loaded atlas holds the frame '%s'", name.c_str());
	}
	return nullptr;
}

void SpriteFrameCache::clearMisses() {
	m_misses.clear();
	m_missSet.clear();
}

void SpriteFrameCache::removeAll() {
	// Recorded misses survive this; only clearMisses drops them.
	m_frames.clear();
	m_atlases.clear();
}

}  // namespace mv
