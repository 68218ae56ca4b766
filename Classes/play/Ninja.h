// Ninja: the player's hero. It rides the planet it stands on, leaps along its
// facing at a tap, flies an arc (or a straight shot out of a cannon), may leap
// once more in mid-air, slashes the bugs it touches, lands on the next star
// and settles the leap: combo score, bonus power, checkpoints, experience,
// lifetime counters, pickups. Ninja1..Ninja5 (NinjaHeroes.h) differ only in
// art, size and the bug types they favour.
//
// Made by the world driver, which adds it as its child and registers it with
// GameController; positions are in the world driver's space. Making one
// installs the hero half of StarHooks and the zoom node's HeroHooks. Its
// per-frame step is a timed callback registered when it is made (just after
// its magnet rings'), so it runs after every bug's plain update and before the
// stars' and the world driver's steps (the order within a frame). It takes
// targeted touches at priority -1 and swallows them while it is in a scene.
// The world driver and the bugs drive its state machine from outside.
//
// The game scene around it is reached through its parents (world driver ->
// zoom node -> game scene) for the HUD, the background and the combo
// read-out; a hero without them (a bare world driver) skips those calls, but
// the run state (score, time, bonus, checkpoints) is booked all the same.
// Actions are built once and re-run; steady frames allocate nothing.
// Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "touch/Touch.h"

namespace mv {
class Action;
class Animation;
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class Bug;
class Dust;
class FaceCS;
class GameMenuLayer;
class GameScene;
class Magnet;
class MoveNode;
class Star;
class TailLight;
class TimeUI;

class Ninja : public mv::Node, public mv::TouchDelegate {
public:
	static constexpr int kTypeCount = 5;
	static constexpr int kTouchPriority = -1;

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

	// Animations (playToAnimation, getActionNow).
	static constexpr int kAnimStand = 0;
	static constexpr int kAnimJump = 1;
	static constexpr int kAnimKillSmall = 2;
	static constexpr int kAnimKillBig = 3;
	static constexpr int kAnimDie = 4;

	// Where the direction marker sits, per hero (index ninjaType - 1).
	static const mv::Vec2 DIRECT_POSITION[kTypeCount];
	// How far inside a cannon's rim the hero sits, per hero (index ninjaType - 1).
	static const int onCannonOffset[kTypeCount];
	// Combo multipliers: a chain of fewer than COMBO_STEPS[i] bugs scores
	// COMBO_MULTIPLIER[i] times; longer chains take the last multiplier.
	static constexpr int kComboLevels = 6;
	static const int COMBO_STEPS[kComboLevels - 1];
	static const int COMBO_MULTIPLIER[kComboLevels];

	// --- Creation ---

	// The hero of ninjaType 1..5 (Ninja1..Ninja5), autoreleased; null for
	// another type or when a part cannot be made.
	static Ninja* createNinja(int ninjaType);
	// Shared set-up after the hero class has set its type and size: flags and
	// counters cleared (kill-this-jump set), state standing on no star, the
	// hero's animations and sword-light place, magnet effect, dust, tail
	// light, exhaust tail, kill-big swords, kill flash, direction marker and
	// prop flashes; the step scheduled; hidden.
	bool initNinja();
	// For a new play: the flags and counters initNinja clears, hidden,
	// rotation 0, and the play's props off (auto jump, magnet and double score
	// off, their timers 0).
	void reset();

	int getNinjaType() const { return m_type; }
	// Collision size of the hero type.
	float getWidth() const { return m_width; }
	float getHeight() const { return m_height; }

	// --- Hero variants (overridden by Ninja1..Ninja5) ---

	// Places the sword light for the leap.
	virtual void setSwordLightJumpPosition() {}
	// Builds the hero's animations and their retained actions.
	virtual void initAnimation() {}
	// Whether the hero favours bugs of type (they pay twice).
	virtual bool isGoodBug(int type) const;

	// --- State ---

