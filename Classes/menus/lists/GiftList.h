// GiftList: the gifts other players sent, in the main scene's panel, each
// with its accept button, and accept-all. Keeps its own copy of the rows and
// an accepted flag per row (cleared by every refill); the scene's accept-all
// button follows whether any row is still open.
//
// A list of n GiftListItem nodes made by create(); the host is non-owning.
// Frame-loop thread only.
#pragma once

#include <vector>

#include "menus/lists/BaseList.h"
#include "services/GiftManager.h"

class GiftListItem;
class ListHost;

class GiftList : public BaseList {
public:
	static GiftList* create(int nodes);
	bool initWithCount(int nodes);

	void setHost(ListHost* host) { m_host = host; }
	void resetWithList(const std::vector<GiftItem>& rows);
	// Row was accepted by its item: marks it and tells the host whether
	// accept-all still has work.
	void updateAccept(int row);
	// Accepts every open row at once: one toast with the lives and boosts
	// granted, one count, one save of each.
	void AccpetAllGift();

	bool isAccepted(int row) const;
	const std::vector<GiftItem>& getRows() const { return m_rows; }
	GiftListItem* getItem(int i) const { return m_giftItems[static_cast<size_t>(i)]; }

protected:
	void fillItem(int node, int row) override;

private:
	bool anyOpen() const;

	ListHost* m_host = nullptr;
	std::vector<GiftItem> m_rows;
	std::vector<char> m_accepted;
	std::vector<GiftListItem*> m_giftItems;
};
