#include "effects/BackLayer.h"

#include <algorithm>

#include "base/Log.h"
#include "effects/BackEffect.h"
#include "effects/BackGrounds.h"
#include "play/Star.h"

int BackLayer::m_countShow = 0;

namespace {

// Pauses or resumes the actions and callbacks of root and everything under it.
void setTreePaused(mv::Node* root, bool paused) {
	if (paused) {
		root->pauseSchedulerAndActions();
	} else {
		root->resumeSchedulerAndActions();
	}
	for (mv::Node* child : root->getChildren())
		setTreePaused(child, paused);
}

}  // namespace

BackLayer* BackLayer::create() {
	return mv::createAutoreleased<BackLayer>();
}

namespace {

// The big cannon's shot shakes the sky this long; built ahead.
constexpr float kCannonShake = 6.0f;

}  // namespace

bool BackLayer::init() {
	if (!Node::init()) return false;
	m_countShow = 0;
	StarHooks hooks = Star::getHooks();
	hooks.getBackgroundIndex = [] { return getBackgroundIndex(); };
	hooks.getBackStarKind = [](int background) {
		return BACK_STAR_KIND[std::clamp(background, 0, kBackgroundCount - 1)];
	};
	Star::setHooks(std::move(hooks));

	m_backgrounds[0] = BackGround0::create();
	m_backgrounds[1] = BackGround1::create();
	m_backgrounds[2] = BackGround2::create();
	m_backgrounds[3] = BackGround3::create();
	m_backgrounds[4] = BackGround4::create();
	for (int i = 0; i < kBackgroundCount; ++i) {
		if (!m_backgrounds[i]) return false;
		addChild(m_backgrounds[i]);
		m_backgrounds[i]->prepareShake(kCannonShake);
		// A hidden sky need not drift; it starts from its first place when it comes in.
		if (i != 0) {
			m_backgrounds[i]->setVisible(false);
			m_backgrounds[i]->pause();
		}
	}
	m_effect = BackEffect::create();
	if (!m_effect) return false;
	addChild(m_effect);
	return true;
}

void BackLayer::showNext() {
	m_backgrounds[m_countShow]->fadeOut();
	m_countShow = (m_countShow + 1) % kBackgroundCount;
	m_backgrounds[m_countShow]->fadeIn();
}

void BackLayer::reset() {
	if (m_countShow == 0) return;
	// Hide every other sky, not only the one on show: one still fading out
	// would otherwise cover background 0 for its last seconds. No shake of
	// the last play carries over.
	for (int i = 0; i < kBackgroundCount; ++i) {
		BackBase* background = m_backgrounds[i];
		background->stopShake();
		if (i == 0) continue;
		background->setVisible(false);
		background->pause();
	}
	m_countShow = 0;
	m_backgrounds[0]->reset();
}

void BackLayer::shake(float seconds) {
	for (BackBase* background : m_backgrounds)
		background->shakeBackGround(seconds);
}

void BackLayer::pause() {
	setTreePaused(this, true);
}

void BackLayer::resume() {
	setTreePaused(this, false);
	for (BackBase* background : m_backgrounds) {
		if (background->isStopped()) background->pause();
	}
}

mv::Sprite* BackLayer::getPicture() const {
	return m_backgrounds[m_countShow]->getPicture();
}

BackBase* BackLayer::getBackground(int index) const {
	MV_ASSERT(index >= 0 && index < kBackgroundCount, "background index out of range");
	return m_backgrounds[index];
}
