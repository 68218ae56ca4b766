// GameMenuLayer: the HUD layer of the game scene (z 2). Minimal for now: the
// pause button and dialog, the score's slides, the prop count-down and the
// time-up pictures come later; this holds the time alert, the prop menu, the
// score, the stars-to-checkpoint counter, the clock, the face, the game-over
// dialog and the checkpoint banner (in that drawing order), slides the clock
// and the counter with the HUD groups, and answers the calls of the game
// scene, the stage switch, the hero and the clock.
//
// Takes no touches. Frame-loop thread only.
#pragma once

#include "node/Layer.h"

class CheckPointTime;
class FaceCS;
class GameOverDialog;
class GameDataUI;
class GameProgressUI;
class PropMenu;
class TimeAlert;
class TimeUI;

class GameMenuLayer : public mv::Layer {
public:
	// From time up to the results layer, in seconds.
	static constexpr float kTimeUpToResults = 2.3f;

	static GameMenuLayer* createGameMenuLayer();
	// Builds the HUD nodes, then starts off screen (UIHide).
	bool initGameMenuLayer();

	TimeUI* getTimeUI() const { return m_timeUI; }
	TimeAlert* getTimeAlert() const { return m_timeAlert; }
	GameProgressUI* getGameProgressUI() const { return m_gameProgressUI; }
	FaceCS* getFaceCS() const { return m_faceCS; }
	// Null when it could not be made (its art missing).
	GameOverDialog* getGameOverDialog() const { return m_gameOverDialog; }
	CheckPointTime* getCheckPointTime() const { return m_checkPointTime; }
	GameDataUI* getGameDataUI() const { return m_gameDataUI; }
	PropMenu* getPropMenu() const { return m_propMenu; }

	// --- HUD groups (the clock and the stars counter slide; the rest come later) ---

	// The "tap to start" prompt once the intro ship has arrived.
	void showTapStart() {}
	// The prompt goes at the first tap, which drops the hero off the ship.
	void hideTapStart() {}
	void UIShow();
	void UIHide();
	// The normal stage is back: the HUD slides in and the time alert may show again.
	void UIShowNormal();
	// Leaving the special stage: the time alert hides and stays suppressed.
	void UIHideNormal();
	void UIShowSpwcial() {}
	// Entering the special stage, or time up: the clock and the counter slide
	// out, the time alert hides and stays suppressed.
	void UIHideSpecial();

	// --- Play ---

	// Time up (the clock calls it once): every prop off, the face's dead
	// look and the losing sound; the run ends kTimeUpToResults later in
	// timeUpCallBack().
	void showTimeUp();
	// The hand-over from time up to the results layer: the game scene's
	// toEndScene().
	void timeUpCallBack(float dt);
	// Pauses the HUD nodes and the layer's own schedules; resume mirrors it.
	void pause();
	void resume();
	// A new play: HUD hidden, the clock reset and running again (time up
	// paused it), the time alert allowed, a pending hand-over cancelled.
	void reset();

	GameMenuLayer() = default;

private:
	TimeAlert* m_timeAlert = nullptr;
	GameDataUI* m_gameDataUI = nullptr;
	GameProgressUI* m_gameProgressUI = nullptr;
	TimeUI* m_timeUI = nullptr;
	FaceCS* m_faceCS = nullptr;
	GameOverDialog* m_gameOverDialog = nullptr;
	CheckPointTime* m_checkPointTime = nullptr;
	PropMenu* m_propMenu = nullptr;
};
