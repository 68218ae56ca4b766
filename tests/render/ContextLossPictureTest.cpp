// A lost GL context: everything on screen comes back in the new one, from
// its file or its kept pixels.
#include <filesystem>

#include <gtest/gtest.h>

#include "gl/HeadlessGlContext.h"  // RenderTest holds one by unique_ptr
#include "label/Label.h"
#include "node/LayerColor.h"
#include "render/RenderTest.h"
#include "renderer/TextureCache.h"
#include "sprite/Sprite.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace mv {
namespace {

class ContextLossPictureTest : public test::RenderTest {
protected:
	// A file texture (the cache's), pixels in memory (a label, a plain
	// colour on the white texel, a made texture), side by side.
	void SetUp() override {
		RenderTest::SetUp();
		if (IsSkipped()) return;
		Image quadrants;
		quadrants.width = quadrants.height = 64;
		quadrants.rgba.assign(64 * 64 * 4, 255);
		for (int y = 0; y < 64; ++y) {
			for (int x = 0; x < 64; ++x) {
				uint8_t* p = &quadrants.rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4];
				p[0] = x < 32 ? 220 : 30;
				p[1] = y < 32 ? 200 : 60;
				p[2] = (x + y) % 7 * 30;
			}
		}
		ASSERT_TRUE(quadrants.writePng(assets.file("quadrants.png")));
		director().getFileUtils().setAssetRoot(assets.path());
		std::filesystem::copy(std::string(MV_TEST_ASSET_ROOT) + "/fonts", assets.file("fonts"));

		LayerColor* band = LayerColor::create(Color4B{40, 160, 90, 255}, 256, 40);
		scene->addChild(band);
		Texture2D* file = director().getTextureCache().addImage("quadrants.png");
		ASSERT_NE(file, nullptr);
		Sprite* fromFile = Sprite::createWithTexture(file);
		fromFile->setPosition({60, 170});
		scene->addChild(fromFile);
		Sprite* made = Sprite::createWithTexture(makeQuadrantTexture(48));
		made->setPosition({190, 170});
		scene->addChild(made);
		Label* label = Label::create("Moon", "bold", 36);
		label->setPosition({128, 80});
		scene->addChild(label);
	}

	test::TempDir assets;
};

TEST_F(ContextLossPictureTest, TheNewContextShowsTheSamePicture) {
	const Image before = renderFrame();
	ASSERT_TRUE(loseContext());
	const Image after = renderFrame();
	ASSERT_EQ(before.rgba.size(), after.rgba.size());
	EXPECT_TRUE(before.rgba == after.rgba) << "every texture, the shaders and the buffers made again";
	EXPECT_GT(Texture2D::keptBytes(), 0u) << "the label's and the made texture's pixels";
	// And once more: a second loss is no different from the first.
	ASSERT_TRUE(loseContext());
	EXPECT_TRUE(renderFrame().rgba == before.rgba);
}

TEST_F(ContextLossPictureTest, AFileGoneBeforeTheLossIsOneWarningAndTheRestStillDraws) {
	const Image before = renderFrame();
	std::filesystem::remove(assets.file("quadrants.png"));
	test::LogCapture log;
	ASSERT_TRUE(loseContext());
	const Image after = renderFrame();
	EXPECT_EQ(log.warnings("texture"), 1);
	// Only the file's sprite (64 x 64 around 60, 170; rows counted from the
	// top) may differ.
	int outside = 0, inside = 0;
	for (int y = 0; y < after.height; ++y) {
		for (int x = 0; x < after.width; ++x) {
			const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(after.width) + static_cast<size_t>(x)) * 4;
			const bool differs = before.rgba[i] != after.rgba[i] || before.rgba[i + 1] != after.rgba[i + 1] ||
			                     before.rgba[i + 2] != after.rgba[i + 2];
			const bool inSprite = x >= 28 && x < 92 && y >= 256 - 202 && y < 256 - 138;
			(inSprite ? inside : outside) += differs;
		}
	}
	EXPECT_EQ(outside, 0);
	EXPECT_GT(inside, 0) << "the lost file's texture is not drawn from stale memory";
	// Where it was, the background shows: no black box.
	const size_t centre = (static_cast<size_t>(256 - 170) * 256 + 60) * 4;
	const size_t corner = 4;
	for (int c = 0; c < 3; ++c)
		EXPECT_EQ(after.rgba[centre + c], after.rgba[corner + c]) << "channel " << c;
}

}  // namespace
}  // namespace mv
