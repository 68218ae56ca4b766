// MusicManager: the game's sounds over the engine's sound engine: short
// effects by name, one looping background track by name, the in-game track
// chosen from the play state, and the effect sets preloaded and unloaded as
// the game moves between menus and play.
//
// An effect name n is the file "sound/n.mp3", a music name m "sound/m.ogg".
// Effects play only while GameController's sound switch is on, music only
// while its music switch is on. The names the game uses are turned into paths
// once, so playing a known effect in a frame allocates nothing; an unknown
// name still plays, through a path built on the spot. The "track playing"
// flag is MusicHooks', which the run state reads. Static functions only;
// frame-loop thread only.
#pragma once

#include <string>
#include <vector>

class MusicManager {
public:
	// The effect sets, as names (tables in MusicTables.cpp).
	static constexpr int kAllCount = 4;
	static constexpr int kMenuCount = 11;
	static constexpr int kGameCount = 15;
	static const char* const ALL_PATH[kAllCount];
	static const char* const Menu_PATH[kMenuCount];
	static const char* const Game_PATH[kGameCount];

	// The in-game track last chosen by playGameBackMusic (-1: none).
	static int BACK_NOW;

	// Routes MusicHooks (pause, resume, the in-game track, shutdown) here.
	// Called once at launch; tests may call it again.
	static void installHooks();

	// --- Effects ---

	// Plays effect name once (looping when loop) while the sound switch is on.
	static void playSound(const char* name, bool loop = false);
	// The end scene's counting sound, looping; stopLoopSound unloads it, which stops it.
	static void playLoopSound();
	static void stopLoopSound();
	// Stops every effect.
	static void stopMusic();
	static void loadMusic(const char* name);
	// Preloads the effects of a leap, a kill and a landing.
	static void loadMusic();
	// Moving into play: the menu effects out, the play effects in.
	static void unloadMenuAndLoadGame();
	// Moving out of play: the play effects out, the first six menu effects in.
	static void unloadGameAndLoadMenu();

	// --- Background music ---

	// Plays track name looping while the music switch is on and no track is
	// marked playing (callers stop the old one first).
	static void playBackMusic(const char* name);
	// Clears the playing mark and BACK_NOW, and stops the track.
	static void stopBackMusic();
	// Picks the in-game track from checkpoints, props and the special stage
	// and starts it unless it is already the one playing.
	static void playGameBackMusic();
	static bool isBgMusicPlaying();
	// Always false: the engine's own query is not trusted on every device.
	static bool isBackGroundMusicPlaying() { return false; }

	// Every effect and track file the game plays ("sound/m_jump.mp3",
	// "sound/m_back_1.ogg", ...), e.g. to make room for them in a recorder.
	static std::vector<std::string> soundFiles();

	// The track playGameBackMusic would choose now, as an index into the
	// in-game track table (MusicTables.cpp), and its name.
	static int chooseGameTrack();
	static const char* gameTrackName(int track);
};
