#include "hud/GameMenuLayer.h"

#include "app/GameController.h"
#include "hud/CheckPointTime.h"
#include "hud/GameDataUI.h"
#include "hud/GameProgressUI.h"
#include "hud/PropMenu.h"
#include "hud/TimeAlert.h"
#include "hud/TimeUI.h"
#include "play/FaceCS.h"
#include "play/GameOverDialog.h"
#include "play/GameScene.h"
#include "services/MusicManager.h"

GameMenuLayer* GameMenuLayer::createGameMenuLayer() {
	return mv::createAutoreleasedWith<GameMenuLayer>(&GameMenuLayer::initGameMenuLayer);
}

bool GameMenuLayer::initGameMenuLayer() {
	if (!Layer::init()) return false;
	// Drawing order: the alert's frame under everything, the banner on top.
	m_timeAlert = TimeAlert::create();
	addChild(m_timeAlert);
	m_propMenu = PropMenu::createPropMenu();
	addChild(m_propMenu);
	m_gameDataUI = GameDataUI::create();
	if (m_gameDataUI) addChild(m_gameDataUI);
	m_gameProgressUI = GameProgressUI::create();
	addChild(m_gameProgressUI);
	m_timeUI = TimeUI::create();
	addChild(m_timeUI);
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

// --- HUD groups ---

void GameMenuLayer::UIShow() {
	m_gameProgressUI->show();
	m_timeUI->show();
}

void GameMenuLayer::UIHide() {
	m_gameProgressUI->hide();
	m_timeUI->hide();
}

void GameMenuLayer::UIShowNormal() {
	UIShow();
	// The alert's own tick shows it again if the time calls for it.
	m_timeAlert->setSuppressed(false);
}

void GameMenuLayer::UIHideNormal() {
	m_timeAlert->hide();
	m_timeAlert->setSuppressed(true);
}

void GameMenuLayer::UIHideSpecial() {
	m_gameProgressUI->hide();
	m_timeUI->hide();
	m_timeAlert->hide();
	m_timeAlert->setSuppressed(true);
}

// --- Play ---

void GameMenuLayer::showTimeUp() {
	GameController& game = GameController::getInstance();
	game.setTimeAuto(0.0f);
	game.setAutoRun(false);
	game.setTimeMagnet(0.0f);
	game.setMagnet(false);
	game.setTimeDouble(0.0f);
	game.setDoubleScore(false);
	m_faceCS->setFaceState(FaceCS::kDead);
	MusicManager::playSound("m_lose");
	scheduleOnce(&GameMenuLayer::timeUpCallBack, kTimeUpToResults);
}

void GameMenuLayer::timeUpCallBack(float) {
	if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->toEndScene();
}

void GameMenuLayer::pause() {
	m_timeAlert->pause();
	if (m_gameDataUI) m_gameDataUI->pause();
	m_gameProgressUI->pause();
	m_timeUI->pause();
	pauseSchedulerAndActions();
}

void GameMenuLayer::resume() {
	m_timeAlert->resume();
	if (m_gameDataUI) m_gameDataUI->resume();
	m_gameProgressUI->resume();
	m_timeUI->resume();
	resumeSchedulerAndActions();
}

void GameMenuLayer::reset() {
	unschedule(&GameMenuLayer::timeUpCallBack);
	UIHide();
	m_timeUI->reset();
	m_timeUI->resume();
	if (m_gameDataUI) m_gameDataUI->reset();
	m_faceCS->reset();
	m_checkPointTime->reset();
	m_timeAlert->reset();
}
