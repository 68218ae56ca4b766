// Every shop and settings dialog over the menu backdrop with the top bar,
// drawn offscreen at 16:9 (1136 x 640) and 4:3 (1024 x 768) and compared
// with tests/shops/golden/ (MV_UPDATE_GOLDEN=1 rewrites them: look at each).
// Each dialog slides in along its path, its steady frames allocate nothing,
// and it slides out again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/FileUtils.h"
#include "menus/DialogBackdrop.h"
#include "node/LayerColor.h"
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

struct Shot {
	const char* scene;
	const char* golden;
	// Before the scene is built: what the profile holds.
	void (*prepare)();
	// The dialog slides out by itself (toDismiss) rather than vanishing.
	bool slidesOut;
	// Where its content starts (and, sliding out, ends) its path.
	Vec2 (*start)();
};

float offX() {
	return ScreenChanger::getOffsetX();
}
float offY() {
	return ScreenChanger::getOffsetY();
}
float centreX() {
	return ScreenChanger::scp(480.0f, 320.0f).x;
}
float centreY() {
	return ScreenChanger::scp(480.0f, 320.0f).y;
}
Vec2 none() {
	return Vec2();
}
Vec2 fromLeft() {
	return Vec2(-435.0f - offX(), centreY());
}
Vec2 fromRight() {
	return Vec2(offX() + 1410.0f, centreY());
}
Vec2 fromAbove() {
	return Vec2(centreX(), offY() + 780.0f);
}
Vec2 noticeFromBelow() {
	return Vec2(centreX(), -140.0f - offY());
}
Vec2 earnFromBelow() {
	return Vec2(centreX(), -30.0f - offY());
}

void plain() {}

void saleGiven() {
	// The first purchase is behind the player and a sale is on.
	DataManager::setBoolForKey(SaveKeys::kFirstBuyGiven, true);
	BuyGemsDialog::setCutoffString("2026-2-27;7;5;246");
}

void richPlayer() {
	Bank::getInstance().setGems(1234);
	Bank::getInstance().setCoins(56789);
	Bank::getInstance().initBankVerify();
	UserData::sharedUserData()->setNormalLife(3);
	UserData::sharedUserData()->setExtraLife(2);
}

const Shot SHOTS[] = {
    {"topbar", "topbar", &richPlayer, false, &none},
    {"shop-gems", "shop_gems", &plain, true, &fromLeft},
    {"shop-gems", "shop_gems_sale", &saleGiven, true, &fromLeft},
    {"shop-coins", "shop_coins", &richPlayer, true, &fromRight},
    {"shop-life", "shop_life", &richPlayer, true, &fromRight},
    {"shop-props", "shop_props", &plain, true, &fromAbove},
    {"money-gems", "money_gems", &plain, false, &noticeFromBelow},
    {"money-coins", "money_coins", &plain, false, &noticeFromBelow},
    {"earn-gems", "earn_gems", &plain, true, &earnFromBelow},
    {"settings", "settings", &plain, true, &fromAbove},
};

const Screen SCREENS[] = {{1136, 640, "16x9"}, {1024, 768, "4x3"}};

class ShopPictureTest : public GameStateTest, public ::testing::WithParamInterface<std::tuple<Shot, Screen>> {
protected:
	void SetUp() override {
		GameStateTest::SetUp();
		const Screen screen = std::get<1>(GetParam());
		if (!m_picture.open(screen.width, screen.height)) GTEST_SKIP() << "no offscreen GL context on this machine";
		Clock::install(&clock);
		clock.setUnixSeconds(kShopNow);
		// The stand-in host: the recording one keeps every clock reading,
		// which would count as the game's allocations.
		m_recording = Host::install(nullptr);
		// The sale is class-wide: none from an earlier case.
		BuyGemsDialog::setCutoffString("");
		Director& director = Director::getInstance();
		director.getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		director.setFrameSize(Size(static_cast<float>(screen.width), static_cast<float>(screen.height)));
		ScreenChanger::Init(0);
		DataManager::getAllData();
		Payment::sharedPayment();
	}

	void TearDown() override {
		GlobalReleaseUtil::releseAll();
		if (m_recording) Host::install(m_recording);
		m_picture.close();
		GameStateTest::TearDown();
		Clock::install(nullptr);
	}

	// The dialog the backdrop shows, or null (the top bar alone).
	BaseDialogProtocol* shownDialog() const {
		for (Node* child : Director::getInstance().getRunningScene()->getChildren()) {
			if (auto* dialog = dynamic_cast<BaseDialogProtocol*>(child); dialog && dialog->isShowing()) return dialog;
		}
		return nullptr;
	}

