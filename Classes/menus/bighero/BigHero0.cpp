/*
 * Moves the hero on a circle by letting an invisible pivot rotate and computing the sprite's place
 * from its angle in each update. The shadow is derived from that place in the same step.
 */
#include "menus/bighero/BigHero0.h"

#include <cmath>

#include "action/Actions.h"
#include "sprite/Sprite.h"

using namespace BigHeroTables;

BigHero0* BigHero0::create() {
	return mv::createAutoreleasedWith<BigHero0>(&BigHero0::initBigHero0);
}

bool BigHero0::initBigHero0() {
	if (!initBigHero(0)) return false;
	m_pivot = mv::Node::create();
	addChild(m_pivot);
	m_shadow = mv::Sprite::create();
	m_shadow->setColor(mv::Color3B{0, 0, 0});
	m_shadow->setOpacity(kShadowOpacity);
	addChild(m_shadow, -1);
	m_turn = mv::RepeatForever::create(mv::RotateBy::create(kPivotStep, kPivotTurn));
	follow();
	return true;
}

void BigHero0::startMotion() {
	m_pivot->setRotation(0.0f);
	m_pivot->runAction(m_turn.get());
	// Places both sprites at angle 0 now, so the first picture does not show where the last run
	// stopped.
	follow();
	scheduleUpdate();
}

void BigHero0::stopMotion() {
	m_pivot->stopAllActions();
	unscheduleUpdate();
}

void BigHero0::update(float) {
	follow();
}

void BigHero0::follow() {
	// The point (radius, 0) of the pivot, turned clockwise with it.
	const float turn = m_pivot->getRotation() * static_cast<float>(M_PI) / 180.0f;
	// Rotation is clockwise while y points up, hence the minus: at 90 degrees the hero is at (0,
	// -kPivotRadius).
	const mv::Vec2 hero(kPivotRadius * std::cos(turn), -kPivotRadius * std::sin(turn));
	getSprite()->setPosition(hero);
	const mv::Vec2 shadow(kShadowFollowX * hero.x, kShadowFollowY * hero.y + kShadowBaseY);
	// The gap between hero and shadow, as a share of kShadowSpan, sets how much both scales lose.
	const float lift = (hero.y - shadow.y) / kShadowSpan * kShadowShrink;
	m_shadow->setPosition(shadow);
	m_shadow->setScaleX(kShadowScaleX - lift);
	m_shadow->setScaleY(kShadowScaleY - lift);
	m_shadow->setDisplayFrame(getSprite()->getDisplayFrame());
}
