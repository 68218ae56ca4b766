/*
 * Shows one achievement row and handles its claim and share buttons. All child nodes are made
 * once; resetWithTag then copies the row's data and switches them on or off, so a node can be
 * reused for another row. A claim goes to the achievement manager first, then the marker cup grows
 * over the row's cup while the list is told, and markerDone finally redraws the row from the
 * manager's data.
 */
#include "menus/lists/ArchListItem.h"

#include <cstdio>

#include "action/Actions.h"
#include "dialogs/DialogKit.h"
#include "label/Label.h"
#include "menus/TopBar.h"
#include "menus/lists/ArchList.h"
#include "menus/lists/ListItemKit.h"
#include "profile/ArchManager.h"
#include "profile/GameData.h"
#include "services/DataAnalysis.h"
#include "services/FacebookManager.h"
#include "services/MusicManager.h"
#include "services/SocialGate.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"
#include "widgets/Button.h"
#include "widgets/MoveProgress.h"
#include "widgets/TextSprite.h"

namespace {
constexpr int kTiers = 3;
constexpr int kTitleCount = 22;
constexpr int kLoginPosition = 3;
const mv::Color3B kIntroColor{255, 153, 0};
const mv::Color3B kRewardColor{248, 206, 252};
const mv::Color3B kPercentColor{50, 15, 13};

// Cup i stands at X 238, 298 or 358. The row's cups and the growing marker share these places, so
// the marker covers the cup being filled.
mv::Vec2 cupPlace(int i) {
	return mv::Vec2(238.0f + 60.0f * static_cast<float>(i), 55.0f);
}
}  // namespace

ArchListItem* ArchListItem::create(ArchList* list) {
	auto* item = new ArchListItem();
	if (!item->initWithList(list)) {
		delete item;
		return nullptr;
	}
	item->autorelease();
	return item;
}

bool ArchListItem::initWithList(ArchList* list) {
	if (!mv::Node::init()) return false;
	m_list = list;
	setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	ListItemKit::addBackground(this);
	char name[32];
	// File names count from 1 and types from 0: type 4 uses arch_title_5.png. Holding the frames
	// spares a refill the lookup by name.
	for (int i = 0; i < kTitleCount; ++i) {
		std::snprintf(name, sizeof name, "arch_title_%d.png", i + 1);
		m_titles[i] = Button::frameNamed(name);
	}
	m_cupTop = Button::frameNamed("arch_cup_top.png");
	m_cupBottom = Button::frameNamed("arch_cup_bottom.png");
	m_title = ListItemKit::addSprite(this, "arch_title_1.png", mv::Vec2(10.0f, 70.0f));
	m_title->setAnchorPoint(mv::Vec2(0.0f, 0.0f));
	m_intro =
	    ListItemKit::addLabel(this, 15.0f, mv::Size(175.0f, 100.0f), mv::Vec2(0.0f, 1.0f), mv::Vec2(10.0f, 65.0f));
	m_intro->setColor(kIntroColor);
	for (int i = 0; i < kTiers; ++i)
		m_cups[i] = ListItemKit::addSprite(this, "arch_cup_bottom.png", cupPlace(i));
	m_gem = ListItemKit::addSprite(this, "base_gems.png", mv::Vec2(470.0f, 80.0f));
	m_gem->setScale(0.5f);
	m_reward = DialogKit::addCount(this, mv::Vec2(450.0f, 82.0f), 0.5f, kRewardColor);
	if (m_reward == nullptr) return false;
	// Anchored at its right edge, so a longer number grows to the left, away from the gem.
	m_reward->setAnchorPoint(mv::Vec2(1.0f, 0.5f));
	m_bar = MoveProgress::create(true);
	if (m_bar == nullptr) return false;
	m_bar->setPosition(440.0f, 35.0f);
	addChild(m_bar);
	m_percent = mv::Label::create("0%", "", 22.0f);
	m_percent->setColor(kPercentColor);
	m_percent->setPosition(440.0f, 35.0f);
	addChild(m_percent);
	m_get = ListItemKit::addButton(this, "arch_get_reward", nullptr,
	                               ButtonTarget(this, &ArchListItem::getRewardCallBack), mv::Vec2(477.0f, 37.0f));
	m_share = ListItemKit::addButton(this, "arch_share", nullptr, ButtonTarget(this, &ArchListItem::shareCallBack),
	                                 mv::Vec2(417.0f, 37.0f));
	m_complete = ListItemKit::addSprite(this, "arch_complete.png", mv::Vec2(470.0f, 52.0f));
	m_marker = ListItemKit::addSprite(this, "arch_cup_top.png", cupPlace(0), 1);
	m_marker->setVisible(false);
	return true;
}

