// Ninja: the player's hero on the play field, as the world driver drives it:
// a state, the star it stands on or left, a position, a facing and a flight.
// Stand-in: the full behaviour (touches, animations, kills and combos, the
// landing bookkeeping, Ninja1..Ninja5) comes in the hero-and-bugs work, which
// replaces the insides and keeps this interface.
//
// Made by the world driver, which adds it as its child and registers it with
// GameController; positions are in the world driver's space. Making one
// installs the hero half of StarHooks. Its per-frame step is a timed callback
// registered when it is made, so it runs before the stars' and the world
// driver's (see the order within a frame). Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "node/Node.h"

class Star;

class Ninja : public mv::Node {
public:
	static constexpr int kTypeCount = 5;

	// States (setNinjaState).
	static constexpr int kOnShip = -3;
	static constexpr int kFallingIn = -2;
	static constexpr int kLanding = -1;
	static constexpr int kStanding = 0;
	static constexpr int kInAir = 1;
	static constexpr int kDead = 2;

	// Jump sub-states while in the air.
	static constexpr int kFlying = 0;
	static constexpr int kKillingBig = 1;
	static constexpr int kKillingSmall = 2;

	// --- Creation ---

	// The hero of ninjaType 1..5, autoreleased; null for another type.
	static Ninja* createNinja(int ninjaType);
	bool initNinja(int ninjaType);
	// For a new play: standing on no star, hidden, unrotated, at rest, unlocked.
	void reset();

	int getNinjaType() const { return m_type; }
	// Collision size of the hero type.
	float getWidth() const { return m_width; }
	float getHeight() const { return m_height; }

	// --- State ---

	// Enters state (ignored when it is the current one); a given star
	// becomes the on-star first. Entering kInAir leaps along the facing at
	// GameController::getNinjaSpeed(), twice as fast out of a cannon;
	// entering kFallingIn starts a fall from rest where the hero is.
	void setNinjaState(int state, Star* star = nullptr);
	int getNinjaState() const { return m_state; }
	// The star stood on, landed on or last left; null before the first.
	Star* getOnStar() const { return m_onStar; }
	int getJumpState() const { return m_jumpState; }
	void setJumpState(int state) { m_jumpState = state; }

	// --- Motion ---

	// Velocity in design points per 1/60 s.
	float getSpeedX() const { return m_speed.x; }
	float getSpeedY() const { return m_speed.y; }
	// Stands the hero on a rim: rotation angle + 90 (engine degrees), feet
	// at distance from centre along -angle, body outside it.
	void setRotatePosition(float angle, float distance, mv::Vec2 centre);
	// The mathematical angle the hero faces, in (-180, 180].
	float getNinjaRotation() const;
	// The world driver's position plus the hero's: in the zoom node's space.
	mv::Vec2 getScalePosition() const;
	// One step of flight from the launch point (frame time above 0.05 s
	// counts as 0.04 s); straight out of a cannon, an arc otherwise.
	void move(float dt);
	// Per-frame step: flies while in the air or falling in.
	void update(float dt) override;

	// --- Looks and controls ---

	// 0 stand, 1 jump, 2 kill small, 3 kill big, 4 die.
	void playToAnimation(int id) { m_actionNow = id; }
	int getActionNow() const { return m_actionNow; }
	void setMagnet(bool on) { m_magnet = on; }
	bool isMagnet() const { return m_magnet; }
	// Refuses touches for that many seconds.
	void lockNinja(float seconds);
	bool isLocked() const { return m_locked; }
	// Scale of the direction marker, so it keeps its size under the zoom.
	void setDirectScale(float scale) { m_directScale = scale; }
	float getDirectScale() const { return m_directScale; }
	// The double-score flash.
	void showUseDouble() {}
	// Bugs killed in the current chain of clean leaps.
	int getBugCombo() const { return 0; }

	// Its step and actions.
	void pause();
	void resume();

	Ninja() = default;

private:
	void lockCallBack(float);
	// Whether the star left is a cannon: the shot out of it is straight.
	bool isCannonShot() const;

	int m_type = 1;
	float m_width = 0.0f;
	float m_height = 0.0f;
	int m_state = kStanding;
	Star* m_onStar = nullptr;
	int m_jumpState = kFlying;
	mv::Vec2 m_speed;
	mv::Vec2 m_launchPoint;
	mv::Vec2 m_launchSpeed;
	float m_flightTime = 0.0f;
	int m_actionNow = 0;
	bool m_magnet = false;
	bool m_locked = false;
	float m_directScale = 1.0f;
};
