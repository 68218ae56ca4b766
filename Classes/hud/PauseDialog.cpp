/*
 * Runs the pause panel: a dark shade and a panel of buttons are built once, then slid and faded by
 * actions that are kept and run again. show() puts the parts back to a folded start and sets
 * m_open; resume and home both finish through leave(), which clears it. The call-backs act only
 * while m_open is set. The two switches change flags in GameController, redraw from those flags
 * and save. The caller pauses the play before show(); hide() does the matching un-pause.
 */
#include "hud/PauseDialog.h"

#include <cstdio>
#include <iterator>

#include "action/Actions.h"
#include "app/GameController.h"
#include "base/Log.h"
#include "effects/BackLayer.h"
#include "hud/GameMenuLayer.h"
#include "play/GameScene.h"
#include "play/TutorialLayer.h"
#include "profile/DataManager.h"
#include "profile/TutorialManager.h"
#include "services/MusicManager.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteBatchNode.h"
#include "sprite/SpriteFrame.h"
#include "widgets/Button.h"

namespace {

const mv::Vec2 kCentre{480.0f, 320.0f};
// Places on the panel before its scale of 0.7: the settings button at 246 is drawn 172.2 points
// right of the centre.
const mv::Vec2 kResumePlace{-34.0f, 0.0f};
const mv::Vec2 kHomePlace{107.0f, 0.0f};
const mv::Vec2 kSettingPlace{246.0f, 0.0f};

constexpr float kPanelInTime = 0.5f;
constexpr float kPanelInRate = 0.2f;
constexpr float kPanelOutTime = 1.0f;
constexpr float kShadeTime = 0.5f;
constexpr float kEaseRate = 0.3f;
constexpr float kFoldTime = 0.5f;
constexpr float kFoldRate = 0.5f;

// By PauseDialog's Frame order. The effects switch wears the "music" pictures
// and the music switch the "sound" ones.
const char* const kFrameNames[] = {
    "g_ui_d_pause_music_on.png",  "g_ui_d_pause_music_off.png",  "g_ui_d_pause_sound_on.png",
    "g_ui_d_pause_sound_off.png", "g_ui_d_pause_setting_01.png", "g_ui_d_pause_setting_02.png",
    "g_ui_d_pauseback.png",       "g_ui_d_pause_play_on_01.png", "g_ui_d_pause_play_on_02.png",
    "g_ui_d_pause_home_01.png",   "g_ui_d_pause_home_02.png",
};

// The y is fixed at 0, the line on which the panel and the switches all rest. x is in the
// coordinates of the node's parent.
mv::ActionInterval* slideTo(float time, float x, float rate) {
	return mv::EaseIn::create(mv::MoveTo::create(time, mv::Vec2(x, 0.0f)), rate);
}

}  // namespace

PauseDialog::PauseDialog() = default;
PauseDialog::~PauseDialog() = default;

PauseDialog* PauseDialog::create() {
	return mv::createAutoreleased<PauseDialog>();
}

bool PauseDialog::init() {
	if (!Node::init()) return false;
	static_assert(std::size(kFrameNames) == kFrameCount, "one name per frame");
	for (int i = 0; i < kFrameCount; ++i)
		m_frames[i] = Button::frameNamed(kFrameNames[i]);
	setPosition(kCentre);

	m_shade = mv::Sprite::createWithSpriteFrameName("g_ui_backshadow.png");
	m_shade->setScale(kShadeScale);
	m_shade->setOpacity(kShadeOpacity);
	addChild(m_shade);
	buildPanel();
	buildActions();
	setVisible(false);
	return true;
}

