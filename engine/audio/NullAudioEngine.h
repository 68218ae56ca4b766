// NullAudioEngine: the silent back end: accepts every call, plays nothing,
// never reports music playing. The default until a platform installs one,
// and what a platform falls back to without an audio device.
#pragma once

#include "audio/AudioEngine.h"

namespace mv {

class NullAudioEngine final : public AudioEngine {
public:
	void preloadEffect(const std::string&) override {}
	void unloadEffect(const std::string&) override {}
	// Always nothing: no effect ever plays.
	std::optional<EffectId> playEffect(const std::string&, bool) override { return std::nullopt; }
	void stopEffect(EffectId) override {}
	void stopAllEffects() override {}
	void setEffectsVolume(float) override {}

	void playMusic(const std::string&, bool) override {}
	void stopMusic() override {}
	void pauseMusic() override {}
	void resumeMusic() override {}
	bool isMusicPlaying() const override { return false; }
	void setMusicVolume(float) override {}
};

}  // namespace mv
