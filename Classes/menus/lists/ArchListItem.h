// ArchListItem: one achievement in the achievements list: its title, the
// text of the next tier, three cups, the gem reward, the progress bar and
// percent, or the get-reward and share buttons when a reached tier waits,
// or the "complete" mark when all three are taken. Taking a reward fills the
// next cup with a small growing animation, then shows the row again.
//
// Owned by its ArchList when in one (the list pointer is non-owning; null
// for an item on its own). Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"
#include "profile/ArchItem.h"

namespace mv {
class Label;
class Sprite;
class SpriteFrame;
}  // namespace mv
class ArchList;
class Button;
class MoveProgress;
class NormalButton;
class TextSprite;

class ArchListItem : public mv::Node {
public:
	static constexpr float kCupGrowTime = 0.3f;

	static ArchListItem* create(ArchList* list);
	bool initWithList(ArchList* list);

	// Shows achievement `row` (its display position).
	void resetWithTag(int row, const ArchItem& item);
	void getRewardCallBack(Button* sender);
	void shareCallBack(Button* sender);

	int getRow() const { return m_row; }
	bool isComplete() const;
	bool isRewardShown() const;
	bool isBarShown() const;
	bool isCupFull(int i) const;
	mv::Label* getPercentLabel() const { return m_percent; }
	mv::Sprite* getCupMarker() const { return m_marker; }

private:
	void markerDone();

	ArchList* m_list = nullptr;
	int m_row = -1;
	ArchItem m_item;
	mv::Sprite* m_title = nullptr;
	mv::Label* m_intro = nullptr;
	mv::Sprite* m_cups[3] = {};
	mv::Sprite* m_gem = nullptr;
	TextSprite* m_reward = nullptr;
	MoveProgress* m_bar = nullptr;
	mv::Label* m_percent = nullptr;
	NormalButton* m_get = nullptr;
	NormalButton* m_share = nullptr;
	mv::Sprite* m_complete = nullptr;
	mv::Sprite* m_marker = nullptr;
	mv::RefPtr<mv::SpriteFrame> m_cupTop;
	mv::RefPtr<mv::SpriteFrame> m_cupBottom;
	mv::RefPtr<mv::SpriteFrame> m_titles[22];
	char m_text[16] = {};
};