void ArchListItem::resetWithTag(int row, const ArchItem& item) {
	m_row = row;
	m_item = item;
	// The node may be recycled while its cup still grows; stopping the action keeps its markerDone
	// from running for the new row.
	m_marker->stopAllActions();
	m_marker->setVisible(false);
	// A type outside the table falls back to title 0, and the reward lookup below falls back the
	// same way.
	mv::SpriteFrame* title = item.type >= 0 && item.type < kTitleCount ? m_titles[item.type].get() : m_titles[0].get();
	if (title != nullptr && !m_title->isFrameDisplayed(title)) m_title->setDisplayFrame(title);
	// Everything that depends on the state is hidden first, so each branch below only has to show
	// its own parts.
	m_intro->setVisible(false);
	m_bar->setVisible(false);
	m_gem->setVisible(false);
	m_reward->setVisible(false);
	m_get->setVisible(false);
	m_share->setVisible(false);
	m_percent->setVisible(false);
	m_complete->setVisible(false);
	if (item.claimed >= kTiers) {
		m_complete->setVisible(true);
	} else {
		// The number of tiers claimed is also the 0-based index of the next one; a negative count
		// is taken as 0.
		const int next = item.claimed < 0 ? 0 : item.claimed;
		m_intro->setString(item.intro[next]);
		m_intro->setVisible(true);
		m_gem->setVisible(true);
		const int type = item.type >= 0 && item.type < kTitleCount ? item.type : 0;
		// The rewards lie in one flat array, three per type: type 4 with one tier claimed reads
		// index 4 * 3 + 1 = 13.
		std::snprintf(m_text, sizeof m_text, "%d", GameData::archReward[type * kTiers + next]);
		m_reward->setString(m_text);
		m_reward->setVisible(true);
		// With one tier claimed and two reached, a reward waits and the buttons show; with one
		// claimed and one reached, the bar does.
		if (item.claimed < item.tier) {
			m_get->setVisible(true);
			m_share->setVisible(true);
		} else {
			m_bar->setVisible(true);
			m_bar->setPercentage(item.progress * 100.0f);
			// The cast drops the fraction: progress 0.456 reads 45%, while the bar gets 45.6.
			std::snprintf(m_text, sizeof m_text, "%d%%", static_cast<int>(item.progress * 100.0f));
			m_percent->setString(m_text);
			m_percent->setVisible(true);
		}
	}
	for (int i = 0; i < kTiers; ++i) {
		mv::SpriteFrame* cup = i < item.claimed ? m_cupTop.get() : m_cupBottom.get();
		if (cup != nullptr && !m_cups[i]->isFrameDisplayed(cup)) m_cups[i]->setDisplayFrame(cup);
	}
}

// These queries read what the row displays, not m_item, so isRewardShown is already false while a
// claimed cup is growing.
bool ArchListItem::isComplete() const {
	return m_complete->isVisible();
}
bool ArchListItem::isRewardShown() const {
	return m_get->isVisible();
}
bool ArchListItem::isBarShown() const {
	return m_bar->isVisible();
}
bool ArchListItem::isCupFull(int i) const {
	return m_cups[i]->isFrameDisplayed(m_cupTop.get());
}

void ArchListItem::getRewardCallBack(Button*) {
	if (m_row < 0 || m_item.claimed >= kTiers) return;
	MusicManager::playSound("m_button");
	// The count before the claim is the index of the cup to fill: with one claimed it is cup 1,
	// the second.
	const int cup = m_item.claimed;
	ArchManager* arch = ArchManager::sharedArchManager();
	// The manager refuses a tier not reached yet; nothing is shown then.
	if (arch->claimReward(m_row) == 0) return;
	TopBar::refreshShared();
	// Hidden at once, because m_item keeps the old count until the row is reset.
	m_get->setVisible(false);
	m_share->setVisible(false);
	m_marker->stopAllActions();
	m_marker->setPosition(cupPlace(cup));
	m_marker->setScale(0.1f);
	m_marker->setVisible(true);
	m_marker->runAction(mv::Sequence::create(mv::EaseBackOut::create(mv::ScaleTo::create(kCupGrowTime, 1.0f)),
	                                         mv::CallFunc::create([this] { markerDone(); })));
	if (m_list != nullptr) {
		m_list->doMainRunArchList();
		// Converts the cup's place to list coordinates: for an item at (0, -110) and cup 1 the
		// effect goes to (298, -80).
		m_list->playCupEffect(getPosition() + cupPlace(cup) + mv::Vec2(0.0f, -25.0f));
	}
}

// Redraws from the manager's current rows, as m_item still holds the count from before the claim.
// The reset also hides the marker, leaving the row's own cup in view.
void ArchListItem::markerDone() {
	const std::vector<ArchItem>& items = ArchManager::sharedArchManager()->getArchItems();
	if (m_row >= 0 && static_cast<size_t>(m_row) < items.size()) resetWithTag(m_row, items[static_cast<size_t>(m_row)]);
}

void ArchListItem::shareCallBack(Button*) {
	if (m_row < 0 || m_item.claimed >= kTiers) return;
	MusicManager::playSound("m_button");
	// The callback takes its own copy, so it shares this achievement even if the node has been
	// given another row by the time it runs.
	const ArchItem item = m_item;
	SocialGate::pass(kLoginPosition, [item] {
		FacebookManager::sharedFacebookManager()->shareArch(item.title, item.intro[item.claimed], item.claimed + 1);
		DataAnalysis::share(1);
	});
}