	// Enters state (ignored when it is the current one). A given star becomes
	// the on-star first; landing exactly two stars ahead of the old one
	// counts a missed star. Entering kInAir starts the leap, kLanding runs the
	// landing bookkeeping, kStanding the standing bookkeeping, kFallingIn a
	// fall from rest where the hero is (and the ship's exit). Unless the new
	// state is kInAir the exhaust tail and tail light hide.
	void setNinjaState(int state, Star* star = nullptr);
	int getNinjaState() const { return m_state; }
	// Runs the entry of the current state again.
	void changeNinjaState();
	// The star stood on, landed on or last left; null before the first.
	Star* getOnStar() const { return m_onStar; }
	int getJumpState() const { return m_jumpState; }
	void setJumpState(int state) { m_jumpState = state; }
	// Leaps since standing: 0 standing, 1 after the leap, 2 after the mid-air leap.
	int getJumpDree() const { return m_jumpDegree; }
	void setJumpDegree(int degree) { m_jumpDegree = degree; }

	// --- Touch ---

	// A tap: leaps, leaps again in mid-air, or drops off the ship; refused
	// (false) below 1 s of play time, while locked, paused, in a big cannon,
	// in the special stage or where the tutorial holds the hero.
	bool touchBegan(const mv::Touch& touch) override;
	// Refuses touches for that many seconds.
	void lockNinja(float seconds);
	bool isLocked() const { return m_locked; }

	// --- Motion ---

	// Velocity in design points per 1/60 s.
	float getSpeedX() const { return m_speedX; }
	float getSpeedY() const { return m_speedY; }
	// Flies on from where the hero is with this velocity (the fall back in
	// from the special stage starts with a little rise).
	void setSpeed(float vx, float vy);
	// Where the hero is on its star's rim, engine degrees in [0, 360).
	float getAngle() const { return m_angle; }
	// Stands the hero on a rim: angle (engine degrees) becomes its place on
	// the rim, rotation angle + 90, feet at distance from centre along
	// -angle, body outside it.
	void setRotatePosition(float angle, float distance, mv::Vec2 centre);
	// The mathematical angle the hero faces, in (-180, 180].
	float getNinjaRotation() const;
	// The world driver's position plus the hero's: in the zoom node's space.
	mv::Vec2 getScalePosition() const;
	// One step of flight from the launch point (frame time above 0.05 s
	// counts as 0.04 s); straight out of a cannon, an arc otherwise.
	void move(float dt);
	// move(), twice in auto-jump, then faces along the velocity; a shot out
	// of a cannon is pulled back when it passes the next star.
	void jump(float dt);
	// The flight by jump sub-state: flying, killing a small bug, or the slow
	// motion of a big-bug kill (one step in five frames).
	void dealJump(float dt);
	// Per-frame step: falls, rides the star, fires in auto-jump, flies.
	void update(float dt) override;

	// --- Looks ---

	// 0 stand, 1 jump, 2 kill small, 3 kill big, 4 die.
	void playToAnimation(int id);
	int getActionNow() const { return m_actionNow; }
	// Stores the flag and shows or hides the magnet effect.
	void setMagnet(bool on);
	bool isMagnet() const { return m_magnet; }
	// Scale of the direction marker, so it keeps its size under the zoom.
	void setDirectScale(float scale);
	float getDirectScale() const { return m_directScale; }
	// The prop flashes on the hero.
	void showUseAddtime();
	void showUseDouble();
	// The three sword slashes of a big-bug kill (and the zoom punch).
	void showKillBigSword();
	// The exhaust tail out of a cannon.
	void showTail();
	// After the player pays to continue: falls back onto the star it left.
	void revive();

	// --- Bookkeeping of the leap (the bugs write these) ---

	// The bug last touched (not owned).
	void setBug(Bug* bug) { m_bug = bug; }
	Bug* getBug() const { return m_bug; }
	int getRevivetimes() const { return m_reviveTimes < 9 ? m_reviveTimes : 9; }
	void setReviveTimes(int times) { m_reviveTimes = times; }
	int getTotalBugNumber() const { return m_totalBugNumber; }
	void setTotalBugNumber(int n) { m_totalBugNumber = n; }
	int getBugCombo() const { return m_bugCombo; }
	void setBugCombo(int n) { m_bugCombo = n; }
	int getJumpCombo() const { return m_jumpCombo; }
	void setJumpCombo(int n) { m_jumpCombo = n; }
	bool isKillAllThisJump() const { return m_killAllThisJump; }
	void setKillAllThisJump(bool on) { m_killAllThisJump = on; }
	bool isKillBigThisJump() const { return m_killBigThisJump; }
	void setKillBigThisJump(bool on) { m_killBigThisJump = on; }
	bool isKillThisJump() const { return m_killThisJump; }
	void setKillThisJump(bool on) { m_killThisJump = on; }
	int getKillScoreThisJump() const { return m_killScoreThisJump; }
	void setKillScoreThisJump(int score) { m_killScoreThisJump = score; }
	// Bugs killed in the current leap (the bugs alternate their kill sound by it).
	int getKillsThisJump() const { return m_killsThisJump; }
	void setKillsThisJump(int n) { m_killsThisJump = n; }
	// Combo score of the last landing.
	int getComboScore() const { return m_comboScore; }
	// The auto-jump pickup was collected in this flight; at the next
	// standing auto-jump runs for at least 3 s.
	bool isAutoPickupPending() const { return m_autoPickupPending; }
	void setAutoPickupPending(bool pending) { m_autoPickupPending = pending; }

