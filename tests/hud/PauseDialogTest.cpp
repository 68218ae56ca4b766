// The pause button and the pause dialog in a running game scene: pausing,
// resuming, leaving for the results, the settings fold and the two switches.
#include <gtest/gtest.h>

#include "MenuLayerFixture.h"
#include "hud/GameDataUI.h"
#include "hud/GameOptionUI.h"
#include "hud/PauseDialog.h"
#include "hud/TimeUI.h"
#include "play/GameScene.h"
#include "play/TutorialLayer.h"
#include "profile/DataManager.h"
#include "profile/SaveKeys.h"
#include "profile/TutorialManager.h"
#include "sprite/Sprite.h"
#include "widgets/Button.h"

namespace mv::test {
namespace {

// Presses the buttons of the pause dialog in a running game and reads back the pause flag, the
// nodes, the save and the recorded sounds. SetUp starts a 960 x 640 game, brings the HUD in,
// starts the clock and empties the sound log, so a case counts the sounds of its own presses. A
// press changes the pause flag at once, while places and visibility follow slides, so the cases
// call settle() or step about a second before checking those.
class PauseDialogTest : public MenuLayerTest {
protected:
	void SetUp() override {
		MenuLayerTest::SetUp();
		// The lines below read from the scene, so a missing game ends the set-up here; gtest then
		// skips the test body.
		ASSERT_NE(startGame(), nullptr);
		dialog = hud->getPauseDialog();
		hud->UIShow();
		hud->getTimeUI()->start(true);
		settle();
		audio.clearCalls();
	}

	// A real tap on the pause button, where the player sees it.
	void tapPause() {
		const Button* button = hud->getGameOptionUI()->getButton();
		// The point is the button's anchor moved 20 points to the right in the button's own space,
		// then turned into world space, so the tap follows the button wherever the HUD has it at
		// that moment.
		driver.tap(button->convertToWorldSpace(button->getAnchorPointInPoints() + Vec2(20.0f, 0.0f)));
	}

	// Compares the frame on the sprite now with the one found by name, so it checks the picture
	// and not the setting behind it.
	static bool shows(const Sprite* sprite, const char* frame) {
		return sprite->getDisplayFrame() == Button::frameNamed(frame);
	}

