// The desktop game for a few frames in a real window (CTest runs it under
// xvfb-run): it starts, plays, writes its screenshot and leaves the data
// folder it was given.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "assets/FileUtils.h"
#include "desktop/DesktopGame.h"
#include "desktop/WindowMemory.h"
#include "renderer/Image.h"
#include "support/TempDir.h"

namespace mv {
namespace {

TEST(DesktopGameTest, PlaysAFewFramesAndWritesTheLastOne) {
	if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
		GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
	}
	test::TempDir dir;
	DesktopOptions o;
	o.width = 568;
	o.height = 320;
	o.frames = 30;
	o.seed = 4;
	o.dataDir = dir.file("profile/new");
	o.screenshot = dir.file("last.png");
	o.record = dir.file("touches.txt");
	ASSERT_EQ(DesktopGame::run(o), 0);

	EXPECT_TRUE(std::filesystem::is_directory(o.dataDir));
	EXPECT_TRUE(std::filesystem::exists(o.record));
	std::vector<uint8_t> bytes;
	ASSERT_TRUE(FileUtils::readFile(o.screenshot, bytes));
	Image shot;
	std::string why;
	ASSERT_TRUE(Image::decode(bytes.data(), bytes.size(), shot, why)) << why;
	EXPECT_EQ(shot.width, 568);
	EXPECT_EQ(shot.height, 320);
	// The sky was drawn: not one flat colour.
	bool varied = false;
	for (size_t i = 4; i < shot.rgba.size() && !varied; i += 4)
		varied = shot.rgba[i] != shot.rgba[0];
	EXPECT_TRUE(varied);
}

Image readShot(const std::string& path) {
	std::vector<uint8_t> bytes;
	Image shot;
	std::string why;
	EXPECT_TRUE(FileUtils::readFile(path, bytes)) << path;
	EXPECT_TRUE(Image::decode(bytes.data(), bytes.size(), shot, why)) << why;
	return shot;
}

bool hasDisplay() {
	return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// No window at all for a game without its pictures: a clear error instead.
TEST(DesktopGameTest, AMissingOrEmptyAssetRootIsAnErrorNotABlankGame) {
	test::TempDir dir;
	std::filesystem::create_directories(dir.file("empty"));
	for (const std::string& assets : {dir.file("nowhere"), dir.file("empty")}) {
		DesktopOptions o;
		o.assets = assets;
		o.dataDir = dir.file("data");
		o.frames = 1;
		testing::internal::CaptureStderr();
		EXPECT_EQ(DesktopGame::run(o), 1) << assets;
		const std::string err = testing::internal::GetCapturedStderr();
		EXPECT_NE(err.find("asset folder"), std::string::npos) << err;
	}
}

// A window far wider than 16:9 shows the picture at 16:9 between black bars.
TEST(DesktopGameTest, AVeryWideWindowIsLetterboxed) {
	if (!hasDisplay()) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
	test::TempDir dir;
	DesktopOptions o;
	o.width = 900;
	o.height = 300;
	o.sizeGiven = true;
	o.frames = 20;
	o.seed = 4;
	o.dataDir = dir.file("data");
	o.screenshot = dir.file("wide.png");
	o.record = dir.file("touches.txt");
	ASSERT_EQ(DesktopGame::run(o), 0);
	const Image shot = readShot(o.screenshot);
	ASSERT_EQ(shot.width, 900);
	ASSERT_EQ(shot.height, 300);
	// 16:9 of 300 rows is 533 columns: bars of 183 and 184 at the sides.
	const auto pixel = [&shot](int x, int y) {
		const uint8_t* p = shot.rgba.data() + (static_cast<size_t>(y) * shot.width + x) * 4;
		return (p[0] << 16) | (p[1] << 8) | p[2];
	};
	for (int y : {0, 150, 299}) {
		for (int x : {0, 100, 182, 717, 800, 899})
			EXPECT_EQ(pixel(x, y), 0) << x << "," << y;
	}
	bool drawn = false;
	for (int x = 184; x < 716 && !drawn; ++x)
		drawn = pixel(x, 150) != 0;
	EXPECT_TRUE(drawn) << "nothing drawn between the bars";
	// The recorded touches are in the picture's terms, which the runner replays.
	std::ifstream script(o.record);
	std::string header;
	std::getline(script, header);
	EXPECT_NE(header.find("--size 533x300"), std::string::npos) << header;
}

// SIGTERM (and Ctrl+C) end a play as closing the window does: status 0, the
// game saved and ended, the window's size kept for the next run, which opens
// at it.
TEST(DesktopGameTest, SigtermQuitsCleanlyAndTheWindowSizeIsRemembered) {
	if (!hasDisplay()) GTEST_SKIP() << "no display (CTest runs this under xvfb-run)";
	test::TempDir dir;
	DesktopOptions o;
	o.width = 600;
	o.height = 400;
	o.sizeGiven = true;
	o.seed = 4;
	o.dataDir = dir.file("data");
	std::thread terminator([] {
		std::this_thread::sleep_for(std::chrono::milliseconds(1500));
		kill(getpid(), SIGTERM);
	});
	const int status = DesktopGame::run(o);
	terminator.join();
	ASSERT_EQ(status, 0);
	EXPECT_TRUE(std::filesystem::exists(o.dataDir + "/save.kv"));
	const std::optional<WindowMemory::Size> kept = WindowMemory::recall(o.dataDir);
	ASSERT_TRUE(kept);
	EXPECT_EQ(kept->width, 600);
	EXPECT_EQ(kept->height, 400);

	DesktopOptions again = o;
	again.width = 1136;  // the default, not asked for
	again.height = 640;
	again.sizeGiven = false;
	again.frames = 3;
	again.screenshot = dir.file("again.png");
	ASSERT_EQ(DesktopGame::run(again), 0);
	const Image shot = readShot(again.screenshot);
	EXPECT_EQ(shot.width, 600);
	EXPECT_EQ(shot.height, 400);
}

}  // namespace
}  // namespace mv
