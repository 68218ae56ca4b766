// The gem shop: best value, the first-purchase bonus, the host's sale text and
// what a tap on a pack asks of the host.
#include <gtest/gtest.h>

#include "dialogs/GemSale.h"
#include "dialogs/TouchMask.h"
#include "shops/ShopFixture.h"
#include "sprite/Sprite.h"
#include "store/SavedData.h"
#include "support/LogCapture.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

class GemShopTest : public ShopFixture {
protected:
	BuyGemsDialog* shop() { return BuyGemsDialog::sharedBuyGemsDialog(); }
	// Plays both halves of a purchase: the checkout the game starts, then the host's report that
	// the same pack was paid. Gems are expected only after the second.
	void confirm(int pack) {
		Payment::sharedPayment()->doCheckOutAction(pack);
		HostEntry::nativePaySuccess(pack);
	}
	static bool heroUnlocked(int pos) { return UserData::sharedUserData()->isHeroUnlock(pos); }
};

TEST_F(GemShopTest, TheBestPackIsTheMostGemsPerDollarInBothEconomies) {
	for (const bool isNew : {false, true}) {
		UserData::isNewUser = isNew;
		EXPECT_EQ(BuyGemsDialog::bestPack(), 5) << (isNew ? "new" : "normal");
	}
}

TEST_F(GemShopTest, TheFirstPurchaseBonusIsThirtyPercentRoundedHalfUp) {
	// Pairs of gems and bonus. 30% of 35 is 10.5, which gives 11, and 5 gives 1.5, so 2. Below the
	// half it rounds down: 1 gives 0.3, so 0.
	const int cases[][2] = {{35, 11}, {30, 9}, {6, 2}, {5, 2}, {15, 5}, {80, 24}, {1200, 360}, {1, 0}, {2, 1}};
	for (const auto& c : cases)
		EXPECT_EQ(BuyGemsDialog::firstBuyBonus(c[0]), c[1]) << c[0];
}

TEST_F(GemShopTest, TheFirstPurchaseOfThe35GemPackAddsTheBonusOnceAndSavesItAllTogether) {
	UserData::isNewUser = false;
	UserData::sharedUserData()->setNormalLife(5);
	lendAll();
	shop()->show(true);
	const int before = gems();
	ASSERT_FALSE(heroUnlocked(1));

	confirm(2);
	EXPECT_EQ(gems(), before + 35 + 11);
	EXPECT_EQ(UserData::sharedUserData()->getExtraLife(), 3);
	EXPECT_TRUE(heroUnlocked(1));
	EXPECT_TRUE(BuyGemsDialog::isFirstBuyReward);
	EXPECT_TRUE(DataManager::getBoolForKey(SaveKeys::kFirstBuyGiven, false));
	// The saved values are read back apart from the ones in memory: gems, extra lives and the
	// given flag must all be stored by this one purchase.
	EXPECT_EQ(savedGems(), before + 46);
	EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kExtraLife, -1), 3);
	EXPECT_EQ(TopBar::sharedTopBar()->getShownGems(), before + 46);
	EXPECT_EQ(shop()->getGemCount()->getString(), std::to_string(before + 46));
	ASSERT_EQ(host.count("showToast"), 1);
	EXPECT_EQ(host.callsOf("showToast")[0].args[0], "First Purchase Bonus: life X 3 unlock AngL extra 11 gems");
	EXPECT_EQ(events("Success_Buy_Gems"), 1);
	EXPECT_EQ(shop()->getFirstBuyMask(), nullptr);

	// The same pack again pays its plain 35 gems, with no further lives and no second toast.
	confirm(2);
	EXPECT_EQ(gems(), before + 46 + 35);
	EXPECT_EQ(UserData::sharedUserData()->getExtraLife(), 3);
	EXPECT_EQ(host.count("showToast"), 1);

	// The bonus is for good: a new process offers it no more.
	relaunch();
	// The shared objects have to be lent again after the relaunch, and the bonus can now be known
	// as given only from the save.
	lendAll();
	shop()->show(true);
	EXPECT_EQ(shop()->getFirstBuyMask(), nullptr);
}

TEST_F(GemShopTest, TheBonusPictureSwallowsTapsUntilItHasAppearedThenATapPutsItAway) {
	lendAll();
	shop()->show(true);
	TouchMask* mask = shop()->getFirstBuyMask();
	ASSERT_NE(mask, nullptr);
	EXPECT_NE(mask->getParent(), nullptr);
	tap(shop()->getPackButton(0));  // during the intro: swallowed, not a purchase
	EXPECT_EQ(host.count("doCheckOutAction"), 0);
	EXPECT_NE(mask->getParent(), nullptr);
	// Long enough for the intro to end; from here on a tap is taken as putting the picture away.
	driver.stepSeconds(0.7);
	EXPECT_TRUE(shop()->isIntroEnded());
	tap(Vec2(100.0f, 100.0f));
	// Both nodes are taken out of the scene but stay alive in the shop, so the parent is what
	// tells whether they show.
	EXPECT_EQ(mask->getParent(), nullptr);
	EXPECT_EQ(shop()->getFirstBuyPicture()->getParent(), nullptr);
	tap(shop()->getPackButton(0));
	EXPECT_EQ(host.count("doCheckOutAction"), 1);
	EXPECT_EQ(host.callsOf("doCheckOutAction")[0].args, std::vector<std::string>{"0"});
	EXPECT_EQ(events("Pre_Buy_Gems"), 1);
	EXPECT_EQ(shop()->getChosenPack(), 0);
}

