// What the sky looks like: every background covers the whole screen on wide
// and on squarer screens, and the overlays draw where they should. The
// offscreen pictures are written under /tmp/moonvault-backgrounds/ for people
// to look at.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backgrounds/BackLayerFixture.h"
#include "particle/ParticleSystem.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "support/ScenePicture.h"

namespace mv::test {
namespace {

class BackPictureTest : public BackLayerFixture {};

struct Screen {
	const char* name;
	float width;
	float height;
};

// 16:9, 5:3 (offsetX 53.5) and 4:3 (design area 960 x 720).
const Screen kScreens[] = {{"16x9", 1136.0f, 640.0f}, {"5x3", 800.0f, 480.0f}, {"4x3", 1024.0f, 768.0f}};

// The world rectangle a node's content covers (no rotation involved).
Rect worldRect(const Node* node) {
	const Vec2 low = node->convertToWorldSpace(Vec2());
	const Vec2 high = node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height));
	return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

TEST_F(BackPictureTest, EveryPictureCoversTheScreenEvenWhenShaken) {
	for (const Screen& screen : kScreens) {
		SCOPED_TRACE(screen.name);
		makeLayer(screen.width, screen.height);
		const Size win = Director::getInstance().getWinSize();
		for (int i = 0; i < BackLayer::kBackgroundCount; ++i) {
			for (float scale : {1.0f, BackBase::kShakeScale}) {
				SCOPED_TRACE(testing::Message() << "background " << i << " at scale " << scale);
				background(i)->setScale(scale);
				const Sprite* picture = background(i)->getPicture();
				ASSERT_NE(picture->getDisplayFrame(), nullptr);
				const Rect r = worldRect(picture);
				EXPECT_LE(r.origin.x, 0.0f);
				EXPECT_LE(r.origin.y, 0.0f);
				EXPECT_GE(r.origin.x + r.size.width, win.width);
				EXPECT_GE(r.origin.y + r.size.height, win.height);
			}
			background(i)->setScale(1.0f);
		}
		// The double-score band spans the width and stands on the bottom edge.
		for (int b = 0; b < BackEffect::kBandCount; ++b) {
			const Rect r = worldRect(effect()->getBand(b));
			EXPECT_NEAR(r.origin.x, 0.0f, 0.5f);
			EXPECT_NEAR(r.origin.x + r.size.width, win.width, 0.5f);
			EXPECT_NEAR(r.origin.y, 0.0f, 0.5f);
		}
		EXPECT_NEAR(effect()->getSparks()->convertToWorldSpace(Vec2()).y, 0.0f, 0.5f);
	}
	EXPECT_TRUE(frames().getMisses().empty()) << frames().getMisses().front();
}

// --- Offscreen pictures ---

size_t uncovered(const Image& image) {
	size_t n = 0;
	for (size_t p = 0; p + 3 < image.rgba.size(); p += 4)
		n += image.rgba[p] == kPictureClear.r && image.rgba[p + 1] == kPictureClear.g &&
		     image.rgba[p + 2] == kPictureClear.b;
	return n;
}

// Share of the pixels that differ clearly between two pictures of one size.
double changed(const Image& a, const Image& b) {
	size_t n = 0;
	for (size_t p = 0; p + 3 < a.rgba.size(); p += 4) {
		int d = 0;
		for (size_t c = 0; c < 3; ++c)
			d += std::abs(static_cast<int>(a.rgba[p + c]) - static_cast<int>(b.rgba[p + c]));
		n += d > 24;
	}
	return static_cast<double>(n) / static_cast<double>(a.rgba.size() / 4);
}

std::string picturePath(const std::string& name) {
	const std::filesystem::path dir = std::filesystem::temp_directory_path() / "moonvault-backgrounds";
	std::filesystem::create_directories(dir);
	return (dir / (name + ".png")).string();
}

TEST_F(BackPictureTest, RendersEveryBackgroundAndOverlayOffscreen) {
	const Screen screens[] = {{"16x9", 1136.0f, 640.0f}, {"4x3", 960.0f, 720.0f}};
	for (const Screen& screen : screens) {
		SCOPED_TRACE(screen.name);
		ScenePicture gl;
		if (!gl.open(static_cast<int>(screen.width), static_cast<int>(screen.height)))
			GTEST_SKIP() << "no offscreen GL context on this machine";
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		TextureManager::loadGameScene();
		makeLayer(screen.width, screen.height);
		const std::string size = screen.name;

		step(3);
		for (int i = 0; i < BackLayer::kBackgroundCount; ++i) {
			SCOPED_TRACE(i);
			if (i > 0) {
				layer->showNext();
				stepSeconds(3.1);
			}
			const Image sky = gl.draw();
			EXPECT_TRUE(sky.writePng(picturePath("background" + std::to_string(i) + "_" + size)));
			EXPECT_EQ(uncovered(sky), 0u);
		}
		// During a cross-fade (from 4 back to 0) the outgoing sky dims.
		layer->showNext();
		stepSeconds(1.5);
		EXPECT_TRUE(gl.draw().writePng(picturePath("crossfade_" + size)));
		stepSeconds(1.6);

		struct Overlay {
			const char* name;
			std::function<void(bool)> set;
			Node* (BackEffect::*holder)() const;
			double minimumShare;  // of the screen that the overlay changes
		};
		const Overlay overlays[] = {
		    {"magnet", [this](bool on) { setMagnet(on); }, &BackEffect::getMagnetHolder, 0.15},
		    {"autojump", setAutoRun, &BackEffect::getAutoHolder, 0.01},
		    {"doublescore", setDoubleScore, &BackEffect::getDoubleHolder, 0.05},
		};
		for (const Overlay& overlay : overlays) {
			SCOPED_TRACE(overlay.name);
			overlay.set(true);
			stepSeconds(1.2);
			const Image with = gl.draw();
			EXPECT_TRUE(with.writePng(picturePath(std::string("overlay_") + overlay.name + "_" + size)));
			// The same frame without the overlay.
			Node* holder = (effect()->*overlay.holder)();
			holder->setVisible(false);
			const Image without = gl.draw();
			holder->setVisible(true);
			EXPECT_GT(changed(with, without), overlay.minimumShare);
			overlay.set(false);
			stepSeconds(6.0);
			EXPECT_FALSE(holder->isVisible());
		}
		EXPECT_TRUE(frames().getMisses().empty()) << frames().getMisses().front();
	}
}

}  // namespace
}  // namespace mv::test
