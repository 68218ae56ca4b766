/*
 * Sells packs of lives for gems. itemCallBack() takes the gems from the Bank first, then adds the
 * lives through UserData, repaints the counts and saves both; if the gems can't be taken, it opens
 * the not-enough notice instead. The layout comes from build(), which init() feeds with picture
 * names and prices.
 */
#include "dialogs/BuyLifeDialog.h"

#include <cstdio>

#include "dialogs/BuyGemsDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/MoneyNotEnoughDialog.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/GameData.h"
#include "profile/UserData.h"
#include "services/DataAnalysis.h"
#include "services/MusicManager.h"
#include "services/SocialGate.h"
#include "widgets/TextSprite.h"

namespace {

BuyLifeDialog*& slot() {
	static BuyLifeDialog* dialog = nullptr;
	return dialog;
}

void setCount(TextSprite* label, int value) {
	if (!label) return;
	char text[16];
	std::snprintf(text, sizeof(text), "%d", value);
	label->setString(text);
}

}  // namespace

BuyLifeDialog* BuyLifeDialog::sharedBuyLifeDialog() {
	return DialogKit::shared(
	    slot(), [] { return new BuyLifeDialog(); }, "lifeshop", "the life shop is missing parts");
}

void BuyLifeDialog::purgeSharedBuyLifeDialog() {
	DialogKit::purgeShared(slot());
}

void BuyLifeDialog::closeIfShown() {
	if (BuyLifeDialog* dialog = slot()) dialog->toDismiss();
}

bool BuyLifeDialog::init() {
	const Look look{"topBar_star.png",   "base_gems.png",     "buy_life_bg.png",
	                "buy_life_i_%d.png", "buy_life_c_%d.png", "more_life"};
	return build(look, GameData::buyLifeCost);
}

void BuyLifeDialog::closeOthers() {
	BuyGemsDialog::closeIfShown();
}

void BuyLifeDialog::refreshCounts() {
	UserData* user = UserData::sharedUserData();
	// Normal and extra lives are held apart but shown as one number: 5 normal and 2 extra read as
	// 7.
	setCount(m_leftCount, user->getNormalLife() + user->getExtraLife());
	setCount(m_rightCount, Bank::getInstance().getGems());
}

void BuyLifeDialog::itemCallBack(Button* sender) {
	const int pack = sender ? sender->getTag() : -1;
	if (pack < 0 || pack >= kItems) return;
	MusicManager::playSound("m_button");
	// costGems() both takes the gems and reports whether it could, so its result alone decides
	// between granting the lives and showing the notice.
	if (Bank::getInstance().costGems(GameData::buyLifeCost[pack])) {
		// addLife may flush: the spent gems go with it.
		DialogKit::stageWallet();
		UserData::sharedUserData()->addLife(GameData::buyLifeAdd[pack]);
		DialogKit::refreshTopBar();
		refreshCounts();
		// Gems and lives in one flush: saveData writes both.
		DataManager::saveData();
		DataAnalysis::successBuyLife(pack, DialogKit::playerLevel());
		return;
	}
	MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog()->show(true, false);
}

void BuyLifeDialog::addGemsCallBack(Button*) {
	MusicManager::playSound("m_button");
	BuyGemsDialog::sharedBuyGemsDialog()->show(true);
	DataAnalysis::showBuyGems(4, DialogKit::playerLevel());
}

void BuyLifeDialog::shortcutCallBack(Button*) {
	MusicManager::playSound("m_button");
	// The invitation is handed to the gate as a callback, and the analytics event is sent only
	// when pass() returns true.
	if (SocialGate::pass(8, [] { SocialGate::invite(2); })) DataAnalysis::invite(3);
}
