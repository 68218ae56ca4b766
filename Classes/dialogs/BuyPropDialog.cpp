/*
 * Builds the prop shop panel once, in init(), and from then on only refreshes it: each show() that
 * goes ahead rereads counts, locks, prices and the best score from the profile, then slides the
 * panel in. A purchase runs in addCallBack(), which pays from the bank, adds the unit, updates the
 * labels and saves. The one dialog lives in slot(), which the shared and purge calls fill and
 * empty. The scene hooks in through two call-backs, one after a purchase and one for the go
 * button.
 */
#include "dialogs/BuyPropDialog.h"

#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "dialogs/DialogKit.h"
#include "dialogs/MoneyNotEnoughDialog.h"
#include "menus/TopBar.h"
#include "node/LayerColor.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/Props.h"
#include "services/DataAnalysis.h"
#include "services/MusicManager.h"
#include "services/SocialGate.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace {

// Returns a reference to the pointer itself, so DialogKit can both fill it on first use and clear
// it on purge.
BuyPropDialog*& slot() {
	static BuyPropDialog* dialog = nullptr;
	return dialog;
}

constexpr mv::Size kPanelSize{640.0f, 460.0f};
// ICONS and TITLES are indexed by prop kind, not by display slot. Slot 1, for example, holds kind
// 3 and so takes the last entry of each.
constexpr const char* ICONS[] = {"g_ui_buttonauto.png", "g_ui_buttondouble.png", "g_ui_buttonmagnet.png",
                                 "g_ui_buttonaddtime.png"};
constexpr const char* TITLES[] = {"bpd_title_b.png", "bpd_title_sb.png", "bpd_title_mm.png", "bpd_title_pc.png"};
constexpr mv::Color3B kCoinColour{224, 224, 224};

// Slots run downwards 58 apart: slot 0 sits at y 290 and slot 3 at 116.
float slotY(int s) {
	return 290.0f - 58.0f * static_cast<float>(s);
}

// A null label is skipped because addCount() can return null when the digit frames fail to load.
// Sixteen characters hold any 32-bit int with its sign.
void setCount(TextSprite* label, int value) {
	if (!label) return;
	char text[16];
	std::snprintf(text, sizeof(text), "%d", value);
	label->setString(text);
}

// Shares its x with the centre that init() slides to, so the panel moves only vertically.
mv::Vec2 offStage() {
	return mv::Vec2(ScreenChanger::scp(480.0f, 320.0f).x, ScreenChanger::getOffsetY() + 780.0f);
}

}  // namespace

BuyPropDialog* BuyPropDialog::sharedBuyPropDialog() {
	return DialogKit::shared(
	    slot(), [] { return new BuyPropDialog(); }, "propshop", "the prop shop is missing parts");
}

void BuyPropDialog::purgeSharedBuyPropDialog() {
	DialogKit::purgeShared(slot());
}

bool BuyPropDialog::init() {
	if (!BaseDialogProtocol::init()) return false;
	mv::Node* panel = DialogKit::addPanel(getContent(), kPanelSize);
	m_close = DialogKit::addButton(panel, "dialog_close", ButtonTarget(this, &BuyPropDialog::closeCallBack),
	                               mv::Vec2(kPanelSize.width - 10.0f, kPanelSize.height - 10.0f));

	m_scoreFrame = DialogKit::addSprite(panel, "b_score.png", mv::Vec2(320.0f, 410.0f));
	m_best = DialogKit::addCount(panel, mv::Vec2(320.0f, 410.0f), 0.8f, mv::Color3B{255, 255, 255});
	DialogKit::addSprite(panel, "bpd_intro.png", mv::Vec2(320.0f, 352.0f));
	for (int s = 0; s < kSlots; ++s) {
		const int kind = SLOT_KINDS[s];
		const float y = slotY(s);
		DialogKit::addSprite(panel, "eg_item_bg.png", mv::Vec2(320.0f, y));
		DialogKit::addSprite(panel, ICONS[kind], mv::Vec2(88.0f, y))->setScale(0.55f);
		DialogKit::addSprite(panel, TITLES[kind], mv::Vec2(118.0f, y))->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
		DialogKit::addSprite(panel, "bpd_pc_bg.png", mv::Vec2(380.0f, y));
		m_count[s] = DialogKit::addCount(panel, mv::Vec2(380.0f, y), 0.6f, mv::Color3B{255, 255, 255}, true);
		// Slot 0 has no coin price, so its entries in m_price, m_buy and m_lock stay null. Code
		// that walks the slots must skip it before touching those arrays, as refreshSlots() does.
		if (s == 0) {
			m_ask = DialogKit::addButton(panel, "bpd_ask", ButtonTarget(this, &BuyPropDialog::askCallBack),
			                             mv::Vec2(525.0f, y), s);
			continue;
		}
		DialogKit::addSprite(panel, "base_coins.png", mv::Vec2(438.0f, y))->setScale(0.6f);
		m_price[s] = DialogKit::addCount(panel, mv::Vec2(452.0f, y), 0.5f, kCoinColour);
		// Built directly rather than through addButton(), because this button needs a third
		// picture for its disabled state.
		m_buy[s] = NormalButton::create(
		    Button::frameNamed("topBar_add_up.png"), Button::frameNamed("topBar_add_down.png"),
		    Button::frameNamed("topBar_add_dis.png"), ButtonTarget(this, &BuyPropDialog::addCallBack));
		m_buy[s]->setTag(s);
		m_buy[s]->setPosition(mv::Vec2(548.0f, y));
		panel->addChild(m_buy[s]);
		// The lock lies on the same spot as the buy button and is added after it, so it covers the
		// button while visible.
		m_lock[s] = DialogKit::addSprite(panel, "prop_unlock.png", mv::Vec2(548.0f, y));
	}
	m_go =
	    DialogKit::addButton(panel, "bpd_go", ButtonTarget(this, &BuyPropDialog::goCallBack), mv::Vec2(320.0f, 45.0f));
	const mv::Vec2 centre = ScreenChanger::scp(480.0f, 320.0f);
	// Place comes first so that the kept action starts from the same point on each run, wherever
	// the last slide left the content.
	m_slideIn = mv::Sequence::create(mv::Place::create(offStage()),
	                                 mv::EaseExponentialOut::create(mv::MoveTo::create(kSlideTime, centre)));
	return true;
}

