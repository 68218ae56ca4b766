// SpecialBugList: ten special bugs, placed and renewed by the arena that owns
// the list. Bug positions are relative to the list.
//
// Made once per arena slot and reused on every visit. At most one bug of a
// list is hit per frame. Renewing a bug re-runs its retained pop-in (a scale
// from 0 to 1.3 and back to 1). Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
}  // namespace mv

class SpecialBug;
class SpecialNinja;

class SpecialBugList : public mv::Node {
public:
	static constexpr int kBugCount = 10;

	// Results of checkCollision.
	static constexpr int kNoHit = 0;
	static constexpr int kBigHit = 1;
	static constexpr int kSmallHit = 2;

	// Ten dead bugs at (40 x index, 0); autoreleased.
	static SpecialBugList* create();
	bool init() override;

	// Tests bugs 0..9 in order; the first hit goes to state 2. Returns 0 none,
	// 1 a big bug, 2 a small one.
	int checkCollision(const SpecialNinja* ninja);
	// True when all ten bugs are dead (state 4).
	bool checkAllBugKilled() const;
	// Every bug to state 4.
	void disableAllBugs();

	// A whole new formation: each bug a new random type at points[i] (a
	// negative x leaves it dead), popping in 0.05 s after the one before.
	void resetBugsTwo(const mv::Vec2 (&points)[kBugCount]);
	// Only dead bugs are renewed, in place: new random type, pop-in.
	void resetBugsRotate();
	void resetBugsEasy();
	// Bug i at (480 + cos(36 i) r, 320 + sin(36 i) r).
	void initBugPositionRotate(float radius);
	// Bugs 0..4 at (p.x + 40 i, p.y), 5..9 at (p.x + 40 (i - 5), p.y + 40).
	void initBugPositionEasy(mv::Vec2 p);

	void pause();
	void resume();

	SpecialBug* getBug(int i) const;

	SpecialBugList() = default;

protected:
	~SpecialBugList() override;

private:
	// New random type, dead again at a negative x, then pop-in.
	void renew(int i, mv::Action* popIn);
	void renewDeadBugs();

	SpecialBug* m_bugs[kBugCount] = {};
	// Per bug: the formation's staggered pop-in and the plain one.
	mv::RefPtr<mv::Action> m_formationPopIns[kBugCount];
	mv::RefPtr<mv::Action> m_popIns[kBugCount];
};
