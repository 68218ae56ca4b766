/*
 * Draws a mirrored pair of flames under one holder node. The holder carries the growth, while each
 * flame carries its own endless turn and fade, so stopAll() and pause() have to reach all three
 * nodes. buildActions() makes the whole set of actions and onExit() drops the whole set, which is
 * why m_grow alone tells whether they exist.
 */
#include "effects/TailLight.h"

#include "action/Actions.h"
#include "base/Log.h"
#include "director/Director.h"
#include "renderer/TextureCache.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"

namespace {

constexpr float kFlameX = 20.0f;
constexpr float kGrowTime = 0.3f;
constexpr float kFlickerTime = 0.1f;
constexpr float kTurn = 1.0f;  // degrees, the second flame the other way
constexpr uint8_t kDim = 150;

// Two steps of kFlickerTime make one round, so the flicker repeats every 0.2 s.
mv::Action* loop(mv::FiniteTimeAction* there, mv::FiniteTimeAction* back) {
	return mv::RepeatForever::create(mv::Sequence::create(there, back));
}

}  // namespace

TailLight* TailLight::create(const std::string& texture) {
	return mv::createAutoreleasedWith<TailLight>(&TailLight::initWithTexture, texture);
}

bool TailLight::initWithTexture(const std::string& texture) {
	if (!Node::init()) return false;
	mv::Texture2D* image = mv::Director::getInstance().getTextureCache().textureForKey(texture);
	if (image) {
		m_holder = mv::SpriteBatchNode::createWithTexture(image);
	} else {
		mv::Log::warn("effects", "tail light texture \"%s\" is not loaded; drawing unbatched", texture.c_str());
		m_holder = mv::Node::create();
	}
	addChild(m_holder);
	for (int i = 0; i < kFlameCount; ++i) {
		m_flames[i] = mv::Sprite::createWithSpriteFrameName("bc_taillight.png");
		// Anchored at the upper right corner, so the flames' tops lie on the holder's y = 0 and
		// they turn about that corner. Scaling the holder in y then lets them grow downwards from
		// there.
		m_flames[i]->setAnchorPoint({1.0f, 1.0f});
		m_flames[i]->setPosition(i == 0 ? -kFlameX : kFlameX, 0.0f);
		m_holder->addChild(m_flames[i]);
	}
	m_flames[1]->setFlipX(true);
	buildActions();
	setVisible(false);
	return true;
}

void TailLight::buildActions() {
	m_grow = mv::ScaleTo::create(kGrowTime, 1.0f, 1.0f);
	for (int i = 0; i < kFlameCount; ++i) {
		const float turn = i == 0 ? kTurn : -kTurn;
		m_turn[i] = loop(mv::RotateTo::create(kFlickerTime, turn), mv::RotateTo::create(kFlickerTime, 0.0f));
		m_flicker[i] = loop(mv::FadeTo::create(kFlickerTime, kDim), mv::FadeTo::create(kFlickerTime, 255));
	}
}

void TailLight::stopAll() {
	m_holder->stopAllActions();
	for (mv::Sprite* flame : m_flames)
		flame->stopAllActions();
}

void TailLight::show() {
	// Needed when show() comes while the node is out of the scene, after onExit() dropped the
	// actions.
	if (!m_grow) buildActions();
	setVisible(true);
	stopAll();
	// The order matters: setScale() sets both axes, so calling it second would undo the flat
	// start. From here m_grow only changes the height, which is half at 0.15 s.
	m_holder->setScale(1.0f);
	m_holder->setScaleY(0.0f);
	m_holder->runAction(m_grow.get());
	for (int i = 0; i < kFlameCount; ++i) {
		// Stopping a loop midway leaves the flame tilted and dim, so both values are put back
		// before the loops start again.
		m_flames[i]->setRotation(0.0f);
		m_flames[i]->setOpacity(255);
		m_flames[i]->runAction(m_turn[i].get());
		m_flames[i]->runAction(m_flicker[i].get());
	}
}

void TailLight::hide() {
	setVisible(false);
	stopAll();
}

void TailLight::pause() {
	// The node itself runs no action here; the growth is on the holder and the flicker on the
	// flames.
	m_holder->pauseSchedulerAndActions();
	for (mv::Sprite* flame : m_flames)
		flame->pauseSchedulerAndActions();
}

void TailLight::resume() {
	m_holder->resumeSchedulerAndActions();
	for (mv::Sprite* flame : m_flames)
		flame->resumeSchedulerAndActions();
}

void TailLight::onEnter() {
	Node::onEnter();
	if (!m_grow) buildActions();
}

void TailLight::onExit() {
	// Any new action has to be released here and made in buildActions(), or the check on m_grow no
	// longer speaks for all of them.
	m_grow = nullptr;
	for (int i = 0; i < kFlameCount; ++i) {
		m_turn[i] = nullptr;
		m_flicker[i] = nullptr;
	}
	Node::onExit();
}
