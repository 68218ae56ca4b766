/*
 * Runs one friend row: its controls are either open for sending or locked behind a bar that fills
 * until the next gift is due. A refill passes the row's data in, and refreshSendState then asks
 * GiftManager which state applies. The locked state schedules a per-frame update, which opens the
 * row again when the wait is over. Both states write the row's sent flag back to the list, and
 * taps are passed to the list, which keeps the selection and does the sending.
 */
#include "menus/lists/FriendsListItem.h"

#include "label/Label.h"
#include "menus/lists/FriendsList.h"
#include "menus/lists/ListItemKit.h"
#include "profile/GameData.h"
#include "services/FacebookManager.h"
#include "services/GiftManager.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "widgets/Button.h"
#include "widgets/MoveProgress.h"

FriendsListItem* FriendsListItem::create(FriendsList* list) {
	auto* item = new FriendsListItem();
	if (!item->initWithList(list)) {
		delete item;
		return nullptr;
	}
	item->autorelease();
	return item;
}

bool FriendsListItem::initWithList(FriendsList* list) {
	if (!mv::Node::init()) return false;
	m_list = list;
	setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	ListItemKit::addBackground(this);
	m_avatar = ListItemKit::addSprite(this, "avatar_default.png", mv::Vec2(100.0f, 53.0f));
	ListItemKit::addSprite(this, "rank_list_frame.png", mv::Vec2(100.0f, 53.0f));
	// Both marker frames are looked up once and held by reference, so a refill just swaps what
	// m_installed displays.
	m_installedOn = Button::frameNamed("instanll_on.png");
	m_installedOff = Button::frameNamed("instanll_off.png");
	m_installed = ListItemKit::addSprite(this, "instanll_off.png", mv::Vec2(32.0f, 25.0f));
	m_check = NormalButton::create(Button::frameNamed("selected_bottom.png"),
	                               ButtonTarget(this, &FriendsListItem::checkCallBack));
	m_check->setPosition(32.0f, 75.0f);
	addChild(m_check);
	m_tick = mv::Sprite::createWithSpriteFrameName("selected_top.png");
	m_tick->setPosition(m_check->getContentSize().width / 2.0f, m_check->getContentSize().height / 2.0f);
	m_check->addChild(m_tick);
	m_name = ListItemKit::addLabel(this, 40.0f, mv::Size(250.0f, 50.0f), mv::Vec2(0.0f, 0.5f), mv::Vec2(150.0f, 73.0f));
	// The two send buttons share one place and one callback; updateGiftType keeps exactly one of
	// them visible.
	m_sendAuto = ListItemKit::addButton(this, "gift_typeAuto", "send_gift_button_dis.png",
	                                    ButtonTarget(this, &FriendsListItem::sendCallBack), mv::Vec2(459.0f, 53.0f));
	m_sendLife = ListItemKit::addButton(this, "gift_typeLife", "send_gift_button_dis.png",
	                                    ButtonTarget(this, &FriendsListItem::sendCallBack), mv::Vec2(459.0f, 53.0f));
	m_bar = MoveProgress::create(false);
	if (m_bar == nullptr) return false;
	m_bar->setPosition(458.0f, 27.0f);
	m_bar->setVisible(false);
	addChild(m_bar);
	updateGiftType();
	return true;
}

void FriendsListItem::resetWithFriendsItemTag(int row, const FriendsItem& friendItem, bool selected) {
	// The row index has to be in place before refreshSendState at the end, which looks up the
	// list's send time by it.
	m_row = row;
	m_id = friendItem.id;
	mv::SpriteFrame* marker = friendItem.installed ? m_installedOn.get() : m_installedOff.get();
	if (marker != nullptr && !m_installed->isFrameDisplayed(marker)) m_installed->setDisplayFrame(marker);
	updateGiftType();
	m_lastSendTime = friendItem.lastSendTime;
	setTick(selected);
	m_name->setString(friendItem.name);
	if (m_list != nullptr) {
		ListItemKit::showPicture(m_avatar, m_list->getPictures(), friendItem.pictureUrl, friendItem.pictureWidth,
		                         friendItem.pictureHeight);
	}
	refreshSendState();
}

void FriendsListItem::updateGiftType() {
	const bool autoJump = GiftManager::currentGiftType == 1;
	m_sendAuto->setVisible(autoJump);
	m_sendLife->setVisible(!autoJump);
}

void FriendsListItem::setTick(bool on) {
	m_tick->setVisible(on);
}

bool FriendsListItem::isTicked() const {
	return m_tick->isVisible();
}

bool FriendsListItem::isBarShown() const {
	return m_bar->isVisible();
}

float FriendsListItem::getBarPercent() const {
	return m_bar->getPercentage();
}

void FriendsListItem::refreshSendState() {
	// The list's time replaces the one copied at the refill, so a send recorded there since then
	// locks the row without another refill.
	if (m_row >= 0 && m_list != nullptr) m_lastSendTime = m_list->lastSendTime(m_row);
	m_canSend = GiftManager::sharedGiftManager()->isCanSendGift(m_lastSendTime);
	if (m_canSend) {
		setSendable();
		return;
	}
	m_bar->setVisible(true);
	m_sendAuto->setEnabled(false);
	m_sendLife->setEnabled(false);
	m_check->setEnabled(false);
	if (m_list != nullptr) m_list->setSent(m_row, true);
	updateBar();
	// m_updating remembers whether the item is scheduled, so repeated refreshes of a waiting row
	// schedule it once.
	if (!m_updating) {
		m_updating = true;
		scheduleUpdate();
	}
}

void FriendsListItem::setSendable() {
	m_bar->setVisible(false);
	m_sendAuto->setEnabled(true);
	m_sendLife->setEnabled(true);
	m_check->setEnabled(true);
	if (m_list != nullptr) m_list->setSent(m_row, false);
	// A recycled node may still be ticking for the friend it showed before; this stops that when
	// the new friend can be sent to.
	if (m_updating) {
		m_updating = false;
		unscheduleUpdate();
	}
}

void FriendsListItem::updateBar() {
	const int now = FacebookManager::sharedFacebookManager()->getServerTimeNow();
	// Elapsed time as a share of the delay: half the delay gives 50. The subtraction is done in 64
	// bits so it cannot overflow, and a server clock of 0 or less leaves the bar empty.
	const float percent = now > 0 ? static_cast<float>(int64_t{now} - m_lastSendTime) * 100.0f /
	                                    static_cast<float>(GameData::giftSendDelayTime)
	                              : 0.0f;
	m_bar->setPercentage(percent);
}

void FriendsListItem::update(float) {
	if (m_canSend) return;
	updateBar();
	const int now = FacebookManager::sharedFacebookManager()->getServerTimeNow();
	// The row stays locked while the server clock is not positive. An elapsed time equal to the
	// delay already counts as waited out.
	if (now > 0 && int64_t{now} - m_lastSendTime >= GameData::giftSendDelayTime) {
		// setSendable does not touch m_canSend, so it is set here; the tap callbacks return early
		// while it is false.
		m_canSend = true;
		setSendable();
	}
}

void FriendsListItem::checkCallBack(Button*) {
	if (!m_canSend) return;
	MusicManager::playSound("m_button");
	// The tick flips first, so the list receives the new state and not the one before the tap.
	setTick(!isTicked());
	if (m_list != nullptr) m_list->selectByTag(m_row, isTicked());
}

void FriendsListItem::sendCallBack(Button*) {
	if (!m_canSend || m_list == nullptr) return;
	MusicManager::playSound("m_button");
	m_list->sendOne(m_row);
}
