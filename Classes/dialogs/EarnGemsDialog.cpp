/*
 * Shows each social row in one of three states (go, claim or done) and pays its gem reward once.
 * Two sources decide the state: m_claimed, loaded from the store by init(), and the shared
 * UserData::isFBRewardReady flags. While a row still shows go, a timer started by show() polls
 * those flags, so a row turns to claim while the dialog is open. The shortcut rows have only a go
 * button, which leads elsewhere and closes the dialog.
 */
#include "dialogs/EarnGemsDialog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "action/Actions.h"
#include "app/ScreenChanger.h"
#include "dialogs/BuyCoinsDialog.h"
#include "dialogs/BuyGemsDialog.h"
#include "dialogs/DialogKit.h"
#include "node/LayerColor.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/GameData.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/DataAnalysis.h"
#include "services/FacebookManager.h"
#include "services/FriendsRank.h"
#include "services/Host.h"
#include "services/MusicManager.h"
#include "services/Payment.h"
#include "services/SocialGate.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace {

EarnGemsDialog*& slot() {
	static EarnGemsDialog* dialog = nullptr;
	return dialog;
}

constexpr mv::Size kPanelSize{613.0f, 438.0f};
constexpr int kMaxGiftFriends = 5;

// Row 0 sits at y 390 and row 7 at 40.
float rowY(int d) {
	return 390.0f - 50.0f * static_cast<float>(d);
}

mv::Vec2 offStage() {
	return mv::Vec2(ScreenChanger::scp(480.0f, 320.0f).x, -30.0f - ScreenChanger::getOffsetY());
}

}  // namespace

EarnGemsDialog* EarnGemsDialog::sharedEarnGemsDialog() {
	return DialogKit::shared(
	    slot(), [] { return new EarnGemsDialog(); }, "earngems", "the earn-gems dialog is missing parts");
}

void EarnGemsDialog::purgeSharedEarnGemsDialog() {
	DialogKit::purgeShared(slot());
}

void EarnGemsDialog::closeIfShown() {
	// Reads the slot directly, because sharedEarnGemsDialog() would build the dialog just to close
	// it. The test is for existence, not for being on screen.
	if (EarnGemsDialog* dialog = slot()) dialog->toDismiss();
}

// --- Digits ---

void EarnGemsDialog::decodeDigits(int digits, bool claimed[kSocialRows]) {
	// The range check also catches longer values: 111111 has five good low digits but is rejected
	// as a whole. As an example of a good value, 11121 gives 1 for row 0 and 2 for row 1, so only
	// row 1 is claimed.
	bool ok = digits >= 11111 && digits <= 22222;
	int rest = digits;
	for (int i = 0; i < kSocialRows; ++i) {
		const int digit = rest % 10;
		rest /= 10;
		if (digit != 1 && digit != 2) ok = false;
		claimed[i] = digit == 2;
	}
	// One bad digit discards the flags already read, so a damaged value never yields a partly
	// claimed set.
	if (!ok) {
		for (int i = 0; i < kSocialRows; ++i)
			claimed[i] = false;
	}
}

int EarnGemsDialog::encodeDigits(const bool claimed[kSocialRows]) {
	int digits = 0;
	// Goes from the highest row down so that row 0 ends up as the lowest digit. With only row 1
	// claimed the value grows 1, 11, 111, 1112, 11121, which decodeDigits() reads back unchanged.
	for (int i = kSocialRows - 1; i >= 0; --i)
		digits = digits * 10 + (claimed[i] ? 2 : 1);
	return digits;
}

void EarnGemsDialog::initGot() {
	const int digits = DataManager::getIntegerForKey(SaveKeys::kEarnGemsDigits, kDefaultDigits);
	decodeDigits(digits, m_claimed);
}

void EarnGemsDialog::saveGot() {
	// Only puts the digits into the store; claimCallBack() follows it with saveBank().
	DataManager::setIntegerForKey(SaveKeys::kEarnGemsDigits, encodeDigits(m_claimed));
}

// --- Building ---

