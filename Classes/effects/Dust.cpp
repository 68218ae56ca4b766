/*
 * Plays a landing puff on a child sprite and hides the node afterwards. show() starts both the
 * animation and the watch() callback, and whichever ends the puff first goes through finish(),
 * which hides the node and stops the watch. The action is dropped when the node leaves the scene
 * and built again on entry.
 */
#include "effects/Dust.h"

#include <cstdio>

#include "action/Actions.h"
#include "play/Ninja.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {

constexpr int kFirstFrame = 1;
constexpr int kLastFrame = 7;
constexpr float kFrameDelay = 0.05f;
constexpr float kWatchInterval = 1.0f / 60.0f;

}  // namespace

Dust* Dust::createDust() {
	return mv::createAutoreleased<Dust>();
}

bool Dust::init() {
	if (!Node::init()) return false;
	m_sprite = mv::Sprite::createWithSpriteFrameName("dust_1.png");
	addChild(m_sprite);
	buildAction();
	setVisible(false);
	return true;
}

void Dust::buildAction() {
	mv::Animation* animation = mv::Animation::create();
	char name[24];
	for (int i = kFirstFrame; i <= kLastFrame; ++i) {
		std::snprintf(name, sizeof name, "dust_%d.png", i);
		animation->addSpriteFrameWithName(name);
	}
	animation->setDelayPerUnit(kFrameDelay);
	// Seven frames of 0.05 s make 0.35 s; then finish() runs if the puff was not cut short.
	m_puff = mv::Sequence::create(mv::Animate::create(animation), mv::CallFunc::create([this] { finish(); }));
}

void Dust::show() {
	if (!m_puff) buildAction();
	setVisible(true);
	m_sprite->stopAllActions();
	m_sprite->runAction(m_puff.get());
	// A show() during a running puff keeps the watch it already has.
	if (!m_watching) {
		m_watching = true;
		schedule(&Dust::watch, kWatchInterval);
	}
}

void Dust::watch(float) {
	const auto* hero = dynamic_cast<const Ninja*>(getParent());
	// A parent that is missing or not a Ninja counts as dead, which ends the puff.
	const int state = hero ? hero->getNinjaState() : Ninja::kDead;
	if (state == Ninja::kLanding || state == Ninja::kStanding) return;
	// Without this the hidden sprite would play on and call finish() again at its end.
	m_sprite->stopAllActions();
	finish();
}

void Dust::finish() {
	setVisible(false);
	if (m_watching) unschedule(&Dust::watch);
	m_watching = false;
}

void Dust::pause() {
	m_sprite->pauseSchedulerAndActions();
	pauseSchedulerAndActions();
}

void Dust::resume() {
	m_sprite->resumeSchedulerAndActions();
	resumeSchedulerAndActions();
}

void Dust::onEnter() {
	Node::onEnter();
	if (!m_puff) buildAction();
}

void Dust::onExit() {
	// A running puff stays alive with the action manager until it stops.
	m_puff = nullptr;
	Node::onExit();
}
