/*
 * Sells coin packs for gems and credits coins earned through the offer wall. init() hands picture
 * names and prices to build(), then credits any coins that were waiting. Purchases and offer wall
 * payments change the one Bank, repaint the counts from it and save it with
 * DataManager::saveBank(), so the labels hold no balance of their own. The single instance lives
 * in slot(), and isDialogInit is raised and cleared alongside it.
 */
#include "dialogs/BuyCoinsDialog.h"

#include <cstdio>

#include "dialogs/BuyGemsDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/EarnGemsDialog.h"
#include "dialogs/MoneyNotEnoughDialog.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/GameData.h"
#include "profile/SaveKeys.h"
#include "services/DataAnalysis.h"
#include "services/Host.h"
#include "services/MusicManager.h"
#include "services/Payment.h"
#include "widgets/TextSprite.h"

bool BuyCoinsDialog::isDialogInit = false;

namespace {

// Returns a reference to the pointer itself, so DialogKit::shared() and purgeShared() work on the
// same variable that closeIfShown() tests.
BuyCoinsDialog*& slot() {
	static BuyCoinsDialog* dialog = nullptr;
	return dialog;
}

void setCount(TextSprite* label, int value) {
	if (!label) return;
	char text[16];
	std::snprintf(text, sizeof(text), "%d", value);
	label->setString(text);
}

void toastOfferWallCoins(int coins) {
	char text[96];
	std::snprintf(text, sizeof(text), GameData::OfferwallCoins, coins);
	Host::get().showToast(text);
}

}  // namespace

BuyCoinsDialog* BuyCoinsDialog::sharedBuyCoinsDialog() {
	if (!slot()) {
		DialogKit::shared(
		    slot(), [] { return new BuyCoinsDialog(); }, "coinshop", "the coin shop is missing parts");
		isDialogInit = true;
	}
	return slot();
}

void BuyCoinsDialog::purgeSharedBuyCoinsDialog() {
	isDialogInit = false;
	DialogKit::purgeShared(slot());
}

void BuyCoinsDialog::closeIfShown() {
	if (BuyCoinsDialog* dialog = slot()) dialog->toDismiss();
}

bool BuyCoinsDialog::init() {
	const Look look{"base_gems.png",      "base_coins.png",     "buy_coins_bg.png",
	                "buy_coins_i_%d.png", "buy_coins_c_%d.png", "dialog_earn_gems"};
	const bool built = build(look, GameData::buyCoinsCost);
	checkPreAddCoins();
	return built;
}

void BuyCoinsDialog::closeOthers() {
	BuyGemsDialog::closeIfShown();
	EarnGemsDialog::closeIfShown();
}

void BuyCoinsDialog::refreshCounts() {
	setCount(m_leftCount, Bank::getInstance().getGems());
	setCount(m_rightCount, Bank::getInstance().getCoins());
}

void BuyCoinsDialog::itemCallBack(Button* sender) {
	const int pack = sender ? sender->getTag() : -1;
	// A missing sender becomes -1, so this one test rejects it together with tags outside 0 to
	// kItems - 1.
	if (pack < 0 || pack >= kItems) return;
	MusicManager::playSound("m_button");
	Bank& bank = Bank::getInstance();
	// The balance is tested first, so costGems() is not called when the gems fall short, and coins
	// are added only after it reports success. With a price of 100 and 99 gems held, control falls
	// through to the notice.
	if (bank.getGems() >= GameData::buyCoinsCost[pack] && bank.costGems(GameData::buyCoinsCost[pack])) {
		bank.addCoins(GameData::buyCoinsAdd[pack]);
		DialogKit::refreshTopBar();
		refreshCounts();
		DataManager::saveBank();
		DataAnalysis::successBuyCoins(pack, DialogKit::playerLevel());
		return;
	}
	MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog()->show(true, false);
}

void BuyCoinsDialog::addGemsCallBack(Button*) {
	MusicManager::playSound("m_button");
	BuyGemsDialog::sharedBuyGemsDialog()->show(true);
	DataAnalysis::showBuyGems(3, DialogKit::playerLevel());
}

void BuyCoinsDialog::shortcutCallBack(Button*) {
	MusicManager::playSound("m_button");
	EarnGemsDialog::sharedEarnGemsDialog()->show();
}

void BuyCoinsDialog::offerwallCallBack(int coins) {
	if (coins < 1) return;
	Bank::getInstance().addCoins(coins);
	DialogKit::refreshTopBar();
	refreshCounts();
	toastOfferWallCoins(coins);
	DataManager::saveBank();
	DataAnalysis::getOfferWallReward();
}

void BuyCoinsDialog::checkPreAddCoins() {
	const int pending = Payment::pendingCoins();
	if (pending <= 0) return;
	Bank::getInstance().addCoins(pending);
	// Emptying the key along with the credit keeps the same coins from being paid again when the
	// dialog is next built.
	DataManager::setIntegerForKey(SaveKeys::kPendingCoins, 0);
	toastOfferWallCoins(pending);
	DialogKit::refreshTopBar();
	// The wallet and the emptied key go out in one flush.
	DataManager::saveBank();
	DataAnalysis::getOfferWallReward();
}
