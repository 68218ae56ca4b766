/*
 * Plays short light effects on one sprite for the flashes and six for the rays. init() builds the
 * actions, and show() picks one by kind: playFlash() re-runs a ready frame animation, while
 * burstRays() first gives each ray new random targets. Since the action objects are reused,
 * whatever runs on a sprite is stopped before its next action starts.
 */
#include "effects/BugLight.h"

#include <cstdio>

#include "action/Actions.h"
#include "base/Random.h"
#include "effects/EffectBatch.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {

constexpr float kRayTime = 0.3f;
constexpr float kRaySpacing = 10.0f;
// The negative y puts the anchor 0.8 of the picture's height below its lower edge, so a ray stands
// off from its position and turns about that distant point.
const mv::Vec2 kRayAnchor{0.5f, -0.8f};

// A flash: shows, plays the frames once and hides, so nothing lingers on the
// bug once it is done. Null when no frame could be found (already recorded).
mv::FiniteTimeAction* flash(const char* pattern, int frames, float delay) {
	mv::Animation* animation = mv::Animation::create();
	animation->setDelayPerUnit(delay);
	animation->setRestoreOriginalFrame(true);
	char name[32];
	for (int i = 0; i < frames; ++i) {
		std::snprintf(name, sizeof name, pattern, i);
		animation->addSpriteFrameWithName(name);
	}
	if (animation->getFrameCount() == 0) return nullptr;
	return mv::Sequence::create(mv::Show::create(), mv::Animate::create(animation), mv::Hide::create());
}

float unit() {
	return mv::Random::shared().uniform();
}

}  // namespace

BugLight::BugLight() = default;
BugLight::~BugLight() = default;

BugLight* BugLight::createBugLight() {
	return mv::createAutoreleased<BugLight>();
}

bool BugLight::init() {
	if (!Node::init()) return false;
	m_batch = EffectBatch::create("effect0.png");
	addChild(m_batch);
	m_flash = mv::Sprite::createWithSpriteFrameName("buglight_1_0.png");
	m_flash->setVisible(false);
	m_batch->addChild(m_flash);
	for (int i = 0; i < kRayCount; ++i) {
		mv::Sprite* ray = mv::Sprite::createWithSpriteFrameName("buglight.png");
		ray->setAnchorPoint(kRayAnchor);
		ray->setVisible(false);
		m_batch->addChild(ray);
		m_rays[i] = ray;
		// The same object goes into the burst below and stays reachable here, so burstRays() can
		// change its target without building a new Spawn. The 1.0 is replaced before each run.
		m_rayScales[i] = mv::ScaleTo::create(kRayTime, 1.0f);
		m_rayBursts[i] = mv::Spawn::create(m_rayScales[i].get(), mv::FadeOut::create(kRayTime));
	}
	// With all frames found this lasts 16 x 0.04 = 0.64 s, and the kill flash 10 x 0.06 = 0.6 s.
	m_hitFlash = flash("buglight_1_%d.png", 16, 0.04f);
	m_killFlash = flash("buglight_2_%d.png", 10, 0.06f);
	setVisible(false);
	return true;
}

void BugLight::show(int kind) {
	setVisible(true);
	m_type = kind;
	if (kind == kHitFlash) {
		playFlash(m_hitFlash.get());
	} else if (kind == kKillFlash) {
		playFlash(m_killFlash.get());
	} else if (kind == kRays) {
		burstRays();
	}
}

void BugLight::playFlash(mv::FiniteTimeAction* action) {
	// Both flashes share this sprite, so a new one cuts off the one still playing.
	m_flash->stopAllActions();
	if (action) m_flash->runAction(action);
}

void BugLight::burstRays() {
	for (int i = 0; i < kRayCount; ++i) {
		mv::Sprite* ray = m_rays[i];
		// Must come before the init() below, which changes an action that may still be running on
		// this ray.
		ray->stopAllActions();
		ray->setVisible(true);
		ray->setScaleX(1.0f);
		ray->setScaleY(0.8f);
		// The last burst faded the ray out; a new one starts opaque.
		ray->setOpacity(255);
		// The ray widens to 1 to 1.5 times its width and stretches to 1 to 3 times its height.
		const float sx = 1.0f + unit() * 0.5f;
		const float sy = 1.0f + 2.0f * unit();
		m_rayScales[i]->init(kRayTime, sx, sy);
		// Each ray strays up to 10 points either way from its slot, and its tilt follows its
		// place. For i = 3 and a draw of 0.75, x = 30 + 5 = 35 and the rotation is 45.
		const float x = kRaySpacing * static_cast<float>(i) + (unit() * 2.0f - 1.0f) * kRaySpacing;
		ray->setPosition(x, 0.0f);
		ray->setRotation(x + 10.0f);
		ray->runAction(m_rayBursts[i].get());
	}
}

mv::Sprite* BugLight::getRay(int i) const {
	return i >= 0 && i < kRayCount ? m_rays[i] : nullptr;
}

void BugLight::pause() {
	// The flashes and bursts run on the sprites, so each sprite is paused along with the node.
	m_flash->pauseSchedulerAndActions();
	for (mv::Sprite* ray : m_rays)
		ray->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void BugLight::resume() {
	m_flash->resumeSchedulerAndActions();
	for (mv::Sprite* ray : m_rays)
		ray->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}
