/*
 * Flies a ship in from the left, holds it there, plays its exit light, then speeds it off to the
 * right and fades it out. step() runs each frame between onEnter() and onExit() and acts on the
 * current state: arriving ends in a wait, and setState() has to begin the drop, which leads on to
 * leaving and fading. The holder, the first child, is what moves, so the three sprites travel
 * together while this node stays put. init() builds the actions once for repeated use, and reset()
 * rewinds everything for another pass.
 */
#include "play/Ship.h"

#include <iterator>
#include <string>

#include "action/Actions.h"
#include "director/Director.h"
#include "hud/GameMenuLayer.h"
#include "hud/TimeUI.h"
#include "play/GameScene.h"
#include "play/MoveNode.h"
#include "play/ScaleNode.h"
#include "renderer/TextureCache.h"
#include "services/MusicManager.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"
#include "sprite/SpriteFrameCache.h"

namespace {

constexpr float kStartX = -400.0f;
constexpr float kStartY = 100.0f;
constexpr float kArriveX = -210.0f;
constexpr float kLeaveX = 1500.0f;
constexpr float kFadeTime = 0.8f;
constexpr int kTailTag = 1;

mv::Animation* frames(const char* pattern, int count, float delay) {
	mv::Animation* animation = mv::Animation::create();
	animation->setDelayPerUnit(delay);
	for (int i = 0; i < count; ++i) {
		char name[32];
		std::snprintf(name, sizeof(name), pattern, i);
		animation->addSpriteFrameWithName(name);
	}
	return animation;
}

// Climbs from the parent to the nearest ancestor of type T; null when there is none, so callers
// test the result.
template <class T>
T* findAncestor(const mv::Node* node) {
	for (mv::Node* p = node->getParent(); p != nullptr; p = p->getParent()) {
		if (T* found = dynamic_cast<T*>(p)) return found;
	}
	return nullptr;
}

}  // namespace

Ship* Ship::createShip() {
	return mv::createAutoreleased<Ship>();
}

bool Ship::init() {
	if (!Node::init()) return false;
	mv::Texture2D* texture = mv::Director::getInstance().getTextureCache().textureForKey("gamescene0.png");
	// Without the texture in the cache a plain node takes the batch's place, and the rest of the
	// set-up stays the same.
	m_batch = texture ? mv::SpriteBatchNode::createWithTexture(texture) : nullptr;
	mv::Node* holder = m_batch ? static_cast<mv::Node*>(m_batch) : mv::Node::create();
	holder->setPosition(kStartX, kStartY);
	addChild(holder);
	// Drawn back to front: the exit light, the ship, its tail.
	m_exit = mv::Sprite::createWithSpriteFrameName("shipout_0.png");
	m_exit->setPosition(9.0f, -90.0f);
	holder->addChild(m_exit);
	m_ship = mv::Sprite::createWithSpriteFrameName("ship.png");
	holder->addChild(m_ship);
	m_tail = mv::Sprite::createWithSpriteFrameName("shiptail_0.png");
	m_tail->setPosition(-94.0f, -14.0f);
	holder->addChild(m_tail);

	mv::Animation* tail = frames("shiptail_%d.png", 2, 0.08f);
	m_tailLoop = mv::RepeatForever::create(mv::Animate::create(tail));
	m_tailLoop->setTag(kTailTag);
	mv::Animation* out = frames("shipout_%d.png", 4, 0.1f);
	// After its four frames (0.4 s) the light goes back to the picture it had before.
	out->setRestoreOriginalFrame(true);
	m_exitAnimation = mv::Animate::create(out);
	// One fade per sprite, because an action can run on only one target at a time.
	for (mv::RefPtr<mv::Action>& fade : m_spriteFades)
		fade = mv::Sequence::create(mv::FadeOut::create(kFadeTime), mv::Hide::create());
	// Runs on this node and waits as long as the sprites fade, so the whole ship is hidden only
	// once they are clear.
	m_shipFade = mv::Sequence::create(mv::DelayTime::create(kFadeTime), mv::Hide::create());
	return true;
}

void Ship::onEnter() {
	Node::onEnter();
	schedule(&Ship::step);
	startTail();
}

void Ship::onExit() {
	unschedule(&Ship::step);
	Node::onExit();
}