bool EarnGemsDialog::init() {
	if (!BaseDialogProtocol::init()) return false;
	mv::Node* panel = DialogKit::addPanel(getContent(), kPanelSize);
	m_close = DialogKit::addButton(panel, "dialog_close", ButtonTarget(this, &EarnGemsDialog::closeCallBack),
	                               mv::Vec2(605.0f, 430.0f));
	char frame[32];
	for (int d = 0; d < kRows; ++d) {
		const float y = rowY(d);
		if (d % 2 == 0) DialogKit::addSprite(panel, "eg_item_bg.png", mv::Vec2(266.0f, y));
		std::snprintf(frame, sizeof(frame), "eg_item_%d.png", d + 1);
		DialogKit::addSprite(panel, frame, mv::Vec2(46.0f, y))->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
		// The go button is made for all rows. For social rows the done mark and claim button share
		// its place, and showRow() decides which one is seen.
		m_go[d] = DialogKit::addButton(panel, "eg_go", ButtonTarget(this, &EarnGemsDialog::goCallBack),
		                               mv::Vec2(530.0f, y), d);
		// Shortcut rows stop here, which is why the reward, done and claim arrays have only
		// kSocialRows entries.
		if (d >= kSocialRows) continue;
		m_reward[d] = DialogKit::addCount(panel, mv::Vec2(445.0f, y), 0.7f, mv::Color3B{248, 206, 252});
		if (m_reward[d]) {
			// Ends just before its gem: two-digit rewards stay clear of it.
			m_reward[d]->setAnchorPoint(mv::Vec2(1.0f, 0.5f));
			std::snprintf(frame, sizeof(frame), "%d", GameData::fbRewardFor(d));
			m_reward[d]->setString(frame);
		}
		DialogKit::addSprite(panel, "base_gems.png", mv::Vec2(460.0f, y - 2.0f))->setScale(0.7f);
		m_done[d] = DialogKit::addSprite(panel, "eg_done.png", mv::Vec2(530.0f, y));
		m_claim[d] = DialogKit::addButton(panel, "eg_claim", ButtonTarget(this, &EarnGemsDialog::claimCallBack),
		                                  mv::Vec2(530.0f, y), d);
	}
	m_slideIn = mv::Sequence::create(
	    mv::Place::create(offStage()),
	    mv::EaseExponentialOut::create(mv::MoveTo::create(kSlideTime, ScreenChanger::scp(480.0f, 320.0f))));
	initGot();
	return true;
}

// --- Showing ---

void EarnGemsDialog::refreshReady() {
	// Flags are only ever raised here, never lowered, so a reward once earned stays claimable
	// after a logout. Rows 2 to 4 are not touched: their flags are only read in this dialog.
	const SocialGate::State state = SocialGate::state();
	if (state.loggedIn) UserData::isFBRewardReady[0] = true;
	if (state.publishReady) UserData::isFBRewardReady[1] = true;
}

// Exactly one of the three is visible afterwards. Claimed wins over ready, so a paid row stays
// done even while its ready flag is still set.
void EarnGemsDialog::showRow(int row) {
	const bool claimed = m_claimed[row];
	const bool ready = !claimed && UserData::isFBRewardReady[row];
	m_done[row]->setVisible(claimed);
	m_claim[row]->setVisible(ready);
	m_go[row]->setVisible(!claimed && !ready);
	m_shownReady[row] = ready;
}

void EarnGemsDialog::show() {
	if (!checkNeedShow()) return;
	BaseDialogProtocol::show();
	MusicManager::playSound("m_show");
	getContent()->stopAllActions();
	getContent()->runAction(m_slideIn.get());
	BuyGemsDialog::closeIfShown();
	BuyCoinsDialog::closeIfShown();
	// Must come before the rows are drawn, or a player already logged in would first see go on row
	// 0.
	refreshReady();
	bool anyGo = false;
	for (int row = 0; row < kSocialRows; ++row) {
		showRow(row);
		anyGo = anyGo || m_go[row]->isVisible();
	}
	// Removes the timer of an earlier show before deciding again, so it is never scheduled twice.
	// With no row left at go there is nothing to wait for and no timer is started.
	if (m_checking) unschedule(&EarnGemsDialog::updateForCheck);
	m_checking = anyGo;
	if (anyGo) schedule(&EarnGemsDialog::updateForCheck, kCheckInterval);
}

