// BugChips: the burst of a killed bug: its body breaks into pieces (two
// halves of a small bug, four quarters of a big one) and five coloured chips
// fly out, fall and fade. A burst lasts one second.
//
// Each bug owns one as a child, made for its type and reset() whenever the
// bug takes a new type. Hidden while idle. show() neither restarts the clock
// nor restores the chips: only reset() throws a fresh burst. Its per-frame
// step is a timed callback that runs from show() until the burst ends, so it
// comes after the play's own steps in a frame. A steady frame allocates
// nothing. Frame-loop thread only.
#pragma once

#include "node/Node.h"

class Chip;

class BugChips : public mv::Node {
public:
	static constexpr int kChipCount = 5;
	static constexpr int kPieceCount = 4;
	// A burst runs this long, seconds.
	static constexpr float kDuration = 1.0f;

	// A hidden burst for a bug type (11 or more, or below 0, counts as 1),
	// autoreleased; the pieces and chips come from "gamescene0.png".
	static BugChips* createBugChips(int type);
	bool initBugChips(int type);

	// Stops the burst, hides it and throws a fresh one for type: piece
	// pictures for a small or big bug, new random places, speeds and fades.
	void reset(int type);
	// Plays the burst from where it is.
	void show();

	int getType() const { return m_type; }
	void setType(int type) { m_type = type; }
	bool isActive() const { return m_active; }
	// Seconds since the burst was shown; 0 when idle.
	float getTime() const { return m_time; }
	// Chip 0..4 / piece 0..3, or null.
	Chip* getChip(int i) const;
	Chip* getPiece(int i) const;

	// Per-frame step: the pieces and chips fly; after a second the burst ends
	// and the next step hides it.
	void step(float dt);

	void pause();
	void resume();

	BugChips() = default;

private:
	void skinPieces(int type);

	mv::Node* m_batch = nullptr;
	Chip* m_chips[kChipCount] = {};
	Chip* m_pieces[kPieceCount] = {};
	int m_type = 0;
	int m_skinnedType = -1;
	bool m_active = false;
	float m_time = 0.0f;
};
