// The SDL back end on SDL's dummy driver, which needs no device: effects and
// music from the generated assets, bad files, and no audio device at all.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "audio/SdlAudioEngine.h"
#include "director/Director.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

const std::string kJump = "sound/m_jump.mp3";
const std::string kCount = "sound/m_num_add.mp3";
const std::string kMenu = "sound/m_menu_back.ogg";

// An asset root holding two generated effects, one generated track and
// files that only pretend to be sounds.
class SdlAudioEngineTest : public testing::Test {
protected:
	void SetUp() override {
		setenv("SDL_AUDIODRIVER", "dummy", 1);
		for (const std::string& name : {kJump, kCount, kMenu}) {
			fs::create_directories(fs::path(root.file(name)).parent_path());
			std::error_code ec;
			fs::copy_file(fs::path(MV_ASSET_ROOT) / name, root.file(name), ec);
			ASSERT_FALSE(ec) << "the generated " << name << " is missing: " << ec.message();
		}
		root.write("sound/broken.mp3", std::string(4000, '\x55'));
		root.write("sound/broken.ogg", "OggS" + std::string(4000, '\x01'));
		m_oldRoot = files().assetRoot();
		files().setAssetRoot(root.path());
	}
	void TearDown() override {
		files().setAssetRoot(m_oldRoot);
		setenv("SDL_AUDIODRIVER", "dummy", 1);
	}
	static FileUtils& files() { return Director::getInstance().getFileUtils(); }

	test::TempDir root;

private:
	std::string m_oldRoot;
};

TEST_F(SdlAudioEngineTest, PreloadsAndPlaysEffects) {
	SdlAudioEngine audio;
	ASSERT_TRUE(audio.isOpen());
	audio.preloadEffect(kJump);
	audio.preloadEffect(kJump);
	EXPECT_EQ(audio.loadedEffects(), 1u);
	const auto once = audio.playEffect(kJump);
	const auto other = audio.playEffect(kCount);  // loads on first play
	ASSERT_TRUE(once && other);
	EXPECT_NE(*once, *other);
	EXPECT_EQ(audio.loadedEffects(), 2u);
}

// Loops never end by themselves, so what is playing is exactly what was not stopped.
TEST_F(SdlAudioEngineTest, StopsLoopsByIdAllAtOnceOrByUnloading) {
	SdlAudioEngine audio;
	ASSERT_TRUE(audio.isOpen());
	const auto a = audio.playEffect(kCount, true);
	const auto b = audio.playEffect(kJump, true);
	ASSERT_TRUE(a && b);
	EXPECT_EQ(audio.playingEffects(), 2);
	audio.stopEffect(*a);
	EXPECT_EQ(audio.playingEffects(), 1);
	audio.stopEffect(*a);  // already stopped: nothing else stops
	EXPECT_EQ(audio.playingEffects(), 1);
	audio.stopAllEffects();
	EXPECT_EQ(audio.playingEffects(), 0);

	audio.playEffect(kCount, true);
	audio.playEffect(kJump, true);
	audio.unloadEffect(kCount);
	EXPECT_EQ(audio.playingEffects(), 1) << "unloading stops that effect only";
	EXPECT_EQ(audio.loadedEffects(), 1u);
	EXPECT_TRUE(audio.playEffect(kCount, true)) << "an unloaded effect loads again";
}

