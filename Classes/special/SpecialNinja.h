// SpecialNinja: the hero inside the special stage. It rides the turning star
// it stands on, leaps along its facing at a tap (9 points a frame), may leap
// once more in mid-air (7 points a frame, 20 degrees off the vertical towards
// the side it was drifting), flies a ballistic arc, plays a slash when it cuts
// a bug, and ends the visit when it falls below the screen during a leap.
// SpecialNinja0..SpecialNinja4 (SpecialNinjaHeroes.h) are heroes 1..5 and
// differ only in art, timing, the sword light's place, body height and good
// bugs. Speeds are points per frame of 1/60 s.
//
// Made once by each arena (createForHero) and reused; positions are in the
// arena's space. The arena detects landings and bug hits and drives the
// state; the hero moves itself in a plain update registered when it is made,
// which runs only while the arena's parent (the special-stage layer) is
// visible. It takes targeted touches at priority -1 while in a scene, only
// answering them while its arena is the active one and the zoom node is in
// the special stage, and swallows every touch it claims. Animations are
// built once by the variant and retained; steady frames allocate nothing.
// Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "touch/Touch.h"

namespace mv {
class Action;
class Sprite;
}  // namespace mv

class SpecialStar;

class SpecialNinja : public mv::Node, public mv::TouchDelegate {
public:
	static constexpr int kHeroCount = 5;
	static constexpr int kTouchPriority = -1;

	// States (setNinjaState).
	static constexpr int kOut = 2;
	static constexpr int kEntering = -2;
	static constexpr int kStanding = 0;
	static constexpr int kLeaping = 1;
	static constexpr int kStandingQuiet = -1;

	// Leap kinds (setSpecialNinjaJumpState).
	static constexpr int kPlainLeap = 0;
	static constexpr int kKillBigLeap = 1;
	static constexpr int kKillSmallLeap = 2;

	// Animations (setNinjaAnimation).
	static constexpr int kAnimStand = 0;
	static constexpr int kAnimLeap = 1;
	static constexpr int kAnimKillSmall = 2;
	static constexpr int kAnimKillBig = 3;

	// A leaping hero below this ends the visit.
	static constexpr float kFallY = -200.0f;
	// Any hero below this (falling in past every star) comes back from kReturnY.
	static constexpr float kReturnBelowY = -500.0f;
	static constexpr float kReturnY = 720.0f;
	// Where the parked or entering hero waits, above the screen: x is
	// kParkRotateX in the rotating arena (show type 2), kParkX elsewhere.
	static constexpr float kParkX = 200.0f;
	static constexpr float kParkRotateX = 480.0f;
	static constexpr float kParkY = 800.0f;
	// During a big-bug kill the arc takes one step in this many updates.
	static constexpr int kSlowMotionFrames = 5;

	// Where the direction arrow sits, per hero (index hero - 1).
	static const mv::Vec2 DIRECT_POSITION[kHeroCount];

	// --- Creation ---

	// The variant for hero 1..5 (SpecialNinja0..4), out (state 2);
	// another number is logged and gives hero 1. Autoreleased.
	static SpecialNinja* createForHero(int hero);

	// --- State ---

	// Enters a state (nothing when it is the current one): 0 standing (angle
	// from the star, stand animation, "m_stand"), 1 leaping (launch along the
	// facing, leap counters zeroed, "m_jump"), 2 out / -2 entering (parked
	// above the screen at x 200, or 480 in the rotating arena, at rest; -2
	// then falls straight down), -1 the stand pose without the sound (it
	// neither rides nor leaps). Another number is logged and ignored.
	void setNinjaState(int state);
	int getNinjaState() const { return m_state; }
	// Leap kind after a bug hit: 0 leap, 1 kill-big, 2 kill-small animation;
	// nothing when unchanged, logged and ignored outside 0..2. Standing,
	// entering and going out end a kill (kind 0).
	void setSpecialNinjaJumpState(int kind);
	int getSpecialNinjaJumpState() const { return m_leapKind; }
	// Switches body and sword-light animations (nothing when current; logged
	// and ignored outside 0..3). The kill animations play once and end in
	// killSmallCallBack / killBigCallBack.
	void setNinjaAnimation(int animation);
	int getNinjaAnimation() const { return m_animation; }
	// Ends of the kill animations: back to leap kind 0.
	void killBigCallBack();
	void killSmallCallBack();

