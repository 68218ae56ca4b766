/*
 * Loads sprite atlases from a temporary asset root and checks the frames they give, how sprites
 * use them and how long their textures live. SetUp() writes a picture and a plist and points the
 * file utilities at them; addSpriteFramesWithFile() then turns the plist into named frames on one
 * shared texture. Tests look frames up directly or through sprites made by name, and a failed
 * loadFrame() is recorded where a failed findFrame() is not. The last tests follow ownership from
 * texture to frame to sprite, and check that asynchronous loads report back through the frame
 * loop.
 */
#include <gtest/gtest.h>

#include "renderer/Image.h"
#include "renderer/TextureCache.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "sprite/SpriteFrameCache.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// A 64x32 atlas with two frames, one trimmed, written to a temporary asset root.
class SpriteFrameCacheTest : public test::EngineTest {
protected:
	void SetUp() override {
		EngineTest::SetUp();
		Image image;
		image.width = 64;
		image.height = 32;
		// Four bytes for each pixel, 8192 in all, the amount the texture cache is later expected
		// to count.
		image.rgba.assign(64 * 32 * 4, 255);
		dir.write("scene/ui.png", "");  // makes the folder
		ASSERT_TRUE(image.writePng(dir.file("scene/ui.png")));
		// button_up.png gives just its rectangle, to exercise the defaults, while star.png is a
		// 20x24 cutout of a 30x30 picture. The texture is named without a folder and is found
		// beside the plist, in scene/.
		dir.write("scene/ui.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>button_up.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string></dict>
  <key>star.png</key><dict>
    <key>frame</key><string>{{32,4},{20,24}}</string>
    <key>offset</key><string>{2,-1}</string>
    <key>rotated</key><false/>
    <key>sourceSize</key><string>{30,30}</string>
  </dict>
 </dict>
 <key>metadata</key><dict><key>textureFileName</key><string>ui.png</string></dict>
</dict></plist>)");
		// From here on the tests name files relative to this directory.
		director().getFileUtils().setAssetRoot(dir.path());
	}

	SpriteFrameCache& frames() { return director().getSpriteFrameCache(); }
	// googletest builds a new fixture object for each test, so each test writes into a directory
	// of its own.
	test::TempDir dir;
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithTheirRectanglesAndTrimming) {
	ASSERT_TRUE(frames().addSpriteFramesWithFile("scene/ui.plist"));
	EXPECT_EQ(frames().frameCount(), 2u);
	SpriteFrame* star = frames().loadFrame("star.png");
	ASSERT_NE(star, nullptr);
	EXPECT_EQ(star->getRect(), Rect(32, 4, 20, 24));
	EXPECT_EQ(star->getOffset(), Vec2(2, -1));
	EXPECT_EQ(star->getOriginalSize(), Size(30, 30));
	// The texture is the whole atlas, 64 wide, not the 20 of this frame.
	EXPECT_EQ(star->getTexture()->getPixelsWide(), 64);
	SpriteFrame* button = frames().loadFrame("button_up.png");
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->getOriginalSize(), Size(32, 32)) << "no sourceSize: the rectangle's size";
	EXPECT_TRUE(frames().getMisses().empty());
}

TEST_F(SpriteFrameCacheTest, AMissingFrameIsNullLoggedAndRecordedOnce) {
	ASSERT_TRUE(frames().addSpriteFramesWithFile("scene/ui.plist"));
	test::LogCapture log;
	EXPECT_EQ(frames().loadFrame("nope.png"), nullptr);
	// The second lookup of the same name must add neither a record nor a warning.
	EXPECT_EQ(frames().loadFrame("nope.png"), nullptr);
	EXPECT_EQ(frames().findFrame("probe.png"), nullptr);  // probing records nothing
	EXPECT_EQ(frames().getMisses(), (std::vector<std::string>{"nope.png"}));
	EXPECT_EQ(log.warnings("atlas"), 1);
}

