// Bug: one bug of a bug ring, laid along a leap for the hero to slash.
// Stand-in: the pictures, animations, touch tests, kills and scores come in
// the hero-and-bugs work, which replaces the insides and keeps this
// interface.
//
// Made by its ring (BugList) once, when the play field is built, and only
// reset afterwards. Its position is relative to the ring. Frame-loop thread
// only.
#pragma once

#include "node/Node.h"

class Bug : public mv::Node {
public:
	static constexpr int kTypeCount = 11;
	static constexpr int kFirstBigType = 6;

	// States (setBugState).
	static constexpr int kAlive = 0;
	static constexpr int kPulled = 1;
	static constexpr int kBigHit = 2;
	static constexpr int kKilled = 3;
	static constexpr int kRemoved = 4;

	// A bug of type 0..10, removed, autoreleased.
	static Bug* createBug(int type);
	bool initBug(int type);
	// Takes a new type (one outside 0..10 becomes 1).
	void resetBug(int type);

	int getType() const { return m_type; }
	// Types 6..10 are big.
	bool isBig() const { return m_big; }

	// Enters state (ignored when it is the current one); only an alive, pulled
	// or hit bug shows.
	void setBugState(int state);
	int getBugState() const { return m_bugState; }

	void pause();
	void resume();

	Bug() = default;

private:
	int m_type = 0;
	bool m_big = false;
	int m_bugState = -1;
};
