/*
 * Lists friends who can be sent a gift, tracking which rows are selected and which are already
 * sent. m_rows and m_selected run in parallel by data row, while m_friendItems holds the few nodes
 * that display them. Selecting changes the flags and tells the host which of its buttons apply;
 * sending marks the rows, passes the ids to SocialGate and then refreshes the visible nodes.
 */
#include "menus/lists/FriendsList.h"

#include <string>

#include "menus/lists/FriendsListItem.h"
#include "menus/lists/ListHost.h"
#include "services/DataAnalysis.h"
#include "services/GiftManager.h"
#include "services/SocialGate.h"

FriendsList* FriendsList::create(int nodes) {
	auto* list = new FriendsList();
	if (!list->initWithCount(nodes)) {
		delete list;
		return nullptr;
	}
	list->autorelease();
	return list;
}

bool FriendsList::initWithCount(int nodes) {
	if (nodes <= 0) return false;
	std::vector<mv::Node*> items;
	for (int i = 0; i < nodes; ++i) {
		FriendsListItem* item = FriendsListItem::create(this);
		if (item == nullptr) return false;
		addChild(item);
		items.push_back(item);
		m_friendItems.push_back(item);
	}
	return initList(std::move(items));
}

void FriendsList::resetWithList(const std::vector<FriendsItem>& rows) {
	m_rows = rows;
	// Sized before refill, since fillItem reads both the row and its flag.
	m_selected.assign(m_rows.size(), 0);
	refill(static_cast<int>(m_rows.size()));
	bool anyOpen = false;
	for (const FriendsItem& row : m_rows)
		anyOpen = anyOpen || !row.sent;
	// True means at least one row is still unsent and so can be selected.
	if (m_host != nullptr) m_host->updateSelectAll(anyOpen);
}

void FriendsList::fillItem(int node, int row) {
	m_friendItems[static_cast<size_t>(node)]->resetWithFriendsItemTag(row, m_rows[static_cast<size_t>(row)],
	                                                                  m_selected[static_cast<size_t>(row)] != 0);
}

// A row out of range answers false, so selectAll can pass an item's row unchecked.
bool FriendsList::isSelected(int row) const {
	return inRange(row) && m_selected[static_cast<size_t>(row)] != 0;
}

bool FriendsList::isSent(int row) const {
	return inRange(row) && m_rows[static_cast<size_t>(row)].sent;
}

void FriendsList::setSent(int row, bool sent) {
	if (inRange(row)) m_rows[static_cast<size_t>(row)].sent = sent;
}

int FriendsList::lastSendTime(int row) const {
	return inRange(row) ? m_rows[static_cast<size_t>(row)].lastSendTime : 0;
}

void FriendsList::selectByTag(int row, bool on) {
	// A sent row cannot be selected again, nor can its flag be cleared here.
	if (!inRange(row) || m_rows[static_cast<size_t>(row)].sent) return;
	m_selected[static_cast<size_t>(row)] = on ? 1 : 0;
	if (m_host == nullptr) return;
	if (on) {
		bool unselected = false;
		for (size_t i = 0; i < m_rows.size(); ++i)
			unselected = unselected || (!m_rows[i].sent && m_selected[i] == 0);
		// With one row sent and two open, ticking the second open row leaves nothing to select, so
		// the host gets false.
		m_host->updateSelectAll(unselected);
		m_host->updateSendSelect(true);
	} else {
		bool anySelected = false;
		for (char selected : m_selected)
			anySelected = anySelected || selected != 0;
		// The row just cleared is itself open, so there is something to select; sending stays
		// possible only if another row is still selected.
		m_host->updateSelectAll(true);
		m_host->updateSendSelect(anySelected);
	}
}

void FriendsList::selectAll() {
	bool any = false;
	for (size_t i = 0; i < m_rows.size(); ++i) {
		if (m_rows[i].sent) continue;
		m_selected[i] = 1;
		any = true;
	}
	// Flags change for rows outside the window too; ticks are set only on the nodes, and other
	// rows get theirs from fillItem when they scroll in.
	if (any && m_host != nullptr) m_host->updateSendSelect(true);
	for (FriendsListItem* item : m_friendItems)
		item->setTick(isSelected(item->getRow()));
}

// Indexes without a check: callers must pass a valid row.
void FriendsList::markSent(int row) {
	FriendsItem& friendItem = m_rows[static_cast<size_t>(row)];
	friendItem.sent = true;
	// Marks the combined list too, so a refill from it keeps the wait.
	friendItem.lastSendTime = FriendsManager::sharedFriendsManager()->markGiftSent(friendItem.id);
}

void FriendsList::sendOne(int row) {
	if (!inRange(row) || m_rows[static_cast<size_t>(row)].sent) return;
	// Must come before markSent, because selectByTag returns early for a sent row and the
	// selection would stay.
	selectByTag(row, false);
	markSent(row);
	SocialGate::sendGift({m_rows[static_cast<size_t>(row)].id}, GiftManager::currentGiftType);
	refreshShown();
	DataAnalysis::sendGift(GiftManager::currentGiftType);
}

void FriendsList::sendSelect() {
	std::vector<std::string> ids;
	for (size_t i = 0; i < m_rows.size(); ++i) {
		if (m_selected[i] == 0) continue;
		ids.push_back(m_rows[i].id);
		markSent(static_cast<int>(i));
		m_selected[i] = 0;
	}
	// With nothing selected, no gift is sent and none is counted; otherwise all ids go out in one
	// request.
	if (ids.empty()) return;
	SocialGate::sendGift(ids, GiftManager::currentGiftType);
	refreshShown();
	DataAnalysis::sendGift(GiftManager::currentGiftType);
}

void FriendsList::refreshShown() {
	for (FriendsListItem* item : m_friendItems) {
		// Nodes beyond the end of a short list are hidden and may hold a stale row, so they are
		// passed over.
		if (!item->isVisible() || !inRange(item->getRow())) continue;
		item->setTick(isSelected(item->getRow()));
		item->refreshSendState();
	}
}

// Goes through hidden nodes as well, unlike refreshShown.
void FriendsList::updateAllGiftType() {
	for (FriendsListItem* item : m_friendItems)
		item->updateGiftType();
}
