/*
 * Offers a pickup, tests it against the hero's next position and turns a hit into timed effects on
 * GameController or a flag on the hero. The node itself carries the position and the pop-in scale,
 * while the child picture carries the endless bob and pulse, so the two never disturb each other.
 * The taken flag guards collection: show() clears it, and hide() or a hit sets it.
 */
#include "play/SmallProp.h"

#include <algorithm>
#include <cstdio>

#include "action/Actions.h"
#include "app/GameController.h"
#include "director/Director.h"
#include "play/Ninja.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrameCache.h"

const int SmallProp::DOUBLE_RATE[SmallProp::kTypeCount] = {1, 1, 2, 3, 5};

namespace {

constexpr float kReach = 20.0f;
constexpr float kBob = 4.0f;
constexpr float kBobTime = 0.2f;
constexpr float kPulseHigh = 1.2f;
constexpr float kPulseLow = 0.9f;
constexpr float kPulseTime = 0.2f;
constexpr float kShowFrom = 3.0f;

}  // namespace

SmallProp::SmallProp() = default;
SmallProp::~SmallProp() = default;

SmallProp* SmallProp::create() {
	return mv::createAutoreleased<SmallProp>();
}

bool SmallProp::init() {
	if (!Node::init()) return false;
	mv::SpriteFrameCache& cache = mv::Director::getInstance().getSpriteFrameCache();
	char name[32];
	for (int i = 0; i < kTypeCount; ++i) {
		std::snprintf(name, sizeof name, "g_small_prop%d.png", i);
		m_frames[i] = cache.loadFrame(name);
	}
	m_picture = mv::Sprite::createWithSpriteFrame(m_frames[0].get());
	addChild(m_picture);
	// The targets are absolute, so the picture swings between y 4 and -4 around the node.
	m_picture->runAction(mv::RepeatForever::create(mv::Sequence::create(
	    mv::MoveTo::create(kBobTime, mv::Vec2(0.0f, kBob)), mv::MoveTo::create(kBobTime, mv::Vec2(0.0f, -kBob)))));
	m_picture->runAction(mv::RepeatForever::create(
	    mv::Sequence::create(mv::ScaleTo::create(kPulseTime, kPulseHigh), mv::ScaleTo::create(kPulseTime, kPulseLow))));
	m_showAction = mv::Sequence::create(mv::EaseIn::create(mv::ScaleTo::create(0.8f, 0.8f), 0.3f),
	                                    mv::ScaleTo::create(0.1f, 1.0f));
	hide();
	return true;
}

void SmallProp::setType(int type) {
	if (type < 0 || type >= kTypeCount) return;
	m_type = type;
	m_picture->setDisplayFrame(m_frames[type].get());
}

void SmallProp::show() {
	// Stops the node's own pop-in before it is run again; the picture keeps bobbing.
	stopAllActions();
	setScale(kShowFrom);
	setVisible(true);
	runAction(m_showAction.get());
	m_taken = false;
}

void SmallProp::hide() {
	m_taken = true;
	setVisible(false);
}

bool SmallProp::checkCollision(Ninja* hero) {
	if (!hero || m_taken || !isVisible()) return false;
	const mv::Vec2 next = hero->getPosition() + mv::Vec2(hero->getSpeedX(), hero->getSpeedY());
	const float reach = kReach + hero->getWidth() / 2.0f;
	// A hero 60 wide gives a reach of 20 + 30 = 50; a distance of exactly 50 is still a miss.
	if (next.distance(getPosition()) >= reach) return false;
	m_taken = true;
	dealCollision();
	return true;
}

void SmallProp::dealCollision() {
	hide();
	GameController& game = GameController::getInstance();
	if (m_type == kMagnet) {
		if (!game.isMagnet()) game.setMagnet(true);
		// Extends but never shortens: 4 s left becomes 10, 14 s left stays 14.
		game.setTimeMagnet(std::max(game.getTimeMagnet(), kPropTime));
		return;
	}
	if (m_type == kAutoJump) {
		// Acts on the registered hero, not the one passed to checkCollision(); with none
		// registered the pickup is simply used up.
		if (Ninja* hero = game.getNinja()) hero->setAutoPickupPending(true);
		return;
	}
	// A rate left over from a double score that has just ended is not built on.
	if (!game.isDoubleScore()) {
		game.setDoubleRate(1);
		game.setDoubleScore(true);
	}
	game.setTimeDouble(std::max(game.getTimeDouble(), kPropTime));
	// Rates multiply while double score runs: x2 and then x3 gives 6.
	game.setDoubleRate(game.getDoubleRate() * DOUBLE_RATE[m_type]);
}
