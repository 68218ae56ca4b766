/*
 * Plays short effects and one looping background track through the current audio engine, turning
 * names into file paths on the way. Effects go from name to path and then to the engine, with the
 * sound switch checked just before playing. Background music also depends on two pieces of shared
 * state: the playing flag kept in MusicHooks and the last in-game track in BACK_NOW. A set flag
 * makes playBackMusic refuse, so a change of track has to clear it first. installHooks has to run
 * before MusicHooks' actions reach this code.
 */
#include "services/MusicManager.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/GameController.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "services/MusicHooks.h"
#include "special/SpecialLayer.h"

int MusicManager::BACK_NOW = -1;

namespace {

// In-game tracks: the five normal ones, the faster set, then the props' and
// the special stage's.
constexpr int kNormalTracks = 5;
// Offset of the faster set: normal track k has its faster version at kFastFirst + k. The set's
// last entry names the same file as the last normal track.
constexpr int kFastFirst = 5;
constexpr int kDouble = 10;
constexpr int kMagnet = 11;
constexpr int kAuto = 12;
constexpr int kSpecial = 13;
constexpr int kTrackCount = 14;
// The constants above index this table, so a new or moved track must keep them in step.
const char* const kTracks[kTrackCount] = {"m_back_1",      "m_back_2",      "m_back_3",    "m_back_4",     "m_back_5",
                                          "m_back_1_up",   "m_back_2_up",   "m_back_3_up", "m_back_4_up",  "m_back_5",
                                          "m_back_double", "m_back_magnet", "m_back_auto", "m_backspecial"};
// Above this many checkpoints the faster set plays.
constexpr int kFastAfter = 13;
constexpr int kCheckpointsPerTrack = 3;

const char* const kLoopSound = "m_num_add";

struct Path {
	const char* name;
	std::string file;
};

std::string effectFile(const char* name) {
	return std::string("sound/") + name + ".mp3";
}

// Every effect name the game plays, with its file, made once.
const std::vector<Path>& knownEffects() {
	// Built on first use and not changed afterwards, so the pointers findEffect returns stay
	// valid.
	static const std::vector<Path> paths = [] {
		std::vector<Path> all;
		auto add = [&all](const char* const* names, int count) {
			for (int i = 0; i < count; ++i)
				all.push_back({names[i], effectFile(names[i])});
		};
		add(MusicManager::ALL_PATH, MusicManager::kAllCount);
		add(MusicManager::Menu_PATH, MusicManager::kMenuCount);
		add(MusicManager::Game_PATH, MusicManager::kGameCount);
		const char* const others[] = {"m_end_money", "m_gamenewhighscore"};
		add(others, 2);
		return all;
	}();
	return paths;
}

// Same order as kTracks, so one index serves both the name and its file.
const std::vector<std::string>& trackFiles() {
	static const std::vector<std::string> files = [] {
		std::vector<std::string> all;
		for (const char* track : kTracks)
			all.push_back(std::string("sound/") + track + ".ogg");
		return all;
	}();
	return files;
}

const std::string* findEffect(const char* name) {
	for (const Path& path : knownEffects()) {
		if (std::strcmp(path.name, name) == 0) return &path.file;
	}
	return nullptr;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. A null name
// does nothing.
void withEffectFile(const char* name, void (*use)(const std::string&)) {
	if (!name) return;
	if (const std::string* known = findEffect(name)) {
		use(*known);
		return;
	}
	use(effectFile(name));
}

bool soundOn() {
	return GameController::getInstance().isSoundOn();
}

bool musicOn() {
	return GameController::getInstance().isMusicOn();
}

}  // namespace

void MusicManager::installHooks() {
	MusicHooks::Handlers handlers;
	// Pause and resume act on the engine alone and leave the playing flag as it is, so a paused
	// track still counts as playing and playBackMusic will not start another over it.
	handlers.pauseBackgroundMusic = [] { mv::AudioEngine::current().pauseMusic(); };
	handlers.resumeBackgroundMusic = [] { mv::AudioEngine::current().resumeMusic(); };
	handlers.playGameBackMusic = [] { playGameBackMusic(); };
	handlers.endSoundEngine = [] {
		mv::AudioEngine::current().stopAllEffects();
		mv::AudioEngine::current().stopMusic();
	};
	MusicHooks::install(std::move(handlers));
}

// --- Effects ---

void MusicManager::playSound(const char* name, bool loop) {
	if (!name || !soundOn()) return;
	if (const std::string* known = findEffect(name)) {
		mv::AudioEngine::current().playEffect(*known, loop);
		return;
	}
	mv::AudioEngine::current().playEffect(effectFile(name), loop);
}

void MusicManager::playLoopSound() {
	playSound(kLoopSound, true);
}

// Does not look at the sound switch, so the loop can be ended even after sound was switched off.
void MusicManager::stopLoopSound() {
	withEffectFile(kLoopSound, [](const std::string& file) { mv::AudioEngine::current().unloadEffect(file); });
}

// Background music, its playing flag and BACK_NOW are untouched; stopBackMusic handles those.
void MusicManager::stopMusic() {
	mv::AudioEngine::current().stopAllEffects();
}

void MusicManager::loadMusic(const char* name) {
	withEffectFile(name, [](const std::string& file) { mv::AudioEngine::current().preloadEffect(file); });
}

void MusicManager::loadMusic() {
	const char* const names[] = {"m_stand",    "m_bug_die",    "m_cannon_in",    "m_cannon_out", "m_jump",
	                             "m_kill_big", "m_kill_small", "m_kill_small_1", "m_lose"};
	for (const char* name : names)
		loadMusic(name);
}

void MusicManager::unloadMenuAndLoadGame() {
	for (const char* name : Menu_PATH)
		withEffectFile(name, [](const std::string& file) { mv::AudioEngine::current().unloadEffect(file); });
	for (const char* name : Game_PATH)
		loadMusic(name);
}

// Preloads Menu_PATH entries 0 to 5, so the order of that table decides which sounds are ready at
// once.
void MusicManager::unloadGameAndLoadMenu() {
	for (const char* name : Game_PATH)
		withEffectFile(name, [](const std::string& file) { mv::AudioEngine::current().unloadEffect(file); });
	// The rest of the menu sounds load when first played.
	constexpr int kPreloaded = 6;
	for (int i = 0; i < kPreloaded; ++i)
		loadMusic(Menu_PATH[i]);
}

// --- Background music ---

void MusicManager::playBackMusic(const char* name) {
	if (!name || !musicOn() || MusicHooks::isBackgroundMusicPlaying()) return;
	// Set before the engine is asked, and whatever playMusic does, it stays set until
	// stopBackMusic or playGameBackMusic clears it.
	MusicHooks::setBackgroundMusicPlaying(true);
	for (int i = 0; i < kTrackCount; ++i) {
		if (std::strcmp(kTracks[i], name) == 0) {
			mv::AudioEngine::current().playMusic(trackFiles()[static_cast<size_t>(i)], true);
			return;
		}
	}
	// Names outside kTracks, such as the menu's track, get their path built here.
	mv::AudioEngine::current().playMusic(std::string("sound/") + name + ".ogg", true);
}

void MusicManager::stopBackMusic() {
	MusicHooks::setBackgroundMusicPlaying(false);
	BACK_NOW = -1;
	mv::AudioEngine::current().stopMusic();
}

int MusicManager::chooseGameTrack() {
	const GameController& game = GameController::getInstance();
	const int checkpoints = game.getTotalCp();
	// The track changes every three checkpoints. At 0 checkpoints k is 0, at 2 it is 1, and at 13
	// it is 14 / 3 = 4, the last normal track. At 14, 15 / 3 = 5 wraps to 0 and the faster set
	// begins, giving track 5.
	const int k = ((checkpoints + 1) / kCheckpointsPerTrack) % kNormalTracks;
	int track = checkpoints <= kFastAfter ? k : kFastFirst + k;
	// Later tests override earlier ones, so the order is the priority: special stage, auto run,
	// magnet, double score, then checkpoints.
	if (game.isDoubleScore()) track = kDouble;
	if (game.isMagnet()) track = kMagnet;
	if (game.isAutoRun()) track = kAuto;
	if (SpecialLayer::IS_SHOW) track = kSpecial;
	return track;
}

const char* MusicManager::gameTrackName(int track) {
	return track >= 0 && track < kTrackCount ? kTracks[track] : "";
}

void MusicManager::playGameBackMusic() {
	const int track = chooseGameTrack();
	// Both tests are needed: BACK_NOW is also set when the music switch is off and nothing
	// started, and then the clear flag lets a later call try again.
	if (track == BACK_NOW && MusicHooks::isBackgroundMusicPlaying()) return;
	BACK_NOW = track;
	// Without this, playBackMusic would see the old track's flag and return without switching.
	MusicHooks::setBackgroundMusicPlaying(false);
	playBackMusic(kTracks[track]);
}

// Names that occur in two tables appear twice, for example the counting sound, which is in
// Menu_PATH and added again here.
std::vector<std::string> MusicManager::soundFiles() {
	std::vector<std::string> files;
	for (const Path& path : knownEffects())
		files.push_back(path.file);
	files.push_back(effectFile(kLoopSound));
	for (const std::string& track : trackFiles())
		files.push_back(track);
	files.push_back("sound/m_menu_back.ogg");
	return files;
}

bool MusicManager::isBgMusicPlaying() {
	return MusicHooks::isBackgroundMusicPlaying();
}
