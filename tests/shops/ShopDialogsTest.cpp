// The coin, life and prop shops and the money-not-enough notice.
#include <gtest/gtest.h>

#include "profile/Props.h"
#include "shops/ShopFixture.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace mv::test {
namespace {

// Taps the buttons of the coin, life and prop shops and checks the balance, the goods, the labels
// and the saved values together. The dialogs are shared instances lent to the scene in SetUp(), so
// the loops close them before the next case. A purchase beyond the balance must leave the wallet
// alone and raise the shared money notice, in its gems or its coins version. The shops are shown
// through opened(), which waits out the slide so that taps land on buttons at rest.
class ShopDialogsTest : public ShopFixture {
protected:
	void SetUp() override {
		// The base SetUp creates the scene that lendAll() hands to the dialogs.
		ShopFixture::SetUp();
		lendAll();
	}
	MoneyNotEnoughDialog* notice() { return MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog(); }
	// Shows dialog and lets its slide finish.
	template <class D>
	D* opened(D* dialog) {
		dialog->show();
		driver.stepSeconds(1.0);
		return dialog;
	}
};

TEST_F(ShopDialogsTest, CoinPacksSpendTheirGemsOrOpenTheGemsNotice) {
	struct Case {
		int gems;
		int pack;
		int gemsAfter;
		int coinsAdded;
		bool notice;
	};
	// Pack 0 costs 5 gems and pack 2 costs 50, so 12 gems leave 7 and 50 leave 0, while 4 and 49
	// are each one gem short.
	const Case cases[] = {
	    {50, 2, 0, 75000, false},
	    {12, 0, 7, 7500, false},
	    {4, 0, 4, 0, true},
	    {49, 2, 49, 0, true},
	};
	for (const Case& c : cases) {
		Bank::getInstance().setGems(c.gems);
		Bank::getInstance().setCoins(100);
		Bank::getInstance().initBankVerify();
		BuyCoinsDialog* shop = opened(BuyCoinsDialog::sharedBuyCoinsDialog());
		const int clicks = audio.plays("m_button");
		tap(shop->getItemButton(c.pack));
		EXPECT_EQ(audio.plays("m_button"), clicks + 1);
		EXPECT_EQ(gems(), c.gemsAfter) << c.gems;
		EXPECT_EQ(coins(), 100 + c.coinsAdded) << c.gems;
		EXPECT_EQ(savedGems(), c.notice ? -1 : c.gemsAfter) << c.gems;
		EXPECT_EQ(notice()->isShowing(), c.notice) << c.gems;
		if (c.notice) {
			EXPECT_TRUE(notice()->isGemsVersion());
		}
		notice()->dismiss();
		shop->toDismiss();
		driver.stepSeconds(1.0);
		// Puts the stored gems back to -1, the value savedGems() also gives for a missing key, so
		// a refused purchase in the next case can be told from a save left by this one.
		DataManager::setIntegerForKey(SaveKeys::kGems, -1);
	}
	EXPECT_EQ(events("Success_Buy_Coins"), 2);
}

TEST_F(ShopDialogsTest, TheGemsNoticeGetMoreOpensEarnGemsAndTheCoinsNoticeTheCoinShop) {
	for (const bool gemsVersion : {true, false}) {
		notice()->show(gemsVersion, false);
		driver.stepSeconds(1.0);
		tap(notice()->getMoreButton());
		EXPECT_FALSE(notice()->isShowing());
		EXPECT_EQ(EarnGemsDialog::sharedEarnGemsDialog()->isShowing(), gemsVersion);
		EXPECT_EQ(BuyCoinsDialog::sharedBuyCoinsDialog()->isShowing(), !gemsVersion);
		EarnGemsDialog::sharedEarnGemsDialog()->dismiss();
		BuyCoinsDialog::sharedBuyCoinsDialog()->dismiss();
	}
	// Only the coins version opens the coin shop, so the two rounds leave one event.
	EXPECT_EQ(events("Show_Buy_Coins"), 1);
}

TEST_F(ShopDialogsTest, ATapOnTheNoticeNeverReachesTheShopBeneathWhichWorksAgainOnceItCloses) {
	Bank::getInstance().setGems(4);
	Bank::getInstance().initBankVerify();
	BuyCoinsDialog* shop = opened(BuyCoinsDialog::sharedBuyCoinsDialog());
	tap(shop->getItemButton(0));
	ASSERT_TRUE(notice()->isShowing());
	driver.stepSeconds(1.0);
	// The shop's 15000-coin button, beside the notice, under its dim.
	const Vec2 button = shop->getItemButton(1)->convertToWorldSpaceAR(Vec2());
	// The wallet can now pay for the pack, so a tap that leaked through the notice would show up
	// as spent gems.
	Bank::getInstance().setGems(100);
	Bank::getInstance().initBankVerify();
	tap(button);
	EXPECT_EQ(gems(), 100) << "a shop button took a tap meant for the notice";
	EXPECT_TRUE(notice()->isShowing());

	tap(notice()->getCloseButton());
	EXPECT_FALSE(notice()->isShowing());
	tap(shop->getItemButton(1));
	EXPECT_EQ(gems(), 100 - GameData::buyCoinsCost[1]);
}

TEST_F(ShopDialogsTest, LifePacksFillTheNormalLivesAndTheRestBecomeExtraLives) {
	struct Case {
		int normal;
		int pack;
		int normalAfter;
		int extraAfter;
	};
	// The packs add 1, 2 and 5 lives. Three lives plus pack 2 make 8, split into 5 normal and 3
	// extra; none plus pack 2 fill the 5 exactly and leave no extra.
	const Case cases[] = {{3, 2, 5, 3}, {1, 0, 2, 0}, {5, 1, 5, 2}, {0, 2, 5, 0}, {4, 1, 5, 1}};
	for (const Case& c : cases) {
		UserData* user = UserData::sharedUserData();
		user->setNormalLife(c.normal);
		user->setExtraLife(0);
		Bank::getInstance().setGems(1000);
		Bank::getInstance().initBankVerify();
		BuyLifeDialog* shop = opened(BuyLifeDialog::sharedBuyLifeDialog());
		tap(shop->getItemButton(c.pack));
		EXPECT_EQ(user->getNormalLife(), c.normalAfter) << c.normal << " + pack " << c.pack;
		EXPECT_EQ(user->getExtraLife(), c.extraAfter) << c.normal << " + pack " << c.pack;
		EXPECT_EQ(gems(), 1000 - GameData::buyLifeCost[c.pack]);
		// Spent gems and lives are saved together.
		EXPECT_EQ(savedGems(), gems());
		EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kExtraLife, -1), c.extraAfter);
		EXPECT_EQ(shop->getLeftCount()->getString(), std::to_string(c.normalAfter + c.extraAfter));
		shop->toDismiss();
		driver.stepSeconds(1.0);
	}
}

