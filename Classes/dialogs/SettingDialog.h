// SettingDialog: the sound, music and notification switches. Each switch is
// a "setting_switch.png" sprite, mirrored when off, with two word sprites;
// a tap flips it, applies it at once and saves it.
//
// A BaseDialogProtocol singleton: sharedSettingDialog() / purgeSharedSettingDialog().
// Frame-loop thread only.
#pragma once

#include "action/Action.h"
#include "dialogs/BaseDialogProtocol.h"

namespace mv {
class Sprite;
}
class Button;

class SettingDialog : public BaseDialogProtocol {
public:
	static constexpr int kSwitches = 3;  // 0 sound, 1 music, 2 notifications
	static constexpr float kSlideTime = 0.8f;

	static SettingDialog* sharedSettingDialog();
	static void purgeSharedSettingDialog();

	void show() override;
	void toDismiss();
	// Tag 0..2: flips that switch.
	void buttonCallBack(Button* sender);
	void closeCallBack(Button* sender);

	bool isOn(int i) const { return m_on[i]; }
	Button* getSwitch(int i) const { return m_switch[i]; }
	mv::Sprite* getOffWord(int i) const { return m_offWord[i]; }
	mv::Sprite* getOnWord(int i) const { return m_onWord[i]; }
	Button* getCloseButton() const { return m_close; }

	bool init() override;

private:
	void showSwitch(int i);

	bool m_on[kSwitches] = {true, true, true};
	Button* m_switch[kSwitches] = {};
	mv::Sprite* m_offWord[kSwitches] = {};
	mv::Sprite* m_onWord[kSwitches] = {};
	Button* m_close = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_slideIn;
};