void EarnGemsDialog::updateForCheck(float) {
	refreshReady();
	for (int row = 0; row < kSocialRows; ++row) {
		// Redraws a row only when it has just become ready; m_shownReady remembers what is already
		// on screen.
		if (!m_claimed[row] && !m_shownReady[row] && UserData::isFBRewardReady[row]) showRow(row);
	}
}

void EarnGemsDialog::toDismiss() {
	slideOut(mv::EaseExponentialIn::create(mv::MoveTo::create(kSlideTime, offStage())));
}

void EarnGemsDialog::closeCallBack(Button*) {
	MusicManager::playSound("m_button");
	toDismiss();
}

// --- Rows ---

void EarnGemsDialog::claimCallBack(Button* sender) {
	const int row = sender ? sender->getTag() : -1;
	// Together with setting m_claimed before the payment, this makes a second tap on the same row
	// do nothing.
	if (row < 0 || row >= kSocialRows || m_claimed[row]) return;
	MusicManager::playSound("m_button");
	m_claimed[row] = true;
	m_done[row]->setVisible(true);
	m_go[row]->setVisible(false);
	m_claim[row]->setVisible(false);
	Bank::getInstance().addGems(GameData::fbRewardFor(row));
	DialogKit::refreshTopBar();
	// The reward and its digit go out in one flush.
	saveGot();
	DataManager::saveBank();
}

void EarnGemsDialog::goCallBack(Button* sender) {
	const int row = sender ? sender->getTag() : -1;
	if (row < 0 || row >= kRows) return;
	MusicManager::playSound("m_button");
	switch (row) {
		case 0:
			SocialGate::pass(10, nullptr);
			break;
		case 1:
			// The publish state is read when pass() runs the function, not at the tap. If
			// publishing is already allowed nothing is asked, and the timer turns the row to
			// claim.
			SocialGate::pass(10, [] {
				if (SocialGate::state().publishReady) return;
				SocialGate::needPublish();
				DataAnalysis::askPublish(2);
			});
			break;
		case 2:
			SocialGate::pass(10, [] {
				SocialGate::share();
				DataAnalysis::share(0);
			});
			break;
		case 3:
			SocialGate::pass(10, [] {
				SocialGate::invite(0);
				DataAnalysis::invite(4);
			});
			break;
		case 4:
			// Captures the dialog itself, so it must still exist when pass() runs the function.
			SocialGate::pass(10, [this] { sendTempGift(); });
			break;
		case 5:
			Payment::sharedPayment()->showGemsOfferwall();
			toDismiss();
			DataAnalysis::showGemsOfferwall();
			break;
		case 6:
			Payment::sharedPayment()->showOfferwall();
			toDismiss();
			DataAnalysis::showOfferWall(2);
			break;
		// Row 7, the only one left after the range check.
		default:
			BuyGemsDialog::sharedBuyGemsDialog()->show(true);
			toDismiss();
			DataAnalysis::showBuyGems(6, DialogKit::playerLevel());
			break;
	}
}

void EarnGemsDialog::sendTempGift() {
	std::vector<std::string> ids;
	const std::vector<std::string> friends = SocialGate::friendIds();
	// The two sources are never mixed: the ranking is consulted only when the friend list is
	// empty, even if that list has fewer than five entries.
	if (!friends.empty()) {
		for (const std::string& id : friends) {
			if (static_cast<int>(ids.size()) == kMaxGiftFriends) break;
			ids.push_back(id);
		}
	} else if (FriendsRank::hasSharedFriendsRank()) {
		const std::string ownId =
		    FacebookManager::hasSharedFacebookManager() ? FacebookManager::sharedFacebookManager()->getOwnId() : "";
		for (const FriendsRankItem& item : FriendsRank::sharedFriendsRank()->getRankItems()) {
			if (static_cast<int>(ids.size()) == kMaxGiftFriends) break;
			// Skipped entries do not count towards the limit. If the player is third of seven in
			// the ranking, the gift goes to entries 1, 2, 4, 5 and 6. With no manager ownId is
			// empty, and then no entry can be recognised as the player.
			if (item.id.empty() || item.id == ownId) continue;
			ids.push_back(item.id);
		}
	}
	if (ids.empty()) {
		Host::get().showToast(GameData::noFriends);
		return;
	}
	SocialGate::sendGift(ids, 0);
	DataAnalysis::sendGift(0);
}
