/*
 * Shows a received gift and carries out a tap on its accept button. The tap queues the request for
 * deletion, marks the row in the list, grants the gift, saves it, and then reports it by toast and
 * counter. The granting step is static, so the list's accept-all can use it for rows that have no
 * node.
 */
#include "menus/lists/GiftListItem.h"

#include "label/Label.h"
#include "menus/lists/GiftList.h"
#include "menus/lists/ListItemKit.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "profile/Props.h"
#include "profile/UserData.h"
#include "services/Host.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "widgets/Button.h"

GiftListItem* GiftListItem::create(GiftList* list) {
	auto* item = new GiftListItem();
	if (!item->initWithList(list)) {
		delete item;
		return nullptr;
	}
	item->autorelease();
	return item;
}

bool GiftListItem::initWithList(GiftList* list) {
	if (!mv::Node::init()) return false;
	m_list = list;
	setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	ListItemKit::addBackground(this);
	m_iconLife = Button::frameNamed("receive_gift_icon_life.png");
	m_iconAuto = Button::frameNamed("receive_gift_icon_auto.png");
	m_icon = ListItemKit::addSprite(this, "receive_gift_icon_life.png", mv::Vec2(50.0f, 53.0f));
	ListItemKit::addSprite(this, "gift_receive_word.png", mv::Vec2(100.0f, 20.0f))->setAnchorPoint(mv::Vec2(0, 0));
	m_name = ListItemKit::addLabel(this, 40.0f, mv::Size(290.0f, 50.0f), mv::Vec2(0.0f, 0.5f), mv::Vec2(100.0f, 66.0f));
	m_accept = ListItemKit::addButton(this, "receive", "receive_dis.png",
	                                  ButtonTarget(this, &GiftListItem::acceptCallBack), mv::Vec2(460.0f, 53.0f));
	return true;
}

void GiftListItem::resetWithTag(int row, const GiftItem& gift, bool accepted) {
	m_row = row;
	m_requestId = gift.requestId;
	m_type = gift.type;
	m_name->setString(gift.senderName);
	// Set both ways, because a recycled node may still carry the disabled button of an accepted
	// row.
	m_accept->setEnabled(!accepted);
	// Type 1 shows the auto icon and other values the life icon, the same split that grant makes.
	mv::SpriteFrame* icon = m_type == 1 ? m_iconAuto.get() : m_iconLife.get();
	if (icon != nullptr && !m_icon->isFrameDisplayed(icon)) m_icon->setDisplayFrame(icon);
}

void GiftListItem::grant(int type) {
	if (type == 1) {
		Props::getInstance().addProp(0);
	} else {
		UserData::sharedUserData()->addLife(1);
	}
}

void GiftListItem::acceptCallBack(Button*) {
	// The row is -1 until the first refill, when there is no gift to accept.
	if (m_row < 0) return;
	MusicManager::playSound("m_button");
	GiftManager::sharedGiftManager()->addToDelete(m_requestId);
	// Disabling the button and flagging the row belong together: the first stops a second tap on
	// this node, the second keeps the row taken after recycling.
	m_accept->setEnabled(false);
	if (m_list != nullptr) m_list->updateAccept(m_row);
	grant(m_type);
	// Saves just the store that grant changed, the props for type 1 and the hero data otherwise.
	if (m_type == 1) {
		DataManager::saveProp();
	} else {
		DataManager::saveHero();
	}
	// The index is reduced to 0 or 1, so an unexpected type reads the life text.
	Host::get().showToast(GameData::ReceiveGiftStringWithType[m_type == 1 ? 1 : 0]);
	GameCount::getInstance().addRecieveGift(1);
}

// Changes the button alone; accept-all has already set the row's flag in the list.
void GiftListItem::disableAccept() {
	m_accept->setEnabled(false);
}
