// TimeUI: the play clock in the HUD. Minimal for now: the time and bonus
// bars, the count-down and time up come later; this keeps the started flag
// that the stage switch and the tutorial set.
// Frame-loop thread only.
#pragma once

#include "node/Node.h"

class TimeUI : public mv::Node {
public:
	static TimeUI* create();

	// Runs or freezes the clock.
	void start(bool started) { m_started = started; }
	bool isStart() const { return m_started; }
	// A new play: frozen until the hero is set down.
	void reset() { m_started = false; }
	void pause() { pauseSchedulerAndActions(); }
	void resume() { resumeSchedulerAndActions(); }

	TimeUI() = default;

private:
	bool m_started = false;
};
