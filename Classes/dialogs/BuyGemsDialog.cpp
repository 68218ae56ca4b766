/*
 * Runs the gem shop from sale text to credited purchase. setCutoffString() turns the sale text
 * into static fields, which show() reads to draw badges and buyGemsCallBack() reads again to add
 * the bonus. A tap on a pack only starts a checkout through Payment; the gems reach the Bank when
 * buyGemsCallBack() gets the confirmed pack, and the first such purchase also runs
 * getFristBuyReward(). init() builds the parts once, while show() resets and refills them on each
 * opening, so init() must have run first. isFirstBuyReward decides whether the first-purchase
 * overlay is built and whether its bonus is still due.
 */
#include "dialogs/BuyGemsDialog.h"

#include <cmath>
#include <cstdio>

#include "action/Actions.h"
#include "app/ScreenChanger.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "dialogs/BuyCoinsDialog.h"
#include "dialogs/BuyLifeDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/EarnGemsDialog.h"
#include "dialogs/TouchMask.h"
#include "director/Director.h"
#include "node/LayerColor.h"
#include "profile/Bank.h"
#include "profile/DataManager.h"
#include "profile/SaveKeys.h"
#include "profile/UserData.h"
#include "services/DataAnalysis.h"
#include "services/Host.h"
#include "services/MusicManager.h"
#include "services/Payment.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"
#include "store/SavedData.h"
#include "widgets/TextSprite.h"

bool BuyGemsDialog::isDialogInit = false;
bool BuyGemsDialog::isFirstBuyReward = false;
std::string BuyGemsDialog::_cutoffS;
int64_t BuyGemsDialog::_cutOffStartTime = 0;
int64_t BuyGemsDialog::_cutOffEndTime = 0;
int BuyGemsDialog::_cutOffP = 0;
std::vector<int> BuyGemsDialog::_cutOffList;

namespace {

BuyGemsDialog*& slot() {
	static BuyGemsDialog* dialog = nullptr;
	return dialog;
}

constexpr mv::Size kPanelSize{870.0f, 600.0f};
constexpr mv::Vec2 kClosePlace{15.0f, 585.0f};
constexpr mv::Color3B kGemColour{248, 206, 252};
constexpr mv::Color3B kCoinColour{224, 224, 224};
constexpr mv::Color3B kExtraColour{238, 156, 255};
constexpr mv::Color3B kFirstBuyColour{255, 205, 61};
constexpr int kMaskZ = 100;
constexpr int kPictureZ = 101;

// Half of the 870-wide panel is 435, so a panel centred on this point lies wholly past the left
// edge, with the screen offset added to the distance.
mv::Vec2 offStage() {
	return mv::Vec2(-435.0f - ScreenChanger::getOffsetX(), ScreenChanger::scp(480.0f, 320.0f).y);
}

void showNumber(TextSprite* label, const char* format, int value) {
	if (!label) return;
	char text[24];
	std::snprintf(text, sizeof(text), format, value);
	label->setString(text);
}

}  // namespace

// --- The sale ---

void BuyGemsDialog::setCutoffString(const std::string& given) {
	// Clearing first means that each early return below leaves no sale running, rather than the
	// previous one.
	_cutoffS.clear();
	_cutOffStartTime = 0;
	_cutOffEndTime = 0;
	_cutOffP = 0;
	_cutOffList.clear();
	mv::KeyValueStore& store = mv::SavedData::store();
	const std::string text = given.empty() ? store.getString(SaveKeys::kGemSaleText, "") : given;
	if (text.empty()) return;
	std::string why;
	const GemSale sale = GemSale::parse(text, &why);
	if (!sale.valid) {
		mv::Log::warn("gemshop", "sale text is not a sale (%s); no sale", why.c_str());
		return;
	}
	// The fields are filled only from a text that parsed, so a non-empty _cutoffS also serves as
	// the mark of a valid sale in isSaleOn() and currentSale().
	_cutoffS = text;
	_cutOffStartTime = sale.start;
	_cutOffEndTime = sale.end;
	_cutOffP = sale.bonusTenths;
	_cutOffList = sale.packs;
	if (!given.empty() && store.getString(SaveKeys::kGemSaleText, "") != given) {
		store.setString(SaveKeys::kGemSaleText, given);
		store.flush();
	}
}

GemSale BuyGemsDialog::currentSale() {
	GemSale sale;
	sale.valid = !_cutoffS.empty();
	sale.start = _cutOffStartTime;
	sale.end = _cutOffEndTime;
	sale.bonusTenths = _cutOffP;
	sale.packs = _cutOffList;
	return sale;
}

