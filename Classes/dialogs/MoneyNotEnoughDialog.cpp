/*
 * Builds one small panel and reuses it for two cases, short of gems or short of coins, by swapping
 * two sprite frames each time it is shown. The chosen case stays in m_gems, which later decides
 * whether the upper or lower branch of the get-more button opens the next dialog. Both buttons end
 * by dismissing the notice.
 */
#include "dialogs/MoneyNotEnoughDialog.h"

#include "action/Actions.h"
#include "app/ScreenChanger.h"
#include "dialogs/BuyCoinsDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/EarnGemsDialog.h"
#include "node/LayerColor.h"
#include "services/DataAnalysis.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"

namespace {

// Returned by reference so that the shared getter and the purge work on the same pointer.
MoneyNotEnoughDialog*& slot() {
	static MoneyNotEnoughDialog* dialog = nullptr;
	return dialog;
}

constexpr mv::Size kPanelSize{390.0f, 262.0f};

}  // namespace

MoneyNotEnoughDialog* MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog() {
	return DialogKit::shared(
	    slot(), [] { return new MoneyNotEnoughDialog(); }, "dialogs", "the money notice is missing parts");
}

void MoneyNotEnoughDialog::purgeSharedMoneyNotEnoughDialog() {
	DialogKit::purgeShared(slot());
}

bool MoneyNotEnoughDialog::init() {
	if (!BaseDialogProtocol::init()) return false;
	mv::Node* panel = DialogKit::addPanel(getContent(), kPanelSize);
	m_close = DialogKit::addButton(panel, "dialog_close", ButtonTarget(this, &MoneyNotEnoughDialog::closeCallBack),
	                               mv::Vec2(380.0f, 252.0f));
	m_word = DialogKit::addSprite(panel, "money_lack_word_gems.png", mv::Vec2(195.0f, 176.0f));
	m_picture = DialogKit::addSprite(panel, "money_lack_gems.png", mv::Vec2(195.0f, 119.0f));
	m_more = DialogKit::addButton(panel, "money_lack_getMore",
	                              ButtonTarget(this, &MoneyNotEnoughDialog::getMoreCallBack), mv::Vec2(195.0f, 40.0f));
	const mv::Vec2 centre = ScreenChanger::scp(480.0f, 320.0f);
	// Kept in a member and re-run by each show. The Place step puts the content back at its low
	// start, so a replay does not begin where the last one ended.
	m_slideIn = mv::Sequence::create(mv::Place::create(mv::Vec2(centre.x, -140.0f - ScreenChanger::getOffsetY())),
	                                 mv::EaseBackOut::create(mv::MoveTo::create(kSlideTime, centre)));
	return true;
}

void MoneyNotEnoughDialog::show(bool gems, bool secondFlag) {
	if (!checkNeedShow()) return;
	BaseDialogProtocol::show();
	MusicManager::playSound("m_show");
	// A refused show has already returned, so the stored version and its pictures change together
	// or not at all.
	m_gems = gems;
	m_secondFlag = secondFlag;
	m_word->setDisplayFrameName(gems ? "money_lack_word_gems.png" : "money_lack_word_coins.png");
	m_picture->setDisplayFrameName(gems ? "money_lack_gems.png" : "money_lack_coins.png");
	// The same action object is reused, so a slide still in progress is stopped before it starts
	// again.
	getContent()->stopAllActions();
	getContent()->runAction(m_slideIn.get());
}

void MoneyNotEnoughDialog::getMoreCallBack(Button*) {
	MusicManager::playSound("m_button");
	if (m_gems) {
		EarnGemsDialog::sharedEarnGemsDialog()->show();
	} else {
		BuyCoinsDialog::sharedBuyCoinsDialog()->show();
		DataAnalysis::showBuyCoins(1, DialogKit::playerLevel());
	}
	dismiss();
}

void MoneyNotEnoughDialog::closeCallBack(Button*) {
	MusicManager::playSound("m_button");
	// Runs a copy, so a call-back that replaces or clears m_closeCallBack does not destroy the
	// function being executed.
	if (std::function<void()> callBack = m_closeCallBack) callBack();
	dismiss();
}
