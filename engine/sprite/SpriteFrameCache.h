// SpriteFrameCache: the frames of every loaded atlas, by name.
//
// An atlas is a ".plist" frame list over a ".png" texture:
//   <dict>
//     <key>frames</key>
//     <dict>
//       <key>NAME.png</key>
//       <dict>
//         <key>frame</key>      <string>{{x,y},{w,h}}</string>  pixels, origin top-left
//         <key>offset</key>     <string>{dx,dy}</string>         optional, trimmed frames
//         <key>rotated</key>    <false/>                         optional
//         <key>sourceSize</key> <string>{w,h}</string>           optional, untrimmed size
//       </dict>
//       ...
//     </dict>
//     <key>metadata</key>
//     <dict><key>textureFileName</key><string>NAME.png</string></dict>
//   </dict>
// The texture name is relative to the plist's folder; without metadata the
// plist's own name with ".png" is used.
//
// Asking for a frame that no loaded atlas holds is a bug in the game: it is
// logged, recorded (tests fail on any miss) and answered with null.
// Owned by the director; frame-loop thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "sprite/SpriteFrame.h"

namespace mv {

class FileUtils;
class TextureCache;

class SpriteFrameCache {
public:
	SpriteFrameCache(FileUtils& files, TextureCache& textures);

	// --- Atlases ---

	// Loads every frame of the atlas (and its texture). Loading it again is a
	// no-op. Returns false (logged) when the plist or its texture is missing
	// or malformed; frames already known stay.
	bool addSpriteFramesWithFile(const std::string& plist);
	// Drops the atlas's frames (sprites already made keep theirs).
	void removeSpriteFramesFromFile(const std::string& plist);
	bool isLoaded(const std::string& plist) const { return m_atlases.count(plist) != 0; }

	// Adds one frame under a name (tests, generated frames).
	void addSpriteFrame(SpriteFrame* frame, const std::string& name);

	// --- Frames ---

	// The frame called name, or null (logged and recorded as a miss).
	SpriteFrame* loadFrame(const std::string& name);
	// The same without recording a miss: for code that probes on purpose.
	SpriteFrame* findFrame(const std::string& name) const;

	// Every name asked for and not found, in order of first miss.
	const std::vector<std::string>& getMisses() const { return m_misses; }
	void clearMisses();

	size_t frameCount() const { return m_frames.size(); }
	void removeAll();

private:
	FileUtils& m_files;
	TextureCache& m_textures;
	std::map<std::string, RefPtr<SpriteFrame>> m_frames;
	std::map<std::string, std::vector<std::string>> m_atlases;  // plist -> its frame names
	std::vector<std::string> m_misses;
	std::set<std::string> m_missSet;
};

}  // namespace mv