// Both ends are exclusive: with start 100 and end 200, the sale is off at 100 and at 200, and on
// at 101 and 199.
bool BuyGemsDialog::isSaleOn() {
	return !_cutoffS.empty() && _cutOffP > 0 && _cutOffStartTime < mv::Clock::current().unixSeconds() &&
	       mv::Clock::current().unixSeconds() < _cutOffEndTime;
}

// --- Economy ---

int BuyGemsDialog::packGems(int pack) {
	return GameData::buyGemsAddFor(pack);
}

int BuyGemsDialog::bestPack() {
	int best = 0;
	for (int i = 1; i < kPacks; ++i) {
		if (packGems(i) / GameData::buyGemsCost[i] > packGems(best) / GameData::buyGemsCost[best]) best = i;
	}
	return best;
}

// Splits the product into its whole part and first decimal digit: 12 gems give 3.6, and the 6
// rounds it up to 4; 11 gems give 3.3 and stay at 3.
int BuyGemsDialog::firstBuyBonus(int gemsBought) {
	const float bonus = static_cast<float>(gemsBought) * 0.3f;
	const int whole = static_cast<int>(bonus);
	// The first decimal digit decides, as the shop has always rounded.
	const int tenth = static_cast<int>((bonus - static_cast<float>(whole)) * 10.0f);
	return tenth >= 5 ? whole + 1 : whole;
}

// --- The instance ---

BuyGemsDialog::BuyGemsDialog() = default;
BuyGemsDialog::~BuyGemsDialog() = default;

BuyGemsDialog* BuyGemsDialog::sharedBuyGemsDialog() {
	if (!slot()) {
		DialogKit::shared(
		    slot(), [] { return new BuyGemsDialog(); }, "gemshop", "the gem shop is missing parts");
		isDialogInit = true;
	}
	return slot();
}

void BuyGemsDialog::purgeSharedBuyGemsDialog() {
	isDialogInit = false;
	DialogKit::purgeShared(slot());
}

bool BuyGemsDialog::init() {
	if (!BaseDialogProtocol::init()) return false;
	m_panel = DialogKit::addPanel(getContent(), kPanelSize);
	m_close =
	    DialogKit::addButton(m_panel, "dialog_close", ButtonTarget(this, &BuyGemsDialog::closeCallBack), kClosePlace);

	DialogKit::addSprite(m_panel, "num_count_bg.png", mv::Vec2(435.0f, 565.0f));
	DialogKit::addSprite(m_panel, "num_count_bg.png", mv::Vec2(713.0f, 565.0f));
	DialogKit::addSprite(m_panel, "base_gems.png", mv::Vec2(336.0f, 560.0f))->setScale(0.8653846f);
	DialogKit::addSprite(m_panel, "base_coins.png", mv::Vec2(614.0f, 560.0f));
	m_gemCount = DialogKit::addCount(m_panel, mv::Vec2(370.0f, 565.0f), 0.8f, kGemColour);
	m_coinCount = DialogKit::addCount(m_panel, mv::Vec2(638.0f, 565.0f), 0.8f, kCoinColour);
	for (int i = 0; i < kPacks; ++i)
		buildPack(m_panel, i);
	m_coinIcon = DialogKit::addSprite(m_panel, "buy_gems_coin.png", mv::Vec2(515.0f, 46.0f));
	m_coinShop = DialogKit::addButton(m_panel, "add_coins", ButtonTarget(this, &BuyGemsDialog::addCoinsCallBack),
	                                  mv::Vec2(705.0f, 46.0f));
	m_earn = DialogKit::addButton(m_panel, "dialog_earn_gems", ButtonTarget(this, &BuyGemsDialog::earnGemsCallBack),
	                              mv::Vec2(165.0f, 46.0f));

	// Kept as a member because show() runs the same action on each opening. Place comes first so
	// that the slide starts off screen wherever the panel was left.
	m_slideIn = mv::Sequence::create(
	    mv::Place::create(offStage()),
	    mv::EaseExponentialOut::create(mv::MoveTo::create(kSlideTime, ScreenChanger::scp(480.0f, 320.0f))));

	checkPreAddGems();
	isFirstBuyReward = DataManager::getBoolForKey(SaveKeys::kFirstBuyGiven, false);
	// The overlay and its atlas are loaded only while the bonus is still due; otherwise both
	// pointers stay null and show() skips that part.
	if (!isFirstBuyReward) buildFirstBuy();
	m_bestPack = bestPack();
	m_markedPack = m_bestPack;
	if (DataManager::getBoolForKey(SaveKeys::kIsNewUser, true) != UserData::isNewUser) {
		DataManager::setBoolForKey(SaveKeys::kIsNewUser, UserData::isNewUser);
		mv::SavedData::store().flush();
	}
	return m_gemCount && m_coinCount;
}

