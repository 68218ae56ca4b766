/*
 * Runs a jump on the hero's sprite and a matching slide and shrink on its shadow, beside a second
 * flip-book for the shadow. The loops are independent and stay aligned only because they start
 * together and last equally long.
 */
#include "menus/bighero/BigHero2.h"

#include "action/Actions.h"
#include "sprite/Sprite.h"

using namespace BigHeroTables;

BigHero2* BigHero2::create() {
	return mv::createAutoreleasedWith<BigHero2>(&BigHero2::initBigHero2);
}

bool BigHero2::initBigHero2() {
	if (!initBigHero(2)) return false;
	m_shadowNode = mv::Node::create();
	m_shadowNode->setPosition(mv::Vec2(0.0f, kShadowNodeY));
	// The squash sits on the parent node, so the shadow's own uniform ScaleTo cannot undo it.
	m_shadowNode->setScaleY(kShadowNodeScaleY);
	addChild(m_shadowNode, -1);
	m_shadow = mv::Sprite::createWithSpriteFrame(getSprite()->getDisplayFrame());
	m_shadow->setColor(mv::Color3B{0, 0, 0});
	m_shadow->setOpacity(kShadowOpacity);
	m_shadowNode->addChild(m_shadow);

	// The drop turns the last half turn so she lands on her feet.
	const float landingTurn = 360.0f - static_cast<float>(static_cast<int>(kSpinAngle) % 360);
	mv::Sprite* hero = getSprite();
	// Spin and drop together turn a multiple of 360: a spin of 900 leaves 180, so landingTurn is
	// 180. The final reset keeps the angle from growing with each cycle.
	m_jump = mv::RepeatForever::create(mv::Sequence::create(
	    mv::DelayTime::create(kJumpWait),
	    mv::EaseIn::create(mv::MoveTo::create(kRiseTime, mv::Vec2(0.0f, kRiseY)), kEaseRate),
	    mv::Spawn::create(mv::MoveBy::create(kSpinTime, mv::Vec2(0.0f, kSpinHeight)),
	                      mv::RotateBy::create(kSpinTime, kSpinAngle)),
	    mv::Spawn::create(mv::EaseOut::create(mv::MoveTo::create(kDropTime, mv::Vec2(0.0f, kRestY)), kEaseRate),
	                      mv::RotateBy::create(kDropTime, landingTurn)),
	    mv::CallFunc::create([hero] { hero->setRotation(0.0f); })));
	m_shadowBook = makeFlipBook(2);
	// Wait, rise, spin and drop times must match m_jump's, or the shadow drifts out of step.
	m_shadowMove = mv::RepeatForever::create(mv::Sequence::create(
	    mv::DelayTime::create(kJumpWait),
	    mv::Spawn::create(mv::EaseIn::create(mv::MoveTo::create(kRiseTime, mv::Vec2(0.0f, kShadowAwayY)), kEaseRate),
	                      mv::EaseIn::create(mv::ScaleTo::create(kRiseTime, kShadowAwayScale), kEaseRate)),
	    mv::DelayTime::create(kSpinTime),
	    mv::Spawn::create(mv::EaseOut::create(mv::MoveTo::create(kDropTime, mv::Vec2()), kEaseRate),
	                      mv::EaseOut::create(mv::ScaleTo::create(kDropTime, 1.0f), kEaseRate))));
	place();
	return true;
}

void BigHero2::place() {
	getSprite()->setPosition(mv::Vec2(0.0f, kRestY));
	getSprite()->setRotation(0.0f);
	m_shadow->setPosition(mv::Vec2());
	m_shadow->setScale(1.0f);
}

void BigHero2::startMotion() {
	// The jump contains relative moves and turns, so it has to start from the resting pose.
	place();
	getSprite()->runAction(m_jump.get());
	m_shadow->runAction(m_shadowBook.get());
	m_shadow->runAction(m_shadowMove.get());
}

void BigHero2::stopMotion() {
	m_shadow->stopAllActions();
	// The hero sprite's actions are stopped by BigHero.
	place();
}
