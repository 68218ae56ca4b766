// RecordingAudioEngine: a silent back end for tests that writes down every
// call in order and keeps the state the calls leave (what is loaded, which
// loops run, the current track), so sound is testable headless:
//
//     RecordingAudioEngine audio;
//     AudioEngine* before = AudioEngine::install(&audio);
//     ... run the game ...
//     EXPECT_EQ(audio.plays("m_jump"), 2);
//     EXPECT_EQ(audio.tracksStarted(), (std::vector<std::string>{"sound/m_back_1.ogg", ...}));
//     AudioEngine::install(before);
//
// Queries take a path ("sound/m_jump.mp3") or a bare name ("m_jump", the
// file name without folder and extension). Nothing is read from disk, and
// time does not pass: a track played once never ends by itself.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioEngine.h"

namespace mv {

class RecordingAudioEngine final : public AudioEngine {
public:
	struct Call {
		enum class Kind {
			PreloadEffect,
			UnloadEffect,
			PlayEffect,
			StopEffect,
			StopAllEffects,
			EffectsVolume,
			PlayMusic,
			StopMusic,
			PauseMusic,
			ResumeMusic,
			MusicVolume,
		};
		Kind kind;
		std::string path;   // the effect or track; empty for the others
		bool loop = false;  // PlayEffect, PlayMusic
		EffectId id = 0;    // PlayEffect (the id handed out), StopEffect
		float volume = 0;   // the volume calls, after clamping

		bool operator==(const Call&) const = default;
	};

	// --- AudioEngine ---

	void preloadEffect(const std::string& path) override;
	void unloadEffect(const std::string& path) override;
	// Always plays: returns 1, 2, 3, ... in call order.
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

	// --- The record ---

	// Every call since construction or the last clearCalls, in order.
	const std::vector<Call>& calls() const { return m_calls; }
	// The calls as lines, for compact asserts: "preload sound/m_jump.mp3",
	// "unload ...", "play ...", "play ... loop", "stop effect 3",
	// "stop effects", "effects volume 0.5", "music sound/m_back_1.ogg loop",
	// "music ... once", "stop music", "pause music", "resume music",
	// "music volume 0.5".
	std::vector<std::string> log() const;
	// How often the effect was played.
	int plays(std::string_view effect) const;
	// The effects played, in order (paths).
	std::vector<std::string> effectsPlayed() const;
	// The tracks started, in order (paths).
	std::vector<std::string> tracksStarted() const;
	// How often the track was started.
	int musicStarts(std::string_view track) const;
	// Forgets the record; the state stays.
	void clearCalls() { m_calls.clear(); }

	// --- The state the calls left ---

	// Preloaded or played, and not unloaded since.
	bool isLoaded(std::string_view effect) const;
	// A looping instance of the effect is still going (not stopped or unloaded).
	bool isLooping(std::string_view effect) const;
	// The track last started, or "" once stopped.
	const std::string& currentTrack() const { return m_track; }
	bool currentTrackLoops() const { return m_trackLoops; }
	bool isMusicPaused() const { return m_paused; }
	float effectsVolume() const { return m_effectsVolume; }
	float musicVolume() const { return m_musicVolume; }

	// True when path is key, or its file name without extension is key.
	static bool matches(std::string_view path, std::string_view key);

private:
	void record(Call::Kind kind, std::string path = {}, bool loop = false, EffectId id = 0, float volume = 0) {
		m_calls.push_back(Call{kind, std::move(path), loop, id, volume});
	}

	std::vector<Call> m_calls;
	std::set<std::string, std::less<>> m_loaded;
	std::map<EffectId, std::string> m_loops;  // looping instances still going
	EffectId m_nextId = 1;
	std::string m_track;
	bool m_trackLoops = false;
	bool m_paused = false;
	float m_effectsVolume = 1.0f;
	float m_musicVolume = 1.0f;
};

}  // namespace mv
