/*
 * Plays effects and music through SDL_mixer. Paths are resolved by the Director's file utilities,
 * and loaded sounds are cached by path until they are unloaded or the engine goes away. A path
 * that fails to load is remembered in a set shared by effects and music, so it is neither retried
 * nor logged each time. If the audio device cannot be opened, m_open stays false and the play
 * calls do nothing.
 */
#include "audio/SdlAudioEngine.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"
#include "director/Director.h"

namespace mv {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

int mixerVolume(float volume) {
	// Scales to SDL_mixer's 0 to 128 range and rounds to the nearest step: 0.3 gives 38.4, so 38.
	return static_cast<int>(std::lround(AudioEngine::clampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioEngine::SdlAudioEngine() {
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
		Log::warn("audio", "no audio device (%s): sound stays off", SDL_GetError());
		return;
	}
	if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
		Log::warn("audio", "no audio device (%s): sound stays off", Mix_GetError());
		// Undoes the subsystem start here, because the destructor returns early when m_open is
		// false.
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return;
	}
	constexpr int kDecoders = MIX_INIT_MP3 | MIX_INIT_OGG;
	// Mix_Init returns the decoders it has, so both bits are tested. A missing one is not fatal,
	// and the engine still opens.
	if ((Mix_Init(kDecoders) & kDecoders) != kDecoders) {
		Log::warn("audio", "SDL_mixer lacks the MP3 or Ogg decoder (%s): those sounds stay off", Mix_GetError());
	}
	Mix_AllocateChannels(kChannels);
	m_channelIds.assign(kChannels, 0);
	// Has to follow the allocation, as -1 sets the volume of the channels that exist at that
	// moment.
	Mix_Volume(-1, m_effectsVolume);
	m_open = true;
}

SdlAudioEngine::~SdlAudioEngine() {
	// Comes before the m_open test, so that even an engine without a device does not stay
	// installed after its destruction.
	if (&AudioEngine::current() == this) AudioEngine::install(nullptr);
	if (!m_open) return;
	// Playback stops before the sounds are freed, and they are freed before the mixer closes.
	Mix_HaltChannel(-1);
	Mix_HaltMusic();
	for (auto& [path, c] : m_chunks)
		Mix_FreeChunk(c);
	for (auto& [path, m] : m_music)
		Mix_FreeMusic(m);
	Mix_CloseAudio();
	Mix_Quit();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioEngine::resolve(const std::string& path) {
	return Director::getInstance().getFileUtils().fullPath(path);
}

void SdlAudioEngine::warnOnce(const std::string& path, const char* what) {
	// insert() reports whether the path is new, which limits the warning to the first failure.
	if (m_failed.insert(path).second) Log::warn("audio", "cannot load '%s': %s", path.c_str(), what);
}

Mix_Chunk* SdlAudioEngine::chunk(const std::string& path) {
	if (auto it = m_chunks.find(path); it != m_chunks.end()) return it->second;
	if (m_failed.count(path)) return nullptr;
	const std::string full = resolve(path);
	if (full.empty()) {
		m_failed.insert(path);  // FileUtils said why
		return nullptr;
	}
	Mix_Chunk* c = Mix_LoadWAV(full.c_str());
	if (!c) {
		warnOnce(path, Mix_GetError());
		return nullptr;
	}
	m_chunks.emplace(path, c);
	return c;
}

// --- Effects ---

void SdlAudioEngine::preloadEffect(const std::string& path) {
	if (m_open) chunk(path);
}

void SdlAudioEngine::unloadEffect(const std::string& path) {
	// Forgets an earlier failure too, so the next preload or play tries the file again.
	m_failed.erase(path);
	auto it = m_chunks.find(path);
	if (it == m_chunks.end()) return;
	for (int ch = 0; ch < kChannels; ++ch) {
		// The chunk's memory is about to be freed, so the channels still playing it are halted;
		// the others go on.
		if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
	}
	Mix_FreeChunk(it->second);
	m_chunks.erase(it);
}

std::optional<AudioEngine::EffectId> SdlAudioEngine::playEffect(const std::string& path, bool loop) {
	if (!m_open) return std::nullopt;
	Mix_Chunk* c = chunk(path);
	if (!c) return std::nullopt;
	// The first -1 picks any free channel. The last argument counts repeats, so 0 plays once and
	// -1 loops forever.
	const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
	// Every channel busy: this one is dropped, as a crowded mixer would.
	if (ch < 0 || ch >= kChannels) return std::nullopt;
	// Overwrites the id of the channel's previous effect. If effect 7 has ended and 9 now uses its
	// channel, stopEffect(7) finds no match and leaves 9 playing.
	m_channelIds[static_cast<size_t>(ch)] = m_nextId;
	return m_nextId++;
}

void SdlAudioEngine::stopEffect(EffectId id) {
	// 0 marks a channel that has not been used yet, so it is never a valid id to stop.
	if (!m_open || id == 0) return;
	for (int ch = 0; ch < kChannels; ++ch) {
		if (m_channelIds[static_cast<size_t>(ch)] == id && Mix_Playing(ch)) Mix_HaltChannel(ch);
	}
}

void SdlAudioEngine::stopAllEffects() {
	if (m_open) Mix_HaltChannel(-1);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
	// Stored even without a device; the mixer is told only when it is open.
	m_effectsVolume = mixerVolume(volume);
	if (m_open) Mix_Volume(-1, m_effectsVolume);
}

int SdlAudioEngine::playingEffects() const {
	return m_open ? Mix_Playing(-1) : 0;
}

// --- Music ---

void SdlAudioEngine::playMusic(const std::string& path, bool loop) {
	if (!m_open) return;
	// The old music stops first, so it ends even when the new file cannot be loaded.
	Mix_HaltMusic();
	m_musicPaused = false;
	Mix_Music* music = nullptr;
	if (auto it = m_music.find(path); it != m_music.end()) {
		music = it->second;
	} else if (!m_failed.count(path)) {
		const std::string full = resolve(path);
		if (full.empty()) {
			m_failed.insert(path);
			return;
		}
		music = Mix_LoadMUS(full.c_str());
		if (!music) {
			warnOnce(path, Mix_GetError());
			return;
		}
		m_music.emplace(path, music);
	}
	if (!music) return;
	// SDL_mixer counts plays: -1 forever, 1 once.
	if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
		Log::warn("audio", "cannot play '%s': %s", path.c_str(), Mix_GetError());
	}
}

void SdlAudioEngine::stopMusic() {
	if (!m_open) return;
	Mix_HaltMusic();
	m_musicPaused = false;
}

void SdlAudioEngine::pauseMusic() {
	// Without this test, pausing silence would set m_musicPaused with nothing to resume.
	if (!m_open || !Mix_PlayingMusic()) return;
	Mix_PauseMusic();
	m_musicPaused = true;
}

void SdlAudioEngine::resumeMusic() {
	if (!m_open || !m_musicPaused) return;
	Mix_ResumeMusic();
	m_musicPaused = false;
}

bool SdlAudioEngine::isMusicPlaying() const {
	// Mix_PlayingMusic() also reports paused music as playing, hence the separate flag.
	return m_open && !m_musicPaused && Mix_PlayingMusic() != 0;
}

void SdlAudioEngine::setMusicVolume(float volume) {
	if (m_open) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace mv