	// The star it stands on or last left (not owned).
	void setOnStar(SpecialStar* star) { m_star = star; }
	SpecialStar* getOnStar() const { return m_star; }
	// The show type of the arena that owns it (0, 2 or 3).
	void setStageType(int type) { m_stageType = type; }
	int getStageType() const { return m_stageType; }

	// --- Motion ---

	// Per-frame step (only while the special-stage layer is visible): ride
	// the star, fly the arc (one step in five during a big-bug kill), fall in;
	// a leap below -200 ends the visit and parks the hero.
	void update(float dt) override;
	// One step along the arc; below -500 the hero comes back from y 720.
	void move(float dt);
	// On a star: the angle becomes the hero's place on it (degrees, turning
	// clockwise on screen as it grows), rotation angle + 90, at
	// (cx + cos a (r + 40), cy - sin a (r + 40)).
	void setRotatePosition(float angle, float radius, mv::Vec2 centre);
	float getSpeedX() const { return m_speedX; }
	float getSpeedY() const { return m_speedY; }
	// Zeroes the current and launch speeds (an arena's show()).
	void clearSpeeds();
	// Degrees around the star while standing.
	float getAngle() const { return m_angle; }
	int getTapsThisLeap() const { return m_taps; }
	float getBodyHeight() const { return m_bodyHeight; }

	// --- Variant ---

	// Places the sword light for the leap animation.
	virtual void setSwordLightJumpPosition();
	// True when type is one of the hero's good bugs; the base has none.
	virtual bool isGoodBug(int type) const;

	// --- Touch ---

	// Standing: leap. Leaping after one tap: the second leap; otherwise
	// nothing. Claimed (and swallowed) only while the owning arena is the
	// active one (SpecialLayer::getShowType()) and the zoom node is in the
	// special stage.
	bool touchBegan(const mv::Touch& touch) override;

	// --- Running ---

	// Body, sword light and the node.
	void pause();
	void resume();
	// Registers for touches (building the actions again if an exit let them
	// go); the exit unregisters and lets the retained actions go.
	void onEnter() override;
	void onExit() override;

	mv::Sprite* getBody() const { return m_body; }
	mv::Sprite* getSwordLight() const { return m_swordLight; }
	mv::Sprite* getArrow() const { return m_arrow; }

protected:
	SpecialNinja() = default;
	~SpecialNinja() override;

	// Shared set-up for hero 1..5 (false outside): body (the hero's
	// standing frame), sword light, arrow, out state, the update. Then the
	// variant's initAnimation builds and retains its actions, and the sword
	// light takes its leap place.
	bool initSpecialNinja(int hero);
	// Builds the seven retained actions; the body's kill animations end by
	// calling killSmallCallBack / killBigCallBack. Run again when the hero
	// re-enters a scene after an exit let them go.
	virtual void initAnimation() = 0;

	int hero() const { return m_hero; }

	// Built by the variant; released when the hero leaves the scene.
	mv::RefPtr<mv::Action> m_standAction;
	mv::RefPtr<mv::Action> m_leapAction;
	mv::RefPtr<mv::Action> m_swordLeapAction;
	mv::RefPtr<mv::Action> m_killSmallAction;
	mv::RefPtr<mv::Action> m_killBigAction;
	mv::RefPtr<mv::Action> m_swordKillSmallAction;
	mv::RefPtr<mv::Action> m_swordKillBigAction;

	mv::Sprite* m_body = nullptr;
	mv::Sprite* m_swordLight = nullptr;
	mv::Sprite* m_arrow = nullptr;
	float m_bodyHeight = 80.0f;

private:
	// The out and entering states: parked above the screen at rest.
	void park(int state);
	// The second leap, 20 degrees off the vertical towards the drift.
	void secondLeap();
	// The hero's facing from its current speed.
	void faceSpeed();
	void releaseActions();
	bool actionsBuilt() const { return m_standAction.get() != nullptr; }

	int m_hero = 1;
	int m_state = kOut;
	int m_leapKind = kPlainLeap;
	int m_animation = -1;
	float m_angle = 0.0f;
	SpecialStar* m_star = nullptr;
	int m_taps = 0;
	float m_speedX = 0.0f;
	float m_speedY = 0.0f;
	mv::Vec2 m_launchPoint;
	float m_launchSpeedX = 0.0f;
	float m_launchSpeedY = 0.0f;
	float m_flightTime = 0.0f;
	int m_stageType = 0;
	int m_frameCounter = 0;
	bool m_touchRegistered = false;
};
