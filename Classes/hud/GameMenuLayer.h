// GameMenuLayer: the HUD layer of the game scene (z 2). It owns every HUD
// node: the time alert, the prop menu, the score, the stars-to-checkpoint
// counter, the clock, the pause button, the face, the pause dialog, the
// game-over dialog and the checkpoint banner, then the time-up shade, the
// tap-to-start prompt and the time-up banner (in that drawing order).
//
// It slides groups of those nodes in and out as the run moves between its
// phases (arrival, playing, paused, special stage, time up), counts the
// running props down every 0.1 s, and plays the time-up sequence that ends a
// run: 2.3 s after the clock declares time up it hands the play to the game
// scene's toEndScene(), once.
//
// Takes no touches itself. Created by the game scene and added at its origin;
// the scene, the hero, the stage switch and the HUD nodes reach each other
// through its getters (non-owning; the nodes are its children). Every action
// is built at creation and re-run, so its ticks and its sequences allocate
// nothing. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Layer.h"

namespace mv {
class Action;
class ActionInterval;
class Sprite;
}  // namespace mv

class CheckPointTime;
class FaceCS;
class GameDataUI;
class GameOptionUI;
class GameOverDialog;
class GameProgressUI;
class PauseDialog;
class PropMenu;
class TimeAlert;
class TimeUI;

class GameMenuLayer : public mv::Layer {
public:
	// From time up to the results layer, in seconds.
	static constexpr float kTimeUpToResults = 2.3f;
	// The props count down in ticks of this many seconds.
	static constexpr float kCountDownTick = 0.1f;

	static GameMenuLayer* createGameMenuLayer();
	// Builds the HUD nodes, starts the count-down, then starts off screen (UIHide).
	bool initGameMenuLayer();

	// --- The HUD nodes ---

	GameDataUI* getGameDataUI() const { return m_gameDataUI; }
	GameDataUI* getGameDateUI() const { return m_gameDataUI; }
	GameProgressUI* getGameProgressUI() const { return m_gameProgressUI; }
	GameProgressUI* getGameProgress() const { return m_gameProgressUI; }
	TimeUI* getTimeUI() const { return m_timeUI; }
	GameOptionUI* getGameOptionUI() const { return m_gameOptionUI; }
	FaceCS* getFaceCS() const { return m_faceCS; }
	PauseDialog* getPauseDialog() const { return m_pauseDialog; }
	// Null when it could not be made (its art missing).
	GameOverDialog* getGameOverDialog() const { return m_gameOverDialog; }
	TimeAlert* getTimeAlert() const { return m_timeAlert; }
	CheckPointTime* getCheckPointTime() const { return m_checkPointTime; }
	CheckPointTime* getCheckPointtime() const { return m_checkPointTime; }
	PropMenu* getPropMenu() const { return m_propMenu; }

	mv::Sprite* getTimeUpShade() const { return m_timeUpShade; }
	mv::Sprite* getTapStart() const { return m_tapStart; }
	mv::Sprite* getTimeUpBanner() const { return m_timeUpBanner; }

	// --- HUD groups (each node's own slide) ---

	// Score, pause button, stars counter, prop menu and clock in.
	void UIShow();
	// The same five out.
	void UIHide();
	// The normal stage is back: UIShow, and the time alert may show again.
	void UIShowNormal();
	// Leaving the special stage: the score out; the time alert hides and stays suppressed.
	void UIHideNormal();
	// The special stage shows: the score in.
	void UIShowSpwcial();
	// Entering the special stage, or time up: all but the score out; the time
	// alert hides and stays suppressed.
	void UIHideSpecial();

	// The "tap to start" prompt pops in and pulses (the intro ship has arrived).
	void showTapStart();
	// The prompt fades away (the first tap drops the hero off the ship).
	void hideTapStart();

	// --- Play ---

	// The 0.1 s tick: auto jump (ends only in mid-leap), magnet and double score.
	void updateCountDown(float dt);
	// Time up (the clock calls it once): every prop off, the shade and the
	// banner with their sounds, the face's dead look; timeUpCallBack()
	// kTimeUpToResults later.
	void showTimeUp();
	// The end of the time-up sequence: the game scene's toEndScene(), once per run.
	void timeUpCallBack();
	// From showTimeUp() until reset().
	bool isTimeUp() const { return m_timeUp; }
	// Holds the prop menu, the score, the stars counter, the clock, the pause
	// button, the time alert, the layer's own pictures and its count-down;
	// resume mirrors it.
	void pause();
	void resume();
	// A new run: HUD hidden, the prompt and the time-up pictures gone, the
	// nodes reset, the clock running again (time up paused it), the time
	// alert allowed.
	void reset();

	GameMenuLayer();

protected:
	~GameMenuLayer() override;

private:
	void buildPictures();
	void buildActions();
	// Stops and hides the prompt and the time-up pictures.
	void clearPictures();

	TimeAlert* m_timeAlert = nullptr;
	PropMenu* m_propMenu = nullptr;
	GameDataUI* m_gameDataUI = nullptr;
	GameProgressUI* m_gameProgressUI = nullptr;
	TimeUI* m_timeUI = nullptr;
	GameOptionUI* m_gameOptionUI = nullptr;
	FaceCS* m_faceCS = nullptr;
	PauseDialog* m_pauseDialog = nullptr;
	GameOverDialog* m_gameOverDialog = nullptr;
	CheckPointTime* m_checkPointTime = nullptr;
	mv::Sprite* m_timeUpShade = nullptr;
	mv::Sprite* m_tapStart = nullptr;
	mv::Sprite* m_timeUpBanner = nullptr;

	bool m_timeUp = false;
	bool m_handedOver = false;

	mv::RefPtr<mv::Action> m_tapStartPulse;
	mv::RefPtr<mv::ActionInterval> m_tapStartPop;
	mv::RefPtr<mv::ActionInterval> m_tapStartFade;
	mv::RefPtr<mv::ActionInterval> m_shadeRun;
	mv::RefPtr<mv::ActionInterval> m_bannerRun;
	mv::RefPtr<mv::ActionInterval> m_bannerSounds;
};
