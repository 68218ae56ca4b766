// BuyCoinsDialog: the coin shop: three coin packs bought for gems, shortcuts
// to the gem shop and the earn-gems dialog, and the coins the offer wall pays
// while it exists (waiting ones in "ptcs" are credited when it is built).
//
// A CoinLifeShop singleton: sharedBuyCoinsDialog() / purgeSharedBuyCoinsDialog();
// isDialogInit tells Payment it exists. Frame-loop thread only.
#pragma once

#include "dialogs/CoinLifeShop.h"

class BuyCoinsDialog : public CoinLifeShop {
public:
	static bool isDialogInit;

	static BuyCoinsDialog* sharedBuyCoinsDialog();
	static void purgeSharedBuyCoinsDialog();
	// toDismiss() on the dialog when it exists.
	static void closeIfShown();

	// Pack 0..2: spends its gems for its coins, or opens the gems notice.
	void itemCallBack(Button* sender) override;
	// The gem shop with its shortcuts.
	void addGemsCallBack(Button* sender) override;
	// The earn-gems dialog (getMoreCoinsCallBack).
	void shortcutCallBack(Button* sender) override;
	void getMoreCoinsCallBack(Button* sender) { shortcutCallBack(sender); }
	// Coins the offer wall paid (below 1: ignored).
	void offerwallCallBack(int coins);
	// Credits "ptcs" when above 0.
	static void checkPreAddCoins();
	// Gems left, coins right.
	void refreshCounts() override;

	bool init() override;

protected:
	void closeOthers() override;
};
