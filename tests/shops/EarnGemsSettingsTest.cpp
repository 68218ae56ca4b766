// The earn-gems rows and their saved digits, the social gate they go
// through, and the settings switches.
#include <gtest/gtest.h>

#include "services/FacebookManager.h"
#include "services/FriendsRank.h"
#include "shops/ShopFixture.h"
#include "sprite/Sprite.h"

namespace mv::test {
namespace {

// The host's ranking text of (id, score) pairs, highest first.
std::string rankingJson(const std::vector<std::pair<std::string, int>>& entries) {
	// The opening bracket makes the length 1, so a comma goes before each entry but the first. Ids
	// are pasted in unescaped and serve as names too: keep quotes and backslashes out of them.
	std::string json = "[";
	for (const auto& [id, score] : entries) {
		if (json.size() > 1) json += ",";
		json += "{\"score\":" + std::to_string(score) + ",\"user\":{\"id\":\"" + id + "\",\"name\":\"" + id + "\"}}";
	}
	return json + "]";
}

class EarnGemsTest : public ShopFixture {
protected:
	void SetUp() override {
		ShopFixture::SetUp();
		// The gate has to listen before a test calls online(), whose two host calls are how
		// network and login state arrive.
		SocialGate::listenToHost();
	}
	void TearDown() override {
		// Both are shared objects that would carry a login or a ranking into the next test.
		FriendsRank::purgeSharedFriendsRank();
		FacebookManager::purgeSharedFacebookManager();
		ShopFixture::TearDown();
	}
	EarnGemsDialog* dialog() { return EarnGemsDialog::sharedEarnGemsDialog(); }
	void open() {
		lendAll();
		dialog()->show();
		driver.stepSeconds(1.0);
	}
	// The network is up in either case; an empty user id is what stands for logged out.
	static void online(bool loggedIn) {
		HostEntry::nativeFBnetworkReady(1);
		HostEntry::nativeFBsetUserInfo(loggedIn ? "me" : "");
	}
};

// The save holds one decimal digit per row, row 0 leftmost: 1 is unclaimed, 2 is claimed. So 21112
// marks rows 0 and 4. One bad digit voids the whole number: 12101 has a 2 for row 1, yet its 0
// makes all five rows unclaimed. A negative number or a sixth digit does the same.
TEST_F(EarnGemsTest, TheDigitsOutsideTheirRangeShowEveryRewardUnclaimed) {
	struct Case {
		int digits;
		bool claimed[5];
	};
	const Case cases[] = {
	    {11111, {false, false, false, false, false}}, {22222, {true, true, true, true, true}},
	    {11211, {false, false, true, false, false}},  {21112, {true, false, false, false, true}},
	    {0, {false, false, false, false, false}},     {-22222, {false, false, false, false, false}},
	    {11311, {false, false, false, false, false}}, {222222, {false, false, false, false, false}},
	    {12101, {false, false, false, false, false}},
	};
	for (const Case& c : cases) {
		bool claimed[5];
		EarnGemsDialog::decodeDigits(c.digits, claimed);
		for (int i = 0; i < 5; ++i)
			EXPECT_EQ(claimed[i], c.claimed[i]) << c.digits << " row " << i;
	}
	// A tampered save: everything can be claimed again.
	DataManager::setIntegerForKey(SaveKeys::kEarnGemsDigits, 0);
	// An unclaimed row offers its claim button only once its condition is met, so row 2 is made
	// ready before the dialog opens.
	UserData::isFBRewardReady[2] = true;
	open();
	for (int row = 0; row < 5; ++row)
		EXPECT_FALSE(dialog()->isClaimed(row)) << row;
	EXPECT_TRUE(dialog()->getClaimButton(2)->isVisible());
}

TEST_F(EarnGemsTest, ClaimingTheShareRowPaysItsRewardOnceAndWritesItsDigit) {
	UserData::isNewUser = false;
	UserData::isFBRewardReady[2] = true;
	open();
	ASSERT_TRUE(dialog()->getClaimButton(2)->isVisible());
	const int before = gems();
	tap(dialog()->getClaimButton(2));
	EXPECT_EQ(gems(), before + 1);
	// Row 2 is the third digit from the left: 11111 becomes 11211, and the other rows keep theirs.
	EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kEarnGemsDigits, 0), 11211);
	EXPECT_EQ(savedGems(), before + 1);
	EXPECT_TRUE(dialog()->getDone(2)->isVisible());
	EXPECT_FALSE(dialog()->getClaimButton(2)->isVisible());
	// The button is hidden by now, so the callback is called directly. The second claim must be
	// turned down by the handler itself, not just by the missing button.
	dialog()->claimCallBack(dialog()->getClaimButton(2));
	EXPECT_EQ(gems(), before + 1);
}

