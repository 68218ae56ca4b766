#include "action/ActionManager.h"

#include <algorithm>

#include "action/Action.h"
#include "base/Log.h"
#include "node/Node.h"

namespace mv {

ActionManager::ActionManager() {
	// A busy play runs several hundred actions at once; growing mid-play would allocate.
	m_entries.reserve(1024);
	m_added.reserve(256);
	m_releaseLater.reserve(256);
}

ActionManager::~ActionManager() {
	for (Entry& e : m_entries)
		kill(e);
	for (Entry& e : m_added)
		kill(e);
	m_inUpdate = false;
	m_needsCollect = true;
	collect();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
	MV_ASSERT(action != nullptr && target != nullptr, "addAction needs an action and a target");
	// One action object runs on one node at a time: running it again restarts it.
	removeAction(action);
	action->retain();
	target->retain();
	Entry e{target, action, m_nextSerial++, m_currentFrame, paused, false};
	++target->m_actionEntries;
	if (paused) ++target->m_pausedActionEntries;
	action->m_runSerial = e.serial;
	action->startWithTarget(target);
	if (m_inUpdate) {
		m_added.push_back(e);
	} else {
		m_entries.push_back(e);
	}
}

void ActionManager::kill(Entry& e) {
	if (e.dead) return;
	e.dead = true;
	--e.target->m_actionEntries;
	if (e.paused) --e.target->m_pausedActionEntries;
	m_needsCollect = true;
	m_releaseLater.push_back(e);
}

void ActionManager::removeAction(Action* action) {
	for (Entry& e : m_entries) {
		if (!e.dead && e.action == action) kill(e);
	}
	for (Entry& e : m_added) {
		if (!e.dead && e.action == action) kill(e);
	}
	collect();
}

void ActionManager::removeAllActions(Node* target) {
	if (target->m_actionEntries == 0) return;
	for (Entry& e : m_entries) {
		if (!e.dead && e.target == target) kill(e);
	}
	for (Entry& e : m_added) {
		if (!e.dead && e.target == target) kill(e);
	}
	collect();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
	if (target->m_actionEntries == 0) return;
	for (std::vector<Entry>* list : {&m_entries, &m_added}) {
		for (Entry& e : *list) {
			if (!e.dead && e.target == target && e.action->getTag() == tag) {
				kill(e);
				collect();
				return;
			}
		}
	}
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
	if (target->m_actionEntries == 0) return nullptr;
	for (const std::vector<Entry>* list : {&m_entries, &m_added}) {
		for (const Entry& e : *list) {
			if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
		}
	}
	return nullptr;
}

size_t ActionManager::numberOfRunningActions(const Node* target) const {
	return target->m_actionEntries;
}

size_t ActionManager::size() const {
	size_t n = 0;
	for (const std::vector<Entry>* list : {&m_entries, &m_added}) {
		for (const Entry& e : *list) {
			if (!e.dead) ++n;
		}
	}
	return n;
}

void ActionManager::pauseTarget(Node* target) {
	setPaused(target, true);
}

void ActionManager::resumeTarget(Node* target) {
	setPaused(target, false);
}

void ActionManager::setPaused(Node* target, bool paused) {
	// Nothing changes when every entry of the target is already so (the time
	// alert, say, is resumed every frame).
	const uint16_t want = paused ? target->m_actionEntries : 0;
	if (target->m_pausedActionEntries == want) return;
	for (std::vector<Entry>* list : {&m_entries, &m_added}) {
		for (Entry& e : *list) {
			if (e.dead || e.target != target || e.paused == paused) continue;
			e.paused = paused;
		}
	}
	target->m_pausedActionEntries = want;
}

void ActionManager::update(float dt, uint64_t frame) {
	m_currentFrame = frame;
	m_inUpdate = true;
	// Index loop: m_entries does not grow while stepping (new actions wait in
	// m_added), but call-backs may kill any entry.
	for (size_t i = 0; i < m_entries.size(); ++i) {
		Entry& e = m_entries[i];
		if (e.dead || e.paused || e.startFrame >= frame) continue;
		Action* action = e.action;
		action->advance(dt);
		// A call-back inside the step may have stopped or restarted it.
		Entry& again = m_entries[i];
		if (!again.dead && again.action == action && action->isDone()) {
			kill(again);
		}
	}
	m_inUpdate = false;
	// Dead entries are swept once a frame here, not on every removal.
	if (m_hasDead) {
		std::erase_if(m_entries, [](const Entry& e) { return e.dead; });
		std::erase_if(m_added, [](const Entry& e) { return e.dead; });
		m_hasDead = false;
	}
	for (Entry& e : m_added)
		m_entries.push_back(e);
	m_added.clear();
	collect();
}

void ActionManager::collect() {
	if (m_inUpdate || !m_needsCollect) return;
	m_needsCollect = false;
	m_hasDead = true;
	// stop() and release may run destructors that stop more actions.
	while (!m_releaseLater.empty()) {
		Entry e = m_releaseLater.back();
		m_releaseLater.pop_back();
		// Skip the stop when the action has been started anew since.
		if (e.action->m_runSerial == e.serial) e.action->stop();
		e.action->release();
		e.target->release();
	}
}

}  // namespace mv