	PauseDialog* dialog = nullptr;
};

TEST_F(PauseDialogTest, ThePauseButtonPausesThePlayAndResumeBringsItBack) {
	GameController& run = GameController::getInstance();
	tapPause();
	EXPECT_TRUE(run.isPause());
	EXPECT_TRUE(dialog->isOpen());
	EXPECT_EQ(audio.plays("m_show"), 1);
	settle();
	EXPECT_FALSE(hud->getGameDataUI()->isVisible()) << "the HUD slid away";
	EXPECT_EQ(dialog->getPanel()->getPosition(), Vec2(0.0f, 0.0f));
	EXPECT_EQ(dialog->getShade()->getOpacity(), PauseDialog::kShadeOpacity);
	// Read after the slides have ended. The next check wants exact equality, so even one frame of
	// running clock would fail it.
	const float left = run.getTimeGame();
	stepSeconds(1.0);
	EXPECT_EQ(run.getTimeGame(), left) << "the clock stands";

	dialog->getResumeButton()->activate();
	EXPECT_FALSE(run.isPause());
	EXPECT_EQ(audio.plays("m_show"), 2);
	stepSeconds(1.1);
	EXPECT_FALSE(dialog->getPanel()->isVisible());
	EXPECT_FALSE(dialog->getShade()->isVisible());
	EXPECT_TRUE(hud->getGameDataUI()->isVisible());
	// Of the 1.1 s stepped, more than 0.5 s must have come off the clock; the rest is room for a
	// late restart.
	EXPECT_LT(run.getTimeGame(), left - 0.5f) << "the clock runs again";
	EXPECT_EQ(game->getEndHolder(), nullptr);
}

TEST_F(PauseDialogTest, AHintWaitsUnderThePausePanelAndComesBackOnResume) {
	struct Case {
		const char* what;
		bool hideWhilePaused;  // the hint is closed meanwhile
		bool showWhilePaused;  // a hint is asked for meanwhile
		bool backAfter;
	};
	// The expected end follows the last request made: nothing asked leaves the hint to come back,
	// a hide drops it, and a hide followed by a show brings it back again.
	const Case cases[] = {
	    {"a hint up when pausing", false, false, true},
	    {"closed under the panel", true, false, false},
	    {"asked for under the panel", true, true, true},
	};
	TutorialManager& tutorial = TutorialManager::getInstance();
	TutorialLayer* hint = game->getTutorialLayer();
	ASSERT_NE(hint, nullptr);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		tutorial.setStep(15);
		tutorial.show();
		ASSERT_TRUE(hint->isVisible());
		// Its arrow would point at the resume button: pause by the button itself.
		hud->getGameOptionUI()->getButton()->activate();
		ASSERT_TRUE(dialog->isOpen());
		settle();
		EXPECT_FALSE(hint->isVisible()) << "the hint is drawn over the panel";
		// The third row runs both calls, and their order matters: the show has to come last for
		// the hint to return.
		if (c.hideWhilePaused) tutorial.hide();
		if (c.showWhilePaused) tutorial.show();
		// A show asked for under the panel must wait for the resume and not draw the hint now.
		EXPECT_FALSE(hint->isVisible());

		// The resume button takes a real tap: the hidden hint does not swallow it.
		const NormalButton* resume = dialog->getResumeButton();
		driver.tap(resume->convertToWorldSpace(resume->getAnchorPointInPoints()));
		EXPECT_FALSE(dialog->isOpen());
		EXPECT_EQ(hint->isVisible(), c.backAfter);
		EXPECT_EQ(tutorial.getStep(), 15) << "the tap moved the hint on";
		if (c.backAfter) {
			// The two scales are packed into one Vec2 to compare them together. A hint that came
			// back with its pulse still held would keep the same pair after ten frames.
			const Vec2 pulseAt = Vec2(hint->getArrow()->getScaleX(), hint->getArrow()->getScaleY());
			step(10);
			EXPECT_NE(Vec2(hint->getArrow()->getScaleX(), hint->getArrow()->getScaleY()), pulseAt) << "the arrow still";
		}
		tutorial.hide();
		// Lets the dialog finish leaving, so the next row pauses from a plain running game.
		stepSeconds(1.1);
	}
}

TEST_F(PauseDialogTest, HomeEndsTheRunWithoutUnpausing) {
	GameController& run = GameController::getInstance();
	tapPause();
	settle();
	dialog->getHomeButton()->activate();
	EXPECT_EQ(audio.plays("m_button"), 1);
	// The results holder exists right after the press, before the panel has left.
	EXPECT_NE(game->getEndHolder(), nullptr);
	stepSeconds(1.1);
	EXPECT_TRUE(run.isPause());
	EXPECT_FALSE(dialog->getPanel()->isVisible());
	EXPECT_FALSE(hud->getGameDataUI()->isVisible()) << "no HUD over the results";
	// The panel leaving takes no more taps.
	dialog->getResumeButton()->activate();
	EXPECT_TRUE(run.isPause());
}

TEST_F(PauseDialogTest, TheSettingsFoldOutAndBackAndTheDialogAlwaysOpensFolded) {
	Button* effects = dialog->getEffectsToggle();
	Button* music = dialog->getMusicToggle();
	// The argument is the state expected: with true the effects switch is at -kToggleOutX, the
	// music switch at +kToggleOutX, and both take presses; with false they are tucked in at
	// kToggleInX and disabled.
	auto expectFolded = [&](bool out) {
		const float x = out ? PauseDialog::kToggleOutX : PauseDialog::kToggleInX;
		EXPECT_EQ(effects->getPosition(), Vec2(-x, 0.0f));
		EXPECT_EQ(music->getPosition(), Vec2(x, 0.0f));
		EXPECT_EQ(effects->isEnabled(), out);
		EXPECT_EQ(music->isEnabled(), out);
		EXPECT_EQ(dialog->isSettingOpen(), out);
		EXPECT_TRUE(
		    shows(dialog->getSettingButton(), out ? "g_ui_d_pause_setting_02.png" : "g_ui_d_pause_setting_01.png"));
	};
	tapPause();
	expectFolded(false);
	// Ends on true, so the dialog is closed below with the settings out.
	for (bool out : {true, false, true}) {
		SCOPED_TRACE(out);
		dialog->getSettingButton()->activate();
		settle();
		expectFolded(out);
	}
	// Folding back plays the sound too: out, in and out make three.
	EXPECT_EQ(audio.plays("m_show_setting"), 3);

	// Closed with the settings out, and reopened at once: folded again.
	dialog->getResumeButton()->activate();
	step();
	tapPause();
	// No settle() comes first: the opening dialog must already be folded, not slide there.
	expectFolded(false);
}

TEST_F(PauseDialogTest, EachSwitchFlipsItsSettingItsPictureAndTheSave) {
	struct Case {
		const char* name;
		Button* (PauseDialog::*toggle)() const;
		bool (GameController::*isOn)() const;
		const char* onFrame;
		const char* offFrame;
		const char* key;
	};
	// The pictures run crosswise to the settings: the music switch wears the sound_on and
	// sound_off frames, the effects switch the music_on and music_off ones.
	const Case cases[] = {
	    {"music", &PauseDialog::getMusicToggle, &GameController::isMusicOn, "g_ui_d_pause_sound_on.png",
	     "g_ui_d_pause_sound_off.png", SaveKeys::kMusic},
	    {"effects", &PauseDialog::getEffectsToggle, &GameController::isSoundOn, "g_ui_d_pause_music_on.png",
	     "g_ui_d_pause_music_off.png", SaveKeys::kSound},
	};
	GameController& run = GameController::getInstance();
	// The loop expects each switch to start in its on state.
	run.setMusicOn(true);
	tapPause();
	dialog->getSettingButton()->activate();
	settle();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Button* toggle = (dialog->*c.toggle)();
		EXPECT_TRUE(shows(toggle, c.onFrame));
		audio.clearCalls();
		toggle->activate();
		EXPECT_FALSE((run.*c.isOn)());
		EXPECT_TRUE(shows(toggle, c.offFrame));
		// The default is the opposite of the expected value, here and after the second press, so a
		// key that was never written fails the check.
		EXPECT_FALSE(DataManager::getBoolForKey(c.key, true));
		// Heard even when it turns the effects off: it plays first.
		EXPECT_EQ(audio.plays("m_button_set_sound"), 1);
		toggle->activate();
		EXPECT_TRUE((run.*c.isOn)());
		EXPECT_TRUE(shows(toggle, c.onFrame));
		EXPECT_TRUE(DataManager::getBoolForKey(c.key, false));
	}
}

}  // namespace
}  // namespace mv::test
