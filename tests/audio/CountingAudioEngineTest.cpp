#include <gtest/gtest.h>

#include "audio/CountingAudioEngine.h"

namespace mv {
namespace {

TEST(CountingAudioEngineTest, NamesAreValidJsonWhateverTheyHold) {
	// A name with a line break or a tab once went into the report as it was,
	// leaving the report unreadable.
	CountingAudioEngine audio;
	audio.playEffect("sound/m_a\nb\t\"c\\.mp3");
	audio.playMusic("sound/m_\x01\xc3\xa9.ogg", false);
	EXPECT_EQ(audio.effectsJson(), "{\"m_a\\nb\\t\\\"c\\\\\": 1}");
	EXPECT_EQ(audio.tracksJson(), "[\"m_\\u0001\xc3\xa9\"]");
}

TEST(CountingAudioEngineTest, CountsEffectsAndKeepsTheTracksInOrder) {
	CountingAudioEngine audio;
	audio.seed("sound/m_jump.mp3");
	audio.seed("sound/m_stand.mp3");
	audio.seed("sound/m_back_1.ogg");
	audio.playEffect("sound/m_jump.mp3");
	audio.playEffect("sound/m_jump.mp3", true);
	// An effect that was never seeded is counted all the same.
	audio.playEffect("sound/m_unseeded.mp3");
	audio.playMusic("sound/m_back_1.ogg", true);
	audio.playMusic("sound/m_back_auto.ogg", true);
	audio.playMusic("sound/m_back_1.ogg", true);

	// Seeded but never played effects stay out of the report.
	EXPECT_EQ(audio.effectsJson(), "{\"m_jump\": 2, \"m_unseeded\": 1}");
	EXPECT_EQ(audio.tracksJson(), "[\"m_back_1\", \"m_back_auto\", \"m_back_1\"]");
	EXPECT_EQ(audio.tracksStarted(),
	          (std::vector<std::string>{"sound/m_back_1.ogg", "sound/m_back_auto.ogg", "sound/m_back_1.ogg"}));
	EXPECT_TRUE(audio.isMusicPlaying());
	audio.stopMusic();
	EXPECT_FALSE(audio.isMusicPlaying());
	// No handle comes back, even for a seeded effect.
	EXPECT_FALSE(audio.playEffect("sound/m_jump.mp3").has_value());
}

TEST(CountingAudioEngineTest, BareNamesDropFolderAndExtension) {
	EXPECT_EQ(CountingAudioEngine::bareName("sound/m_jump.mp3"), "m_jump");
	EXPECT_EQ(CountingAudioEngine::bareName("m_jump"), "m_jump");
	// The folder must go first: the dot in "a.b" belongs to the folder and starts no extension.
	EXPECT_EQ(CountingAudioEngine::bareName("a.b/c"), "c");
}

}  // namespace
}  // namespace mv