void BuyPropDialog::refreshSlots() {
	const Props& props = Props::getInstance();
	for (int s = 0; s < kSlots; ++s) {
		const int kind = SLOT_KINDS[s];
		setCount(m_count[s], props.getPropNumber(kind));
		if (s == 0) continue;
		// Level 0 means locked: the lock shows and the button is disabled together, so the two
		// must be set from the same flag.
		const bool locked = props.getPropLevel(kind) < 1;
		m_lock[s]->setVisible(locked);
		m_buy[s]->setEnabled(!locked);
		setCount(m_price[s], props.getPropCost(kind));
	}
	// The new score must be set before the text is measured below, or the pair would be centred
	// for the old width.
	setCount(m_best, GameController::getInstance().getBestScore());
	// The word and the score together, centred on the panel.
	if (m_best) {
		constexpr float kGap = 8.0f;
		const float word = m_scoreFrame->getContentSize().width;
		const float score = m_best->getTextSize().width * m_best->getScale();
		// With a word 100 wide and a score 52 wide, the pair takes 160 and left is 240. The word's
		// centre goes to 290 and the score starts at 348, ending at 400. The score is anchored at
		// its left edge, hence no half width for it.
		const float left = 320.0f - (word + kGap + score) / 2.0f;
		m_scoreFrame->setPosition(mv::Vec2(left + word / 2.0f, 410.0f));
		m_best->setPosition(mv::Vec2(left + word + kGap, 410.0f));
	}
}

void BuyPropDialog::show() {
	if (!checkNeedShow()) return;
	BaseDialogProtocol::show();
	MusicManager::playSound("m_show");
	refreshSlots();
	// Clears any slide still on the content, since two moves at once would compete for its
	// position and m_slideIn is one reused object.
	getContent()->stopAllActions();
	getContent()->runAction(m_slideIn.get());
}

void BuyPropDialog::toDismiss() {
	slideOut(mv::EaseExponentialIn::create(mv::MoveTo::create(kSlideTime, offStage())));
}

void BuyPropDialog::addCallBack(Button* sender) {
	const int s = sender ? sender->getTag() : -1;
	// Rejects a missing sender and slot 0, which is not sold for coins.
	if (s < 1 || s >= kSlots) return;
	const int kind = SLOT_KINDS[s];
	Props& props = Props::getInstance();
	if (props.getPropLevel(kind) < 1) return;
	MusicManager::playSound("m_button");
	const int price = props.getPropCost(kind);
	Bank& bank = Bank::getInstance();
	// The balance is checked first, and costCoins() may still refuse. Either way nothing has been
	// granted yet, and control falls through to the not-enough-money dialog.
	if (bank.getCoins() >= price && bank.costCoins(price)) {
		// Reads the count before addProp() raises it, hence the + 1. Swapping these two lines
		// would show one unit too many.
		setCount(m_count[s], props.getPropNumber(kind) + 1);
		props.addProp(kind);
		if (TopBar::hasSharedTopBar()) TopBar::sharedTopBar()->setCoinsTo(bank.getCoins());
		// The new balance must be staged before saveProp(), so that the payment and the unit
		// bought are stored together.
		DialogKit::stageWallet();
		DataManager::saveProp();
		// Runs a local copy, so the call-back may replace or clear m_boughtCallBack without
		// destroying the function being executed.
		if (std::function<void()> bought = m_boughtCallBack) bought();
		DataAnalysis::buyPropDialog(kind);
		return;
	}
	MoneyNotEnoughDialog::sharedMoneyNotEnoughDialog()->show(false, false);
}

void BuyPropDialog::askCallBack(Button*) {
	MusicManager::playSound("m_button");
	// The invite is reported to analytics only when pass() returns true.
	if (SocialGate::pass(9, [] { SocialGate::invite(1); })) DataAnalysis::invite(5);
}

void BuyPropDialog::goCallBack(Button*) {
	MusicManager::playSound("m_button");
	toDismiss();
	// The slide out has already been started when the scene's call-back runs, and the copy lets
	// that call-back reset the member.
	if (std::function<void()> go = m_goCallBack) go();
}

void BuyPropDialog::closeCallBack(Button*) {
	MusicManager::playSound("m_button");
	toDismiss();
}