TEST_F(EarnGemsTest, ARowTurnsToClaimWhenItsConditionComesTrueWhileOpen) {
	open();
	EXPECT_TRUE(dialog()->getGoButton(0)->isVisible());
	online(true);
	// The dialog is not reopened: it has to notice the login by itself within this time. Row 1
	// depends on something else and keeps its go button.
	driver.stepSeconds(0.6);
	EXPECT_TRUE(dialog()->getClaimButton(0)->isVisible());
	EXPECT_FALSE(dialog()->getGoButton(0)->isVisible());
	EXPECT_TRUE(dialog()->getGoButton(1)->isVisible());
}

TEST_F(EarnGemsTest, SocialRowsGoThroughTheGate) {
	struct Case {
		bool network;
		bool loggedIn;
		const char* asked;
	};
	const Case cases[] = {{false, false, "FBneedNetWork"}, {true, false, "FBlogin"}, {true, true, "FBshare"}};
	for (const Case& c : cases) {
		// Drops the state the previous case left in the gate; listening is set up again after it,
		// before the host reports anything.
		SocialGate::reset();
		SocialGate::listenToHost();
		HostEntry::nativeFBnetworkReady(c.network ? 1 : 0);
		HostEntry::nativeFBsetUserInfo(c.loggedIn ? "me" : "");
		// Cleared after the state is reported, so that the counts below come from the row's
		// callback alone. The third case also relies on it to find no Login event after the second
		// one logged one.
		host.clear();
		EarnGemsDialog* d = dialog();
		d->goCallBack(d->getGoButton(2));
		EXPECT_EQ(host.count(c.asked), 1) << c.asked;
		// The gate asks for one thing at a time: the network first, then the login, and only with
		// both does the share go out.
		EXPECT_EQ(host.count("FBshare"), c.loggedIn ? 1 : 0) << c.asked;
		EXPECT_EQ(events("Login"), c.network && !c.loggedIn ? 1 : 0) << c.asked;
	}
	// The share made earns its reward.
	EXPECT_TRUE(UserData::isFBRewardReady[2]);
}

TEST_F(EarnGemsTest, TheGiftRowSendsALifeToFiveOfTheFriendListOrElseToTheRankedFriends) {
	online(true);
	// Tells the manager which id is the player's own. That id is in the ranking below but must be
	// missing from the gift, which goes to "a,b,c".
	FacebookManager::sharedFacebookManager()->loginCallBack("me");
	ASSERT_TRUE(FriendsRank::sharedFriendsRank()->resetWithJsonString(
	    rankingJson({{"a", 90}, {"me", 80}, {"b", 70}, {"c", 10}})));
	dialog()->goCallBack(dialog()->getGoButton(4));
	ASSERT_EQ(host.count("FBsendGift"), 1);
	EXPECT_EQ(host.callsOf("FBsendGift")[0].args, (std::vector<std::string>{"a,b,c", "0"}));
	EXPECT_TRUE(UserData::isFBRewardReady[4]);

	// A friend list comes first, at most five of it.
	SocialGate::Source source;
	// The ranking is still loaded here, so the second gift shows that the friend list wins over
	// it. Of its seven ids the first five are sent, in list order.
	source.state = [] { return SocialGate::State{true, true, false}; };
	source.friendIds = [] { return std::vector<std::string>{"f1", "f2", "f3", "f4", "f5", "f6", "f7"}; };
	SocialGate::setSource(source);
	dialog()->goCallBack(dialog()->getGoButton(4));
	ASSERT_EQ(host.count("FBsendGift"), 2);
	EXPECT_EQ(host.callsOf("FBsendGift")[1].args[0], "f1,f2,f3,f4,f5");

	// With the source emptied and the ranking purged there is nobody to send to: the host's gift
	// count stays at 2 and the player gets a toast instead.
	SocialGate::setSource({});
	FriendsRank::purgeSharedFriendsRank();
	dialog()->sendTempGift();
	EXPECT_EQ(host.count("FBsendGift"), 2);
	ASSERT_EQ(host.count("showToast"), 1);
	EXPECT_EQ(host.callsOf("showToast")[0].args[0], "NO FRIENDS!");
}

