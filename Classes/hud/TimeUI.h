// TimeUI: the play clock in the HUD. Minimal for now: the time and bonus
// bars, the count-down and time up come later; this keeps the started flag
// that the stage switch and the tutorial set, and cashes the bonus power in
// at checkpoints. Each frame it brings up the first play's hints about the
// checkpoint counter and the clock when their step comes (the counter's own
// display comes later).
// Frame-loop thread only.
#pragma once

#include "node/Node.h"

class TimeUI : public mv::Node {
public:
	static TimeUI* create();
	bool init() override;

	// Runs or freezes the clock.
	void start(bool started) { m_started = started; }
	bool isStart() const { return m_started; }
	// A new play: frozen until the hero is set down.
	void reset() { m_started = false; }
	void pause() { pauseSchedulerAndActions(); }
	void resume() { resumeSchedulerAndActions(); }

	// --- Bonus power (GameController's) ---

	// At a checkpoint, after its seconds: adds min(bonus power, 15) seconds to
	// the play time and empties the bonus power.
	void addBonus();
	// Redraws the bonus bar after a landing raised the bonus power (the bar
	// comes later; this counts the redraws).
	void updateBonusPower() { ++m_bonusRedraws; }
	int getBonusRedraws() const { return m_bonusRedraws; }

	// Per-frame step: the tutorial's steps 8 and 9 show their hint.
	void update(float dt) override;

	TimeUI() = default;

private:
	bool m_started = false;
	int m_bonusRedraws = 0;
};
