// Ship: the intro ship that carries the hero onto the first star at the
// start of every play and then flies away.
//
// States: 0 arriving (the ship slides in; on arrival the first two stars pop
// in), 1 waiting for the first tap, 2 dropping the hero (the exit light plays;
// the play clock starts), 3 leaving to the right, 4 fading out. The hero's
// fall sets state 2; the rest follows by itself.
//
// One per play field, a child of the world driver at z 4; reset, never
// re-created, between plays. Its step is a timed update after the world
// driver's. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class Sprite;
class SpriteBatchNode;
}  // namespace mv

class Ship : public mv::Node {
public:
	static constexpr int kArriving = 0;
	static constexpr int kWaiting = 1;
	static constexpr int kDropping = 2;
	static constexpr int kLeaving = 3;
	static constexpr int kFading = 4;

	static Ship* createShip();
	bool init() override;
	void onEnter() override;
	void onExit() override;

	int getState() const { return m_state; }
	// Enters a state; 2 plays the exit light and starts the clock, 4 fades out.
	void setState(int state);
	// The ship, tail and exit light fade out in 0.8 s and hide.
	void fadeout();
	// For a new play: everything visible and opaque, back at the start, state 0.
	void reset();

	void pause();
	void resume();

	// Where the ship's batch is (its x decides arrival and departure).
	mv::Vec2 getShipPosition() const;

	Ship() = default;

private:
	void step(float dt);
	void arrive();
	void startTail();

	mv::SpriteBatchNode* m_batch = nullptr;
	mv::Sprite* m_ship = nullptr;
	mv::Sprite* m_tail = nullptr;
	mv::Sprite* m_exit = nullptr;
	mv::RefPtr<mv::Action> m_tailLoop;
	mv::RefPtr<mv::Action> m_exitAnimation;
	// The fade-out of each sprite and of the ship node, built once.
	mv::RefPtr<mv::Action> m_spriteFades[3];
	mv::RefPtr<mv::Action> m_shipFade;
	int m_state = kArriving;
};
