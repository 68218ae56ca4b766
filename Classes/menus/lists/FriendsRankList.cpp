/*
 * Shows the ranking through a fixed set of recycled nodes and keeps one separate invite row under
 * the last friend. A refill copies the rows first, because fillItem reads them by index when a
 * node is given a row, and then moves the invite row to fit the new count.
 */
#include "menus/lists/FriendsRankList.h"

#include "menus/lists/FriendsRankListItem.h"
#include "menus/lists/ListItemKit.h"
#include "services/DataAnalysis.h"
#include "services/SocialGate.h"
#include "sprite/Sprite.h"
#include "widgets/Button.h"

namespace {
constexpr int kInvitePosition = 1;
}

FriendsRankList* FriendsRankList::create(int nodes) {
	auto* list = new FriendsRankList();
	if (!list->initWithCount(nodes)) {
		delete list;
		return nullptr;
	}
	list->autorelease();
	return list;
}

bool FriendsRankList::initWithCount(int nodes) {
	if (nodes <= 0) return false;
	std::vector<mv::Node*> items;
	for (int i = 0; i < nodes; ++i) {
		// The items share the list's picture cache through this pointer.
		FriendsRankListItem* item = FriendsRankListItem::create(&m_pictures);
		if (item == nullptr) return false;
		addChild(item);
		items.push_back(item);
		m_rankItems.push_back(item);
	}
	m_invite = mv::Node::create();
	m_invite->setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	ListItemKit::addBackground(m_invite);
	ListItemKit::addSprite(m_invite, "avatar_default.png", mv::Vec2(100.0f, 53.0f));
	ListItemKit::addSprite(m_invite, "rank_list_frame.png", mv::Vec2(100.0f, 53.0f));
	ListItemKit::addSprite(m_invite, "rank_invite_word.png", mv::Vec2(330.0f, 80.0f))->setScaleX(0.95f);
	ListItemKit::addButton(m_invite, "invite", nullptr, ButtonTarget(this, &FriendsRankList::inviteCallBack),
	                       mv::Vec2(390.0f, 35.0f));
	addChild(m_invite);
	if (!initList(std::move(items))) return false;
	// This is the place resetWithList computes for an empty ranking, so the invite row is right
	// before the first refill.
	m_invite->setPositionY(-static_cast<float>(kItemHeight));
	return true;
}

void FriendsRankList::resetWithList(const std::vector<FriendsRankItem>& rows) {
	m_rows = rows;
	const int count = static_cast<int>(m_rows.size());
	refill(count, 1);
	// Rows hang downwards from 0: with 3 friends the invite row sits at -4 * kItemHeight, one row
	// below the third.
	m_invite->setPositionY(-static_cast<float>(kItemHeight) * static_cast<float>(count + 1));
}

void FriendsRankList::fillItem(int node, int row) {
	m_rankItems[static_cast<size_t>(node)]->resetWithItem(row + 1, m_rows[static_cast<size_t>(row)]);
}

void FriendsRankList::inviteCallBack(Button*) {
	// The invite and its analytics event are both inside the callback, so neither happens unless
	// the gate runs it.
	SocialGate::pass(kInvitePosition, [] {
		SocialGate::invite(0);
		DataAnalysis::invite(1);
	});
}