TEST_F(SdlAudioEngineTest, MusicPlaysPausesResumesAndStops) {
	SdlAudioEngine audio;
	ASSERT_TRUE(audio.isOpen());
	EXPECT_FALSE(audio.isMusicPlaying());
	audio.resumeMusic();  // nothing to resume
	EXPECT_FALSE(audio.isMusicPlaying());
	audio.playMusic(kMenu, true);
	EXPECT_TRUE(audio.isMusicPlaying());
	audio.pauseMusic();
	EXPECT_FALSE(audio.isMusicPlaying());
	audio.resumeMusic();
	EXPECT_TRUE(audio.isMusicPlaying());
	audio.stopMusic();
	EXPECT_FALSE(audio.isMusicPlaying());
	audio.pauseMusic();  // stopped: pausing must not make resume start it
	audio.resumeMusic();
	EXPECT_FALSE(audio.isMusicPlaying());
	audio.playMusic(kMenu, true);  // from the cache
	EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(SdlAudioEngineTest, VolumesReachTheMixer) {
	SdlAudioEngine audio;
	ASSERT_TRUE(audio.isOpen());
	audio.setEffectsVolume(0.5f);
	audio.setMusicVolume(0.25f);
	EXPECT_EQ(Mix_Volume(0, -1), 64);
	EXPECT_EQ(Mix_VolumeMusic(-1), 32);
	audio.setEffectsVolume(7.0f);
	EXPECT_EQ(Mix_Volume(SdlAudioEngine::kChannels - 1, -1), MIX_MAX_VOLUME);
}

// Each bad file warns once, however often it is asked for, and plays nothing;
// a good sound still plays afterwards.
TEST_F(SdlAudioEngineTest, BadFilesWarnOnceAndPlayNothing) {
	struct Case {
		const char* path;
		bool music;
		const char* module;  // who warns
	};
	const Case cases[] = {
	    {"sound/absent.mp3", false, "audio"}, {"sound/broken.mp3", false, "audio"}, {"../outside.mp3", false, "files"},
	    {"sound/absent.ogg", true, "audio"},  {"sound/broken.ogg", true, "audio"},  {"/etc/passwd", true, "files"},
	};
	SdlAudioEngine audio;
	ASSERT_TRUE(audio.isOpen());
	for (const Case& c : cases) {
		SCOPED_TRACE(c.path);
		test::LogCapture log;
		for (int i = 0; i < 3; ++i) {
			if (c.music) {
				audio.playMusic(c.path, true);
				EXPECT_FALSE(audio.isMusicPlaying());
			} else {
				audio.preloadEffect(c.path);
				EXPECT_EQ(audio.playEffect(c.path), std::nullopt);
			}
		}
		EXPECT_EQ(log.warnings(c.module), 1);
		EXPECT_EQ(log.lines().size(), 1u);
	}
	EXPECT_EQ(audio.loadedEffects(), 0u);
	EXPECT_TRUE(audio.playEffect(kJump));
	audio.playMusic(kMenu, false);
	EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(SdlAudioEngineTest, WithoutADeviceWarnsOnceAndStaysSilent) {
	setenv("SDL_AUDIODRIVER", "mv_no_such_driver", 1);
	test::LogCapture log;
	SdlAudioEngine audio;
	EXPECT_FALSE(audio.isOpen());
	audio.preloadEffect(kJump);
	EXPECT_EQ(audio.playEffect(kJump, true), std::nullopt);
	EXPECT_EQ(audio.playEffect("sound/absent.mp3"), std::nullopt);
	audio.stopEffect(1);
	audio.stopAllEffects();
	audio.unloadEffect(kJump);
	audio.setEffectsVolume(0.5f);
	audio.playMusic(kMenu, true);
	EXPECT_FALSE(audio.isMusicPlaying());
	audio.pauseMusic();
	audio.resumeMusic();
	EXPECT_FALSE(audio.isMusicPlaying());
	audio.stopMusic();
	audio.setMusicVolume(0.5f);
	EXPECT_EQ(audio.playingEffects(), 0);
	EXPECT_EQ(log.warnings("audio"), 1);
	EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SdlAudioEngineTest, UninstallsItselfWhenDestroyed) {
	{
		SdlAudioEngine audio;
		AudioEngine::install(&audio);
		EXPECT_EQ(&AudioEngine::current(), &audio);
	}
	EXPECT_EQ(AudioEngine::install(nullptr), nullptr);
}

}  // namespace
}  // namespace mv
