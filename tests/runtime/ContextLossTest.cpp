// The GL context lost and made again mid-play, as Android does when the
// surface is re-created: the runtime draws the next frames exactly as a run
// that kept its context.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "director/Director.h"
#include "gl/HeadlessGlContext.h"
#include "renderer/Texture2D.h"
#include "runtime/GameRuntime.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace mv {
namespace {

constexpr int kWidth = 568;
constexpr int kHeight = 320;
constexpr int kFrames = 200;
// The second renderer initialisation comes before this frame.
constexpr int kReinitFrame = 100;
// Right after the new context, a little later, and after a tap.
const std::set<int> kCompared = {kReinitFrame, kReinitFrame + 1, 150, kFrames};

struct Play {
	std::vector<std::vector<uint8_t>> frames;  // RGBA of the compared frames, in order
	size_t remade = 0;                         // "new GL context" lines in the log
	size_t texturesBefore = 0;                 // textures alive just before the second start
};

// A seeded play of the game with two taps, drawn by the runtime; before
// kReinitFrame the renderer is initialised again, on a new context when
// loseContext says so.
Play play(bool loseContext) {
	Play result;
	test::TempDir data;
	std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::create(kWidth, kHeight);
	if (!context) return result;
	RuntimeSettings settings;
	settings.assetRoot = MV_TEST_ASSET_ROOT;
	settings.dataDir = data.path();
	settings.seed = 7;
	settings.fixedDt = 1.0 / 60.0;
	test::LogCapture log;
	{
		GameRuntime runtime;
		runtime.setDrawsFrames(true);
		EXPECT_TRUE(runtime.start(settings, kWidth, kHeight));
		std::vector<uint8_t> pixels;
		for (int frame = 1; frame <= kFrames; ++frame) {
			if (frame == kReinitFrame) {
				result.texturesBefore = Texture2D::bytesAlive();
				if (loseContext) {
					context.reset();
					context = HeadlessGlContext::create(kWidth, kHeight);
					if (!context) return result;
				}
				EXPECT_TRUE(runtime.start(settings, kWidth, kHeight));
			}
			for (int tap : {60, 130}) {
				if (frame == tap) runtime.touch(TouchPhase::Began, 1, kWidth / 2.0f, kHeight / 2.0f);
				if (frame == tap + 2) runtime.touch(TouchPhase::Ended, 1, kWidth / 2.0f, kHeight / 2.0f);
			}
			runtime.frame();
			if (kCompared.count(frame)) {
				context->readPixels(pixels);
				result.frames.push_back(pixels);
			}
		}
		runtime.shutdown();
	}
	for (const test::LogCapture::Line& line : log.lines()) {
		if (line.text.find("new GL context") != std::string::npos) ++result.remade;
	}
	SavedData::closeForTests();
	return result;
}

size_t distinctColours(const std::vector<uint8_t>& rgba) {
	std::set<uint32_t> colours;
	for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
		colours.insert(static_cast<uint32_t>(rgba[i]) << 16 | static_cast<uint32_t>(rgba[i + 1]) << 8 | rgba[i + 2]);
	}
	return colours.size();
}

TEST(ContextLossTest, ANewContextMidPlayDrawsTheSameFramesAsAKeptOne) {
	Director::getInstance().reset();
	SavedData::closeForTests();
	if (!HeadlessGlContext::create(16, 16)) GTEST_SKIP() << "no offscreen GL context on this machine";

	const Play kept = play(false);
	const Play lost = play(true);
	ASSERT_EQ(kept.frames.size(), kCompared.size());
	ASSERT_EQ(lost.frames.size(), kCompared.size());
	EXPECT_EQ(kept.remade, 0u) << "the same context keeps its objects: nothing is uploaded twice";
	EXPECT_EQ(lost.remade, 1u);
	EXPECT_EQ(lost.texturesBefore, kept.texturesBefore);

	size_t i = 0;
	for (int frame : kCompared) {
		// A blank or one-colour picture would compare equal for the wrong reason.
		EXPECT_GT(distinctColours(kept.frames[i]), 200u) << "frame " << frame << " shows the play";
		size_t differing = 0;
		for (size_t b = 0; b < kept.frames[i].size(); ++b)
			differing += kept.frames[i][b] != lost.frames[i][b];
		EXPECT_EQ(differing, 0u) << "frame " << frame << " after the context was made again";
		++i;
	}
	Director::getInstance().reset();
}

}  // namespace
}  // namespace mv
