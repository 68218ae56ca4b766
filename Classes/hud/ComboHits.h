// ComboHits: the combo read-out over the play field (z 3 of the game scene).
// Minimal for now: the pop-up of hits, landing score, multiplier and level
// words comes later; this keeps what it was last told to show.
//
// pause() and resume() do nothing by design: a read-out already running
// finishes while the game is paused. Frame-loop thread only.
#pragma once

#include "node/Node.h"

class ComboHits : public mv::Node {
public:
	static ComboHits* createComboHits();
	bool initComboHits();

	// The landing score to show at the next setState(1) (0 or more).
	void setScore(int score) { m_score = score; }
	int getScore() const { return m_score; }
	// 1: the hero landed, show; 0 and 2: hide; other values are only kept.
	void setState(int state) { m_state = state; }
	int getState() const { return m_state; }
	// One more bug in the combo.
	void addLabelCombo() {}

	// Hides the read-out (special stage, new play).
	void hide() {}
	void reset() {}
	void pause() {}
	void resume() {}

	ComboHits() = default;

private:
	int m_score = 0;
	int m_state = 0;
};
