/*
 * Builds a ranking row once and then rewrites its texts and picture whenever the row is recycled
 * for another friend. Position and score are drawn with image digits, while the name uses a
 * system-font label. The picture comes from the cache the list passes in, which the item keeps as
 * a plain pointer.
 */
#include "menus/lists/FriendsRankListItem.h"

#include <cstdio>
#include <string>
#include <vector>

#include "label/Label.h"
#include "menus/lists/ListItemKit.h"
#include "sprite/Sprite.h"
#include "widgets/TextSprite.h"

namespace {
const mv::Color3B kScoreColor{255, 199, 3};

// The base digits with "," and ".", passing over ":" and "+".
std::vector<std::string> rankGlyphs() {
	// The order must match the character string in makeNumber: digits first, then 11 for the comma
	// and 13 for the full stop. Changing one without the other draws wrong glyphs.
	std::vector<std::string> names = TextSprite::frameNames("base_num_%d.png", 0, 10);
	names.emplace_back("base_num_11.png");
	names.emplace_back("base_num_13.png");
	return names;
}

// Returns null, with nothing added to parent, when the text cannot be created.
TextSprite* makeNumber(mv::Node* parent, mv::Vec2 place, float scale) {
	TextSprite* text = TextSprite::create("0123456789,.", rankGlyphs(), "scene/base.png", 16, wtTextAlignmentLeft);
	if (text == nullptr) return nullptr;
	text->setScale(scale);
	text->setPosition(place);
	parent->addChild(text);
	return text;
}
}  // namespace

FriendsRankListItem* FriendsRankListItem::create(FriendPictures* pictures) {
	auto* item = new FriendsRankListItem();
	if (!item->initWithPictures(pictures)) {
		delete item;
		return nullptr;
	}
	item->autorelease();
	return item;
}

bool FriendsRankListItem::initWithPictures(FriendPictures* pictures) {
	if (!mv::Node::init() || pictures == nullptr) return false;
	m_pictures = pictures;
	setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	ListItemKit::addBackground(this);
	m_avatar = ListItemKit::addSprite(this, "avatar_default.png", mv::Vec2(100.0f, 53.0f));
	ListItemKit::addSprite(this, "rank_list_frame.png", mv::Vec2(100.0f, 53.0f));
	m_position = makeNumber(this, mv::Vec2(30.0f, 30.0f), 0.81f);
	m_name = ListItemKit::addLabel(this, 40.0f, mv::Size(320.0f, 45.0f), mv::Vec2(0.0f, 0.5f), mv::Vec2(150.0f, 73.0f));
	m_score = makeNumber(this, mv::Vec2(150.0f, 33.0f), 0.8f);
	// Checked before m_score is used below; returning false makes create() delete the item.
	if (m_position == nullptr || m_score == nullptr) return false;
	// Anchored at its left edge, so a longer score grows to the right and stays lined up with the
	// name at x 150.
	m_score->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
	m_score->setColor(kScoreColor);
	return true;
}

void FriendsRankListItem::resetWithItem(int position, const FriendsRankItem& item) {
	// The largest int needs 10 digits, the dot and the terminator, 12 bytes of the 16 in m_text.
	std::snprintf(m_text, sizeof m_text, "%d.", position);
	m_position->setString(m_text);
	m_name->setString(item.name);
	m_score->setString(item.scoreText);
	ListItemKit::showPicture(m_avatar, *m_pictures, item.pictureUrl, item.pictureWidth, item.pictureHeight);
}