void PauseDialog::buildPanel() {
	// One draw call when every picture is in the same atlas; otherwise a plain
	// node draws the same (a batch only takes sprites of its own texture).
	mv::Texture2D* texture = m_frames[kBack] ? m_frames[kBack]->getTexture() : nullptr;
	// One missing or foreign picture clears the texture for good, as nothing later in the loop
	// sets it again.
	for (const auto& frame : m_frames)
		if (!frame || frame->getTexture() != texture) texture = nullptr;
	if (texture) {
		m_panel = mv::SpriteBatchNode::createWithTexture(texture);
	} else {
		mv::Log::warn("pause", "the pause panel's pictures are missing or split over atlases");
		m_panel = mv::Node::create();
	}
	m_panel->setScale(kPanelScale);
	addChild(m_panel);

	// Drawing order: the switches under the back, which hides them while folded.
	m_effectsToggle = Button::create(m_frames[kEffectsOn].get(), ButtonTarget(this, &PauseDialog::musicSelectCallBack));
	// The effects switch hangs by its right edge and the music switch by its left, so equal
	// distances from the centre mirror each other. Folding moves each by 276 - 210 = 66 units, or
	// 46.2 points at scale 0.7.
	m_effectsToggle->setAnchorPoint(mv::Vec2(1.0f, 0.5f));
	m_effectsToggle->setPosition(-kToggleOutX, 0.0f);
	m_panel->addChild(m_effectsToggle);
	m_musicToggle = Button::create(m_frames[kMusicOn].get(), ButtonTarget(this, &PauseDialog::soundSelectCallBack));
	m_musicToggle->setAnchorPoint(mv::Vec2(0.0f, 0.5f));
	m_musicToggle->setPosition(kToggleOutX, 0.0f);
	m_panel->addChild(m_musicToggle);

	m_panel->addChild(mv::Sprite::createWithSpriteFrameName(kFrameNames[kBack]));

	m_resume = NormalButton::create(m_frames[kResumeUp].get(), m_frames[kResumeDown].get(),
	                                ButtonTarget(this, &PauseDialog::resumeClickCallBack));
	m_resume->setPosition(kResumePlace);
	m_panel->addChild(m_resume);
	m_home = NormalButton::create(m_frames[kHomeUp].get(), m_frames[kHomeDown].get(),
	                              ButtonTarget(this, &PauseDialog::homeClickCallBack));
	m_home->setPosition(kHomePlace);
	m_panel->addChild(m_home);
	// Unlike resume and home, this button has no pressed picture: its two pictures tell folded
	// from open and are swapped in settingSelectCallBack().
	m_setting = Button::create(m_frames[kSettingClosed].get(), ButtonTarget(this, &PauseDialog::settingSelectCallBack));
	m_setting->setPosition(kSettingPlace);
	m_panel->addChild(m_setting);
}

void PauseDialog::buildActions() {
	m_panelIn = slideTo(kPanelInTime, 0.0f, kPanelInRate);
	// Hide acts on the panel alone, once its slide has ended. The dialog node itself stays visible
	// after closing, so ask isOpen(), not isVisible().
	m_panelOut = mv::Sequence::create(slideTo(kPanelOutTime, kPanelAwayX, kEaseRate), mv::Hide::create());
	m_shadeIn = mv::EaseIn::create(mv::FadeTo::create(kShadeTime, kShadeOpacity), kEaseRate);
	m_shadeOut =
	    mv::Sequence::create(mv::EaseIn::create(mv::FadeTo::create(kShadeTime, 0), kEaseRate), mv::Hide::create());
	m_effectsOut = slideTo(kFoldTime, -kToggleOutX, kFoldRate);
	m_effectsIn = slideTo(kFoldTime, -kToggleInX, kFoldRate);
	m_musicOut = slideTo(kFoldTime, kToggleOutX, kFoldRate);
	m_musicIn = slideTo(kFoldTime, kToggleInX, kFoldRate);
}

// Looked up at each call, and null when there is no parent or it is of another class; callers must
// test the result.
GameMenuLayer* PauseDialog::getMenuLayer() const {
	return dynamic_cast<GameMenuLayer*>(getParent());
}

GameScene* PauseDialog::getGameScene() const {
	GameMenuLayer* layer = getMenuLayer();
	return layer ? dynamic_cast<GameScene*>(layer->getParent()) : nullptr;
}

// --- Showing ---

void PauseDialog::show() {
	// The HUD, the hint and the combo cover are put back by hide(). Home closes through leave(),
	// which touches none of them.
	if (GameMenuLayer* layer = getMenuLayer()) layer->UIHide();
	// A first-play hint over the panel would point at its buttons.
	if (TutorialLayer* hint = TutorialManager::getInstance().getTutorialLayer()) hint->setHeldBack(true);
	if (GameScene* game = getGameScene()) game->setComboUnderCover(true);
	// A panel still sliding away has a Hide waiting at its end. Left running, it would make a
	// panel reopened within that second vanish again.
	m_panel->stopAllActions();
	m_shade->stopAllActions();
	// Always opens folded, whatever a slide was doing when it last closed.
	m_effectsToggle->stopAllActions();
	m_musicToggle->stopAllActions();
	m_effectsToggle->setPosition(-kToggleInX, 0.0f);
	m_musicToggle->setPosition(kToggleInX, 0.0f);
	m_effectsToggle->setEnabled(false);
	m_musicToggle->setEnabled(false);
	m_settingOpen = false;
	m_open = true;
	setVisible(true);

	// The Hide that ended the last closing left both parts invisible, so each is shown again and
	// put at the start of its slide.
	m_panel->setVisible(true);
	m_panel->setPosition(kPanelAwayX, 0.0f);
	m_panel->runAction(m_panelIn.get());
	m_shade->setVisible(true);
	m_shade->setOpacity(0);
	m_shade->runAction(m_shadeIn.get());

	MusicManager::playSound("m_show");
	showSwitches();
	m_setting->setDisplayFrame(m_frames[kSettingClosed].get());
}

