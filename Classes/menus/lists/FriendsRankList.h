// FriendsRankList: the friends' best scores in the main scene's panel,
// highest first, and below the last one a row inviting more friends (not
// recycled: it moves to sit under the last row at every refill).
//
// A list of n FriendsRankListItem nodes made by create(). Frame-loop thread
// only.
#pragma once

#include <vector>

#include "menus/lists/BaseList.h"
#include "menus/lists/FriendPictures.h"
#include "services/FriendsRank.h"

class Button;
class FriendsRankListItem;

class FriendsRankList : public BaseList {
public:
	static FriendsRankList* create(int nodes);
	bool initWithCount(int nodes);

	void resetWithList(const std::vector<FriendsRankItem>& rows);
	void inviteCallBack(Button* sender);

	const std::vector<FriendsRankItem>& getRows() const { return m_rows; }
	FriendsRankListItem* getItem(int i) const { return m_rankItems[static_cast<size_t>(i)]; }
	mv::Node* getInviteRow() const { return m_invite; }

protected:
	void fillItem(int node, int row) override;

private:
	FriendPictures m_pictures;
	std::vector<FriendsRankItem> m_rows;
	std::vector<FriendsRankListItem*> m_rankItems;
	mv::Node* m_invite = nullptr;
};
