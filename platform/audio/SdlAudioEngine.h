// SdlAudioEngine: the desktop back end: SDL2_mixer at 44.1 kHz stereo,
// effects decoded whole into chunks (MP3 and the rest), the music streamed
// (Ogg Vorbis). Paths resolve through the director's FileUtils.
//
// Without an audio device (CI, a headless box) it opens silent, warns once,
// and from then on behaves as the null back end. A missing or undecodable
// file warns once per path and plays nothing.
//
// Owns the SDL audio subsystem while it lives: at most one at a time.
// Install it with AudioEngine::install and uninstall it before it dies.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace mv {

class SdlAudioEngine final : public AudioEngine {
public:
	static constexpr int kChannels = 32;  // effects that can sound at once

	// Opens the default audio device (SDL_AUDIODRIVER picks the driver).
	SdlAudioEngine();
	~SdlAudioEngine() override;
	SdlAudioEngine(const SdlAudioEngine&) = delete;
	SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

	// True when a device opened; false when everything is silent.
	bool isOpen() const { return m_open; }

	// --- AudioEngine ---

	void preloadEffect(const std::string& path) override;
	void unloadEffect(const std::string& path) override;
	std::optional<EffectId> playEffect(const std::string& path, bool loop = false) override;
	void stopEffect(EffectId id) override;
	void stopAllEffects() override;
	void setEffectsVolume(float volume) override;
	void playMusic(const std::string& path, bool loop) override;
	void stopMusic() override;
	void pauseMusic() override;
	void resumeMusic() override;
	bool isMusicPlaying() const override;
	void setMusicVolume(float volume) override;

	// --- Inspection ---

	// Channels sounding now (looping effects never end by themselves).
	int playingEffects() const;
	// Effects decoded and held.
	size_t loadedEffects() const { return m_chunks.size(); }

private:
	// The decoded effect, loading it on first use; null (warned once) when
	// the file is missing or undecodable.
	Mix_Chunk* chunk(const std::string& path);
	// The full path of an asset name, or "" (FileUtils has warned).
	static std::string resolve(const std::string& path);
	// Warns about path once; later failures of the same path stay quiet.
	void warnOnce(const std::string& path, const char* what);

	bool m_open = false;
	std::map<std::string, Mix_Chunk*> m_chunks;
	std::map<std::string, Mix_Music*> m_music;
	std::set<std::string> m_failed;
	std::vector<EffectId> m_channelIds;  // the id playing on each channel
	EffectId m_nextId = 1;
	bool m_musicPaused = false;
	int m_effectsVolume = 128;
};

}  // namespace mv
