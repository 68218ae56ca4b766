/*
 * Collects registrations in maps keyed by name or path and refuses a repeat: the first entry
 * stays, the later one is dropped and a line goes to m_problems, so a caller learns of it there
 * and not from a return value.
 */
#include "AssetSet.h"

namespace assetgen {

void AssetSet::frame(const std::string& atlas, const std::string& name, int w, int h, DrawFn draw) {
	// The limit leaves room for the padding the atlas packer adds: 2040 + 2 * 2 = 2044, within its
	// 2048 side.
	if (w <= 0 || h <= 0 || w > 2040 || h > 2040) {
		m_problems.push_back(atlas + ": frame '" + name + "' has a bad size");
		return;
	}
	auto& frames = m_atlases[atlas];
	if (frames.count(name)) {
		m_problems.push_back(atlas + ": frame '" + name + "' is registered twice");
		return;
	}
	frames[name] = FrameSpec{name, w, h, std::move(draw)};
}

void AssetSet::image(const std::string& path, int w, int h, DrawFn draw) {
	if (w <= 0 || h <= 0) {
		m_problems.push_back("image '" + path + "' has a bad size");
		return;
	}
	if (m_images.count(path)) {
		m_problems.push_back("image '" + path + "' is registered twice");
		return;
	}
	m_images[path] = ImageSpec{path, w, h, std::move(draw)};
}

void AssetSet::file(const std::string& path, std::string content) {
	if (m_files.count(path)) {
		m_problems.push_back("file '" + path + "' is registered twice");
		return;
	}
	m_files[path] = std::move(content);
}

void AssetSet::sound(const std::string& path, std::function<std::vector<float>()> synth, bool music) {
	if (m_sounds.count(path)) {
		m_problems.push_back("sound '" + path + "' is registered twice");
		return;
	}
	m_sounds[path] = SoundSpec{path, std::move(synth), music};
}

}  // namespace assetgen
