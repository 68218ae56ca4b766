// GiftListItem: one received gift in the gift list: the gift's icon, the
// sender's name and the accept button. Accepting grants the gift (a life or
// an auto-jump unit), queues the request's deletion on the server, shows the
// host's toast and counts the gift; the list then knows the row is taken.
//
// Owned by its GiftList (a child of it); the list pointer is non-owning.
// Frame-loop thread only.
#pragma once

#include <string>

#include "base/Ref.h"
#include "node/Node.h"
#include "services/GiftManager.h"

namespace mv {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace mv
class Button;
class GiftList;
class NormalButton;

class GiftListItem : public mv::Node {
public:
	static GiftListItem* create(GiftList* list);
	bool initWithList(GiftList* list);

	// Shows gift `row` of the list; accepted rows show a disabled button.
	void resetWithTag(int row, const GiftItem& gift, bool accepted);
	void acceptCallBack(Button* sender);
	void disableAccept();

	// Grants one gift of type (0 a life, 1 an auto-jump unit) without
	// saving; the caller saves.
	static void grant(int type);

	int getRow() const { return m_row; }
	NormalButton* getAcceptButton() const { return m_accept; }
	mv::Label* getNameLabel() const { return m_name; }
	mv::Sprite* getIcon() const { return m_icon; }

private:
	GiftList* m_list = nullptr;
	int m_row = -1;
	int m_type = 0;
	std::string m_requestId;
	mv::Sprite* m_icon = nullptr;
	mv::Label* m_name = nullptr;
	NormalButton* m_accept = nullptr;
	mv::RefPtr<mv::SpriteFrame> m_iconLife;
	mv::RefPtr<mv::SpriteFrame> m_iconAuto;
};
