/*
 * Shows queued achievement announcements one after another as a banner sliding down and up.
 * pushToShow fills a ring buffer and calls showList when idle; showList attaches the bar to its
 * host, dresses the banner for the front entry and runs a drop action, whose last step calls
 * showEnd. showEnd removes that entry and either calls showList again or detaches the bar. The
 * host may change at any point, so m_showing and m_attached are cleared together when the bar is
 * taken back.
 */
#include "menus/ArchBar.h"

#include <cstdio>

#include "action/Actions.h"
#include "app/ScreenChanger.h"
#include "base/Log.h"
#include "director/Director.h"
#include "renderer/TextureCache.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"

namespace {

constexpr const char* kBannerTexture = "scene/base.png";
constexpr float kTitleY = -45.0f;

ArchBar*& slot() {
	static ArchBar* bar = nullptr;
	return bar;
}

}  // namespace

ArchBar* ArchBar::sharedArchBar() {
	if (!slot()) {
		auto* bar = new ArchBar();
		if (!bar->init()) MV_ASSERT(false, "ArchBar: set-up failed");
		slot() = bar;
	}
	return slot();
}

void ArchBar::purgeSharedArchBar() {
	// The slot is emptied before the bar is taken down, so hasSharedArchBar is already false
	// meanwhile. A later sharedArchBar builds a new bar with an empty queue and no announced
	// tiers.
	ArchBar* bar = slot();
	slot() = nullptr;
	if (!bar) return;
	bar->resetParentAndzOrder();
	bar->release();
}

bool ArchBar::hasSharedArchBar() {
	return slot() != nullptr;
}

bool ArchBar::init() {
	if (!Node::init()) return false;
	char name[32];
	// File names count from 1 and the arrays from 0: index 0 gets arch_title_1.png, and tier 3
	// sits in m_cupFrames[2].
	for (int i = 0; i < GameData::kArchCount; ++i) {
		std::snprintf(name, sizeof(name), "arch_title_%d.png", i + 1);
		m_titleFrames[static_cast<size_t>(i)] = name;
	}
	for (int tier = 1; tier <= 3; ++tier) {
		std::snprintf(name, sizeof(name), "arch_bar_cup_%d.png", tier);
		m_cupFrames[static_cast<size_t>(tier - 1)] = name;
	}
	return true;
}

void ArchBar::buildBanner() {
	if (m_banner) return;
	mv::Texture2D* texture = mv::Director::getInstance().getTextureCache().addImage(kBannerTexture);
	mv::SpriteBatchNode* batch = texture ? mv::SpriteBatchNode::createWithTexture(texture) : nullptr;
	if (!batch) mv::Log::warn("ArchBar", "no banner texture; the banner shows nothing");
	// A plain node stands in for a missing batch, so m_banner is set either way and the texture is
	// not requested again on the next show.
	m_banner = batch ? static_cast<mv::Node*>(batch) : mv::Node::create();
	addChild(m_banner);
	mv::Sprite* back = mv::Sprite::createWithSpriteFrameName("arch_noti_bar_bg.png");
	back->setAnchorPoint(mv::Vec2(0.5f, 1.0f));
	m_banner->addChild(back);
	m_cup = mv::Sprite::createWithSpriteFrameName(m_cupFrames[0]);
	m_cup->setAnchorPoint(mv::Vec2(0.5f, 1.0f));
	m_banner->addChild(m_cup);
	m_title = mv::Sprite::createWithSpriteFrameName(m_titleFrames[0]);
	m_title->setPosition(0.0f, kTitleY);
	m_banner->addChild(m_title);
	m_banner->setPosition(ScreenChanger::scp(kCentreX, ScreenChanger::getOffsetY() + kParkedY));
}

