/*
 * Assembles the layers of one game and moves them together between playing, paused, ended and
 * replayed. init() builds the children and reset() reuses them for later plays. toEndScene() adds
 * the results under a tag, and that tagged child is the only record here that the play has ended.
 * The shared achievement banner is borrowed for the play and given back before the results show or
 * the scene leaves.
 */
#include "play/GameScene.h"

#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "app/StarData.h"
#include "effects/BackLayer.h"
#include "hud/CheckPointTime.h"
#include "hud/ComboHits.h"
#include "hud/GameMenuLayer.h"
#include "menus/ArchBar.h"
#include "menus/EndScene.h"
#include "node/Scene.h"
#include "play/MoveNode.h"
#include "play/ScaleNode.h"
#include "play/TutorialLayer.h"
#include "profile/DataManager.h"
#include "profile/GameCount.h"
#include "profile/TutorialManager.h"
#include "services/MusicManager.h"

namespace {

const mv::Vec2 kScreenCentre{480.0f, 320.0f};

// Where a full-screen overlay of the scene goes: the screen's bottom-left.
mv::Vec2 screenOrigin() {
	// Undoes the layer's own scp(0, 0) placement: offsets of (0, 40) give (0, -40) in the layer's
	// space.
	return mv::Vec2(-ScreenChanger::getOffsetX(), -ScreenChanger::getOffsetY());
}

}  // namespace

mv::Scene* GameScene::scene() {
	mv::Scene* scene = mv::Scene::create();
	// When the game cannot be built, the scene is returned empty rather than null.
	if (GameScene* game = create()) scene->addChild(game);
	return scene;
}

GameScene* GameScene::create() {
	return mv::createAutoreleased<GameScene>();
}

bool GameScene::init() {
	GameCount::getInstance().addGamePlayTimes(1);
	if (!Layer::init()) return false;

	m_backLayer = BackLayer::create();
	addChild(m_backLayer, kBackLayerZ);
	scheduleUpdate();

	m_menuLayer = GameMenuLayer::createGameMenuLayer();
	addChild(m_menuLayer, kMenuLayerZ);

	// The course of the first play is picked here, before the tutorial mark
	// below is set: that is what gives the first play the tutorial course.
	m_scaleNode = ScaleNode::createScalseNode();
	if (!m_scaleNode) return false;
	m_scaleNode->setAnchorPoint(mv::Vec2(0.5f, 0.5f));
	m_scaleNode->setPosition(kScreenCentre);
	addChild(m_scaleNode, kScaleNodeZ);

	m_comboHits = ComboHits::createComboHits();
	addChild(m_comboHits, kComboZ);

	GameController::getInstance().initPlayGameData();
	setPosition(ScreenChanger::scp(0.0f, 0.0f));
	// The shared gem dialog (z 10) joins here once it is lent to the play.
	lendArchBar();

	setUpTutorial();
	MusicManager::stopBackMusic();
	return true;
}

void GameScene::setUpTutorial() {
	m_tutorialLayer = TutorialLayer::create();
	TutorialManager& tutorial = TutorialManager::getInstance();
	tutorial.setTutorialLayer(m_tutorialLayer);
	// On the first play the mark is set and saved at once, so the next scene built takes the -1
	// branch even if this play is abandoned.
	if (tutorial.isGameTutorial()) {
		tutorial.setStep(-1);
	} else {
		tutorial.setStep(kFirstPlayStep);
		tutorial.setGameTutorial(true);
		DataManager::saveGameTutorial();
	}
	tutorial.hide();
	addChild(m_tutorialLayer, kTutorialZ);
}

void GameScene::update(float) {
	// Read afresh every frame, so the spot frees itself on the first update after the banner
	// hides; a null banner counts as hidden.
	const CheckPointTime* banner = m_menuLayer->getCheckPointTime();
	m_comboHits->setWordSpotTaken(banner && banner->isVisible());
}

void GameScene::pause() {
	// Each part needs its own call, here and in resume(); the tutorial overlay and the results
	// holder get none.
	m_scaleNode->pause();
	m_menuLayer->pause();
	m_comboHits->pause();
	m_backLayer->pause();
	pauseSchedulerAndActions();
}

void GameScene::resume() {
	m_scaleNode->resume();
	m_menuLayer->resume();
	m_comboHits->resume();
	m_backLayer->resume();
	resumeSchedulerAndActions();
}

void GameScene::reset() {
	// Removing the holder also re-arms toEndScene(), which returns early while it exists.
	if (getChildByTag(kEndHolderTag)) removeChildByTag(kEndHolderTag, true);
	lendArchBar();
	GameController& game = GameController::getInstance();
	game.setPause(false);
	m_backLayer->reset();
	game.initPlayGameData();
	// Must come before the zoom node's reset: the world driver lays its stars from the course
	// StarData's cursor is on.
	StarData::initGame();
	m_scaleNode->reset();
	m_menuLayer->reset();
	m_comboHits->reset();
	setComboUnderCover(false);
}

void GameScene::setComboUnderCover(bool under) {
	const int z = under ? kComboUnderCoverZ : kComboZ;
	if (m_comboHits->getZOrder() != z) reorderChild(m_comboHits, z);
}

void GameScene::toEndScene() {
	if (getEndHolder()) return;
	takeBackArchBar();
	m_menuLayer->pause();
	mv::Node* holder = mv::Node::create();
	holder->setPosition(screenOrigin());
	addChild(holder, kEndHolderZ, kEndHolderTag);
	holder->addChild(EndScene::create());
	MusicManager::stopBackMusic();
}

void GameScene::lendArchBar() {
	ArchBar* bar = ArchBar::sharedArchBar();
	bar->setPosition(screenOrigin());
	bar->setParentAndzOrder(this, kArchBarZ);
}

void GameScene::takeBackArchBar() {
	// Keeps sharedArchBar() from being called when there is no banner to give back.
	if (!ArchBar::hasSharedArchBar()) return;
	ArchBar* bar = ArchBar::sharedArchBar();
	if (bar->getHost() != this) return;
	bar->resetParentAndzOrder();
	bar->setPosition(mv::Vec2());
}

void GameScene::onExit() {
	// The scene that follows may have taken the banner already.
	takeBackArchBar();
	// Only our own hero: a scene replacing this one has already registered its.
	if (GameController::hasInstance() && m_scaleNode &&
	    GameController::getInstance().getNinja() == m_scaleNode->getMoveNode()->getNinja()) {
		GameController::getInstance().setNinja(nullptr);
	}
	Layer::onExit();
}
