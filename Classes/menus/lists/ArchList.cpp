/*
 * Makes a fixed set of item nodes and fills them from its own copy of the achievement manager's
 * rows. BaseList picks the node for each row and calls fillItem; an item whose reward was claimed
 * calls back through doMainRunArchList and playCupEffect.
 */
#include "menus/lists/ArchList.h"

#include "action/Actions.h"
#include "menus/lists/ArchListItem.h"
#include "menus/lists/ListHost.h"
#include "particle/ParticleSystem.h"
#include "profile/ArchManager.h"

ArchList* ArchList::create(int nodes) {
	auto* list = new ArchList();
	if (!list->initWithCount(nodes)) {
		delete list;
		return nullptr;
	}
	list->autorelease();
	return list;
}

bool ArchList::initWithCount(int nodes) {
	if (nodes <= 0) return false;
	std::vector<mv::Node*> items;
	for (int i = 0; i < nodes; ++i) {
		ArchListItem* item = ArchListItem::create(this);
		if (item == nullptr) return false;
		addChild(item);
		items.push_back(item);
		// Same order as the ring in BaseList, so fillItem can use its node index here.
		m_archItems.push_back(item);
	}
	return initList(std::move(items));
}

void ArchList::resetWithList() {
	// Copied before refill, which reads m_rows through fillItem.
	m_rows = ArchManager::sharedArchManager()->getArchItems();
	refill(static_cast<int>(m_rows.size()));
}

void ArchList::fillItem(int node, int row) {
	m_archItems[static_cast<size_t>(node)]->resetWithTag(row, m_rows[static_cast<size_t>(row)]);
}

void ArchList::doMainRunArchList() {
	// The rows follow the claim the item just made.
	m_rows = ArchManager::sharedArchManager()->getArchItems();
	if (m_host != nullptr) m_host->runForArchList();
}

void ArchList::playCupEffect(mv::Vec2 place) {
	mv::ParticleSystem* effect = mv::ParticleSystem::create("scene/cup.plist");
	if (effect == nullptr) return;  // the loader logged the missing file
	effect->setPositionType(mv::ParticlePositionType::Relative);
	effect->setDuration(kEffectTime);
	effect->setAutoRemoveOnFinish(true);
	effect->setPosition(place);
	// Hidden for kEffectDelay, 0.3 s, as long as the item's cup takes to grow.
	effect->setVisible(false);
	addChild(effect, kEffectZ);
	effect->runAction(mv::Sequence::create(mv::DelayTime::create(kEffectDelay), mv::Show::create()));
}
