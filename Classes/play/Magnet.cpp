/*
 * Runs an endless closing-in effect on a fixed set of sprites. init() builds them and calls
 * show(), which schedules update() once; update() shrinks each sprite a step and applyFade()
 * derives its opacity from the new scale.
 */
#include "play/Magnet.h"

#include <algorithm>
#include <cmath>

#include "sprite/Sprite.h"

const float Magnet::RING_SCALES[Magnet::kRingCount] = {0.1f, 0.2f, 0.3f, 0.4f};

namespace {

// A ring's opacity rises by this per unit of scale lost from kOuterScale.
constexpr float kFadeRate = 2550.0f;

}  // namespace

Magnet* Magnet::createMagnet() {
	return mv::createAutoreleased<Magnet>();
}

bool Magnet::init() {
	if (!Node::init()) return false;
	for (int i = 0; i < kRingCount; ++i) {
		m_rings[i] = mv::Sprite::createWithSpriteFrameName("magnet.png");
		m_rings[i]->setScale(RING_SCALES[i]);
		applyFade(m_rings[i]);
		addChild(m_rings[i]);
	}
	show();
	return true;
}

void Magnet::show() {
	m_shown = true;
	if (!isScheduled(&Magnet::update)) schedule(&Magnet::update);
}

void Magnet::applyFade(mv::Sprite* ring) {
	const float scale = ring->getScale();
	// Below the band the last opacity stays: from 0.4 the sixteenth step gives 0.304 and opacity
	// 245, kept until the jump back to 0.4 sets 0.
	if (scale < kFadeStart || scale > kOuterScale) return;
	const float opacity = std::clamp((kOuterScale - scale) * kFadeRate, 0.0f, 255.0f);
	ring->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
}

void Magnet::update(float) {
	for (mv::Sprite* ring : m_rings) {
		float scale = ring->getScale() - kShrink;
		if (scale <= kInnerScale) scale = kOuterScale;
		ring->setScale(scale);
		applyFade(ring);
	}
}

void Magnet::pause() {
	pauseSchedulerAndActions();
}

void Magnet::resume() {
	resumeSchedulerAndActions();
}
