// BuyLifeDialog: the life shop: three life packs bought for gems (filling the
// normal lives to five, the rest as extra lives), a shortcut to the gem shop
// and one that asks friends for lives through the social gate.
//
// A CoinLifeShop singleton: sharedBuyLifeDialog() / purgeSharedBuyLifeDialog().
// Frame-loop thread only.
#pragma once

#include "dialogs/CoinLifeShop.h"

class BuyLifeDialog : public CoinLifeShop {
public:
	static BuyLifeDialog* sharedBuyLifeDialog();
	static void purgeSharedBuyLifeDialog();
	static void closeIfShown();

	// Pack 0..2: spends its gems for its lives, or opens the gems notice.
	void itemCallBack(Button* sender) override;
	void addGemsCallBack(Button* sender) override;
	// Ask friends for a life (getMoreLifeCallBack), through the social gate.
	void shortcutCallBack(Button* sender) override;
	void getMoreLifeCallBack(Button* sender) { shortcutCallBack(sender); }
	// Lives (normal + extra) left, gems right.
	void refreshCounts() override;

	bool init() override;

protected:
	void closeOthers() override;
};