TEST_F(EarnGemsTest, ShortcutRowsOpenTheWallsAndTheGemShopAndClose) {
	open();
	tap(dialog()->getGoButton(5));
	EXPECT_EQ(host.count("showGemsOfferWall"), 1);
	// Lets the dialog finish closing before it is opened again for the next shortcut.
	driver.stepSeconds(1.0);
	open();
	tap(dialog()->getGoButton(7));
	EXPECT_TRUE(BuyGemsDialog::sharedBuyGemsDialog()->isShowing());
	EXPECT_FALSE(dialog()->isShowing());
	EXPECT_EQ(events("Show_Buy_Gems"), 1);
}

class SettingsTest : public ShopFixture {
protected:
	SettingDialog* dialog() { return SettingDialog::sharedSettingDialog(); }
};

TEST_F(SettingsTest, SwitchesApplyAtOnceAreSavedAndMirrorTheirSprite) {
	GameController& game = GameController::getInstance();
	// Music and notifications are turned off before the dialog opens, so it starts with switch 0
	// (sound) on and switches 1 (music) and 2 (notifications) off. A flipped sprite means off.
	game.setMusicOn(false);
	host.setNotiOn(false);
	lendAll();
	dialog()->show();
	driver.stepSeconds(1.0);
	EXPECT_TRUE(dialog()->isOn(0));
	EXPECT_FALSE(dialog()->isOn(1));
	EXPECT_FALSE(dialog()->isOn(2));
	EXPECT_FALSE(UserData::isNotificationOn);
	EXPECT_TRUE(dialog()->getSwitch(1)->isFlipX());

	// Music on: the menu track starts, and the click is heard.
	const int clicks = audio.plays("m_button_set_sound");
	tap(dialog()->getSwitch(1));
	EXPECT_TRUE(game.isMusicOn());
	EXPECT_FALSE(dialog()->getSwitch(1)->isFlipX());
	// The default passed is the opposite of the expected value, here and for the sound key below,
	// so a key that was never written fails the check.
	EXPECT_TRUE(DataManager::getBoolForKey(SaveKeys::kMusic, false));
	EXPECT_EQ(audio.plays("m_button_set_sound"), clicks + 1);
	bool menuTrack = false;
	// Matched as a part of the name, so a folder or an extension around the track name does not
	// matter.
	for (const std::string& track : audio.tracksStarted())
		menuTrack = menuTrack || track.find("m_menu_back") != std::string::npos;
	EXPECT_TRUE(menuTrack);

	// Sound off: silent, saved.
	tap(dialog()->getSwitch(0));
	EXPECT_FALSE(game.isSoundOn());
	// The count has not moved since the music tap: the tap that turns the sound off is already
	// silent.
	EXPECT_EQ(audio.plays("m_button_set_sound"), clicks + 1);
	EXPECT_FALSE(DataManager::getBoolForKey(SaveKeys::kSound, true));

	// Notifications on: the host is told.
	tap(dialog()->getSwitch(2));
	EXPECT_TRUE(UserData::isNotificationOn);
	ASSERT_EQ(host.count("setNotiSwitch"), 1);
	EXPECT_EQ(host.callsOf("setNotiSwitch")[0].args[0], "true");
}

}  // namespace
}  // namespace mv::test
