// AudioEngine: the sound engine the game talks to: short effects by file
// path and one background music track. The desktop plays through SDL2_mixer,
// tests record the calls, and by default nothing sounds at all.
//
// Paths are asset names under the asset root ("sound/m_jump.mp3"). A missing
// or undecodable file is bad data: the back end warns ("audio") and plays
// nothing. Frame-loop thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mv {

class AudioEngine {
public:
	// Names one playing effect; ids are never reused within a back end.
	using EffectId = uint32_t;

	virtual ~AudioEngine() = default;

	// --- Effects ---

	// Decodes the effect now, so its first play does not stall a frame.
	virtual void preloadEffect(const std::string& path) = 0;
	// Stops every instance of the effect and frees its data; the next play
	// loads it again.
	virtual void unloadEffect(const std::string& path) = 0;
	// Plays the effect once, or until stopped when loop is set, loading it
	// first if needed. Nothing when the file is missing or there is no sound.
	virtual std::optional<EffectId> playEffect(const std::string& path, bool loop = false) = 0;
	// Stops one playing effect; an id that has finished is ignored.
	virtual void stopEffect(EffectId id) = 0;
	virtual void stopAllEffects() = 0;
	// 0 (silent) .. 1 (full), for every effect, playing or not.
	virtual void setEffectsVolume(float volume) = 0;

	// --- Background music (one track at a time) ---

	// Stops the current track and plays this one, looping or once. The
	// decoded track stays cached for a later play.
	virtual void playMusic(const std::string& path, bool loop) = 0;
	virtual void stopMusic() = 0;
	// Pause keeps the position; resume continues from it. Both are ignored
	// when no track is playing.
	virtual void pauseMusic() = 0;
	virtual void resumeMusic() = 0;
	// True while a track plays: started, not stopped, paused or finished.
	virtual bool isMusicPlaying() const = 0;
	// 0 (silent) .. 1 (full).
	virtual void setMusicVolume(float volume) = 0;

	// --- The process-wide back end ---

	// The back end in use; a silent one unless another was installed.
	static AudioEngine& current();
	// Installs engine (not owned; must outlive its use) or, with null, the
	// silent one again. Returns the one installed before (null: silent), so
	// a test can put it back.
	static AudioEngine* install(AudioEngine* engine);

	// A volume clamped to 0..1; not-a-number counts as 0.
	static float clampVolume(float volume);
};

}  // namespace mv
