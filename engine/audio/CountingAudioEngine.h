// CountingAudioEngine: a silent back end that keeps what a listener would
// have heard: how often each effect played and the tracks started, in order.
// For runs without a sound device (the headless runner's report).
//
// Seed the names a run will use before it starts: counting a seeded effect
// or starting a seeded track then allocates nothing (an unseeded one is
// still counted, at the cost of one allocation the first time). Keys are
// the paths the game passes ("sound/m_jump.mp3"). Frame-loop thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/AudioEngine.h"

namespace mv {

class CountingAudioEngine final : public AudioEngine {
public:
	CountingAudioEngine();

	// --- Set-up ---

	// Makes room for path (an effect or a track) before the run.
	void seed(const std::string& path);

	// --- The record ---

	// Effect path to times played, every seeded effect included (0 if never).
	const std::map<std::string, int, std::less<>>& effectCounts() const { return m_counts; }
	// The tracks started, in order (paths).
	std::vector<std::string> tracksStarted() const;
	// {"name": times, ...} with bare names ("m_jump"), effects played at least once.
	std::string effectsJson() const;
	// ["m_back_1", ...], bare track names in order.
	std::string tracksJson() const;

	// --- AudioEngine ---

	void preloadEffect(const std::string&) override {}
	void unloadEffect(const std::string&) override {}
	// Counts the play; hands out no id (nothing plays).
	std::optional<EffectId> playEffect(const std::string& path, bool loop = false) override;
	void stopEffect(EffectId) override {}
	void stopAllEffects() override {}
	void setEffectsVolume(float) override {}
	void playMusic(const std::string& path, bool loop) override;
	void stopMusic() override { m_playing = false; }
	void pauseMusic() override {}
	void resumeMusic() override {}
	bool isMusicPlaying() const override { return m_playing; }
	void setMusicVolume(float) override {}

	// "sound/m_jump.mp3" -> "m_jump".
	static std::string bareName(const std::string& path);

private:
	std::map<std::string, int, std::less<>> m_counts;
	std::map<std::string, int, std::less<>> m_trackIds;  // track path -> index in m_trackNames
	std::vector<std::string> m_trackNames;
	std::vector<int> m_started;  // indices into m_trackNames
	bool m_playing = false;
};

}  // namespace mv
