// GameMenuLayer: the HUD layer of the game scene (z 2). Minimal for now: the
// score, clock, pause button and dialogs, their slides and the prop
// count-down come later; this holds the prop menu, the clock, the face and
// the checkpoint banner, and answers the calls of the game scene, the stage
// switch and the hero.
//
// Takes no touches. Frame-loop thread only.
#pragma once

#include "node/Layer.h"

class CheckPointTime;
class FaceCS;
class GameOverDialog;
class GameDataUI;
class PropMenu;
class TimeUI;

class GameMenuLayer : public mv::Layer {
public:
	static GameMenuLayer* createGameMenuLayer();
	// Builds the clock, the face and the checkpoint banner, then starts off
	// screen (UIHide).
	bool initGameMenuLayer();

	TimeUI* getTimeUI() const { return m_timeUI; }
	FaceCS* getFaceCS() const { return m_faceCS; }
	// Null when it could not be made (its art missing).
	GameOverDialog* getGameOverDialog() const { return m_gameOverDialog; }
	CheckPointTime* getCheckPointTime() const { return m_checkPointTime; }
	GameDataUI* getGameDataUI() const { return m_gameDataUI; }
	PropMenu* getPropMenu() const { return m_propMenu; }

	// --- HUD groups (slides come with the HUD nodes) ---

	// The "tap to start" prompt once the intro ship has arrived.
	void showTapStart() {}
	// The prompt goes at the first tap, which drops the hero off the ship.
	void hideTapStart() {}
	void UIShow() {}
	void UIHide() {}
	void UIShowNormal() {}
	void UIHideNormal() {}
	void UIShowSpwcial() {}
	void UIHideSpecial() {}

	// --- Play ---

	// Pauses the clock and the layer's own schedules; resume mirrors it.
	void pause();
	void resume();
	// A new play: HUD hidden, clock reset.
	void reset();

	GameMenuLayer() = default;

private:
	TimeUI* m_timeUI = nullptr;
	FaceCS* m_faceCS = nullptr;
	GameOverDialog* m_gameOverDialog = nullptr;
	CheckPointTime* m_checkPointTime = nullptr;
	GameDataUI* m_gameDataUI = nullptr;
	PropMenu* m_propMenu = nullptr;
};
