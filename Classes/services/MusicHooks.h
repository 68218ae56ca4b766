// MusicHooks: how the run state and the application's lifecycle reach the
// background music without depending on the sound code: MusicManager
// installs the handlers at launch (MusicManager::installHooks).
//
// The playing flag is MusicManager's "background music is playing"; pause and
// resume act on the engine's music; playGameBackMusic picks the in-game track
// for the current prop state; endSoundEngine shuts the sound engine at exit.
// Each action does nothing until a handler is installed. Frame-loop thread only.
#pragma once

#include <functional>

class MusicHooks {
public:
	struct Handlers {
		std::function<void()> pauseBackgroundMusic;
		std::function<void()> resumeBackgroundMusic;
		std::function<void()> playGameBackMusic;
		std::function<void()> endSoundEngine;
	};

	// Replaces the handlers (MusicManager, or a test); empty ones do nothing.
	static void install(Handlers handlers);
	// Drops the handlers and clears the playing flag (between tests).
	static void reset();

	// --- Playing flag ---

	static bool isBackgroundMusicPlaying();
	static void setBackgroundMusicPlaying(bool playing);

	// --- Actions ---

	static void pauseBackgroundMusic();
	static void resumeBackgroundMusic();
	static void playGameBackMusic();
	static void endSoundEngine();
};
