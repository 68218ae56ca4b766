// AssetSet: everything the generator writes, registered by the art, sound and
// data modules before anything is drawn.
//
// - Frames go into atlases: "gamescene0" becomes gamescene0.png with its
//   frame list gamescene0.plist; "scene/base" becomes scene/base.png and
//   scene/base.plist. Frame names are unique within an atlas; the same name
//   in two atlases is allowed (a copy in each).
// - Images are stand-alone pictures (".jpg" or ".png" by their name).
// - Files are written as given (property lists, XML, armature files).
// - Sounds are synthesised samples written as ".mp3" or ".ogg".
// Registration order does not matter: output is sorted, so the same
// registrations always give the same bytes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Paint.h"

namespace assetgen {

using DrawFn = std::function<void(Paint& p)>;

struct FrameSpec {
	std::string name;
	int width = 0;
	int height = 0;
	DrawFn draw;
};

struct ImageSpec {
	std::string path;
	int width = 0;
	int height = 0;
	DrawFn draw;
};

// Mono samples at 44.1 kHz in -1..1; `loop` music must end where it began.
struct SoundSpec {
	std::string path;
	std::function<std::vector<float>()> synth;
	bool music = false;
};

class AssetSet {
public:
	static constexpr int kSampleRate = 44100;

	// --- Registration ---

	// A frame of w x h pixels in the atlas (its path without extension).
	void frame(const std::string& atlas, const std::string& name, int w, int h, DrawFn draw);
	// The same picture under several frame names (e.g. a copy per atlas).
	void image(const std::string& path, int w, int h, DrawFn draw);
	void file(const std::string& path, std::string content);
	void sound(const std::string& path, std::function<std::vector<float>()> synth, bool music);

	// --- Reading back (the writer and the checks) ---

	const std::map<std::string, std::map<std::string, FrameSpec>>& atlases() const { return m_atlases; }
	const std::map<std::string, ImageSpec>& images() const { return m_images; }
	const std::map<std::string, std::string>& files() const { return m_files; }
	const std::map<std::string, SoundSpec>& sounds() const { return m_sounds; }

	// Registration mistakes (a name twice in one atlas, a bad size), one a line.
	const std::vector<std::string>& problems() const { return m_problems; }

private:
	std::map<std::string, std::map<std::string, FrameSpec>> m_atlases;
	std::map<std::string, ImageSpec> m_images;
	std::map<std::string, std::string> m_files;
	std::map<std::string, SoundSpec> m_sounds;
	std::vector<std::string> m_problems;
};

}  // namespace assetgen
