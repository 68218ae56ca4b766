// CheckPointTime: the plus-seconds banner over the top of the screen when a
// checkpoint is reached ("+20s" with the checkpoint word) or the add-time prop
// is used (the seconds alone). It pops in, holds a second and swells away.
//
// At a checkpoint the number is worked out here from the run state: the
// seconds of the checkpoint being reached plus the bonus power (at most 15),
// so the hero must call show() before it cashes the bonus in and before the
// checkpoint counter moves on; the banner then shows exactly the time added.
//
// Made and owned by the game menu layer (GameMenuLayer::getCheckPointTime),
// 140 points below the screen's top, centred, hidden. The number is written
// into a fixed buffer and the actions are built once, so showing it
// allocates nothing. A missing glyph texture is logged once; the banner then
// shows no number and every call stays safe. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class ActionInterval;
class Sprite;
}  // namespace mv

class TextSprite;

class CheckPointTime : public mv::Node {
public:
	// The most seconds the bonus power adds at a checkpoint.
	static constexpr float kBonusCap = 15.0f;

	static CheckPointTime* create();
	bool init() override;

	// Announces seconds added: at a checkpoint (checkpoint true) the number
	// is the checkpoint's own and the sound "m_checkpoint" plays; otherwise
	// the given seconds are shown.
	void show(int seconds, bool checkpoint);
	// Hides the banner and stops its pop.
	void reset();

	// The number shown last, whether it was a checkpoint, how often show() ran.
	int getSeconds() const { return m_seconds; }
	bool isCheckpoint() const { return m_checkpoint; }
	int getShownTimes() const { return m_shownTimes; }

	// --- Parts (tests and tools; the label is null when its texture is missing) ---

	TextSprite* getLabel() const { return m_label; }
	mv::Sprite* getClockIcon() const { return m_clockIcon; }
	mv::Sprite* getWord() const { return m_word; }

	CheckPointTime();

protected:
	~CheckPointTime() override;

private:
	static constexpr int kFaders = 3;

	int m_seconds = 0;
	bool m_checkpoint = false;
	int m_shownTimes = 0;

	TextSprite* m_label = nullptr;
	mv::Sprite* m_clockIcon = nullptr;
	mv::Sprite* m_word = nullptr;

	mv::RefPtr<mv::ActionInterval> m_pop;
	mv::RefPtr<mv::ActionInterval> m_fades[kFaders];
};
