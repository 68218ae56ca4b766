// TimeUI: the play clock in the top-right corner of the HUD, and the clock
// itself. Its per-frame step takes the frame time off the run's remaining time
// (GameController::getTimeGame) while the clock is started, the hero is not in
// a big cannon and no first-play hint holds the clock, and declares time up
// once the remaining time drops below 1 s.
//
// The time bar shows the displayed time, full at 40 s: it climbs towards the
// remaining time by at most 0.3 s a frame and drops to it at once, turns from
// white to red below 25 s, and above 40 s a green glow and a sparkle run over
// it. The bonus bar under it fills a tenth for each bonus point (landings that
// continue the combo) and is cashed in as seconds at checkpoints (addBonus).
//
// Time up: the remaining time becomes 0, a hero in flight dies where it is,
// the clock pauses itself (so time up happens once, until the game menu
// layer resumes it for a new run) and the game menu layer shows time up and
// hides the normal HUD. The clock also keeps the longest-play counter
// (GameCount::setTimePerRound) and brings up the first play's hint on the
// clock (tutorial step 9).
//
// Created by the game menu layer as its child at its resting spot, 94 points
// from the screen's right edge and 40 below its top; the time alert and the
// layer are reached through the parent, the hero through GameController.
// Without a parent layer the clock still counts and declares time up. The
// step is a timed callback registered at creation, so it runs before the
// hero's. Actions are built once and re-run, so steady frames allocate
// nothing. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class ActionInterval;
class ProgressTimer;
class ProgressTo;
class Sprite;
}  // namespace mv

class GameMenuLayer;

class TimeUI : public mv::Node {
public:
	// Bar and alert thresholds, in seconds.
	static constexpr float kBarFullTime = 40.0f;
	static constexpr float kRedTime = 25.0f;
	static constexpr float kGlowFullTime = 70.0f;
	// The most the displayed time climbs in a frame.
	static constexpr float kClimbPerFrame = 0.3f;
	// Below this the run is over.
	static constexpr float kTimeUpBelow = 1.0f;
	// Bonus points that fill the bonus bar; the most a checkpoint pays for it.
	static constexpr float kBonusFull = 10.0f;
	static constexpr float kBonusCap = 15.0f;

	// --- Creation ---

	// Builds the bars and their effects at the resting spot and schedules the step.
	static TimeUI* create();
	bool init() override;

	// --- Clock ---

	// Runs or freezes the clock.
	void start(bool started) { m_started = started; }
	bool isStart() const { return m_started; }
	// Whether no first-play hint holds the clock still: false while a hint of
	// tutorial steps 5 to 10 is showing.
	static bool checkTutorialShow();
	// The per-frame step: tutorial hint, count-down, time up, time bar.
	void update(float dt) override;

	// --- Bars ---

	// Moves the displayed time towards the remaining time and redraws the
	// time bar, its tint, glow and sparkle.
	void setTimeDisplay();
	float getDisplayedTime() const { return m_displayedTime; }
	// At a checkpoint, after its seconds: adds min(bonus power, 15) seconds,
	// drains the bonus bar in 1.5 s with a burst over the time bar, and
	// empties the bonus power.
	void addBonus();
	// Redraws the bonus bar after a landing raised the bonus power (up to 10;
	// above that the bar stays full); at 10 the bar starts flashing.
	void updateBonusPower();
	// How often updateBonusPower redrew the bar.
	int getBonusRedraws() const { return m_bonusRedraws; }
	// The flash over the bar when the add-time prop is used.
	void showAddTimeEffect();

	// --- HUD ---

	// Slide in to the resting spot, or off the right edge (still visible), 0.5 s.
	void show();
	void hide();
	// A new run: frozen, bonus bar empty, glow and the full-bonus flash off.
	// The displayed time stays, so the bar refills visibly as the run starts.
	void reset();
	// Pauses or resumes this node's step and actions.
	void pause();
	void resume();

	// --- Parts (tests and tools) ---

	mv::ProgressTimer* getTimeBar() const { return m_timeBar; }
	mv::ProgressTimer* getBonusBar() const { return m_bonusBar; }
	mv::Sprite* getOverflowGlow() const { return m_overflowGlow; }
	mv::Sprite* getOverflowSparkle() const { return m_overflowSparkle; }
	mv::Sprite* getBonusFull() const { return m_bonusFull; }
	mv::Sprite* getBonusFullGlow() const { return m_bonusFullGlow; }
	// 0: left, 1: right, 2: centre.
	mv::Sprite* getBurst(int i) const { return m_bursts[i]; }
	mv::Sprite* getAddTimeFlash() const { return m_addTimeFlash; }

	TimeUI();

protected:
	~TimeUI() override;

private:
	static constexpr int kBurstCount = 3;

	mv::Sprite* addSprite(const char* frame, mv::Vec2 at);
	// A sprite looping frames pattern 0..6 from now on, hidden.
	mv::Sprite* addLoop(const char* pattern, float delay, mv::Vec2 at, float scaleX, float scaleY);
	void initActions();
	void timeUp();
	void stopBonusFlash();
	GameMenuLayer* getMenuLayer() const;

	bool m_started = false;
	float m_displayedTime = 0.0f;
	int m_bonusRedraws = 0;

	mv::ProgressTimer* m_timeBar = nullptr;
	mv::Sprite* m_overflowGlow = nullptr;
	mv::Sprite* m_overflowSparkle = nullptr;
	mv::Sprite* m_addTimeFlash = nullptr;
	mv::ProgressTimer* m_bonusBar = nullptr;
	mv::Sprite* m_bonusFull = nullptr;
	mv::Sprite* m_bonusFullGlow = nullptr;
	mv::Sprite* m_bursts[kBurstCount] = {};

	mv::RefPtr<mv::ActionInterval> m_slideIn;
	mv::RefPtr<mv::ActionInterval> m_slideOut;
	mv::RefPtr<mv::ActionInterval> m_addTimeRun;
	mv::RefPtr<mv::ActionInterval> m_burstRuns[kBurstCount];
	mv::RefPtr<mv::ProgressTo> m_bonusFill;
	mv::RefPtr<mv::ProgressTo> m_bonusDrain;
	mv::RefPtr<mv::Action> m_bonusFlash;
};
