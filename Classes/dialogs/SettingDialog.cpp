/*
 * Shows three on/off rows on one panel, with m_on as the dialog's working copy of their state.
 * Each show that goes ahead reads that copy afresh from the game controller and the payment
 * service. A tap then changes one entry, redraws its row, passes the value on and saves. The panel
 * comes in from above and leaves the same way.
 */
#include "dialogs/SettingDialog.h"

#include "action/Actions.h"
#include "app/GameController.h"
#include "app/ScreenChanger.h"
#include "audio/AudioEngine.h"
#include "dialogs/DialogKit.h"
#include "node/LayerColor.h"
#include "profile/DataManager.h"
#include "profile/UserData.h"
#include "services/MusicManager.h"
#include "services/Payment.h"
#include "sprite/Sprite.h"

namespace {

SettingDialog*& slot() {
	static SettingDialog* dialog = nullptr;
	return dialog;
}

constexpr mv::Size kPanelSize{390.0f, 262.0f};
constexpr const char* ICONS[] = {"setting_sound.png", "setting_music.png", "setting_notification.png"};

// Rows run downward: y is 190, 120 and 50 for i = 0, 1 and 2.
float rowY(int i) {
	return 190.0f - 70.0f * static_cast<float>(i);
}

// Both the start of the slide-in and the end of the slide-out.
mv::Vec2 offStage() {
	return mv::Vec2(ScreenChanger::scp(480.0f, 320.0f).x, ScreenChanger::getOffsetY() + 780.0f);
}

}  // namespace

SettingDialog* SettingDialog::sharedSettingDialog() {
	return DialogKit::shared(
	    slot(), [] { return new SettingDialog(); }, "settings", "the settings dialog is missing parts");
}

void SettingDialog::purgeSharedSettingDialog() {
	DialogKit::purgeShared(slot());
}

bool SettingDialog::init() {
	if (!BaseDialogProtocol::init()) return false;
	mv::Node* panel = DialogKit::addPanel(getContent(), kPanelSize);
	m_close = DialogKit::addButton(panel, "dialog_close", ButtonTarget(this, &SettingDialog::closeCallBack),
	                               mv::Vec2(380.0f, 252.0f));
	for (int i = 0; i < kSwitches; ++i) {
		const float y = rowY(i);
		DialogKit::addSprite(panel, ICONS[i], mv::Vec2(60.0f, y));
		// The divider lies halfway to the row above: y 155 over row 1 and 85 over row 2. The top
		// row has none.
		if (i > 0) DialogKit::addSprite(panel, "setting_line.png", mv::Vec2(195.0f, y + 35.0f));
		m_offWord[i] = DialogKit::addSprite(panel, "setting_off_off.png", mv::Vec2(145.0f, y));
		m_onWord[i] = DialogKit::addSprite(panel, "setting_on_on.png", mv::Vec2(325.0f, y));
		m_switch[i] = NormalButton::create(Button::frameNamed("setting_switch.png"),
		                                   ButtonTarget(this, &SettingDialog::buttonCallBack));
		// The tag is how the one shared call-back tells the three switches apart.
		m_switch[i]->setTag(i);
		m_switch[i]->setPosition(mv::Vec2(235.0f, y));
		panel->addChild(m_switch[i]);
	}
	const mv::Vec2 centre = ScreenChanger::scp(480.0f, 320.0f);
	m_slideIn = mv::Sequence::create(mv::Place::create(offStage()),
	                                 mv::EaseBackOut::create(mv::MoveTo::create(kSlideTime, centre)));
	return true;
}

void SettingDialog::showSwitch(int i) {
	// The two words take opposite frames: when off, the off word gets its on frame and the on word
	// its off frame.
	m_switch[i]->setFlipX(!m_on[i]);
	m_offWord[i]->setDisplayFrameName(m_on[i] ? "setting_off_off.png" : "setting_off_on.png");
	m_onWord[i]->setDisplayFrameName(m_on[i] ? "setting_on_on.png" : "setting_on_off.png");
}

void SettingDialog::show() {
	if (!checkNeedShow()) return;
	BaseDialogProtocol::show();
	MusicManager::playSound("m_show");
	getContent()->stopAllActions();
	getContent()->runAction(m_slideIn.get());
	GameController& game = GameController::getInstance();
	m_on[0] = game.isSoundOn();
	m_on[1] = game.isMusicOn();
	m_on[2] = Payment::sharedPayment()->isNotiOn();
	// Brings UserData's copy in line with the value just read from the payment service.
	UserData::isNotificationOn = m_on[2];
	for (int i = 0; i < kSwitches; ++i)
		showSwitch(i);
}

void SettingDialog::toDismiss() {
	slideOut(mv::EaseBackIn::create(mv::MoveTo::create(kSlideTime, offStage())));
}

void SettingDialog::buttonCallBack(Button* sender) {
	// A null sender becomes -1 and is dropped by the range check, like any tag outside 0..2.
	const int i = sender ? sender->getTag() : -1;
	if (i < 0 || i >= kSwitches) return;
	m_on[i] = !m_on[i];
	showSwitch(i);
	GameController& game = GameController::getInstance();
	const bool on = m_on[i];
	if (i == 0) {
		game.setSoundOn(on);
		if (!on) mv::AudioEngine::current().stopAllEffects();
	} else if (i == 1) {
		game.setMusicOn(on);
		if (on) {
			MusicManager::playBackMusic("m_menu_back");
		} else {
			MusicManager::stopBackMusic();
		}
	} else {
		UserData::isNotificationOn = on;
		Payment::sharedPayment()->setNotiSwitch(on);
	}
	// Played after the branches above, since stopAllEffects would cut off a click started before
	// it. The save comes last, once the new value is in place.
	MusicManager::playSound("m_button_set_sound");
	DataManager::saveSetting();
}

void SettingDialog::closeCallBack(Button*) {
	MusicManager::playSound("m_button");
	toDismiss();
}
