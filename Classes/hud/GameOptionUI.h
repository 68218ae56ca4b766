// GameOptionUI: the pause button in the top-left corner of the play screen.
//
// A tap pauses the play (GameController::setPause, which pauses the game
// scene) and opens the pause dialog of the parent GameMenuLayer. Once time is
// up the button does nothing: the run is already handing over to the results.
//
// Made by the game menu layer as its child, at its resting spot 10 points
// from the screen's left edge and 180 below its top (the button's left edge,
// its middle). The slides are built once and re-run. A missing picture leaves
// an empty button that no touch reaches. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class ActionInterval;
class SpriteFrame;
}  // namespace mv

class Button;

class GameOptionUI : public mv::Node {
public:
	static constexpr float kSlideTime = 0.5f;
	static constexpr float kEaseRate = 0.3f;

	// Builds the button at the resting spot. Autoreleased.
	static GameOptionUI* create();
	bool init() override;

	// --- HUD ---

	// Slide in to the resting spot, or off the left edge (still visible).
	void show();
	void hide();
	// Disables the button and holds the node's actions; resume() mirrors it.
	void pause();
	void resume();
	// Toggled at every tap.
	bool isShow() const { return m_shown; }
	// Opens the pause dialog of the parent layer (none: nothing).
	void showButtons();

	// --- The button's call-backs ---

	// Pauses the play and opens the pause dialog.
	void pauseClickCallBack(Button* sender);
	// Press and release keep the button's one picture.
	void pauseSelectCallBack(Button* sender);
	void pauseUnselectCallBack(Button* sender);

	Button* getButton() const { return m_button; }

	GameOptionUI();

protected:
	~GameOptionUI() override;

private:
	Button* m_button = nullptr;
	bool m_shown = false;
	mv::RefPtr<mv::SpriteFrame> m_frame;
	mv::RefPtr<mv::ActionInterval> m_slideIn;
	mv::RefPtr<mv::ActionInterval> m_slideOut;
};