mv::Action* ArchBar::dropAction() {
	const float offsetY = ScreenChanger::getOffsetY();
	const mv::Vec2 parked = ScreenChanger::scp(kCentreX, offsetY + kParkedY);
	// Built again only when the screen's offsets change (never in a run).
	if (!m_drops[0] || m_dropOffsetY != offsetY || m_dropParkedX != parked.x) {
		const mv::Vec2 shown = ScreenChanger::scp(kCentreX, offsetY + kShownY);
		for (mv::RefPtr<mv::Action>& drop : m_drops) {
			// Place comes first so that a re-run begins at the parked spot wherever the banner was
			// left. One run lasts 0.5 + 1.0 + 0.5 = 2 seconds before showEnd is called.
			drop = mv::Sequence::create(
			    mv::Place::create(parked), mv::EaseExponentialOut::create(mv::MoveTo::create(kDropTime, shown)),
			    mv::DelayTime::create(kHoldTime), mv::EaseExponentialIn::create(mv::MoveTo::create(kDropTime, parked)),
			    mv::CallFunc::create([this] { showEnd(); }));
		}
		m_dropOffsetY = offsetY;
		m_dropParkedX = parked.x;
	}
	mv::Action* drop = m_drops[static_cast<size_t>(m_nextDrop)].get();
	m_nextDrop = 1 - m_nextDrop;
	return drop;
}

void ArchBar::pushToShow(int index, int tier) {
	MV_ASSERT(index >= 0 && index < GameData::kArchCount, "pushToShow: achievement index out of range");
	if (index < 0 || index >= GameData::kArchCount) return;
	// m_announced starts at 0, so tier 1 passes at first. Once tier 3 has been queued, tiers 1 and
	// 2 of that achievement are refused as well.
	if (tier < 1 || tier > 3 || m_announced[static_cast<size_t>(index)] >= tier) return;
	// Every tier is queued at most once, so the ring cannot overflow.
	MV_ASSERT(m_queueSize < kQueueCapacity, "pushToShow: queue full");
	if (m_queueSize >= kQueueCapacity) return;
	// The write place wraps round: with a capacity of 66, front 65 and size 2 give slot 67 % 66 =
	// 1.
	m_queue[static_cast<size_t>((m_queueFront + m_queueSize) % kQueueCapacity)] = {index, tier};
	++m_queueSize;
	m_announced[static_cast<size_t>(index)] = tier;
	if (!m_showing) showList();
}

std::pair<int, int> ArchBar::getQueueAt(int i) const {
	MV_ASSERT(i >= 0 && i < m_queueSize, "getQueueAt: outside the queue");
	return m_queue[static_cast<size_t>((m_queueFront + i) % kQueueCapacity)];
}

void ArchBar::showList() {
	if (!m_host || m_queueSize == 0) return;
	buildBanner();
	m_showing = true;
	if (!m_attached) {
		// Still held by a host that did not take it back: move, never add twice.
		if (getParent()) removeFromParent(true);
		m_host->addChild(this, m_hostZ);
		m_attached = true;
	}
	MusicManager::playSound("m_level_up");
	const auto [index, tier] = getQueueAt(0);
	m_title->setDisplayFrameName(m_titleFrames[static_cast<size_t>(index)]);
	m_cup->setDisplayFrameName(m_cupFrames[static_cast<size_t>(tier - 1)]);
	m_banner->stopAllActions();
	m_banner->setPosition(ScreenChanger::scp(kCentreX, ScreenChanger::getOffsetY() + kParkedY));
	m_banner->runAction(dropAction());
}

// The entry leaves the queue here rather than in showList, so a drop cut short does not lose its
// announcement.
void ArchBar::showEnd() {
	if (m_queueSize > 0) {
		m_queueFront = (m_queueFront + 1) % kQueueCapacity;
		--m_queueSize;
	}
	if (m_queueSize > 0 && m_host) {
		showList();
		return;
	}
	m_showing = false;
	// m_host is kept, so a later pushToShow can attach the bar again without a new lending.
	if (m_attached) {
		removeFromParent(true);
		m_attached = false;
	}
}

void ArchBar::setParentAndzOrder(mv::Node* node, int z) {
	resetParentAndzOrder();
	m_host = node;
	m_hostZ = z;
	if (m_queueSize > 0) showList();
}

void ArchBar::resetParentAndzOrder() {
	// The drop is stopped before anything else, otherwise its final call could still reach showEnd
	// and discard an entry that was not fully shown. The queue and the announced tiers are left
	// alone.
	if (m_banner) m_banner->stopAllActions();
	if (m_attached && getParent()) removeFromParent(true);
	m_showing = false;
	m_attached = false;
	m_host = nullptr;
	m_hostZ = 0;
}
