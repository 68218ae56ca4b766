// The achievement banner half way down over the menu backdrop and the top
// bar, drawn offscreen at 16:9 (1136 x 640) and 4:3 (1024 x 768) and compared
// with tests/shops/golden/ (MV_UPDATE_GOLDEN=1 rewrites them: look at each).
// Its frames come from the atlases, and the frames while it shows allocate
// nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/FileUtils.h"
#include "menus/ArchBar.h"
#include "menus/DialogBackdrop.h"
#include "node/Scene.h"
#include "shops/ShopFixture.h"
#include "support/AllocationCheck.h"
#include "support/GoldenPicture.h"
#include "support/ScenePicture.h"

namespace mv::test {
namespace {

struct Screen {
	int width;
	int height;
	const char* tag;
};

const Screen SCREENS[] = {{1136, 640, "16x9"}, {1024, 768, "4x3"}};

class ArchBarPictureTest : public GameStateTest, public ::testing::WithParamInterface<Screen> {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		const Screen screen = GetParam();
		if (!m_picture.open(screen.width, screen.height)) GTEST_SKIP() << "no offscreen GL context on this machine";
		Clock::install(&clock);
		clock.setUnixSeconds(kShopNow);
		// The recording host keeps every clock reading, which would count as
		// the game's allocations.
		m_recording = Host::install(nullptr);
		Director& director = Director::getInstance();
		director.getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		director.setFrameSize(Size(static_cast<float>(screen.width), static_cast<float>(screen.height)));
		ScreenChanger::Init(0);
		DataManager::getAllData();
	}

	void TearDown() override {
		GlobalReleaseUtil::releseAll();
		if (m_recording) Host::install(m_recording);
		m_picture.close();
		GameStateTest::TearDown();
		Clock::install(nullptr);
	}

	ManualClock clock;
	FrameDriver driver{1.0f / 60.0f};
	ScenePicture m_picture;
	Host* m_recording = nullptr;
};

TEST_P(ArchBarPictureTest, DropsInOverTheTopBarAndShowsWithoutAllocating) {
	const Screen screen = GetParam();
	Scene* scene = DialogBackdrop::create("topbar");
	ASSERT_NE(scene, nullptr);
	Director::getInstance().runWithScene(scene);
	driver.step();
	ArchBar* bar = ArchBar::sharedArchBar();
	// The scene is at the screen's bottom-left, as the menu scenes place it.
	bar->setPosition(Vec2());
	bar->setParentAndzOrder(scene, 11);
	bar->pushToShow(6, 2);
	ASSERT_EQ(bar->getParent(), scene);

	// 0.15 s of the 0.5 s drop: most of the way down (exponential out).
	driver.step(9);
	const float top = Director::getInstance().getWinSize().height;
	const float y = bar->getBanner()->getPosition().y;
	EXPECT_GT(y, top);
	EXPECT_LT(y, top + 91.0f * 0.2f);
	EXPECT_NEAR(bar->getBanner()->getPosition().x, Director::getInstance().getWinSize().width / 2.0f, 0.01f);
	expectMatchesGolden(m_picture.draw(), MV_GOLDEN_DIR, std::string("arch_bar_drop_") + screen.tag);
	EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty());

	// The rest of this one, and a second announcement all the way through.
	bar->pushToShow(6, 3);
	expectAllocatesNothing([&] { driver.step(200); });
	EXPECT_EQ(bar->getQueueSize(), 1);
	EXPECT_TRUE(bar->isShowing());
}

std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
	return info.param.tag;
}

INSTANTIATE_TEST_SUITE_P(Screens, ArchBarPictureTest, ::testing::ValuesIn(SCREENS), screenName);

}  // namespace
}  // namespace mv::test
