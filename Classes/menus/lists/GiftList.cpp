/*
 * Tracks which received gifts are taken, separately from the nodes that show them, so the state
 * survives recycling. A single accept is carried out by the item, which then reports here through
 * updateAccept; accept-all grants straight from the rows, whether or not a node shows them.
 */
#include "menus/lists/GiftList.h"

#include <cstdio>

#include "menus/lists/GiftListItem.h"
#include "menus/lists/ListHost.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/GameData.h"
#include "services/Host.h"

GiftList* GiftList::create(int nodes) {
	auto* list = new GiftList();
	if (!list->initWithCount(nodes)) {
		delete list;
		return nullptr;
	}
	list->autorelease();
	return list;
}

bool GiftList::initWithCount(int nodes) {
	if (nodes <= 0) return false;
	std::vector<mv::Node*> items;
	for (int i = 0; i < nodes; ++i) {
		GiftListItem* item = GiftListItem::create(this);
		if (item == nullptr) return false;
		addChild(item);
		items.push_back(item);
		m_giftItems.push_back(item);
	}
	return initList(std::move(items));
}

void GiftList::resetWithList(const std::vector<GiftItem>& rows) {
	m_rows = rows;
	// The flags run parallel to m_rows and must have the same size before refill, since fillItem
	// indexes both with the same row.
	m_accepted.assign(m_rows.size(), 0);
	refill(static_cast<int>(m_rows.size()));
}

void GiftList::fillItem(int node, int row) {
	m_giftItems[static_cast<size_t>(node)]->resetWithTag(row, m_rows[static_cast<size_t>(row)],
	                                                     m_accepted[static_cast<size_t>(row)] != 0);
}

bool GiftList::isAccepted(int row) const {
	return row >= 0 && static_cast<size_t>(row) < m_accepted.size() && m_accepted[static_cast<size_t>(row)] != 0;
}

bool GiftList::anyOpen() const {
	for (char accepted : m_accepted) {
		if (accepted == 0) return true;
	}
	return false;
}

void GiftList::updateAccept(int row) {
	if (row < 0 || static_cast<size_t>(row) >= m_accepted.size()) return;
	// The flag is set before anyOpen looks: accepting the last open row of three makes it report
	// false to the host.
	m_accepted[static_cast<size_t>(row)] = 1;
	if (m_host != nullptr) m_host->updateReceiveAll(anyOpen());
}

void GiftList::AccpetAllGift() {
	int lives = 0;
	int boosts = 0;
	GiftManager* gifts = GiftManager::sharedGiftManager();
	for (size_t i = 0; i < m_rows.size(); ++i) {
		// Rows already taken are passed over, so their gifts are neither granted nor counted
		// twice. Open rows of types 1, 0 and 0 end as boosts 1, lives 2 and a gift count of 3.
		if (m_accepted[i] != 0) continue;
		m_accepted[i] = 1;
		GiftListItem::grant(m_rows[i].type);
		if (m_rows[i].type == 1) {
			++boosts;
		} else {
			++lives;
		}
		gifts->addToDelete(m_rows[i].requestId);
	}
	// This reaches just the existing nodes; rows scrolled in later get their disabled button from
	// the flag in fillItem.
	for (GiftListItem* item : m_giftItems)
		item->disableAccept();
	char text[96];
	std::snprintf(text, sizeof text, GameData::ReceiveGiftString, lives, boosts);
	Host::get().showToast(text);
	GameCount::getInstance().addRecieveGift(lives + boosts);
	// grant does not save, so both stores are written once here, after the whole loop.
	DataManager::saveHero();
	DataManager::saveProp();
}