TEST_F(ShopDialogsTest, PropSlotsBuyUnitsForCoinsOnlyOnceUnlocked) {
	Props& props = Props::getInstance();
	props.setPropLevel(GameData::kPropAddTime, 1);  // slot 1
	props.setPropLevel(GameData::kPropMagnet, 0);   // slot 2, locked
	Bank::getInstance().setCoins(10000);
	Bank::getInstance().initBankVerify();
	int bought = 0;
	BuyPropDialog* shop = BuyPropDialog::sharedBuyPropDialog();
	shop->setBoughtCallBack([&bought] { ++bought; });
	opened(shop);
	EXPECT_TRUE(shop->getLock(2)->isVisible());
	EXPECT_FALSE(shop->getBuyButton(2)->isEnabled());
	EXPECT_FALSE(shop->getLock(1)->isVisible());

	// A locked slot: nothing, not even the click.
	const int clicks = audio.plays("m_button");
	// Calls the handler directly, past the disabled button, to show that the handler itself
	// refuses a locked slot.
	shop->addCallBack(shop->getBuyButton(2));
	EXPECT_EQ(audio.plays("m_button"), clicks);
	EXPECT_EQ(coins(), 10000);

	// Price and stock are read before the tap because the checks below measure the change from
	// them: one price less, one unit more.
	const int price = props.getPropCost(GameData::kPropAddTime);
	const int units = props.getPropNumber(GameData::kPropAddTime);
	tap(shop->getBuyButton(1));
	EXPECT_EQ(coins(), 10000 - price);
	EXPECT_EQ(props.getPropNumber(GameData::kPropAddTime), units + 1);
	EXPECT_EQ(shop->getCountLabel(1)->getString(), std::to_string(units + 1));
	EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kCoins, -1), 10000 - price);
	EXPECT_EQ(DataManager::getIntegerForKey(SaveKeys::kPropAddTimeNumber, -1), units + 1);
	EXPECT_EQ(bought, 1);
	EXPECT_EQ(events("Buy_Prop_Dialog"), 1);

	// Short of coins: the coins notice.
	Bank::getInstance().setCoins(price - 1);
	Bank::getInstance().initBankVerify();
	tap(shop->getBuyButton(1));
	// One coin below the price is refused, so the count stays where the first purchase left it.
	EXPECT_EQ(props.getPropNumber(GameData::kPropAddTime), units + 1);
	EXPECT_TRUE(notice()->isShowing());
	EXPECT_FALSE(notice()->isGemsVersion());
}

TEST_F(ShopDialogsTest, GoClosesThePropShopAndStartsThePlay) {
	int goes = 0;
	BuyPropDialog* shop = BuyPropDialog::sharedBuyPropDialog();
	shop->setGoCallBack([&goes] { ++goes; });
	opened(shop);
	tap(shop->getGoButton());
	// The callback has run by the end of the tap, without waiting for the second that the shop is
	// given to slide out.
	EXPECT_EQ(goes, 1);
	driver.stepSeconds(1.0);
	EXPECT_EQ(shop->getParent(), nullptr);
}

}  // namespace
}  // namespace mv::test