void PauseDialog::hide() {
	if (!m_open) return;
	MusicManager::playSound("m_show");
	if (GameMenuLayer* layer = getMenuLayer()) layer->UIShow();
	if (TutorialLayer* hint = TutorialManager::getInstance().getTutorialLayer()) hint->setHeldBack(false);
	if (GameScene* game = getGameScene()) game->setComboUnderCover(false);
	leave();
	GameController::getInstance().setPause(false);
}

void PauseDialog::leave() {
	// Cleared before the slides start: from here on the buttons do nothing, though still on
	// screen. m_settingOpen keeps its value until the next show().
	m_open = false;
	m_panel->stopAllActions();
	m_shade->stopAllActions();
	m_panel->runAction(m_panelOut.get());
	m_shade->runAction(m_shadeOut.get());
}

void PauseDialog::showSwitches() {
	const GameController& game = GameController::getInstance();
	m_effectsToggle->setDisplayFrame(m_frames[game.isSoundOn() ? kEffectsOn : kEffectsOff].get());
	m_musicToggle->setDisplayFrame(m_frames[game.isMusicOn() ? kMusicOn : kMusicOff].get());
}

void PauseDialog::foldSwitches(bool out) {
	// MoveTo starts from where the switch is, so a tap in mid-slide turns it round without a jump.
	// The switches are enabled or disabled at once, not when the slide ends.
	m_effectsToggle->stopAllActions();
	m_musicToggle->stopAllActions();
	m_effectsToggle->runAction((out ? m_effectsOut : m_effectsIn).get());
	m_musicToggle->runAction((out ? m_musicOut : m_musicIn).get());
	m_effectsToggle->setEnabled(out);
	m_musicToggle->setEnabled(out);
}

// --- The buttons' call-backs ---

void PauseDialog::resumeClickCallBack(Button*) {
	hide();
}

void PauseDialog::homeClickCallBack(Button*) {
	if (!m_open) return;
	MusicManager::playSound("m_button");
	leave();
	// The play stays paused under the results.
	if (GameScene* game = getGameScene()) game->toEndScene();
}

void PauseDialog::settingSelectCallBack(Button*) {
	if (!m_open) return;
	MusicManager::playSound("m_show_setting");
	m_settingOpen = !m_settingOpen;
	m_setting->setDisplayFrame(m_frames[m_settingOpen ? kSettingOpen : kSettingClosed].get());
	foldSwitches(m_settingOpen);
}

void PauseDialog::soundSelectCallBack(Button*) {
	if (!m_open) return;
	MusicManager::playSound("m_button_set_sound");
	GameController& game = GameController::getInstance();
	game.setMusicOn(!game.isMusicOn());
	// Turning the music on starts the track of the current background: index 0 gives "m_back_1".
	// The longest int still fits: 7 characters, 11 for the number and the closing zero make 19 of
	// 24.
	if (game.isMusicOn()) {
		char track[24];
		std::snprintf(track, sizeof track, "m_back_%d", BackLayer::getBackgroundIndex() + 1);
		MusicManager::playBackMusic(track);
	}
	showSwitches();
	DataManager::saveSetting();
}

void PauseDialog::musicSelectCallBack(Button*) {
	if (!m_open) return;
	// Before the switch: turning the effects off still clicks.
	MusicManager::playSound("m_button_set_sound");
	GameController& game = GameController::getInstance();
	// This switch drives the sound flag, and soundSelectCallBack() the music flag: the method
	// names follow the pictures.
	game.setSoundOn(!game.isSoundOn());
	showSwitches();
	DataManager::saveSetting();
}
