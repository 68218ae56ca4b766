// CheckPointTime: the plus-seconds banner when a checkpoint is reached or the
// add-time prop is used. Minimal for now: the label, clock icon, word and
// their pop come later; this keeps what it was last asked to show.
//
// Made and owned by the HUD layer (GameMenuLayer::getCheckPointTime).
// Frame-loop thread only.
#pragma once

#include "node/Node.h"

class CheckPointTime : public mv::Node {
public:
	static CheckPointTime* create();

	// Announces seconds added; checkpoint shows the checkpoint word too.
	void show(int seconds, bool checkpoint) {
		m_seconds = seconds;
		m_checkpoint = checkpoint;
		++m_shownTimes;
	}
	// Hides the banner.
	void reset() {}

	int getSeconds() const { return m_seconds; }
	bool isCheckpoint() const { return m_checkpoint; }
	// How often show() ran.
	int getShownTimes() const { return m_shownTimes; }

	CheckPointTime() = default;

private:
	int m_seconds = 0;
	bool m_checkpoint = false;
	int m_shownTimes = 0;
};
