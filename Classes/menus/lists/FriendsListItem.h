// FriendsListItem: one friend in the send-gifts list: picture, installed
// marker, checkbox, name, the send button of the current gift type and the
// bar that fills over the day before the same friend can get another gift.
// While it cannot send, the item follows the server clock every frame and
// enables itself once the day has passed.
//
// Owned by its FriendsList (a child of it); the list pointer is non-owning.
// Frame-loop thread only.
#pragma once

#include <string>

#include "base/Ref.h"
#include "node/Node.h"
#include "services/FriendsManager.h"

namespace mv {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace mv
class Button;
class FriendsList;
class MoveProgress;
class NormalButton;

class FriendsListItem : public mv::Node {
public:
	static FriendsListItem* create(FriendsList* list);
	bool initWithList(FriendsList* list);

	// Shows friend `row`; selected: the row's tick.
	void resetWithFriendsItemTag(int row, const FriendsItem& friendItem, bool selected);
	// Buttons, checkbox and bar from the current send time.
	void refreshSendState();
	// The send button matching GiftManager::currentGiftType shows.
	void updateGiftType();
	void setTick(bool on);

	void checkCallBack(Button* sender);
	void sendCallBack(Button* sender);
	// The bar follows the server clock while the friend must wait.
	void update(float dt) override;

	int getRow() const { return m_row; }
	bool canSend() const { return m_canSend; }
	bool isTicked() const;
	float getBarPercent() const;
	bool isBarShown() const;
	NormalButton* getAutoButton() const { return m_sendAuto; }
	NormalButton* getLifeButton() const { return m_sendLife; }
	NormalButton* getCheckbox() const { return m_check; }

private:
	void setSendable();
	void updateBar();

	FriendsList* m_list = nullptr;
	int m_row = -1;
	std::string m_id;
	bool m_canSend = true;
	int m_lastSendTime = 0;
	bool m_updating = false;
	mv::Sprite* m_avatar = nullptr;
	mv::Sprite* m_installed = nullptr;
	mv::Sprite* m_tick = nullptr;
	mv::Label* m_name = nullptr;
	NormalButton* m_check = nullptr;
	NormalButton* m_sendAuto = nullptr;
	NormalButton* m_sendLife = nullptr;
	MoveProgress* m_bar = nullptr;
	mv::RefPtr<mv::SpriteFrame> m_installedOn;
	mv::RefPtr<mv::SpriteFrame> m_installedOff;
};
