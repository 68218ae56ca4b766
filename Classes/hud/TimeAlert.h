// TimeAlert: the warning of the last seconds of a run: a red frame pulsing
// round the whole screen while less than 15 s remain, and a big digit that
// pops once a second for the last five.
//
// Every 0.05 s it reads the run's remaining time (GameController) and shows
// or hides itself: hidden at 15 s and above, while the hero is in a big
// cannon and while the game menu layer keeps it suppressed (the normal HUD is
// hidden, as in the special stage, whose time it does not count down). The
// clock (TimeUI) pauses and hides it while the clock is frozen.
//
// Created by the game menu layer as its first child, at the screen centre,
// hidden; the frame is scaled to cover the screen of the current screen
// adaptation. The digit frames and the actions are taken once at creation,
// so its ticks allocate nothing. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class ActionInterval;
class Sprite;
class SpriteFrame;
}  // namespace mv

class TimeAlert : public mv::Node {
public:
	// The alert shows below this many seconds; the digit below kDigitBelow.
	static constexpr float kAlertBelow = 15.0f;
	static constexpr float kDigitBelow = 6.0f;
	// Pops of the countdown digit (5 .. 1).
	static constexpr int kDigitPops = 5;
	// The frame picture the cover scale assumes.
	static constexpr float kFrameWidth = 290.0f;
	static constexpr float kFrameHeight = 197.0f;

	// --- Creation ---

	// Builds the frame with its pulse and the digit, hidden, and schedules the tick.
	static TimeAlert* create();
	bool init() override;

	// The tick, every 0.05 s: show or hide, and the countdown digit.
	void update(float dt) override;

	// --- Showing ---

	// Shows or hides the alert (the node's visibility follows).
	void show();
	void hide();
	bool isShowing() const { return m_showing; }
	// While suppressed the alert does not show itself (the game menu layer
	// sets it when it hides the normal HUD and clears it when it is back).
	void setSuppressed(bool suppressed) { m_suppressed = suppressed; }
	bool isSuppressed() const { return m_suppressed; }
	// A new run: hidden, not suppressed, the countdown cancelled.
	void reset();

	// --- Countdown digit ---

	// Starts the pops from n (1..5) while the digit is hidden; otherwise nothing.
	void showFive(int n);
	// The end of one pop: the next one, or the digit shrinks away after the last.
	void showTimeCallBack();
	// Pops still to play; 5 when the countdown is cancelled.
	int getDigitCount() const { return m_digitCount; }

	// Pauses or resumes the alert's tick and actions and the digit's pops.
	void pause();
	void resume();

	// --- Parts (tests and tools) ---

	mv::Sprite* getEdge() const { return m_edge; }
	mv::Sprite* getDigit() const { return m_digit; }
	// The digit frame for whole seconds 1..5 (null outside, or when missing).
	mv::SpriteFrame* getDigitFrame(int seconds) const;

	TimeAlert();

protected:
	~TimeAlert() override;

private:
	void cancelDigit();

	bool m_showing = false;
	bool m_suppressed = false;
	int m_digitCount = kDigitPops;
	int m_lastStageType = 0;

	mv::Sprite* m_edge = nullptr;
	mv::Sprite* m_digit = nullptr;
	mv::RefPtr<mv::SpriteFrame> m_digitFrames[kDigitPops + 1];
	mv::RefPtr<mv::ActionInterval> m_pops[kDigitPops + 1];  // by the count they start from
};
