// ShopFixture: a fresh profile and an empty running scene of the generated
// shared UI atlases on a 1136 x 640 screen, the scene lent to every shop
// dialog at z 10 and holding the top bar, a manual wall clock, a recording
// sound engine with sound on, and helpers to tap buttons and to relaunch the
// profile as a new process would.
#pragma once

#include <string>
#include <vector>

#include "app/GameController.h"
#include "app/GlobalReleaseUtil.h"
#include "app/ScreenChanger.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingAudioEngine.h"
#include "base/Clock.h"
#include "dialogs/BuyCoinsDialog.h"
#include "dialogs/BuyGemsDialog.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/BuyPropDialog.h"
#include "dialogs/EarnGemsDialog.h"
#include "dialogs/MoneyNotEnoughDialog.h"
#include "dialogs/SettingDialog.h"
#include "menus/TextureManager.h"
#include "menus/TopBar.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/ProfileTestFixture.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/HostEntryPoints.h"
#include "services/Payment.h"
#include "services/SocialGate.h"
#include "support/Tap.h"
#include "widgets/Button.h"

namespace mv::test {

// 1 March 2026, noon UTC: the wall clock of the shop cases.
inline constexpr int64_t kShopNow = 1772366400;

class ShopFixture : public GameStateTest {
protected:
	static constexpr int64_t kNow = kShopNow;

	void SetUp() override {
		GameStateTest::SetUp();
		for (bool& ready : UserData::isFBRewardReady)
			ready = false;
		// The sale is class-wide: none from an earlier case.
		BuyGemsDialog::setCutoffString("");
		Clock::install(&clock);
		clock.setUnixSeconds(kNow);
		host.setClock(kNow);
		Director::getInstance().getFileUtils().setAssetRoot(MV_ASSET_ROOT);
		Director::getInstance().setFrameSize(Size(screenWidth, screenHeight));
		Director::getInstance().attachView(Size(screenWidth, screenHeight));
		ScreenChanger::Init(0);
		TextureManager::loadSharedUI();
		GameController::getInstance().setSoundOn(true);
		m_previousAudio = AudioEngine::install(&audio);
		DataManager::getAllData();
		Payment::sharedPayment();
		runEmptyScene();
		scene = Director::getInstance().getRunningScene();
		step();
	}

	void TearDown() override {
		AudioEngine::install(m_previousAudio);
		GameStateTest::TearDown();
		Clock::install(nullptr);
	}

	// Lends the dialogs to the scene and puts the top bar in it.
	void lendAll() {
		BaseDialogProtocol* dialogs[] = {
		    BuyGemsDialog::sharedBuyGemsDialog(),   BuyCoinsDialog::sharedBuyCoinsDialog(),
		    BuyLifeDialog::sharedBuyLifeDialog(),   BuyPropDialog::sharedBuyPropDialog(),
		    EarnGemsDialog::sharedEarnGemsDialog(), MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog(),
		    SettingDialog::sharedSettingDialog()};
		for (BaseDialogProtocol* dialog : dialogs)
			dialog->setParentAndzOrder(scene, 10);
		TopBar* bar = TopBar::sharedTopBar();
		if (!bar->getParent()) scene->addChild(bar, TopBar::kZOrder);
		bar->setPosition(ScreenChanger::scp(480.0f, 640.0f + ScreenChanger::getOffsetY()));
		bar->updateAll();
	}

	// What a new launch does to the profile: every singleton gone, the
	// saved data read again, a new Payment and an empty scene.
	void relaunch() {
		GlobalReleaseUtil::releseAll();
		HostHandlers::reset();
		DataManager::getAllData();
		Payment::sharedPayment();
		Director::getInstance().replaceScene(Scene::create());
		step();
		scene = Director::getInstance().getRunningScene();
	}

	void step(int frames = 1) { driver.step(frames); }

	// A tap (down and up) at a design point; at a node's centre.
	void tap(Vec2 point) { tapDesign(driver, point); }
	void tap(const Node* node) { tap(node->convertToWorldSpaceAR(Vec2())); }

	int events(const std::string& name) const { return host.countEvents(name); }

	static int gems() { return Bank::getInstance().getGems(); }
	static int coins() { return Bank::getInstance().getCoins(); }
	static int savedGems() { return DataManager::getIntegerForKey(SaveKeys::kGems, -1); }

	ManualClock clock;
	RecordingAudioEngine audio;
	FrameDriver driver{1.0f / 60.0f};
	Scene* scene = nullptr;
	float screenWidth = 1136.0f;
	float screenHeight = 640.0f;

private:
	AudioEngine* m_previousAudio = nullptr;
};

}  // namespace mv::test