	// Score of a landing that continues a chain of n bugs: (10n + 100), or
	// (100n + 1000) after a big bug, times 1, 2, 4, 8, 12 or 20 as n passes
	// 30, 60, 200, 500 and 1000.
	static int countComboScore(int n, bool big);

	// Forwarded to the world driver and on to the combo read-out.
	void setComboState(int state);
	void setComboScore(int score);

	// --- Running ---

	// Body, light, exhaust tail and tail light, magnet, dust, kill flash,
	// big-slash swords, prop flash and the hero itself.
	void pause();
	void resume();
	// Registers for touches on entering a scene; unregisters on exit, where
	// the retained actions are let go (a new entry builds them again).
	void onEnter() override;
	void onExit() override;

	// --- Parts (tests) ---

	mv::Sprite* getBody() const { return m_body; }
	mv::Sprite* getLight() const { return m_light; }
	mv::Sprite* getTail() const { return m_tail; }
	mv::Sprite* getKillFlash() const { return m_killFlash; }
	mv::Sprite* getPropFlash() const { return m_propFlash; }
	mv::Sprite* getDirect() const { return m_direct; }
	mv::Node* getKillBigSwords() const { return m_killBigSwords; }
	Magnet* getMagnetEffect() const { return m_magnetEffect; }
	Dust* getDust() const { return m_dust; }
	TailLight* getTailLight() const { return m_tailLight; }
	// The face the hero drives, once found in the HUD.
	FaceCS* getFace() const { return m_face; }

	Ninja();

protected:
	~Ninja() override;

	// --- For the hero classes ---

	// Sets the type and collision size; the hero class calls it before initNinja().
	void setHeroType(int type, float width, float height);
	// Adds the body and sword-light sprites as children; before initNinja().
	void setParts(mv::Sprite* body, mv::Sprite* light);
	// The hero's animations, built by initAnimation() (frames per hero).
	void setAnimations(mv::Animation* stand, mv::Animation* jump, mv::Animation* killSmall, mv::Animation* killBig,
	                   mv::Animation* swordLight, mv::Animation* killFlash);

private:
	// The body's animations carry this tag, so a kill animation that has
	// played out is one the body no longer runs.
	static constexpr int kBodyActionTag = 0x4e31;

	// Flags and counters of a play back to their start.
	void clearPlay();

	// --- Entries of the states (Ninja.cpp, NinjaLanding.cpp) ---

	void enterOnShip();
	void enterFallingIn();
	void enterLanding();
	void enterStanding();
	void enterInAir();
	void enterDead();

	// --- Touch (Ninja.cpp) ---

	bool isTouchRefused() const;
	void tapStanding();
	void tapInAir();
	void tapOnShip();
	void lockCallBack(float);

	// --- Landing bookkeeping (NinjaLanding.cpp) ---

	void bookCombo(Star* star);
	void bookCheckpoint(Star* star);
	// The engine angle of the hero's position seen from star's centre.
	float angleFrom(const Star* star) const;

	// --- Motion (NinjaFlight.cpp) ---

	void updateOnCannon(Star* cannon);
	void rideStar(float dt);
	void placeOnRim();
	// How far, in whole degrees, the hero's place on the rim is from its
	// launch point (0 there).
	int launchOffset() const;
	void snapToLaunch();
	bool isCannonShot() const;
	// A kill animation of the body has played out.
	bool isBodyAnimationDone() const;

	// --- Parts and actions (NinjaLooks.cpp) ---

	void setKillOver();
	void initPropEffect();
	void initKillBigSwords();
	void initTail();
	void buildActions();
	void releaseActions();
	void hideTail();
	void playKillFlash();
	void startZoomPunch();

