// BigBugChip: the extra shower of chips a big bug throws while it is dying:
// five coloured chips that leave one after another, 1/40 s apart, and fall
// and fade for one second.
//
// Each bug owns one as a child, made for its type and reset() whenever the
// bug takes a new type. Hidden while idle. show() neither restarts the clock
// nor restores the chips; only reset() does. Its per-frame step is a timed
// callback that runs from show() until the shower ends. A steady frame
// allocates nothing. Frame-loop thread only.
#pragma once

#include "node/Node.h"

class Chip;

class BigBugChip : public mv::Node {
public:
	static constexpr int kChipCount = 5;
	static constexpr float kDuration = 1.0f;

	// A hidden shower for a bug type (11 or more, or below 0, counts as 1),
	// autoreleased; the chips come from "gamescene0.png".
	static BigBugChip* createBigBugChips(int type);
	bool initBigBugChips(int type);

	// Stops the shower, hides it and throws fresh chips for type.
	void reset(int type);
	// Plays the shower from where it is.
	void show();

	int getType() const { return m_type; }
	void setType(int type) { m_type = type; }
	bool isActive() const { return m_active; }
	float getTime() const { return m_time; }
	// Chip 0..4, or null.
	Chip* getChip(int i) const;

	// Per-frame step: chip i joins once 40 x the time passes i.
	void step(float dt);

	void pause();
	void resume();

	BigBugChip() = default;

private:
	mv::Node* m_batch = nullptr;
	Chip* m_chips[kChipCount] = {};
	int m_type = 0;
	int m_skinnedType = -1;
	bool m_active = false;
	float m_time = 0.0f;
};
