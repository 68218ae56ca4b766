// BugList: the ring of up to ten bugs laid along one leap, on the arc out of
// a planet or the line out of a cannon. The row of a star whose (index mod
// 80) + 1 is in BIG_APPEAR ends with a big bug; every other bug is small.
//
// The world driver makes eleven (five course rings, two at the special star,
// four spares) when it builds the play field and from then on only re-lays
// them; each makes its ten bugs once. Positions are in the world driver's
// space; the star a ring is laid for is not kept. The pop-in actions are
// built once per bug and re-run. On leaving the scene the ring removes its
// bugs with clean-up (getBugByIndex then answers null). Frame-loop thread
// only.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class FiniteTimeAction;
class MoveTo;
}  // namespace mv

class Bug;
class Star;

class BugList : public mv::Node {
public:
	static constexpr int kBugCount = 10;
	// Slots 0..10 are bug places relative to the ring; 11 holds the star's centre.
	static constexpr int kSlotCount = 12;
	static constexpr int kStarSlot = 11;

	// Modes: a course ring, the ring leading to the special star, the ring leaving it.
	static constexpr int kCourse = 0;
	static constexpr int kToSpecial = 1;
	static constexpr int kFromSpecial = 2;

	// (Star index mod kBigCycle) + 1 values whose ring ends with a big bug.
	static constexpr int kBigAppearCount = 15;
	static constexpr int kBigCycle = 80;
	static const int BIG_APPEAR[kBigAppearCount];
	// Whether the ring of the leap out of the star of that index ends with a big bug.
	static bool endsWithBigBug(int starIndex);

	// --- Creation ---

	// A course ring at point for a star row (kept only while laying), with
	// ten bugs of random types, autoreleased; null for a null row.
	static BugList* createBugList(mv::Vec2 point, const float* row);
	bool initBugList(mv::Vec2 point, const float* row);

	// --- Laying ---

	// Re-lays the ring at point for the leap out of star: every bug removed
	// and the kill count cleared, then the row's bugs (at most ten; three to
	// five on a special-star ring unless keepTypes) alive in their slots,
	// with new random types unless keepTypes. A null star is logged and
	// changes nothing.
	void resetBugList(mv::Vec2 point, Star* star, bool keepTypes);
	// The slots for the current number, angle and star.
	void countBugPosition();

	int getMode() const { return m_mode; }
	void setMode(int mode) { m_mode = mode; }
	int getNumber() const { return m_number; }
	int getStarType() const { return m_starType; }
	int getShift() const { return m_shift; }
	// The launch angle the bugs are laid along, degrees.
	float getAngle() const { return m_angle; }
	float getReach() const { return m_reach; }
	// Slot i (0..11), relative to the ring; (0, 0) out of range.
	mv::Vec2 getSlot(int i) const;
	// Bug i (0..9), or null.
	Bug* getBugByIndex(int i) const;
	// Bugs of this ring killed since it was laid.
	int getKilledNumber() const { return m_killedNumber; }
	void setKilledNumber(int n) { m_killedNumber = n; }

	// --- Showing ---

	// Pops the bugs in one after another (bug i after 0.2 + 0.1 i s, in
	// 0.2 s): 0 scale only, 1 rising from 40 below, 2 sinking from 40 above.
	void showBugs(int mode);
	// Every bug to scale 0.
	void setBugScaleZero();

	// The world driver's position plus the ring's: in the zoom node's space.
	mv::Vec2 getScalePosition() const;

	// The ring and its ten bugs.
	void pause();
	void resume();
	// Removes the bugs with clean-up.
	void onExit() override;

	BugList();

protected:
	~BugList() override;

private:
	void buildPopIns();
	void gatherLights();

	int m_shift = 0;
	mv::Vec2 m_slots[kSlotCount];
	float m_starRadius = 0.0f;
	float m_halfReach = 0.0f;
	int m_starType = 0;
	int m_number = 0;
	float m_angle = 0.0f;
	float m_reach = 0.0f;
	Bug* m_bugs[kBugCount] = {};
	mv::Node* m_lights = nullptr;  // the bugs' lights, drawn after them
	mv::Node* m_labels = nullptr;  // then their score labels
	int m_killedNumber = 0;
	int m_mode = kCourse;
	// Per bug: the scale-only pop-in, and the slide whose end is re-aimed at
	// the bug's slot before each run.
	mv::RefPtr<mv::FiniteTimeAction> m_popScale[kBugCount];
	mv::RefPtr<mv::FiniteTimeAction> m_popSlide[kBugCount];
	mv::RefPtr<mv::MoveTo> m_popSlideMove[kBugCount];
};