void BuyGemsDialog::buildPack(mv::Node* panel, int i) {
	// Three packs to a row: pack 4 falls in column 1 of row 1, which gives x = 285 + 150 = 435 and
	// y = 426 - 230 = 196.
	const mv::Vec2 place(static_cast<float>(i % 3) * 285.0f + 150.0f, 426.0f - static_cast<float>(i / 3) * 230.0f);
	mv::Sprite* item = DialogKit::addSprite(panel, "buy_gems_item_bg.png", place);
	const mv::Vec2 origin(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f);
	char frame[40];
	std::snprintf(frame, sizeof(frame), "buy_gems_i_%d.png", i + 1);
	DialogKit::addSprite(item, frame, origin + mv::Vec2(-100.0f, 90.0f))->setAnchorPoint(mv::Vec2(0.0f, 1.0f));
	std::snprintf(frame, sizeof(frame), "buy_gems_m_%d.png", i + 1);
	DialogKit::addSprite(item, frame, origin + mv::Vec2(70.0f, 70.0f));
	m_extraBadge[i] = DialogKit::addSprite(item, "buy_gems_extra.png", origin + mv::Vec2(75.0f, -22.0f));
	m_buy[i] = DialogKit::addButton(item, "buy_dialog_buy", ButtonTarget(this, &BuyGemsDialog::itemCallBack),
	                                origin + mv::Vec2(3.0f, -75.0f), i);
	m_gemsLabel[i] = DialogKit::addCount(item, origin + mv::Vec2(-95.0f, -30.0f), 1.0f, mv::Color3B{255, 255, 255});
	// Smaller than the pack's count, so "+600" stays beside the badge's word.
	m_extraLabel[i] = DialogKit::addCount(item, origin + mv::Vec2(-30.0f, -13.0f), 0.6f, kExtraColour);
	m_bestBadge[i] = DialogKit::addSprite(item, "buyGems_bestvalue.png", origin + mv::Vec2(-95.0f, 80.0f));
	m_extraBadge[i]->setVisible(false);
	if (m_extraLabel[i]) m_extraLabel[i]->setVisible(false);
	m_bestBadge[i]->setVisible(false);
}

void BuyGemsDialog::buildFirstBuy() {
	mv::Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile(kFirstBuyAtlas);
	m_firstBuyMask = TouchMask::create();
	m_firstBuyMask->setOpacity(140);
	m_firstBuyMask->setPosition(ScreenChanger::scp(480.0f, 320.0f) -
	                            mv::Vec2(TouchMask::kWidth / 2.0f, TouchMask::kHeight / 2.0f));
	m_firstBuyMask->setParentAndzOrder(this, kMaskZ);
	// Taps are ignored until firstBuyMovieEnd() has run, so an early one can't cut the intro
	// short.
	m_firstBuyMask->setTouchCallBack([this](const mv::Touch&) {
		if (m_introEnded) dismissFirstBuyMask();
	});
	m_firstBuyPicture = mv::Sprite::createWithSpriteFrameName("gems_first_buy_reward.png");
	m_firstBuyPicture->setPosition(ScreenChanger::scp(480.0f, 320.0f));
	// What the bonus is worth: three lives at the one-life pack's price, and hero 1.
	TextSprite* lives =
	    DialogKit::addCount(m_firstBuyPicture.get(), mv::Vec2(124.0f, 105.0f), 0.6f, kFirstBuyColour, true);
	TextSprite* hero =
	    DialogKit::addCount(m_firstBuyPicture.get(), mv::Vec2(238.0f, 103.0f), 0.6f, kFirstBuyColour, true);
	showNumber(lives, "%d", 3 * GameData::buyLifeCost[0]);
	showNumber(hero, "%d", GameData::unlockNinjaGemsFor(1));
}

// --- Showing ---

void BuyGemsDialog::refreshCounts() {
	showNumber(m_gemCount, "%d", Bank::getInstance().getGems());
	showNumber(m_coinCount, "%d", Bank::getInstance().getCoins());
}