	ManualClock clock;
	FrameDriver driver{1.0f / 60.0f};
	ScenePicture m_picture;
	Host* m_recording = nullptr;
};

TEST_P(ShopPictureTest, SlidesInLooksRightHoldsStillWithoutAllocatingAndSlidesOut) {
	const Shot shot = std::get<0>(GetParam());
	const Screen screen = std::get<1>(GetParam());
	shot.prepare();
	Scene* scene = DialogBackdrop::create(shot.scene);
	ASSERT_NE(scene, nullptr);
	Director::getInstance().runWithScene(scene);
	const Vec2 centre = ScreenChanger::scp(480.0f, 320.0f);
	const Rect visible(0.0f, 0.0f, Director::getInstance().getWinSize().width,
	                   Director::getInstance().getWinSize().height);

	BaseDialogProtocol* dialog = shownDialog();
	if (dialog) {
		// A frame of no time starts the slide: the content stands at the start
		// of its path, off screen.
		FrameDriver still(0.0f);
		still.step();
		EXPECT_FALSE(visible.containsPoint(dialog->getContent()->getPosition())) << shot.golden;
		EXPECT_NEAR(dialog->getContent()->getPosition().x, shot.start().x, 0.01f) << shot.golden;
		EXPECT_NEAR(dialog->getContent()->getPosition().y, shot.start().y, 0.01f) << shot.golden;
		driver.stepSeconds(1.2);
		EXPECT_NEAR(dialog->getContent()->getPosition().x, centre.x, 0.01f) << shot.golden;
		EXPECT_NEAR(dialog->getContent()->getPosition().y, centre.y, 0.01f) << shot.golden;
		EXPECT_EQ(dialog->getBackground()->getOpacity(), BaseDialogProtocol::kDimOpacity);
	}
	driver.stepSeconds(1.0);
	const Image shown = m_picture.draw();
	expectMatchesGolden(shown, MV_GOLDEN_DIR, std::string(shot.golden) + "_" + screen.tag);
	// The backdrop at the left edge, half way up: dimmed under a dialog.
	const size_t at = (static_cast<size_t>(shown.height / 2) * static_cast<size_t>(shown.width) + 2) * 4;
	const int brightness = shown.rgba[at] + shown.rgba[at + 1] + shown.rgba[at + 2];
	if (dialog) {
		EXPECT_LT(brightness, (28 + 36 + 72) * 6 / 10) << shot.golden;
	} else {
		EXPECT_GE(brightness, 28 + 36 + 72 - 6) << shot.golden;
	}
	EXPECT_TRUE(Director::getInstance().getSpriteFrameCache().getMisses().empty()) << shot.golden;

	expectAllocatesNothing([&] { driver.step(60); }, shot.golden);

	if (!dialog || !shot.slidesOut) return;
	if (auto* gems = dynamic_cast<BuyGemsDialog*>(dialog)) gems->dismissFirstBuyMask();
	if (auto* shop = dynamic_cast<CoinLifeShop*>(dialog)) shop->toDismiss();
	if (auto* gems = dynamic_cast<BuyGemsDialog*>(dialog)) gems->toDismiss();
	if (auto* props = dynamic_cast<BuyPropDialog*>(dialog)) props->toDismiss();
	if (auto* earn = dynamic_cast<EarnGemsDialog*>(dialog)) earn->toDismiss();
	if (auto* settings = dynamic_cast<SettingDialog*>(dialog)) settings->toDismiss();
	driver.step(30);
	EXPECT_NE(dialog->getParent(), nullptr) << "gone before its slide ended: " << shot.golden;
	driver.stepSeconds(1.0);
	EXPECT_EQ(dialog->getParent(), nullptr) << shot.golden;
	EXPECT_NEAR(dialog->getContent()->getPosition().x, shot.start().x, 0.01f) << shot.golden;
	EXPECT_NEAR(dialog->getContent()->getPosition().y, shot.start().y, 0.01f) << shot.golden;
}

std::string shotName(const ::testing::TestParamInfo<std::tuple<Shot, Screen>>& info) {
	return std::string(std::get<0>(info.param).golden) + "_" + std::get<1>(info.param).tag;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ShopPictureTest,
                         ::testing::Combine(::testing::ValuesIn(SHOTS), ::testing::ValuesIn(SCREENS)), shotName);

}  // namespace
}  // namespace mv::test
