/*
 * Reads a reference PNG and compares it with the given picture pixel by pixel, or writes the
 * picture as the new reference when the environment asks for it. A fatal assertion returns from
 * this function only, so the calling test carries on.
 */
#include "support/GoldenPicture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "assets/FileUtils.h"

namespace mv::test {

void expectMatchesGolden(const Image& actual, const std::string& goldenDir, const std::string& name, int tolerance) {
	const std::string path = goldenDir + "/" + name + ".png";
	const char* update = std::getenv("MV_UPDATE_GOLDEN");
	if (update && std::string(update) == "1") {
		std::filesystem::create_directories(goldenDir);
		ASSERT_TRUE(actual.writePng(path)) << path;
		return;
	}
	std::vector<uint8_t> bytes;
	ASSERT_TRUE(FileUtils::readFile(path, bytes)) << "no reference " << path << " (run with MV_UPDATE_GOLDEN=1)";
	Image expected;
	std::string why;
	ASSERT_TRUE(Image::decode(bytes.data(), bytes.size(), expected, why)) << path << ": " << why;
	// The loop uses one offset for both pictures, so their sizes must match first.
	ASSERT_EQ(expected.width, actual.width);
	ASSERT_EQ(expected.height, actual.height);
	size_t off = 0;
	int worst = 0;
	const size_t pixels = static_cast<size_t>(actual.width) * static_cast<size_t>(actual.height);
	for (size_t i = 0; i < pixels * 4; i += 4) {
		int diff = 0;
		for (size_t c = 0; c < 4; ++c)
			diff = std::max(diff, std::abs(int(actual.rgba[i + c]) - int(expected.rgba[i + c])));
		worst = std::max(worst, diff);
		// Adds one when the pixel's worst channel exceeds the tolerance; a difference equal to it
		// passes.
		off += diff > tolerance;
	}
	// For 640 x 480, 1536 pixels may differ and 1537 fail.
	if (off * 200 > pixels) {
		const std::string failed = (std::filesystem::temp_directory_path() / (name + ".actual.png")).string();
		actual.writePng(failed);
		ADD_FAILURE() << name << ": " << off << " of " << pixels << " pixels differ by more than " << tolerance
		              << " (worst " << worst << "); this frame is in " << failed;
	}
}

}  // namespace mv::test
