#include "hud/GameMenuLayer.h"

#include "hud/GameDataUI.h"
#include "hud/TimeUI.h"

GameMenuLayer* GameMenuLayer::createGameMenuLayer() {
	return mv::createAutoreleasedWith<GameMenuLayer>(&GameMenuLayer::initGameMenuLayer);
}

bool GameMenuLayer::initGameMenuLayer() {
	if (!Layer::init()) return false;
	m_timeUI = TimeUI::create();
	addChild(m_timeUI);
	m_gameDataUI = GameDataUI::create();
	if (m_gameDataUI) addChild(m_gameDataUI);
	UIHide();
	return true;
}

void GameMenuLayer::pause() {
	m_timeUI->pause();
	pauseSchedulerAndActions();
}

void GameMenuLayer::resume() {
	m_timeUI->resume();
	resumeSchedulerAndActions();
}

void GameMenuLayer::reset() {
	UIHide();
	m_timeUI->reset();
}
