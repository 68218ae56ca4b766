// FriendsList: the friends a gift can go to, in the main scene's panel, with
// a checkbox each, select-all and send-selected. Keeps its own copy of the
// rows and a selected flag per row (cleared by every refill); a friend sent
// to within the day can be neither selected nor sent to. Sends go through
// the social gate and mark the friend in FriendsManager's combined list too.
//
// A list of n FriendsListItem nodes made by create(); the host is
// non-owning. Frame-loop thread only.
#pragma once

#include <vector>

#include "menus/lists/BaseList.h"
#include "menus/lists/FriendPictures.h"
#include "services/FriendsManager.h"

class FriendsListItem;
class ListHost;

class FriendsList : public BaseList {
public:
	static FriendsList* create(int nodes);
	bool initWithCount(int nodes);

	void setHost(ListHost* host) { m_host = host; }
	// Also enables select-all exactly when some row can still be sent to.
	void resetWithList(const std::vector<FriendsItem>& rows);

	// Sets row's selected flag (ignored out of range or for a sent row) and
	// the select-all and send-selected buttons.
	void selectByTag(int row, bool on);
	// Every row that is not sent becomes selected.
	void selectAll();
	// One gift to every selected friend, in one request; nothing when none
	// is selected.
	void sendSelect();
	// One gift to row's friend (its item's send button).
	void sendOne(int row);
	// Every item shows the send button of the current gift type.
	void updateAllGiftType();

	// --- Rows (the items read and mark them) ---

	bool isSelected(int row) const;
	bool isSent(int row) const;
	void setSent(int row, bool sent);
	int lastSendTime(int row) const;
	FriendPictures& getPictures() { return m_pictures; }
	const std::vector<FriendsItem>& getRows() const { return m_rows; }
	FriendsListItem* getItem(int i) const { return m_friendItems[static_cast<size_t>(i)]; }

protected:
	void fillItem(int node, int row) override;

private:
	bool inRange(int row) const { return row >= 0 && static_cast<size_t>(row) < m_rows.size(); }
	void markSent(int row);
	void refreshShown();

	ListHost* m_host = nullptr;
	FriendPictures m_pictures;
	std::vector<FriendsItem> m_rows;
	std::vector<char> m_selected;
	std::vector<FriendsListItem*> m_friendItems;
};
