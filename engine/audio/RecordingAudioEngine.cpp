/*
 * Writes each audio command into m_calls and applies its effect to a small model of the state:
 * loaded paths, running loops, the current track and the volumes. The counting and listing queries
 * scan m_calls, while isLoaded, isLooping and isMusicPlaying read the model. The two are
 * independent, so after clearCalls the counts start again from zero but a loop begun earlier still
 * shows as running.
 */
#include "audio/RecordingAudioEngine.h"

#include <algorithm>
#include <cstdio>

namespace mv {

namespace {

std::string formatVolume(const char* what, float volume) {
	char text[48];
	// %g drops trailing zeros and rounds to six digits, so 0.1f prints as "0.1" and full volume as
	// "1".
	std::snprintf(text, sizeof text, "%s volume %g", what, static_cast<double>(volume));
	return text;
}

}  // namespace

bool RecordingAudioEngine::matches(std::string_view path, std::string_view key) {
	if (path == key) return true;
	const size_t slash = path.find_last_of('/');
	// The folder goes before the dot is searched for, so a dot in a folder name cannot cut the
	// path short. "sound/m_jump.mp3" matches "m_jump" but not "m_jump.mp3", which is neither the
	// whole path nor the bare name.
	std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
	const size_t dot = name.find_last_of('.');
	if (dot != std::string_view::npos) name = name.substr(0, dot);
	return name == key;
}

// --- AudioEngine ---

void RecordingAudioEngine::preloadEffect(const std::string& path) {
	record(Call::Kind::PreloadEffect, path);
	m_loaded.insert(path);
}

void RecordingAudioEngine::unloadEffect(const std::string& path) {
	record(Call::Kind::UnloadEffect, path);
	m_loaded.erase(path);
	// Loops are keyed by id, so several may share this path; all of them end with the unload.
	std::erase_if(m_loops, [&path](const auto& entry) { return entry.second == path; });
}

std::optional<AudioEngine::EffectId> RecordingAudioEngine::playEffect(const std::string& path, bool loop) {
	const EffectId id = m_nextId++;
	record(Call::Kind::PlayEffect, path, loop, id);
	m_loaded.insert(path);
	// Only loops are tracked: a one-shot still uses up an id, but stopping it later finds nothing
	// to erase and just adds to the record.
	if (loop) m_loops[id] = path;
	return id;
}

void RecordingAudioEngine::stopEffect(EffectId id) {
	record(Call::Kind::StopEffect, "", false, id);
	m_loops.erase(id);
}

void RecordingAudioEngine::stopAllEffects() {
	record(Call::Kind::StopAllEffects);
	m_loops.clear();
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
	// Clamped before recording, so the log shows the volume in effect: a request for 1.5 is
	// recorded as 1.
	m_effectsVolume = clampVolume(volume);
	record(Call::Kind::EffectsVolume, "", false, 0, m_effectsVolume);
}

void RecordingAudioEngine::playMusic(const std::string& path, bool loop) {
	record(Call::Kind::PlayMusic, path, loop);
	m_track = path;
	m_trackLoops = loop;
	// A new track starts unpaused even if the one before was paused. The replaced track leaves no
	// StopMusic in the record.
	m_paused = false;
}

void RecordingAudioEngine::stopMusic() {
	record(Call::Kind::StopMusic);
	m_track.clear();
	m_trackLoops = false;
	m_paused = false;
}

void RecordingAudioEngine::pauseMusic() {
	record(Call::Kind::PauseMusic);
	// The call is recorded either way, but the flag is set only with a track present, so m_paused
	// implies a current track.
	if (!m_track.empty()) m_paused = true;
}

void RecordingAudioEngine::resumeMusic() {
	record(Call::Kind::ResumeMusic);
	m_paused = false;
}

bool RecordingAudioEngine::isMusicPlaying() const {
	return !m_track.empty() && !m_paused;
}

void RecordingAudioEngine::setMusicVolume(float volume) {
	m_musicVolume = clampVolume(volume);
	record(Call::Kind::MusicVolume, "", false, 0, m_musicVolume);
}

// --- The record ---

std::vector<std::string> RecordingAudioEngine::log() const {
	std::vector<std::string> lines;
	lines.reserve(m_calls.size());
	for (const Call& c : m_calls) {
		switch (c.kind) {
			case Call::Kind::PreloadEffect:
				lines.push_back("preload " + c.path);
				break;
			case Call::Kind::UnloadEffect:
				lines.push_back("unload " + c.path);
				break;
			case Call::Kind::PlayEffect:
				// The id is not printed. A later "stop effect 3" means the third effect played
				// since construction, as ids count up from 1 and clearCalls does not reset them.
				lines.push_back("play " + c.path + (c.loop ? " loop" : ""));
				break;
			case Call::Kind::StopEffect:
				lines.push_back("stop effect " + std::to_string(c.id));
				break;
			case Call::Kind::StopAllEffects:
				lines.push_back("stop effects");
				break;
			case Call::Kind::EffectsVolume:
				lines.push_back(formatVolume("effects", c.volume));
				break;
			case Call::Kind::PlayMusic:
				lines.push_back("music " + c.path + (c.loop ? " loop" : " once"));
				break;
			case Call::Kind::StopMusic:
				lines.push_back("stop music");
				break;
			case Call::Kind::PauseMusic:
				lines.push_back("pause music");
				break;
			case Call::Kind::ResumeMusic:
				lines.push_back("resume music");
				break;
			case Call::Kind::MusicVolume:
				lines.push_back(formatVolume("music", c.volume));
				break;
		}
	}
	return lines;
}

int RecordingAudioEngine::plays(std::string_view effect) const {
	return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(), [effect](const Call& c) {
		// Paths that share a bare name add up when the query is that name; a full path counts only
		// itself.
		return c.kind == Call::Kind::PlayEffect && matches(c.path, effect);
	}));
}

std::vector<std::string> RecordingAudioEngine::effectsPlayed() const {
	std::vector<std::string> paths;
	for (const Call& c : m_calls) {
		if (c.kind == Call::Kind::PlayEffect) paths.push_back(c.path);
	}
	return paths;
}

std::vector<std::string> RecordingAudioEngine::tracksStarted() const {
	std::vector<std::string> paths;
	for (const Call& c : m_calls) {
		if (c.kind == Call::Kind::PlayMusic) paths.push_back(c.path);
	}
	return paths;
}

int RecordingAudioEngine::musicStarts(std::string_view track) const {
	return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(), [track](const Call& c) {
		return c.kind == Call::Kind::PlayMusic && matches(c.path, track);
	}));
}

// --- The state the calls left ---

bool RecordingAudioEngine::isLoaded(std::string_view effect) const {
	// A scan and not a set lookup, because a bare name does not sort where its full path does.
	return std::any_of(m_loaded.begin(), m_loaded.end(), [effect](const std::string& p) { return matches(p, effect); });
}

bool RecordingAudioEngine::isLooping(std::string_view effect) const {
	// With two loops of one effect running, stopping one id leaves this true until the other ends
	// too.
	return std::any_of(m_loops.begin(), m_loops.end(),
	                   [effect](const auto& entry) { return matches(entry.second, effect); });
}

}  // namespace mv
