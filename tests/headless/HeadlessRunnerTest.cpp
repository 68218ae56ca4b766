/*
 * Runs HeadlessRunner with options set by hand in a temporary folder and judges it by its exit
 * code, the files it leaves and what it prints to stderr.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "assets/FileUtils.h"
#include "gl/HeadlessGlContext.h"
#include "headless/HeadlessRunner.h"
#include "renderer/Image.h"
#include "support/TempDir.h"
#include "support/TextFile.h"

namespace mv {
namespace {

using test::slurp;

TEST(HeadlessRunnerTest, EngineCheckWritesScreenshotsAndAReport) {
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL";
	test::TempDir dir;
	RunnerOptions o;
	o.width = 320;
	o.height = 180;
	// 130 is no multiple of 50, so the regular shots fall on frames 50 and 100 and none on the
	// last frame.
	o.frames = 130;
	o.scene = "engine-check";
	o.dataDir = dir.file("data");
	o.screenshot = dir.file("last.png");
	o.screenshotEvery = 50;
	o.screenshotDir = dir.file("shots");
	o.report = dir.file("report.json");
	ASSERT_EQ(HeadlessRunner(o).run(), 0);

	EXPECT_TRUE(std::filesystem::exists(dir.file("shots/frame_000050.png")));
	EXPECT_TRUE(std::filesystem::exists(dir.file("shots/frame_000100.png")));
	EXPECT_FALSE(std::filesystem::exists(dir.file("shots/frame_000130.png")));
	std::vector<uint8_t> bytes;
	ASSERT_TRUE(FileUtils::readFile(dir.file("last.png"), bytes));
	Image shot;
	std::string why;
	ASSERT_TRUE(Image::decode(bytes.data(), bytes.size(), shot, why)) << why;
	EXPECT_EQ(shot.width, 320);
	EXPECT_EQ(shot.height, 180);

	const std::string report = slurp(dir.file("report.json"));
	// The report is searched as plain text, so even the spacing matters, and a single entry in
	// frame_misses would fail the test.
	for (const char* key : {"\"frames\": 130", "\"draw_calls_mean\"", "\"draw_calls_max\"", "\"quads_mean\"",
	                        "\"texture_bytes\"", "\"frame_misses\": []", "\"allocs_per_frame_max\""}) {
		EXPECT_NE(report.find(key), std::string::npos) << key << " in\n" << report;
	}
}

TEST(HeadlessRunnerTest, AMissingAssetFolderIsAClearFailure) {
	test::TempDir dir;
	RunnerOptions o;
	// Nothing creates this folder, so the run has to stop with exit code 1 and name the cause.
	o.assets = dir.file("nowhere");
	o.dataDir = dir.file("data");
	o.frames = 1;
	testing::internal::CaptureStderr();
	EXPECT_EQ(HeadlessRunner(o).run(), 1);
	const std::string err = testing::internal::GetCapturedStderr();
	EXPECT_NE(err.find("no asset folder"), std::string::npos) << err;
}

}  // namespace
}  // namespace mv
