// The recording back end's bookkeeping, and the process-wide back end slot.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioEngine.h"
#include "audio/NullAudioEngine.h"
#include "audio/RecordingAudioEngine.h"

namespace mv {
namespace {

using Lines = std::vector<std::string>;

const std::string kJump = "sound/m_jump.mp3";
// This name is the start of the next one, so a lookup that accepted a prefix would confuse the
// two; the counting, loading and matching tests below rely on the pair.
const std::string kSmall = "sound/m_kill_small.mp3";
const std::string kSmall1 = "sound/m_kill_small_1.mp3";
const std::string kCount = "sound/m_num_add.mp3";
const std::string kBack1 = "sound/m_back_1.ogg";
const std::string kBack2 = "sound/m_back_2.ogg";

// The expected lines are the exact text of each call, so a call added or moved here shifts them.
// The looping play is the second one and must get id 2, which "stop effect 2" shows; another play
// before it would change that number.
TEST(RecordingAudioEngine, LogsEveryCallInOrder) {
	RecordingAudioEngine audio;
	audio.preloadEffect(kJump);
	audio.playEffect(kJump);
	const auto loop = audio.playEffect(kCount, true);
	ASSERT_TRUE(loop);
	audio.stopEffect(*loop);
	audio.stopAllEffects();
	audio.unloadEffect(kJump);
	audio.playMusic(kBack1, true);
	audio.pauseMusic();
	audio.resumeMusic();
	audio.stopMusic();
	audio.playMusic(kBack2, false);
	// 0.25 and 0.5 have exact binary values, so the log can print them short without rounding
	// noise.
	audio.setEffectsVolume(0.25f);
	audio.setMusicVolume(0.5f);
	EXPECT_EQ(audio.log(), (Lines{
	                           "preload sound/m_jump.mp3",
	                           "play sound/m_jump.mp3",
	                           "play sound/m_num_add.mp3 loop",
	                           "stop effect 2",
	                           "stop effects",
	                           "unload sound/m_jump.mp3",
	                           "music sound/m_back_1.ogg loop",
	                           "pause music",
	                           "resume music",
	                           "stop music",
	                           "music sound/m_back_2.ogg once",
	                           "effects volume 0.25",
	                           "music volume 0.5",
	                       }));
	// Only the list of calls is emptied. The track started last is held apart from it and still
	// reads back.
	audio.clearCalls();
	EXPECT_TRUE(audio.log().empty());
	EXPECT_EQ(audio.currentTrack(), kBack2) << "clearing the record keeps the state";
}

TEST(RecordingAudioEngine, CountsPlaysByPathOrName) {
	RecordingAudioEngine audio;
	audio.playEffect(kJump);
	audio.playEffect(kSmall1);
	audio.playEffect(kJump);
	audio.playMusic("sound/m_jump.ogg", true);  // a track of the same name is not an effect play
	EXPECT_EQ(audio.plays("m_jump"), 2);
	EXPECT_EQ(audio.plays(kJump), 2);
	EXPECT_EQ(audio.plays("m_kill_small"), 0) << "a name must match whole";
	EXPECT_EQ(audio.plays("m_kill_small_1"), 1);
	// Repeats stay in the list, in play order, and the music start is left out.
	EXPECT_EQ(audio.effectsPlayed(), (Lines{kJump, kSmall1, kJump}));
	EXPECT_EQ(audio.musicStarts("m_jump"), 1);
}

TEST(RecordingAudioEngine, TracksStartInOrder) {
	RecordingAudioEngine audio;
	audio.playMusic(kBack1, true);
	audio.playMusic(kBack2, true);
	audio.stopMusic();
	audio.playMusic(kBack1, false);
	// A stop adds no entry, and starting the first track again adds a second one, so its start
	// count is 2. The loop flag follows the latest start, here a single run.
	EXPECT_EQ(audio.tracksStarted(), (Lines{kBack1, kBack2, kBack1}));
	EXPECT_EQ(audio.musicStarts("m_back_1"), 2);
	EXPECT_FALSE(audio.currentTrackLoops());
}

// A looping effect goes on until something ends it; each way is a row.
TEST(RecordingAudioEngine, LoopingEffectEndsOnlyWhenStopped) {
	struct Case {
		const char* name;
		// Receives the engine and the id of the kCount loop, the one effect whose looping is
		// checked afterwards.
		std::function<void(RecordingAudioEngine&, AudioEngine::EffectId loop)> act;
		bool stillLooping;
	};
	const Case cases[] = {
	    {"nothing", [](RecordingAudioEngine&, AudioEngine::EffectId) {}, true},
	    {"a one-shot of the same effect", [](RecordingAudioEngine& a, AudioEngine::EffectId) { a.playEffect(kCount); },
	     true},
	    {"stopping another id", [](RecordingAudioEngine& a, AudioEngine::EffectId id) { a.stopEffect(id + 100); },
	     true},
	    {"unloading another effect", [](RecordingAudioEngine& a, AudioEngine::EffectId) { a.unloadEffect(kJump); },
	     true},
	    {"stopping the music", [](RecordingAudioEngine& a, AudioEngine::EffectId) { a.stopMusic(); }, true},
	    {"stopping its id", [](RecordingAudioEngine& a, AudioEngine::EffectId id) { a.stopEffect(id); }, false},
	    {"stopping all effects", [](RecordingAudioEngine& a, AudioEngine::EffectId) { a.stopAllEffects(); }, false},
	    {"unloading it", [](RecordingAudioEngine& a, AudioEngine::EffectId) { a.unloadEffect(kCount); }, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A fresh engine for each row, so that what one row stops cannot affect the next.
		RecordingAudioEngine audio;
		// A second loop runs beside the one under test, so the row that unloads kJump ends a real
		// loop and must still leave kCount going.
		audio.playEffect(kJump, true);
		const auto id = audio.playEffect(kCount, true);
		// The id is an optional and is dereferenced next; a failed assertion leaves the whole
		// test, not just this row.
		ASSERT_TRUE(id);
		c.act(audio, *id);
		EXPECT_EQ(audio.isLooping("m_num_add"), c.stillLooping);
	}
}

TEST(RecordingAudioEngine, TracksWhatIsLoaded) {
	RecordingAudioEngine audio;
	EXPECT_FALSE(audio.isLoaded("m_jump"));
	audio.preloadEffect(kJump);
	audio.playEffect(kSmall);  // playing loads on demand
	EXPECT_TRUE(audio.isLoaded("m_jump"));
	EXPECT_TRUE(audio.isLoaded(kSmall));
	EXPECT_FALSE(audio.isLoaded("m_kill_small_1"));
	audio.unloadEffect(kJump);
	EXPECT_FALSE(audio.isLoaded("m_jump"));
	EXPECT_TRUE(audio.isLoaded("m_kill_small"));
}

TEST(RecordingAudioEngine, MusicStateFollowsTheCalls) {
	RecordingAudioEngine audio;
	// A pause without a track must not be remembered either, or the track started next could be
	// taken for paused.
	audio.pauseMusic();  // nothing playing: nothing to pause
	EXPECT_FALSE(audio.isMusicPaused());
	EXPECT_FALSE(audio.isMusicPlaying());

	audio.playMusic(kBack1, true);
	EXPECT_TRUE(audio.isMusicPlaying());
	EXPECT_TRUE(audio.currentTrackLoops());
	// Paused and playing exclude each other: a paused track no longer counts as playing.
	audio.pauseMusic();
	EXPECT_FALSE(audio.isMusicPlaying());
	EXPECT_TRUE(audio.isMusicPaused());
	audio.playMusic(kBack2, true);  // a new track plays, paused or not
	EXPECT_TRUE(audio.isMusicPlaying());
	EXPECT_EQ(audio.currentTrack(), kBack2);
	audio.pauseMusic();
	audio.resumeMusic();
	EXPECT_TRUE(audio.isMusicPlaying());
	audio.stopMusic();
	EXPECT_FALSE(audio.isMusicPlaying());
	// Stopping clears the track name, while a pause keeps the track for resuming.
	EXPECT_EQ(audio.currentTrack(), "");
	audio.resumeMusic();  // a stopped track does not come back
	EXPECT_FALSE(audio.isMusicPlaying());
}

TEST(RecordingAudioEngine, VolumesAreClamped) {
	struct Case {
		float given, kept;
	};
	// NAN compares false with everything, so a clamp made of plain comparisons can let it through;
	// it has to end as 0. The other rows cover both bounds, a value between them and one beyond
	// each side: 1.5 becomes 1 and -2 becomes 0.
	const Case cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-2.0f, 0.0f}, {NAN, 0.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.given);
		RecordingAudioEngine audio;
		audio.setEffectsVolume(c.given);
		audio.setMusicVolume(c.given);
		// Exact comparison works because a kept value is either the given one unchanged or a
		// bound. A NAN that slipped through would fail here, since it does not equal itself.
		EXPECT_EQ(audio.effectsVolume(), c.kept);
		EXPECT_EQ(audio.musicVolume(), c.kept);
		// The last call is the music one, and its record must hold the clamped volume, not the one
		// passed in.
		EXPECT_EQ(audio.calls().back().volume, c.kept);
	}
}

TEST(RecordingAudioEngine, MatchesAPathOrItsName) {
	struct Case {
		const char* path;
		const char* key;
		bool match;
	};
	// A key matches as the full path or as the file name without folder and extension. With the
	// extension but no folder it fails, as does a mere beginning or end of the name, and an empty
	// key matches nothing.
	const Case cases[] = {
	    {"sound/m_jump.mp3", "sound/m_jump.mp3", true},
	    {"sound/m_jump.mp3", "m_jump", true},
	    {"m_back_1.ogg", "m_back_1", true},
	    {"sound/m_jump.mp3", "jump", false},
	    {"sound/m_jump.mp3", "m_jump.mp3", false},
	    {"sound/m_kill_small_1.mp3", "m_kill_small", false},
	    {"sound/m_back_1_up.ogg", "m_back_1", false},
	    {"sound/m_jump.mp3", "", false},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(RecordingAudioEngine::matches(c.path, c.key), c.match) << c.path << " ~ " << c.key;
	}
}

// The slot is shared by the whole process, so this test needs it empty at the start and must leave
// it empty.
TEST(AudioEngineSlot, SilentUntilInstalledAndRestorable) {
	// Kept by reference so that the last check can compare addresses and show that the same silent
	// engine is back.
	AudioEngine& silent = AudioEngine::current();
	EXPECT_EQ(silent.playEffect(kJump), std::nullopt);
	silent.playMusic(kBack1, true);
	EXPECT_FALSE(silent.isMusicPlaying());

	RecordingAudioEngine outer, inner;
	// Installing returns the engine that was installed before, or null when only the silent one
	// was answering. A caller can pass that result back to restore it, as the nesting of outer and
	// inner does.
	EXPECT_EQ(AudioEngine::install(&outer), nullptr);
	EXPECT_EQ(AudioEngine::install(&inner), &outer);
	AudioEngine::current().playEffect(kJump);
	EXPECT_EQ(AudioEngine::install(&outer), &inner);
	EXPECT_EQ(inner.plays("m_jump"), 1);
	EXPECT_EQ(outer.plays("m_jump"), 0);
	// Both engines are locals, so the slot is emptied before they go out of scope.
	EXPECT_EQ(AudioEngine::install(nullptr), &outer);
	EXPECT_EQ(&AudioEngine::current(), &silent);
}

}  // namespace
}  // namespace mv
