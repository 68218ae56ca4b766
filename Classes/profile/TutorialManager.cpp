/*
 * Holds the tutorial step and passes step, show and hide requests to the current scene's layer
 * through hooks; a missing layer or hook is skipped.
 */
#include "profile/TutorialManager.h"

namespace {

TutorialManager*& slot() {
	// Function-local, so the pointer is ready even when other static initialisers call
	// getInstance() first.
	static TutorialManager* manager = nullptr;
	return manager;
}

[[maybe_unused]] const bool kCreatedAtStart = (TutorialManager::getInstance(), true);

}  // namespace

TutorialManager& TutorialManager::getInstance() {
	if (!slot()) slot() = new TutorialManager();
	return *slot();
}

void TutorialManager::releaseInstance() {
	delete slot();
	slot() = nullptr;
}

bool TutorialManager::hasInstance() {
	return slot() != nullptr;
}

void TutorialManager::setStep(int s) {
	m_step = s;
	if (m_layer && m_hooks.setStep) m_hooks.setStep(m_layer, s);
	m_hintShowing = 0;
}

void TutorialManager::show() {
	if (!m_layer) return;
	m_hintShowing = 1;
	if (m_hooks.show) m_hooks.show(m_layer);
}

void TutorialManager::hide() {
	if (m_layer && m_hooks.hide) m_hooks.hide(m_layer);
}