void BuyGemsDialog::show(bool withShortcuts) {
	if (!checkNeedShow()) return;
	BaseDialogProtocol::show();
	MusicManager::playSound("m_show");
	getContent()->stopAllActions();
	getContent()->runAction(m_slideIn.get());
	m_coinIcon->setVisible(withShortcuts);
	m_coinShop->setVisible(withShortcuts);
	m_earn->setVisible(withShortcuts);
	// Badges and amounts from an earlier opening are reset, since the sale or the economy may have
	// changed in between.
	for (int i = 0; i < kPacks; ++i) {
		m_extraBadge[i]->setVisible(false);
		if (m_extraLabel[i]) m_extraLabel[i]->setVisible(false);
		m_bestBadge[i]->setVisible(false);
		showNumber(m_gemsLabel[i], "%d", packGems(i));
	}
	BuyCoinsDialog::closeIfShown();
	BuyLifeDialog::closeIfShown();
	EarnGemsDialog::closeIfShown();
	refreshCounts();

	m_markedPack = bestPack();
	if (isSaleOn()) {
		float bestValue = packGems(m_markedPack) / GameData::buyGemsCost[m_markedPack];
		for (const int k : _cutOffList) {
			// Sale lists count packs from 1, so entry 3 means pack 2. Entries outside the shop's
			// range are skipped.
			const int i = k - 1;
			if (i < 0 || i >= kPacks) continue;
			// _cutOffP counts tenths, and the product is taken before the division: 55 gems at 3
			// tenths give 165 / 10 = 16 extra, with the fraction dropped.
			const int extra = packGems(i) * _cutOffP / 10;
			m_extraBadge[i]->setVisible(true);
			showNumber(m_extraLabel[i], "+%d", extra);
			if (m_extraLabel[i]) m_extraLabel[i]->setVisible(true);
			m_bestBadge[i]->setDisplayFrameName("buyGems_bigsale.png");
			m_bestBadge[i]->setVisible(true);
			// The bonus counts towards the value, so a sale can move the best-value mark to
			// another pack; on a tie the pack already marked keeps it.
			const float value = static_cast<float>(packGems(i) + extra) / GameData::buyGemsCost[i];
			if (value > bestValue) {
				bestValue = value;
				m_markedPack = i;
			}
		}
	}
	// Done after the loop so that the best-value picture replaces the sale picture on a pack that
	// earned both. The frame is named again because an earlier sale may have left its own on this
	// badge.
	m_bestBadge[m_markedPack]->setDisplayFrameName("buyGems_bestvalue.png");
	m_bestBadge[m_markedPack]->setVisible(true);

	m_introEnded = false;
	if (m_firstBuyPicture) {
		m_firstBuyPicture->stopAllActions();
		m_firstBuyPicture->removeFromParent(true);
	}
	if (m_firstBuyMask) m_firstBuyMask->dismiss();
	if (!isFirstBuyReward && m_firstBuyMask && m_firstBuyPicture) {
		m_firstBuyMask->show();
		addChild(m_firstBuyPicture.get(), kPictureZ);
		m_firstBuyPicture->setScale(kFirstBuyStartScale);
		m_firstBuyPicture->setOpacity(0);
		m_firstBuyPicture->setVisible(true);
		// The 0.3 s fade and 0.3 s wait lead to firstBuyMovieEnd() after 0.6 s, slightly before
		// the 0.7 s scaling is done; from then on a tap closes the overlay.
		m_firstBuyPicture->runAction(
		    mv::Spawn::create(mv::EaseBackOut::create(mv::ScaleTo::create(0.7f, kFirstBuyScale)),
		                      mv::Sequence::create(mv::FadeTo::create(0.3f, 255), mv::DelayTime::create(0.3f),
		                                           mv::CallFunc::create([this] { firstBuyMovieEnd(); }))));
	}
}

void BuyGemsDialog::firstBuyMovieEnd() {
	m_introEnded = true;
}

// Takes the overlay off the screen but keeps both members, so the next show() can bring it back
// while the bonus is due.
void BuyGemsDialog::dismissFirstBuyMask() {
	if (m_firstBuyMask) m_firstBuyMask->dismiss();
	if (m_firstBuyPicture) {
		m_firstBuyPicture->stopAllActions();
		m_firstBuyPicture->removeFromParent(true);
	}
}

void BuyGemsDialog::toDismiss() {
	if (!slideOut(mv::EaseExponentialIn::create(mv::MoveTo::create(kSlideTime, offStage())))) return;
	// Calls a local copy, so the callback may replace m_dismissCallBack without destroying the
	// function that is running.
	if (std::function<void()> callBack = m_dismissCallBack) callBack();
}

void BuyGemsDialog::closeCallBack(Button*) {
	MusicManager::playSound("m_button");
	toDismiss();
}

// --- Buying ---

