// Bug: one bug of a bug ring, laid along a leap for the hero to slash. Types
// 0..5 are small and die at a touch; 6..10 are big and first hold the hero in
// a slow slash (state 2) unless auto-jump is on. With the magnet on, a bug
// near the flight is pulled in (state 1) and always dies: on reaching the
// hero or when the hero is no longer in the air.
//
// Made by its ring (BugList) once, when the play field is built, and only
// reset afterwards. Its position is relative to the ring; getParentPosition()
// is in the world driver's space, where the hero is. The hero is taken from
// GameController when the bug is made and is not owned. The bug's parts are
// children: the body with its eleven looping animations (one per type, built
// once and retained), the kill burst and big-bug shower, the light, the score
// label of favoured kills and the double-score marker. A ring takes the light
// and the label off the bug into layers drawn after all its bugs (they follow
// the bug there), so the ring's atlases do not interleave bug by bug.
//
// Its per-frame step is a plain update registered when it is made, so every
// bug tests its touch against the hero's next position before the hero moves
// (the order within a frame), and a kill in the frame of a landing counts for
// that landing. A steady frame allocates nothing; a kill re-runs retained
// actions. Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class Animation;
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class BigBugChip;
class BugChips;
class BugLight;
class GameScene;
class Ninja;
class TextSprite;

class Bug : public mv::Node {
public:
	static constexpr int kTypeCount = 11;
	static constexpr int kFirstBigType = 6;
	static constexpr int kSmallTypeCount = 6;
	static constexpr int kBigTypeCount = 5;

	// States (setBugState).
	static constexpr int kAlive = 0;
	static constexpr int kPulled = 1;
	static constexpr int kBigHit = 2;
	static constexpr int kKilled = 3;
	static constexpr int kRemoved = 4;

	// Touch radius of a ring bug.
	static constexpr float kRadius = 16.0f;
	// How much further than a touch the magnet reaches.
	static constexpr float kMagnetReach = 100.0f;
	// A hit big bug dies after this many frames if the hero has not finished it.
	static constexpr int kBigHitFrames = 20;

	// --- Creation ---

	// A bug of type 0..10, removed (state 4), autoreleased.
	static Bug* createBug(int type);
	bool initBug(int type);
	// Takes a new type (one outside 0..10 becomes 1): size recomputed, body
	// hidden, burst and shower re-thrown for the type.
	void resetBug(int type);
	// The body shows type's loop from its first frame and bobs between 4
	// above and 4 below.
	void resetBugAction(int type);

	int getType() const { return m_type; }
	// Types 6..10 are big.
	bool isBig() const { return m_big; }
	void setBig(bool big) { m_big = big; }
	// Shows or hides the body.
	bool getBugVisible() const { return m_bugVisible; }
	void setBugVisible(bool visible);
	float getR() const { return m_r; }

	// --- State ---

	// Enters state (ignored when it is the current one): 0 alive (body
	// shown, light hidden, loop and bob restarted), 1 pulled, 2 big bug hit
	// (shower, hit flash, hit timer started), 3 killed (the kill: sound,
	// counters, burst, score, the ring's count), 4 removed (body and light
	// hidden).
	void setBugState(int state);
	int getBugState() const { return m_bugState; }
	// Frames since a big bug was hit: 0 idle, -1 done.
	int getHitTimer() const { return m_hitTimer; }

	// Per-frame step: pulled bugs close in and die, alive bugs test the
	// touch and the magnet, a hit big bug's timer runs, the double-score
	// marker follows the body.
	void update(float dt) override;

	// --- Touch tests (the hero in the air, one step ahead of where it is) ---

	// Within (16 + half the hero's width) x 1.15, twice that in auto-jump.
	static bool checkCollision(Ninja* hero, Bug* bug);
	// With the magnet on: within 16 + half the hero's width + extra.
	static bool checkMagnetCollision(Ninja* hero, Bug* bug, float extra);
	// Within (16 + half the hero's width) x 1.5.
	static bool checkMagnetCollisionKill(Ninja* hero, Bug* bug);

	// --- Motion ---

	// A third of the way to the hero.
	void moveToNinja();
	void move(float dx, float dy);
	// The ring's position plus the bug's: in the world driver's space.
	mv::Vec2 getParentPosition() const;

	// --- The kill's pieces ---

	// Pays the type's score and coins (twice for a type the hero favours),
	// adds them to the hero's leap and counts the hit on the combo read-out.
	void addBugScore();
	// Counts the kill on the ring; the last one bursts the rays and marks
	// the hero's leap as having cleared its ring.
	void addListKilled();
	// For a favoured type: "+200" (small) or "+2000" (big) rises and fades.
	void showGoodScore();

	// --- Parts (not owned) ---

	Ninja* getNinja() const { return m_ninja; }
	mv::Sprite* getBody() const { return m_body; }
	BugChips* getChips() const { return m_chips; }
	BigBugChip* getBigChip() const { return m_bigChip; }
	BugLight* getLight() const { return m_light; }
	TextSprite* getScoreLabel() const { return m_scoreLabel; }
	mv::Sprite* getDoubleMarker() const { return m_doubleMarker; }

	// --- Running ---

	// Body, light, burst, shower, label, marker and the bug itself.
	void pause();
	void resume();

	Bug();

protected:
	~Bug() override;

private:
	void buildAnimations();
	void buildActions();
	void enterBigHit();
	void enterKilled();
	void playKillSound();
	void countKill();
	void stepPulled();
	void stepAlive();
	void stepHitTimer();
	void stepDoubleMarker();
	GameScene* findGameScene() const;

	mv::Sprite* m_body = nullptr;
	int m_type = 0;
	bool m_bugVisible = false;
	float m_r = kRadius;
	int m_bugState = -1;
	Ninja* m_ninja = nullptr;
	bool m_big = false;
	BugChips* m_chips = nullptr;
	BigBugChip* m_bigChip = nullptr;
	int m_hitTimer = 0;
	BugLight* m_light = nullptr;
	// One looping animation per type, run on the body.
	mv::RefPtr<mv::Animation> m_animations[kTypeCount];
	mv::RefPtr<mv::Action> m_loops[kTypeCount];
	mv::RefPtr<mv::Action> m_bob;
	TextSprite* m_scoreLabel = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_goodScoreAction;
	mv::Sprite* m_doubleMarker = nullptr;
};