TEST_F(SpriteFrameCacheTest, ASpriteOfAMissingFrameIsEmptyNotNull) {
	Sprite* sprite = Sprite::createWithSpriteFrameName("nope.png");
	// Code that places a sprite right after creating it therefore needs no null check for a wrong
	// name.
	ASSERT_NE(sprite, nullptr);
	EXPECT_EQ(sprite->getDisplayFrame(), nullptr);
	EXPECT_EQ(sprite->getContentSize(), Size());
	EXPECT_EQ(frames().getMisses().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, ChangingTheFrameKeepsThePlacement) {
	ASSERT_TRUE(frames().addSpriteFramesWithFile("scene/ui.plist"));
	Sprite* sprite = Sprite::createWithSpriteFrameName("button_up.png");
	sprite->setPosition({100, 50});
	sprite->setScale(2.0f);
	sprite->setRotation(30.0f);
	sprite->setDisplayFrameName("star.png");
	EXPECT_EQ(sprite->getPosition(), Vec2(100, 50));
	EXPECT_EQ(sprite->getScale(), 2.0f);
	EXPECT_EQ(sprite->getRotation(), 30.0f);
	// The size follows the new frame and is that of the untrimmed picture, not the 20x24 cutout.
	EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
	sprite->setDisplayFrameName("missing.png");
	EXPECT_EQ(sprite->getContentSize(), Size(30, 30)) << "an unknown name leaves the frame";
}

TEST_F(SpriteFrameCacheTest, TrimmedFrameQuadSitsWhereTheUntrimmedPictureWould) {
	ASSERT_TRUE(frames().addSpriteFramesWithFile("scene/ui.plist"));
	Sprite* sprite = Sprite::createWithSpriteFrameName("star.png");
	// The identity transform leaves the corners in the sprite's own space, so they can be worked
	// out by hand.
	const Quad q = sprite->buildQuad(AffineTransform::identity());
	// 30x30 box, 20x24 picture centred, moved by (2, -1).
	EXPECT_FLOAT_EQ(q.bl.x, 5 + 2);
	// Centring leaves (30 - 20) / 2 = 5 at the sides and (30 - 24) / 2 = 3 above and below, before
	// the offset is added.
	EXPECT_FLOAT_EQ(q.bl.y, 3 - 1);
	EXPECT_FLOAT_EQ(q.tr.x, 25 + 2);
	EXPECT_FLOAT_EQ(q.tr.y, 27 - 1);
	// Texture rows run top-down: the quad's top edge samples y = 4.
	EXPECT_FLOAT_EQ(q.tl.v, 4.0f / 32.0f);
	// The bottom edge samples row 4 + 24 = 28, and the left edge column 32.
	EXPECT_FLOAT_EQ(q.bl.v, 28.0f / 32.0f);
	EXPECT_FLOAT_EQ(q.bl.u, 32.0f / 64.0f);
	sprite->setFlipX(true);
	const Quad flipped = sprite->buildQuad(AffineTransform::identity());
	// The left corner now samples the cutout's right edge, 32 + 20 = 52.
	EXPECT_FLOAT_EQ(flipped.bl.u, 52.0f / 64.0f);
	EXPECT_FLOAT_EQ(flipped.bl.x, q.bl.x) << "flipping swaps texture, not geometry";
}

TEST_F(SpriteFrameCacheTest, BadAtlasesFailWithAWarning) {
	// Three ways to fail: XML that breaks off, a sound plist naming a texture that does not exist,
	// and no plist at all.
	dir.write("scene/broken.plist", "<plist><dict><key>frames</key>");
	dir.write("scene/nopng.plist",
	          "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>textureFileName</key>"
	          "<string>absent.png</string></dict></dict></plist>");
	test::LogCapture log;
	EXPECT_FALSE(frames().addSpriteFramesWithFile("scene/broken.plist"));
	EXPECT_FALSE(frames().addSpriteFramesWithFile("scene/nopng.plist"));
	EXPECT_FALSE(frames().addSpriteFramesWithFile("scene/absent.plist"));
	// At least one line for each failure; a failure may log more than one.
	EXPECT_GE(log.lines().size(), 3u);
}

TEST_F(SpriteFrameCacheTest, RemovingAnAtlasForgetsItsFramesButSpritesKeepTheirs) {
	ASSERT_TRUE(frames().addSpriteFramesWithFile("scene/ui.plist"));
	// Created before the atlas is removed, so the sprite's own hold is what keeps the frame, and
	// through it the texture, alive.
	Sprite* sprite = Sprite::createWithSpriteFrameName("star.png");
	frames().removeSpriteFramesFromFile("scene/ui.plist");
	EXPECT_EQ(frames().findFrame("star.png"), nullptr);
	EXPECT_FALSE(frames().isLoaded("scene/ui.plist"));
	ASSERT_NE(sprite->getDisplayFrame(), nullptr);
	EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);
}

TEST_F(SpriteFrameCacheTest, TexturesOnlyTheCacheHoldsCanBeReleased) {
	TextureCache& textures = director().getTextureCache();
	// Textures alive before the atlas is loaded are left out of the comparison.
	const size_t before = textures.bytesAlive();
	ASSERT_TRUE(frames().addSpriteFramesWithFile("scene/ui.plist"));
	EXPECT_EQ(textures.bytesAlive(), before + 64 * 32 * 4);
	textures.removeUnusedTextures();
	EXPECT_EQ(textures.count(), 1u) << "the frames still hold it";
	frames().removeSpriteFramesFromFile("scene/ui.plist");
	driver.step(1);  // the frames were autoreleased: they die at the end of the frame
	// The order matters: removing the atlas drops the cache's hold on the frames, the step lets
	// them die, and then the texture has no user left and can go.
	textures.removeUnusedTextures();
	EXPECT_EQ(textures.count(), 0u);
	EXPECT_EQ(textures.bytesAlive(), before);
}

TEST_F(SpriteFrameCacheTest, AsyncLoadCompletesOnceOnTheFrameLoopAlsoForAMissingFile) {
	Image image;
	image.width = 4;
	image.height = 2;
	image.rgba.assign(4 * 2 * 4, 200);
	ASSERT_TRUE(image.writePng(dir.file("a.png")));
	TextureCache& textures = director().getTextureCache();
	// The callbacks write to these locals by reference, so they have to run before the test
	// returns.
	int good = 0, bad = 0, cached = 0;
	Texture2D* loaded = nullptr;
	textures.addImageAsync("a.png", [&](Texture2D* t) {
		++good;
		loaded = t;
	});
	// A wrong result adds 100, so it cannot pass for the single correct call that the total of 1
	// stands for.
	textures.addImageAsync("missing.png", [&](Texture2D* t) { bad += t == nullptr ? 1 : 100; });
	// Waits until the background work is done; the results are then ready but not yet delivered,
	// which the next check relies on.
	director().getTaskQueue().waitIdle();
	EXPECT_EQ(good + bad, 0) << "never inside the call or off the frame loop";
	driver.step(1);
	EXPECT_EQ(good, 1);
	EXPECT_EQ(bad, 1);
	ASSERT_NE(loaded, nullptr);
	EXPECT_EQ(loaded->getPixelsWide(), 4);
	// The picture is already cached, so the callback must get the very same texture.
	textures.addImageAsync("a.png", [&](Texture2D* t) { cached += t == loaded ? 1 : 100; });
	director().getTaskQueue().waitIdle();
	// The extra step gives a wrongly repeated callback the chance to show up as 2.
	driver.step(2);
	EXPECT_EQ(cached, 1);
}

}  // namespace
}  // namespace mv
