// Ship: the intro ship that carries the hero onto the first star at the
// start of every play and then flies away.
// Stand-in: the sprites, the arrival, exit and fade and the call of
// MoveNode::showStar() on arrival come in the hero-and-bugs work, which
// replaces the insides and keeps this interface.
//
// One per play field, a child of the world driver at z 4; reset, never
// re-created, between plays. Frame-loop thread only.
#pragma once

#include "node/Node.h"

class Ship : public mv::Node {
public:
	// States: 0 arriving, 1 waiting for the tap, 2 dropping the hero, 3 leaving, 4 fading out.
	static constexpr int kArriving = 0;

	static Ship* createShip();
	bool init() override;

	int getState() const { return m_state; }
	void setState(int state) { m_state = state; }
	// For a new play: visible, arriving, no actions.
	void reset();

	void pause();
	void resume();

	Ship() = default;

private:
	int m_state = kArriving;
};