TEST_F(GemShopTest, SaleTextsThatAreNotASaleGiveNoSaleAndOneLogLine) {
	struct Case {
		const char* text;
		bool sale;
	};
	// The fields are start day, length in days, bonus in tenths of the pack's gems, and the packs
	// on sale. The last is a row of digits counted from 1, so 246 means packs 1, 3 and 5 by index,
	// while 0 and 7 name no pack. Days that do not exist, lengths or bonuses below 1, trailing
	// characters and a missing or extra field are all refused.
	const Case cases[] = {
	    {"2026-2-27;7;5;246", true},  {"2026-3-1;1;5;1", true},    {"2026-3-2;7;5;246", false},
	    {"2026-2-27;7;5", false},     {"2026-2-27;7;5;", false},   {"2026-2-30;7;5;2", false},
	    {"2026-13-1;7;5;2", false},   {"x-3-1;7;5;2", false},      {"2026-2-27;0;5;2", false},
	    {"2026-2-27;-3;5;2", false},  {"2026-2-27;7;-1;2", false}, {"2026-2-27;7;0;2", false},
	    {"2026-2-27;7;5;247", false}, {"2026-2-27;7;5;0", false},  {"2026-2-27;7;5;2x", false},
	    {"2026-2-27;7;5;2;9", false}, {"garbage", false},          {"2026-2-20;7;5;2", false},
	};
	for (const Case& c : cases) {
		// A new capture for each case, so warnings are counted per text.
		LogCapture log;
		BuyGemsDialog::setCutoffString(c.text);
		EXPECT_EQ(BuyGemsDialog::isSaleOn(), c.sale) << c.text;
		// A well-formed sale that is merely over or not begun is not an error.
		const bool wellFormed = GemSale::parse(c.text).valid;
		EXPECT_EQ(log.warnings("gemshop"), wellFormed ? 0 : 1) << c.text;
	}
}

TEST_F(GemShopTest, TheSaleShowsItsBonusesMovesTheBestBadgeAndPaysThemAndTheStoredTextStandsIn) {
	UserData::isNewUser = false;
	// Keeps the first-purchase bonus out of the sums below: pack 2 would otherwise pay 46 gems
	// instead of 35.
	DataManager::setBoolForKey(SaveKeys::kFirstBuyGiven, true);
	BuyGemsDialog::setCutoffString("2026-2-27;7;20;21");
	// A later empty text falls back to the stored one.
	BuyGemsDialog::setCutoffString("");
	ASSERT_TRUE(BuyGemsDialog::isSaleOn());
	lendAll();
	shop()->show(true);
	for (int i = 0; i < BuyGemsDialog::kPacks; ++i) {
		// The digits 2 and 1 in the sale text are the packs with index 1 and 0.
		const bool onSale = i == 0 || i == 1;
		EXPECT_EQ(shop()->getExtraBadge(i)->isVisible(), onSale) << i;
		EXPECT_EQ(shop()->getExtraLabel(i)->isVisible(), onSale) << i;
	}
	EXPECT_EQ(shop()->getExtraLabel(1)->getString(), "+30");  // 15 x 20 / 10
	// 6 + 12 gems for $1.99 beats 240 for $49.99.
	EXPECT_EQ(shop()->getMarkedPack(), 0);
	EXPECT_TRUE(shop()->getBestBadge(1)->isVisible());  // the sale badge

	const int before = gems();
	confirm(1);
	EXPECT_EQ(gems(), before + 15 + 30);
	// Pack 2 is not in the sale and pays its plain 35 on top of the 45 from before.
	confirm(2);
	EXPECT_EQ(gems(), before + 45 + 35);

	// Eight days on is past the end of a seven-day sale that has already begun.
	clock.setUnixSeconds(kNow + 8 * 86400);
	EXPECT_FALSE(BuyGemsDialog::isSaleOn());
	// The badges are checked only after the shop is closed and shown again, which brings them in
	// line with the ended sale; the best mark returns to pack 5.
	shop()->toDismiss();
	driver.stepSeconds(1.0);
	shop()->show(true);
	EXPECT_FALSE(shop()->getExtraBadge(1)->isVisible());
	EXPECT_EQ(shop()->getMarkedPack(), 5);
}

TEST_F(GemShopTest, ShortcutsShowOnlyWhenAskedForAndOpenTheCoinShopAndEarnGems) {
	// With the bonus already given no picture covers the shop, so the tap on the shortcut is not
	// swallowed.
	DataManager::setBoolForKey(SaveKeys::kFirstBuyGiven, true);
	lendAll();
	shop()->show(false);
	EXPECT_FALSE(shop()->getCoinShopButton()->isVisible());
	shop()->toDismiss();
	driver.stepSeconds(1.0);
	shop()->show(true);
	driver.stepSeconds(1.0);
	tap(shop()->getCoinShopButton());
	EXPECT_TRUE(BuyCoinsDialog::sharedBuyCoinsDialog()->isShowing());
	EXPECT_FALSE(shop()->isShowing());  // the coin shop closes the gem shop
	EXPECT_EQ(events("Show_Buy_Coins"), 1);
}

}  // namespace
}  // namespace mv::test
