/*
 * Turns a tap on one button into a paused play with the pause dialog open. The parent layer
 * supplies both the time-up state and the dialog, looked up again at each tap, so nothing is
 * cached across runs. show() and hide() re-run two slides that init() builds once.
 */
#include "hud/GameOptionUI.h"

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "hud/GameMenuLayer.h"
#include "hud/PauseDialog.h"
#include "sprite/SpriteFrame.h"
#include "widgets/Button.h"

namespace {

const mv::Vec2 kRestPlace{10.0f, 460.0f};
const mv::Vec2 kAwayPlace{-100.0f, 460.0f};
const char* const kFrame = "g_ui_pause.png";

// Hugs the left edge and the top: x from the left, 640 - y below the top.
mv::Vec2 place(mv::Vec2 frame) {
	// With offsets (50, 0) the resting x of 10 becomes -40, so the gap to a wider screen's left
	// edge stays the same.
	return mv::Vec2(frame.x - ScreenChanger::getOffsetX(), frame.y + ScreenChanger::getOffsetY());
}

}  // namespace

GameOptionUI::GameOptionUI() = default;
GameOptionUI::~GameOptionUI() = default;

GameOptionUI* GameOptionUI::create() {
	return mv::createAutoreleased<GameOptionUI>();
}

bool GameOptionUI::init() {
	if (!Node::init()) return false;
	setPosition(place(kRestPlace));
	m_frame = Button::frameNamed(kFrame);
	m_button = Button::create(m_frame.get(), ButtonTarget(this, &GameOptionUI::pauseClickCallBack));
	m_button->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
	m_button->setSelectedTarget(this, &GameOptionUI::pauseSelectCallBack);
	m_button->setUnselectedTarget(this, &GameOptionUI::pauseUnselectCallBack);
	addChild(m_button);
	m_slideIn = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kRestPlace)), kEaseRate);
	m_slideOut = mv::EaseIn::create(mv::MoveTo::create(kSlideTime, place(kAwayPlace)), kEaseRate);
	return true;
}

// --- HUD ---

void GameOptionUI::show() {
	// The opposite slide may still be running; left alone, both would drive the position at once.
	stopAllActions();
	setVisible(true);
	runAction(m_slideIn.get());
}

void GameOptionUI::hide() {
	stopAllActions();
	setVisible(true);
	runAction(m_slideOut.get());
}

void GameOptionUI::pause() {
	// Holding the node's actions does not stop touches, so the button is switched off separately.
	m_button->setEnabled(false);
	pauseSchedulerAndActions();
}

void GameOptionUI::resume() {
	m_button->setEnabled(true);
	resumeSchedulerAndActions();
}

void GameOptionUI::showButtons() {
	auto* layer = dynamic_cast<GameMenuLayer*>(getParent());
	if (PauseDialog* dialog = layer ? layer->getPauseDialog() : nullptr) dialog->show();
}

// --- The button's call-backs ---

void GameOptionUI::pauseClickCallBack(Button*) {
	auto* layer = dynamic_cast<GameMenuLayer*>(getParent());
	// Tested before anything changes, so a refused tap leaves m_shown and the play as they were.
	if (layer && layer->isTimeUp()) return;
	m_shown = !m_shown;
	GameController::getInstance().setPause(true);
	showButtons();
	m_button->setDisplayFrame(m_frame.get());
}

void GameOptionUI::pauseSelectCallBack(Button*) {
	m_button->setDisplayFrame(m_frame.get());
}

void GameOptionUI::pauseUnselectCallBack(Button*) {
	m_button->setDisplayFrame(m_frame.get());
}