// Stops the loop by its tag first, as both onEnter() and reset() come here and the same action
// must not be run twice.
void Ship::startTail() {
	if (!m_tailLoop) return;
	m_tail->stopActionByTag(kTailTag);
	m_tail->runAction(m_tailLoop.get());
}

mv::Vec2 Ship::getShipPosition() const {
	return getChildren().empty() ? mv::Vec2() : getChildren().front()->getPosition();
}

void Ship::arrive() {
	mv::Node* holder = getChildren().front();
	holder->setPositionX(kArriveX);
	m_state = kWaiting;
	MoveNode* world = findAncestor<MoveNode>(this);
	if (GameScene* game = findAncestor<GameScene>(this)) {
		if (GameMenuLayer* menu = game->getGameMenuLayer()) menu->showTapStart();
	}
	if (world) {
		world->showStar();
		world->setPosition(0.0f, 0.0f);
	}
	if (ScaleNode* zoom = findAncestor<ScaleNode>(this)) zoom->setScale(1.0f);
}

void Ship::step(float dt) {
	if (getChildren().empty()) return;
	mv::Node* holder = getChildren().front();
	switch (m_state) {
		case kArriving: {
			// The camera holds still while the ship comes in.
			if (MoveNode* world = findAncestor<MoveNode>(this)) world->setPosition(0.0f, 0.0f);
			if (ScaleNode* zoom = findAncestor<ScaleNode>(this)) zoom->setScale(1.0f);
			// About 180 units a second. At 60 frames a second, 63 steps bring it from -400 to
			// -211; the next would overshoot, so arrive() sets -210 exactly.
			if (holder->getPositionX() + 3.0f <= kArriveX) {
				holder->setPositionX(holder->getPositionX() + 3.0f * (dt * 60.0f));
				MusicManager::playGameBackMusic();
			} else {
				arrive();
			}
			break;
		}
		case kDropping:
			// The drop lasts as long as the exit light has an action running.
			if (m_exit->numberOfRunningActions() == 0) m_state = kLeaving;
			break;
		case kLeaving:
			// Per frame, not per second: the ship simply speeds off.
			holder->setPositionX(holder->getPositionX() + 10.0f);
			if (holder->getPositionX() + 3.0f > kLeaveX) fadeout();
			break;
		default:
			break;
	}
}

void Ship::setState(int state) {
	if (state == kFading) {
		fadeout();
		return;
	}
	m_state = state;
	if (state != kDropping) return;
	m_exit->setVisible(true);
	m_exit->stopAllActions();
	if (m_exitAnimation) m_exit->runAction(m_exitAnimation.get());
	if (GameScene* game = findAncestor<GameScene>(this)) {
		if (GameMenuLayer* menu = game->getGameMenuLayer()) {
			// A clock that is already going is left alone.
			if (TimeUI* clock = menu->getTimeUI(); clock && !clock->isStart()) clock->start(true);
		}
	}
}

void Ship::fadeout() {
	// Set first: step() does nothing in this state, so the fades are not started again on the next
	// frame.
	m_state = kFading;
	mv::Sprite* const sprites[] = {m_ship, m_tail, m_exit};
	for (size_t i = 0; i < std::size(sprites); ++i) {
		sprites[i]->stopAction(m_spriteFades[i].get());
		sprites[i]->runAction(m_spriteFades[i].get());
	}
	stopAction(m_shipFade.get());
	runAction(m_shipFade.get());
}

void Ship::reset() {
	stopAllActions();
	// A finished fade leaves the sprites hidden at opacity 0, so both are undone here. Stopping
	// their actions also ends the tail loop, which is restarted below, or by onEnter() if the node
	// is not running.
	for (mv::Sprite* s : {m_ship, m_tail, m_exit}) {
		s->stopAllActions();
		s->setVisible(true);
		s->setOpacity(255);
	}
	setVisible(true);
	if (!getChildren().empty()) getChildren().front()->setPosition(kStartX, kStartY);
	m_state = kArriving;
	if (isRunning()) startTail();
}

void Ship::pause() {
	pauseSchedulerAndActions();
	// The tail, light and fades run on the sprites themselves, so each is paused along with this
	// node.
	for (mv::Sprite* s : {m_ship, m_tail, m_exit})
		s->pauseSchedulerAndActions();
}

void Ship::resume() {
	resumeSchedulerAndActions();
	for (mv::Sprite* s : {m_ship, m_tail, m_exit})
		s->resumeSchedulerAndActions();
}
