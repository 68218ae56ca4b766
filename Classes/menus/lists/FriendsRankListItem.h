// FriendsRankListItem: one friend in the ranking: the friend's picture from
// the local cache ("avatar_default.png" while there is none), the position,
// the name and the score.
//
// Owned by its FriendsRankList (a child of it). Frame-loop thread only.
#pragma once

#include "node/Node.h"
#include "services/FriendsRank.h"

namespace mv {
class Label;
class Sprite;
}  // namespace mv
class FriendPictures;
class TextSprite;

class FriendsRankListItem : public mv::Node {
public:
	// pictures: the list's, outliving the item.
	static FriendsRankListItem* create(FriendPictures* pictures);
	bool initWithPictures(FriendPictures* pictures);

	// Shows item at 1-based position.
	void resetWithItem(int position, const FriendsRankItem& item);

	mv::Sprite* getAvatar() const { return m_avatar; }
	mv::Label* getNameLabel() const { return m_name; }
	TextSprite* getPositionText() const { return m_position; }

private:
	FriendPictures* m_pictures = nullptr;
	mv::Sprite* m_avatar = nullptr;
	TextSprite* m_position = nullptr;
	mv::Label* m_name = nullptr;
	TextSprite* m_score = nullptr;
	char m_text[16] = {};
};