	// --- Surroundings (null when missing) ---

	MoveNode* getMoveNode() const;
	mv::Node* getZoomNode() const;
	GameScene* getGameScene() const;
	GameMenuLayer* getGameMenuLayer() const;
	TimeUI* getTimeUI() const;
	void setFaceState(int state);

	int m_type = 1;
	float m_width = 0.0f;
	float m_height = 0.0f;

	// Animations and their retained actions (built by initAnimation()).
	mv::RefPtr<mv::Animation> m_standAnimation;
	mv::RefPtr<mv::Animation> m_jumpAnimation;
	mv::RefPtr<mv::Animation> m_killSmallAnimation;
	mv::RefPtr<mv::Animation> m_killBigAnimation;
	mv::RefPtr<mv::Animation> m_swordLightAnimation;
	mv::RefPtr<mv::Animation> m_killFlashAnimation;
	mv::RefPtr<mv::Animation> m_addTimeAnimation;
	mv::RefPtr<mv::Animation> m_doubleAnimation;
	mv::RefPtr<mv::Animation> m_swordAnimation;
	mv::RefPtr<mv::Animation> m_bigTailAnimation;
	mv::RefPtr<mv::Animation> m_bigTailLoopAnimation;
	mv::RefPtr<mv::Animation> m_tailAnimation;
	mv::RefPtr<mv::Animation> m_tailLoopAnimation;
	mv::RefPtr<mv::Action> m_standAction;
	mv::RefPtr<mv::Action> m_jumpAction;
	mv::RefPtr<mv::Action> m_dieAction;
	mv::RefPtr<mv::FiniteTimeAction> m_killSmallAction;
	mv::RefPtr<mv::FiniteTimeAction> m_killBigAction;
	mv::RefPtr<mv::Action> m_swordLightAction;
	mv::RefPtr<mv::FiniteTimeAction> m_killFlashAction;
	mv::RefPtr<mv::FiniteTimeAction> m_addTimeFlashAction;
	mv::RefPtr<mv::FiniteTimeAction> m_doubleFlashAction;
	mv::RefPtr<mv::FiniteTimeAction> m_swordActions[3];
	mv::RefPtr<mv::FiniteTimeAction> m_bigTailAction;
	mv::RefPtr<mv::FiniteTimeAction> m_tailAction;
	mv::RefPtr<mv::FiniteTimeAction> m_zoomPunch;

	float m_speedX = 0.0f;
	float m_speedY = 0.0f;
	int m_actionNow = kAnimStand;
	float m_angle = 0.0f;
	int m_state = kStanding;
	Star* m_onStar = nullptr;
	Bug* m_bug = nullptr;
	int m_jumpDegree = 0;
	bool m_magnet = false;
	int m_jumpState = kFlying;

	// Parts (children, not owned).
	mv::Sprite* m_body = nullptr;
	mv::Sprite* m_light = nullptr;
	mv::Sprite* m_tail = nullptr;
	mv::Sprite* m_killFlash = nullptr;
	mv::Sprite* m_propFlash = nullptr;
	Magnet* m_magnetEffect = nullptr;
	Dust* m_dust = nullptr;
	TailLight* m_tailLight = nullptr;
	mv::Node* m_killBigSwords = nullptr;  // a batch of "gamescene0.png" when loaded
	mv::Sprite* m_swords[3] = {};
	mv::Sprite* m_direct = nullptr;

	int m_reviveTimes = 0;
	int m_totalBugNumber = 0;
	int m_bugCombo = 0;
	int m_jumpCombo = 0;
	bool m_killAllThisJump = false;
	bool m_killBigThisJump = false;
	bool m_killThisJump = true;
	int m_slowFrames = 0;
	int m_comboScore = 0;
	int m_killScoreThisJump = 0;
	int m_killsThisJump = 0;
	bool m_locked = false;
	FaceCS* m_face = nullptr;
	bool m_killFlashShowing = false;
	mv::Vec2 m_launchPoint;
	float m_flightTime = 0.0f;
	float m_launchSpeedY = 0.0f;
	float m_launchSpeedX = 0.0f;
	float m_directScale = 1.0f;
	bool m_autoPickupPending = false;
	bool m_touchRegistered = false;
	bool m_actionsBuilt = false;
};
