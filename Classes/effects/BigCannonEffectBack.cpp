/*
 * Draws a glow behind a star and, on a shot, two rings that grow and fade over it. setStar()
 * places the node, show() reveals the glow, showOut() replays the rings' prebuilt actions, and
 * update() keeps the rotation in step with the star.
 */
#include "effects/BigCannonEffectBack.h"

#include "action/Actions.h"
#include "effects/EffectBatch.h"
#include "play/Star.h"
#include "sprite/Sprite.h"

namespace {

const mv::Vec2 kCentre{0.0f, 13.0f};

struct BurstLook {
	const char* frame;
	float scale;     // grown to in the burst
	float fadeTime;  // then faded out in
};

// Growing takes 0.2 s for both, so the first ring is gone after 0.4 s and the second after 0.8 s.
constexpr BurstLook kBursts[BigCannonEffectBack::kBurstCount] = {
    {"bc_b_0.png", 3.0f, 0.2f},
    {"bc_b_1.png", 4.0f, 0.6f},
};
constexpr float kGrowTime = 0.2f;
constexpr float kGrowEase = 0.3f;

mv::Sprite* hiddenSprite(mv::Node* batch, const char* frame) {
	mv::Sprite* sprite = mv::Sprite::createWithSpriteFrameName(frame);
	sprite->setPosition(kCentre);
	sprite->setVisible(false);
	batch->addChild(sprite);
	return sprite;
}

}  // namespace

BigCannonEffectBack::BigCannonEffectBack() = default;
BigCannonEffectBack::~BigCannonEffectBack() = default;

BigCannonEffectBack* BigCannonEffectBack::create(Star* star) {
	return mv::createAutoreleasedWith<BigCannonEffectBack>(&BigCannonEffectBack::initWithStar, star);
}

bool BigCannonEffectBack::initWithStar(Star* star) {
	if (!Node::init()) return false;
	m_batch = EffectBatch::create("effect0.png");
	addChild(m_batch);
	m_glow = hiddenSprite(m_batch, "bc_b_2.png");
	for (int i = 0; i < kBurstCount; ++i) {
		m_bursts[i] = hiddenSprite(m_batch, kBursts[i].frame);
		m_burstActions[i] =
		    mv::Sequence::create(mv::EaseIn::create(mv::ScaleTo::create(kGrowTime, kBursts[i].scale), kGrowEase),
		                         mv::FadeOut::create(kBursts[i].fadeTime));
	}
	setStar(star);
	setVisible(false);
	scheduleUpdate();
	return true;
}

void BigCannonEffectBack::setStar(Star* star) {
	m_star = star;
	// With null the node stays where it is and update() leaves its rotation alone.
	if (!star) return;
	setPosition(star->getPosition());
	setRotation(star->getRotation());
}

void BigCannonEffectBack::show() {
	m_glow->setVisible(true);
	for (mv::Sprite* burst : m_bursts)
		burst->setVisible(false);
	setVisible(true);
}

// Does not make the node itself visible, so the rings appear only after show().
void BigCannonEffectBack::showOut() {
	for (int i = 0; i < kBurstCount; ++i) {
		mv::Sprite* burst = m_bursts[i];
		// A shot fired before the last burst is over cuts it short, because each ring has a single
		// action object to run again.
		burst->stopAllActions();
		burst->setVisible(true);
		// The last run left the ring at its full size and at opacity 0; without these resets the
		// next burst would neither grow nor be seen.
		burst->setScale(1.0f);
		burst->setOpacity(255);
		burst->runAction(m_burstActions[i].get());
	}
}

void BigCannonEffectBack::update(float) {
	// The star is read on each frame without being retained, so it must stay alive until setStar()
	// replaces it. Its position is taken only in setStar().
	if (m_star) setRotation(m_star->getRotation());
}

mv::Sprite* BigCannonEffectBack::getBurst(int i) const {
	return i >= 0 && i < kBurstCount ? m_bursts[i] : nullptr;
}
