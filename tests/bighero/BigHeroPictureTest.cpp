// Each big hero over a plain backdrop at three moments of its animation,
// drawn offscreen at 16:9 (1136 x 640) and 4:3 (1024 x 768), side by side in
// one picture compared with tests/bighero/golden/ (MV_UPDATE_GOLDEN=1
// rewrites them: look at each).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScreenChanger.h"
#include "assets/FileUtils.h"
#include "bighero/BigHeroFixture.h"
#include "menus/bighero/BigHeroNode.h"
#include "node/LayerColor.h"
#include "support/GoldenPicture.h"
#include "support/ScenePicture.h"

namespace mv::test {
namespace {

struct Screen {
	int width;
	int height;
	const char* tag;
};

struct Moments {
	int hero;
	// Seconds after the hero is shown.
	double at[3];
};

const Moments MOMENTS[] = {
    {0, {0.0, 1.6, 3.2}},   // the pivot at 0, 120 and 240 degrees
    {1, {0.1, 1.6, 2.1}},   // the idle pair, then the action frames
    {2, {0.5, 2.2, 2.45}},  // resting, spinning high, dropping
    {3, {0.4, 1.0, 1.7}},  {4, {0.2, 0.5, 0.8}},
};

const Screen SCREENS[] = {{1136, 640, "16x9"}, {1024, 768, "4x3"}};

// The sky-blue backdrop: a colour no hero is drawn in.
constexpr Color4B kBackdrop{70, 110, 160, 255};

class BigHeroPictureTest : public BigHeroFixture, public ::testing::WithParamInterface<std::tuple<Moments, Screen>> {
protected:
	void SetUp() override {
		BigHeroFixture::SetUp();
		const Screen screen = std::get<1>(GetParam());
		if (!m_picture.open(screen.width, screen.height)) GTEST_SKIP() << "no offscreen GL context on this machine";
		Director& director = Director::getInstance();
		director.getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		director.setFrameSize(Size(static_cast<float>(screen.width), static_cast<float>(screen.height)));
		ScreenChanger::Init(0);
		loadAtlases();
	}

	void TearDown() override {
		m_picture.close();
		BigHeroFixture::TearDown();
	}

	ScenePicture m_picture;
};

// How many pixels of the frame are not the backdrop.
size_t drawnPixels(const Image& image) {
	size_t n = 0;
	for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
		n += std::abs(image.rgba[i] - kBackdrop.r) + std::abs(image.rgba[i + 1] - kBackdrop.g) +
		         std::abs(image.rgba[i + 2] - kBackdrop.b) >
		     12;
	}
	return n;
}

TEST_P(BigHeroPictureTest, ThreeMomentsOfTheHeroLookRight) {
	const Moments moments = std::get<0>(GetParam());
	const Screen screen = std::get<1>(GetParam());
	const Size win = Director::getInstance().getWinSize();
	scene->addChild(LayerColor::create(kBackdrop, win.width, win.height));
	BigHeroNode* node = BigHeroNode::create();
	ASSERT_NE(node, nullptr);
	node->setPosition(ScreenChanger::scp(480.0f, 300.0f));
	scene->addChild(node);
	node->showNext(moments.hero);

	Image strip;
	strip.width = screen.width * 3;
	strip.height = screen.height;
	strip.rgba.assign(static_cast<size_t>(strip.width) * static_cast<size_t>(strip.height) * 4, 0);
	double now = 0.0;
	std::vector<const SpriteFrame*> seen;
	for (int m = 0; m < 3; ++m) {
		driver.stepSeconds(moments.at[m] - now + 1e-6);
		now = moments.at[m];
		const Image frame = m_picture.draw();
		const size_t drawn = drawnPixels(frame);
		// The hero covers a good part of the picture and stays on it.
		EXPECT_GT(drawn * 50, frame.rgba.size() / 4) << moments.hero << " at " << moments.at[m];
		const size_t rowBytes = static_cast<size_t>(screen.width) * 4;
		for (int y = 0; y < screen.height; ++y) {
			std::memcpy(&strip.rgba[(static_cast<size_t>(y) * static_cast<size_t>(strip.width) +
			                         static_cast<size_t>(m) * static_cast<size_t>(screen.width)) *
			                        4],
			            &frame.rgba[static_cast<size_t>(y) * rowBytes], rowBytes);
		}
		seen.push_back(node->getBigHero(moments.hero)->getSprite()->getDisplayFrame());
	}
	EXPECT_TRUE(seen[0] != seen[1] || seen[1] != seen[2]) << "hero " << moments.hero << " never changed its frame";
	EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());
	expectMatchesGolden(strip, MV_GOLDEN_DIR, "big_hero_" + std::to_string(moments.hero) + "_" + screen.tag);
}

std::string shotName(const ::testing::TestParamInfo<std::tuple<Moments, Screen>>& info) {
	return "hero" + std::to_string(std::get<0>(info.param).hero) + "_" + std::get<1>(info.param).tag;
}

INSTANTIATE_TEST_SUITE_P(BigHeroes, BigHeroPictureTest,
                         ::testing::Combine(::testing::ValuesIn(MOMENTS), ::testing::ValuesIn(SCREENS)), shotName);

}  // namespace
}  // namespace mv::test
