#include "special/SpecialLayer.h"

#include "app/GameController.h"
#include "base/Random.h"
#include "play/ScaleNode.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"

const float SpecialLayer::ARENA_SECONDS[SpecialLayer::kArenaCount] = {60.0f, 45.0f, 30.0f};
int SpecialLayer::SCORE = 0;
bool SpecialLayer::IS_SHOW = false;
int SpecialLayer::m_showType = 0;

namespace {

constexpr float kEndBelow = 0.1f;
constexpr float kAddedSeconds = 4.0f;

}  // namespace

SpecialLayer* SpecialLayer::create() {
	return mv::createAutoreleased<SpecialLayer>();
}

bool SpecialLayer::init() {
	if (!Layer::init()) return false;
	mv::Sprite* back = mv::Sprite::createWithSpriteFrameName("b_back_special.png");
	back->setScale(2.0f);
	back->setPosition(480.0f, 320.0f);
	addChild(back);
	setVisible(false);
	return true;
}

void SpecialLayer::show() {
	SCORE = 0;
	m_active = true;
	setVisible(true);
	m_timeLeft = ARENA_SECONDS[mv::R(kArenaCount)];
	resume();
	scheduleUpdate();
	IS_SHOW = true;
}

void SpecialLayer::update(float dt) {
	if (m_timeLeft < kEndBelow) {
		enterNormalStage();
		return;
	}
	m_timeLeft -= dt;
}

void SpecialLayer::enterNormalStage() {
	if (!m_active) return;
	m_active = false;
	unscheduleUpdate();
	overCallback();
}

void SpecialLayer::overCallback() {
	if (auto* zoom = dynamic_cast<ScaleNode*>(getParent())) zoom->enterNormalGame();
	GameController::getInstance().addTimeGame(kAddedSeconds);
	IS_SHOW = false;
	MusicManager::stopBackMusic();
}

void SpecialLayer::pause() {
	pauseSchedulerAndActions();
}

void SpecialLayer::resume() {
	resumeSchedulerAndActions();
}
