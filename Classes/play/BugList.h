// BugList: the ring of up to ten bugs laid along one leap, on the arc out of
// a planet or the line out of a cannon.
// Stand-in: the big bugs, kill counting and the look of the pop-in come in
// the hero-and-bugs work, which replaces the insides and keeps this
// interface.
//
// The world driver makes eleven (five course rings, two at the special star,
// four spares) when it builds the play field and from then on only re-lays
// them; each makes its ten bugs once. Positions are in the world driver's
// space; the star a ring is laid for is not kept. Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "node/Node.h"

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

	// --- Creation ---

	// A course ring at point for a star row (kept only while laying), with
	// ten bugs of random types, autoreleased; null for a null row.
	static BugList* createBugList(mv::Vec2 point, const float* row);
	bool initBugList(mv::Vec2 point, const float* row);

	// --- Laying ---

	// Re-lays the ring at point for the leap out of star: every bug removed,
	// then the row's bugs (at most ten; three to five on a special-star ring
	// unless keepTypes) alive in their slots, with new random types unless
	// keepTypes.
	void resetBugList(mv::Vec2 point, Star* star, bool keepTypes);
	// The slots for the current number, angle and star.
	void countBugPosition();

	int getMode() const { return m_mode; }
	void setMode(int mode) { m_mode = mode; }
	int getNumber() const { return m_number; }
	int getStarType() const { return m_starType; }
	// The launch angle the bugs are laid along, degrees.
	float getAngle() const { return m_angle; }
	// Slot i (0..11), relative to the ring; (0, 0) out of range.
	mv::Vec2 getSlot(int i) const;
	// Bug i (0..9), or null.
	Bug* getBugByIndex(int i) const;
	int getKilledNumber() const { return m_killedNumber; }
	void setKilledNumber(int n) { m_killedNumber = n; }

	// --- Showing ---

	// Pops the bugs in one after another: 0 scale only, 1 rising from 40
	// below, 2 sinking from 40 above.
	void showBugs(int mode);
	// Every bug to scale 0.
	void setBugScaleZero();

	// The world driver's position plus the ring's: in the zoom node's space.
	mv::Vec2 getScalePosition() const;

	// The ring and its ten bugs.
	void pause();
	void resume();

	BugList() = default;

private:
	int m_shift = 0;
	mv::Vec2 m_slots[kSlotCount];
	float m_starRadius = 0.0f;
	float m_halfReach = 0.0f;
	int m_starType = 0;
	int m_number = 0;
	float m_angle = 0.0f;
	float m_reach = 0.0f;
	Bug* m_bugs[kBugCount] = {};
	int m_killedNumber = 0;
	int m_mode = kCourse;
};
