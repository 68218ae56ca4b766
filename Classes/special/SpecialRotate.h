// SpecialRotate: the orbit arena of the special stage. A centre star at the
// screen's middle holds two rings of bugs (radii 180 and 130); two smaller
// satellites ride an orbit of radius 300 around it on opposite sides, 18
// degrees a second counter-clockwise. Every kill pays a flat 2000 (the bug
// does it, with its pop-up); landings pay nothing. Dead bugs come back
// whenever the hero stands.
//
// Made once by the special-stage layer; see SpecialArena for the shared
// contract. The orbit node is drawn last. Frame-loop thread only.
#pragma once

#include "special/SpecialArena.h"

class SpecialRotate : public SpecialArena {
public:
	static constexpr int kShowType = 2;
	static constexpr float kOrbitRadius = 300.0f;
	// Degrees the orbit node turns per frame of 1/60 s (counter-clockwise).
	static constexpr float kOrbitTurn = -0.3f;
	static constexpr float kOuterRing = 180.0f;
	static constexpr float kInnerRing = 130.0f;

	// The centre star and the satellites (at (700, 500) until the first
	// update puts them on the orbit), two rings, the hero above at (480, 870).
	// Autoreleased; null on failure.
	static SpecialRotate* create();
	bool init() override;

	// Turns the orbit and moves the satellites; standing: renews dead bugs;
	// leaping: both rings, then landings; entering: landings.
	void update(float dt) override;
	// Both rings: dead bugs renewed in place.
	void resetBugList() override;

	mv::Node* getOrbit() const { return m_orbit; }
	// Orbit point i (0, 1) in the arena's space.
	mv::Vec2 getOrbitPoint(int i) const;

	SpecialRotate() = default;

private:
	mv::Node* m_orbit = nullptr;
	mv::Node* m_orbitPoints[2] = {};
};
