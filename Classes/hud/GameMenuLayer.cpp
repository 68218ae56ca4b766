#include "hud/GameMenuLayer.h"

#include "hud/CheckPointTime.h"
#include "hud/GameDataUI.h"
#include "hud/PropMenu.h"
#include "hud/TimeUI.h"
#include "play/FaceCS.h"
#include "play/GameOverDialog.h"

GameMenuLayer* GameMenuLayer::createGameMenuLayer() {
	return mv::createAutoreleasedWith<GameMenuLayer>(&GameMenuLayer::initGameMenuLayer);
}

bool GameMenuLayer::initGameMenuLayer() {
	if (!Layer::init()) return false;
	m_propMenu = PropMenu::createPropMenu();
	addChild(m_propMenu);
	m_timeUI = TimeUI::create();
	addChild(m_timeUI);
	m_gameDataUI = GameDataUI::create();
	if (m_gameDataUI) addChild(m_gameDataUI);
	m_faceCS = FaceCS::create();
	addChild(m_faceCS);
	// It installs the fall's hooks of the world driver when it enters the scene.
	m_gameOverDialog = GameOverDialog::create();
	if (m_gameOverDialog) addChild(m_gameOverDialog);
	m_checkPointTime = CheckPointTime::create();
	addChild(m_checkPointTime);
	UIHide();
	return true;
}

void GameMenuLayer::pause() {
	m_timeUI->pause();
	if (m_gameDataUI) m_gameDataUI->pause();
	pauseSchedulerAndActions();
}

void GameMenuLayer::resume() {
	m_timeUI->resume();
	if (m_gameDataUI) m_gameDataUI->resume();
	resumeSchedulerAndActions();
}

void GameMenuLayer::reset() {
	UIHide();
	m_timeUI->reset();
	if (m_gameDataUI) m_gameDataUI->reset();
	m_faceCS->reset();
	m_checkPointTime->reset();
}
