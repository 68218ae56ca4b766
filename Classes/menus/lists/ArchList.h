// ArchList: the achievements in the main scene's panel, rows from the
// achievement manager in display order. After a reward is taken the list
// asks its host to scroll to the next unclaimed achievement and plays the
// cup's sparkle over the item.
//
// A list of n ArchListItem nodes made by create(); the host is non-owning.
// Frame-loop thread only.
#pragma once

#include <vector>

#include "menus/lists/BaseList.h"
#include "profile/ArchItem.h"

class ArchListItem;
class ListHost;

class ArchList : public BaseList {
public:
	static constexpr int kEffectZ = 11;
	static constexpr float kEffectDelay = 0.3f;
	static constexpr float kEffectTime = 1.8f;

	static ArchList* create(int nodes);
	bool initWithCount(int nodes);

	void setHost(ListHost* host) { m_host = host; }
	// Rows from ArchManager.
	void resetWithList();
	// Asks the host to scroll to the first unclaimed achievement.
	void doMainRunArchList();
	// The sparkle of a filled cup at place (list coordinates).
	void playCupEffect(mv::Vec2 place);

	const std::vector<ArchItem>& getRows() const { return m_rows; }
	ArchListItem* getItem(int i) const { return m_archItems[static_cast<size_t>(i)]; }

protected:
	void fillItem(int node, int row) override;

private:
	ListHost* m_host = nullptr;
	std::vector<ArchItem> m_rows;
	std::vector<ArchListItem*> m_archItems;
};