void BuyGemsDialog::itemCallBack(Button* sender) {
	const int pack = sender ? sender->getTag() : -1;
	if (pack < 0 || pack >= kPacks) return;
	MusicManager::playSound("m_button");
	m_chosenPack = pack;
	Payment::sharedPayment()->doCheckOutAction(pack);
	DataAnalysis::preBuyGems(pack, DialogKit::playerLevel());
}

void BuyGemsDialog::buyGemsCallBack(int index) {
	if (index < 0 || index >= kPacks) {
		mv::Log::warn("gemshop", "purchase of unknown pack %d ignored", index);
		return;
	}
	int gems = packGems(index);
	// The sale is judged at confirmation, not at the tap. The bonus uses the same tenths formula
	// as show(): a listed pack of 55 gems at 3 tenths credits 55 + 16 = 71.
	if (isSaleOn()) {
		for (const int k : _cutOffList) {
			if (k == index + 1) gems += _cutOffP * packGems(index) / 10;
		}
	}
	Bank::getInstance().addGems(gems);
	// Noted before getFristBuyReward() sets the flag, because the choice of save further down
	// still needs the old value.
	const bool firstBuy = !isFirstBuyReward;
	// The bonus is worked out on the gems including any sale extra: 71 gems give 21.3, so 21 more.
	if (firstBuy) getFristBuyReward(gems);
	DialogKit::refreshTopBar();
	refreshCounts();
	// One flush for the pack, and the bonus with it when it was the first.
	if (firstBuy) {
		DataManager::saveData();
	} else {
		DataManager::saveBank();
	}
	DataAnalysis::successBuyGems(index, DialogKit::playerLevel());
}

void BuyGemsDialog::getFristBuyReward(int gemsBought) {
	if (isFirstBuyReward) return;
	// The flag goes up before anything is granted, so a repeated call returns at the test above
	// and the bonus is paid once.
	isFirstBuyReward = true;
	const int bonus = firstBuyBonus(gemsBought);
	Bank::getInstance().addGems(bonus);
	// Everything of the bonus is in the store before anything below flushes.
	DialogKit::stageWallet();
	DataManager::setBoolForKey(SaveKeys::kFirstBuyGiven, true);
	dismissFirstBuyMask();
	// Order matters here: the overlay is detached first, then released, and only then does its
	// atlas leave the cache. The null pointers make later show() calls skip the overlay.
	m_firstBuyMask = nullptr;
	m_firstBuyPicture = nullptr;
	mv::Director::getInstance().getSpriteFrameCache().removeSpriteFramesFromFile(kFirstBuyAtlas);
	UserData* user = UserData::sharedUserData();
	user->addLife(3);
	user->unlockHero(1);
	char text[160];
	std::snprintf(text, sizeof(text), GameData::firstBuyReward, 3, bonus);
	Host::get().showToast(text);
	DataManager::saveHero();
}

// Unlike a purchase, offer wall gems get neither the sale bonus nor the first-purchase reward.
void BuyGemsDialog::gemsOfferwallCallBack(int gems) {
	if (gems < 1) return;
	Bank::getInstance().addGems(gems);
	DialogKit::refreshTopBar();
	refreshCounts();
	char text[96];
	std::snprintf(text, sizeof(text), GameData::OfferwallGems, gems);
	Host::get().showToast(text);
	DataManager::saveBank();
	DataAnalysis::getGemsOfferwall();
}

void BuyGemsDialog::checkPreAddGems() {
	const int pending = Payment::pendingGems();
	if (pending <= 0) return;
	Bank::getInstance().addGems(pending);
	// With the key at zero, a later build finds nothing waiting and does not credit the same gems
	// twice.
	DataManager::setIntegerForKey(SaveKeys::kPendingGems, 0);
	DialogKit::refreshTopBar();
	// The wallet and the emptied key go out in one flush.
	DataManager::saveBank();
}

void BuyGemsDialog::addCoinsCallBack(Button*) {
	MusicManager::playSound("m_button");
	BuyCoinsDialog::sharedBuyCoinsDialog()->show();
	DataAnalysis::showBuyCoins(0, DialogKit::playerLevel());
}

void BuyGemsDialog::earnGemsCallBack(Button*) {
	MusicManager::playSound("m_button");
	EarnGemsDialog::sharedEarnGemsDialog()->show();
}

void BuyGemsDialog::closeIfShown() {
	// Reads slot() rather than calling sharedBuyGemsDialog(), so a request to close never builds
	// the dialog.
	if (BuyGemsDialog* dialog = slot()) dialog->toDismiss();
}
