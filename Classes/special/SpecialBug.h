// SpecialBug: one bug of the special stage. Types 0..5 are small, 6..10 big.
// A kill pays through the special stage: points into SpecialLayer::SCORE
// (or a fixed 2000 in the rotating arena, show type 2), coins straight to the
// play, and the lifetime and per-play kill counters.
//
// Made by its list (SpecialBugList) once and reused; its position is relative
// to the list, which takes the score pop-up off the bug into a layer drawn
// after all its bugs (the pop-up follows the bug there). States: -1 never used, 0 alive, 2 hit, 3 dying, 4 dead
// (hidden). The class-wide counters are the visit's kills (zeroed when a
// visit starts) and the current leap's small and big kills (zeroed also at
// every leap of the special hero). Timed steps (the hit and dying delays)
// are retained actions on the bug. Frame-loop thread only.
#pragma once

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
class SpecialNinja;
class TextSprite;

class SpecialBug : public mv::Node {
public:
	static constexpr int kTypeCount = 11;
	static constexpr int kFirstBigType = 6;

	// States (setBugState).
	static constexpr int kUnused = -1;
	static constexpr int kAlive = 0;
	static constexpr int kHit = 2;
	static constexpr int kDying = 3;
	static constexpr int kDead = 4;

	// A touch is a centre distance below 60 (squared 3600).
	static constexpr float kHitDistanceSquared = 3600.0f;
	// The flat payment of a kill in the rotating arena.
	static constexpr int kRotateScore = 2000;

	// Kills this visit; small and big kills this leap.
	static int specialBugKillAll;
	static int specialBugKillSmall;
	static int specialBugKillBig;
	// Zeroes all three (a visit starts).
	static void resetKillCounters();
	// Zeroes the leap's two (the special hero leaps).
	static void resetLeapCounters();

	// --- Creation ---

	// A dead (hidden) bug of type 1, never used; autoreleased.
	static SpecialBug* create();
	bool init() override;

	// --- Type and state ---

	// Takes type t (outside 0..10 is logged and becomes 1), re-throws both
	// bursts for it, shows the bug and body, and comes alive (state 0).
	void resetType(int type);
	int getType() const { return m_type; }
	bool isBig() const { return m_type >= kFirstBigType; }
	// Enters a state (nothing when it is the current one): 0 alive (loop and
	// bob), 2 hit (the kill's payments and counters; a big bug bursts and
	// dies 0.5 s later, a small one at once), 3 dying (body hidden, burst,
	// dead 1 s later), 4 dead (hidden).
	void setBugState(int state);
	int getBugState() const { return m_state; }
	int getIndex() const { return m_index; }
	void setIndex(int index) { m_index = index; }

	// --- Touch ---

	// Only an alive bug: a hit when the hero is within 60 of the bug (the
	// bug's position plus its list's). On a hit, pays the extras of a good
	// bug or the rotating arena's 2000 (with its pop-up); the caller then
	// sets state 2.
	bool checkCollision(const SpecialNinja* ninja);
	// The "+n" pop-up over the bug rises 60 and fades; when another bug's
	// pop-up still shows where it would end, it rises a lane (30) higher.
	void addGoodScore(int n);

	// Retained-action ends: hit -> dying, dying -> dead.
	void dyingCallBack();
	void dieCallBack();

	// --- Running ---

	// Body, bursts, pop-up and the bug's own actions.
	void pause();
	void resume();

	mv::Sprite* getBody() const { return m_body; }
	BugChips* getChips() const { return m_chips; }
	BigBugChip* getBigChips() const { return m_bigChips; }
	TextSprite* getScoreLabel() const { return m_scoreLabel; }

	SpecialBug() = default;

protected:
	~SpecialBug() override;

private:
	void buildActions();
	void enterAlive();
	void enterHit();
	void enterDying();
	void enterDead();
	void countKill();
	void stopPendingSteps();
	// Where the pop-up ends in the arena's space, in a lane.
	mv::Vec2 popUpEnd(int lane) const;
	int choosePopUpLane() const;

	mv::Sprite* m_body = nullptr;
	// One looping flip-book per type, built once and re-run on the body.
	mv::RefPtr<mv::Animation> m_animations[kTypeCount];
	mv::RefPtr<mv::Action> m_loops[kTypeCount];
	mv::RefPtr<mv::Action> m_bob;
	// Hit -> dying and dying -> dead, run on the bug itself.
	mv::RefPtr<mv::Action> m_hitStep;
	mv::RefPtr<mv::Action> m_dyingStep;
	// Pop-ups in lanes, one rise each; the lane of the last one shown.
	static constexpr int kPopUpLanes = 4;
	mv::RefPtr<mv::Action> m_popUps[kPopUpLanes];
	int m_popUpLane = 0;
	BugChips* m_chips = nullptr;
	BigBugChip* m_bigChips = nullptr;
	TextSprite* m_scoreLabel = nullptr;
	int m_type = 1;
	int m_state = kUnused;
	int m_index = 0;
};
