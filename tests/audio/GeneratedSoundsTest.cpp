// The generator's sounds as the game will load them: every sound the game
// names exists and nothing else is there; each file decodes through
// SDL_mixer to a sane, audible length; every music loop joins its end to
// its start without a click.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace mv {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = MV_ASSET_ROOT;

std::set<std::string> listedSounds() {
	std::set<std::string> names;
	std::ifstream in(std::string(MV_AUDIO_DATA) + "/sounds.txt");
	for (std::string line; std::getline(in, line);) {
		if (!line.empty() && line[0] != '#') names.insert(line);
	}
	return names;
}

std::set<std::string> writtenSounds() {
	std::set<std::string> names;
	std::error_code ec;
	for (const auto& entry : fs::directory_iterator(kRoot / "sound", ec)) {
		names.insert("sound/" + entry.path().filename().string());
	}
	return names;
}

// One decoded file: samples per channel, as floats.
struct Decoded {
	std::vector<std::vector<float>> channels;
	double seconds = 0.0;
};

class GeneratedSounds : public testing::Test {
protected:
	static void SetUpTestSuite() {
		setenv("SDL_AUDIODRIVER", "dummy", 1);
		s_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) == 0;
		if (s_open) Mix_QuerySpec(&s_rate, &s_format, &s_channels);
	}
	static void TearDownTestSuite() {
		if (s_open) Mix_CloseAudio();
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
	}
	void SetUp() override {
		ASSERT_TRUE(s_open) << "SDL_mixer did not open on the dummy driver: " << Mix_GetError();
		ASSERT_TRUE(s_format == AUDIO_F32SYS || s_format == AUDIO_S16SYS) << "unexpected mixer format " << s_format;
	}

	// Decodes with the same loader the game's effects use.
	static bool decode(const fs::path& file, Decoded& out) {
		Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
		if (!chunk) return false;
		const size_t bytesPerSample = s_format == AUDIO_F32SYS ? 4 : 2;
		const size_t frames = chunk->alen / (bytesPerSample * static_cast<size_t>(s_channels));
		out.channels.assign(static_cast<size_t>(s_channels), std::vector<float>(frames));
		for (size_t i = 0; i < frames; ++i) {
			for (size_t c = 0; c < out.channels.size(); ++c) {
				const uint8_t* at = chunk->abuf + (i * out.channels.size() + c) * bytesPerSample;
				if (bytesPerSample == 4) {
					std::memcpy(&out.channels[c][i], at, 4);
				} else {
					int16_t v;
					std::memcpy(&v, at, 2);
					out.channels[c][i] = static_cast<float>(v) / 32768.0f;
				}
			}
		}
		out.seconds = static_cast<double>(frames) / s_rate;
		Mix_FreeChunk(chunk);
		return true;
	}

	static inline bool s_open = false;
	static inline int s_rate = 0;
	static inline Uint16 s_format = 0;
	static inline int s_channels = 0;
};

TEST_F(GeneratedSounds, EveryNamedSoundIsWrittenAndNothingElse) {
	const std::set<std::string> listed = listedSounds();
	const std::set<std::string> written = writtenSounds();
	ASSERT_FALSE(listed.empty()) << "the list of sounds did not load";
	for (const std::string& name : listed)
		EXPECT_TRUE(written.count(name)) << name << " was not generated";
	for (const std::string& name : written)
		EXPECT_TRUE(listed.count(name)) << name << " is not a sound the game names";
}

TEST_F(GeneratedSounds, EachDecodesToAnAudibleSaneLength) {
	const std::set<std::string> written = writtenSounds();
	ASSERT_FALSE(written.empty());
	for (const std::string& name : written) {
		SCOPED_TRACE(name);
		const std::string ext = fs::path(name).extension().string();
		ASSERT_TRUE(ext == ".mp3" || ext == ".ogg");
		Decoded d;
		ASSERT_TRUE(decode(kRoot / name, d)) << Mix_GetError();
		ASSERT_FALSE(d.channels.front().empty());
		if (ext == ".mp3") {
			EXPECT_GE(d.seconds, 0.05);
			EXPECT_LE(d.seconds, 5.0);
		} else {
			EXPECT_GE(d.seconds, 4.0);
			EXPECT_LE(d.seconds, 60.0);
		}
		float peak = 0.0f;
		for (float v : d.channels.front())
			peak = std::max(peak, std::abs(v));
		EXPECT_GT(peak, 0.1f) << "nearly silent";
		EXPECT_LT(peak, 1.0f) << "clipped";
	}
}

// The step from the last sample back to the first must look like the steps
// just around it (1.5 ms each side): a loop cut in the middle of a note
// jumps far beyond them, while a busy neighbourhood masks a small step.
TEST_F(GeneratedSounds, MusicLoopsWithoutAClick) {
	constexpr long kAround = 64;  // samples on each side of the loop point
	int loops = 0;
	for (const std::string& name : writtenSounds()) {
		if (fs::path(name).extension() != ".ogg") continue;
		SCOPED_TRACE(name);
		++loops;
		Decoded d;
		ASSERT_TRUE(decode(kRoot / name, d)) << Mix_GetError();
		for (const std::vector<float>& x : d.channels) {
			const long n = static_cast<long>(x.size());
			ASSERT_GT(n, 4 * kAround);
			auto at = [&](long i) { return x[static_cast<size_t>((i + n) % n)]; };
			float around = 0.0f;
			for (long i = 1 - kAround; i <= kAround; ++i) {
				if (i != 0) around = std::max(around, std::abs(at(i) - at(i - 1)));
			}
			EXPECT_LE(std::abs(x.front() - x.back()), 2.0f * around + 0.002f)
			    << "first " << x.front() << ", last " << x.back();
		}
	}
	EXPECT_GT(loops, 0) << "no music found";
}

}  // namespace
}  // namespace mv
