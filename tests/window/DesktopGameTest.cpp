// The desktop game for a few frames in a real window (CTest runs it under
// xvfb-run): it starts, plays, writes its screenshot and leaves the data
// folder it was given.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "assets/FileUtils.h"
#include "desktop/DesktopGame.h"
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

}  // namespace
}  // namespace mv
