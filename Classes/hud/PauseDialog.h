// PauseDialog: the pause panel of a play: resume, home (end the run) and the
// two sound switches, which fold out from behind the panel on the settings
// button.
//
// The pause button (GameOptionUI) pauses the play and calls show(): the HUD
// slides away, the panel slides in from the left over a dark shade. Resume
// brings the HUD back and un-pauses; home ends the run through the game
// scene's toEndScene() and leaves the play paused under the results. The
// dialog always opens with the settings folded in. Changing a switch saves
// the settings at once.
//
// Made by the game menu layer as its child at the screen centre, hidden; it
// reaches the HUD through that parent and the scene through the layer's
// parent (either missing: those steps are skipped). Its buttons act only
// while the dialog is open, not while the panel slides away. The frames and
// the slides are taken once at creation, so opening, folding and closing
// allocate nothing. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class ActionInterval;
class Sprite;
class SpriteFrame;
}  // namespace mv

class Button;
class GameMenuLayer;
class GameScene;
class NormalButton;

class PauseDialog : public mv::Node {
public:
	static constexpr float kPanelScale = 0.7f;
	static constexpr float kShadeScale = 28.0f;
	static constexpr uint8_t kShadeOpacity = 200;
	// The panel waits this far left of the centre.
	static constexpr float kPanelAwayX = -1136.0f;
	// The switches' places, folded in (behind the panel back) and out.
	static constexpr float kToggleInX = 210.0f;
	static constexpr float kToggleOutX = 276.0f;

	// Builds the shade and the panel, hidden. Autoreleased.
	static PauseDialog* create();
	bool init() override;

	// --- Showing ---

	// Hides the HUD and a first-play hint, and slides the panel in, settings
	// folded in.
	void show();
	// The resume button: the HUD and the hint back, the play un-paused, the
	// panel away.
	void hide();
	// Open from show() until resume or home is tapped.
	bool isOpen() const { return m_open; }
	bool isSettingOpen() const { return m_settingOpen; }

	// --- The buttons' call-backs (sender may be null) ---

	void resumeClickCallBack(Button* sender);
	// Ends the run without un-pausing the play.
	void homeClickCallBack(Button* sender);
	// Folds the sound switches out or in.
	void settingSelectCallBack(Button* sender);
	// The music switch.
	void soundSelectCallBack(Button* sender);
	// The sound-effects switch.
	void musicSelectCallBack(Button* sender);

	// --- Parts (tests and tools) ---

	mv::Sprite* getShade() const { return m_shade; }
	mv::Node* getPanel() const { return m_panel; }
	NormalButton* getResumeButton() const { return m_resume; }
	NormalButton* getHomeButton() const { return m_home; }
	Button* getSettingButton() const { return m_setting; }
	Button* getMusicToggle() const { return m_musicToggle; }
	Button* getEffectsToggle() const { return m_effectsToggle; }

	PauseDialog();

protected:
	~PauseDialog() override;

private:
	enum Frame {
		kEffectsOn,
		kEffectsOff,
		kMusicOn,
		kMusicOff,
		kSettingClosed,
		kSettingOpen,
		kBack,
		kResumeUp,
		kResumeDown,
		kHomeUp,
		kHomeDown,
		kFrameCount
	};

	void buildPanel();
	void buildActions();
	// The panel and the shade slide and fade away.
	void leave();
	void showSwitches();
	void foldSwitches(bool out);
	GameMenuLayer* getMenuLayer() const;
	GameScene* getGameScene() const;

	bool m_open = false;
	bool m_settingOpen = false;

	mv::Sprite* m_shade = nullptr;
	mv::Node* m_panel = nullptr;
	Button* m_effectsToggle = nullptr;
	Button* m_musicToggle = nullptr;
	NormalButton* m_resume = nullptr;
	NormalButton* m_home = nullptr;
	Button* m_setting = nullptr;

	mv::RefPtr<mv::SpriteFrame> m_frames[kFrameCount];
	mv::RefPtr<mv::ActionInterval> m_panelIn;
	mv::RefPtr<mv::ActionInterval> m_panelOut;
	mv::RefPtr<mv::ActionInterval> m_shadeIn;
	mv::RefPtr<mv::ActionInterval> m_shadeOut;
	mv::RefPtr<mv::ActionInterval> m_effectsOut;
	mv::RefPtr<mv::ActionInterval> m_effectsIn;
	mv::RefPtr<mv::ActionInterval> m_musicOut;
	mv::RefPtr<mv::ActionInterval> m_musicIn;
};
