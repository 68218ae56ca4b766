// BigHeroTables: what each of the home scene's five big heroes plays: where
// it stands in the big hero node, its sprite scale, and its flip-book as runs
// of frames, plus the constants of hero 0's circling and hero 2's jump.
//
// Plain constant data; BigHero reads it when a hero is built.
#pragma once

#include "base/Geometry.h"

// One run of a flip-book: frames first..last by step (step 1 or -1, or any
// step that lands on last), each shown `delay` seconds, the run played
// `loops` times before the next run starts.
struct BigHeroRun {
	int first;
	int last;
	int step;
	float delay;
	unsigned loops;

	int frameCount() const { return (last - first) / step + 1; }
	float duration() const { return static_cast<float>(frameCount()) * delay * static_cast<float>(loops); }
};

struct BigHeroInfo {
	// "hero_big_<hero>_%d.png"
	const char* framePattern;
	mv::Vec2 offset;
	float scale;
	const BigHeroRun* runs;
	int runCount;

	// One pass of the whole flip-book, in seconds.
	float cycle() const;
};

namespace BigHeroTables {

inline constexpr int kHeroes = 5;

// Indexed by hero 0..4.
extern const BigHeroInfo BIG_HEROES[kHeroes];

// --- Hero 0: the hero circles a pivot, a flattened shadow beneath ---

inline constexpr float kPivotRadius = 50.0f;
// The pivot turns kPivotTurn degrees (clockwise) every kPivotStep seconds.
inline constexpr float kPivotTurn = 3.0f;
inline constexpr float kPivotStep = 0.04f;
inline constexpr unsigned char kShadowOpacity = 100;
// Shadow X = kShadowFollowX * hero X; Y = kShadowFollowY * hero Y + kShadowBaseY.
inline constexpr float kShadowFollowX = 0.8f;
inline constexpr float kShadowFollowY = 0.2f;
inline constexpr float kShadowBaseY = -140.0f;
// Scale = base - (hero Y - shadow Y) / kShadowSpan * kShadowShrink, per axis.
inline constexpr float kShadowScaleX = 0.6f;
inline constexpr float kShadowScaleY = 0.3f;
inline constexpr float kShadowSpan = 250.0f;
inline constexpr float kShadowShrink = 0.2f;

// --- Hero 2: a wait, a rise, a spinning jump and a drop, every cycle ---

inline constexpr float kJumpWait = 1.76f;
inline constexpr float kRiseTime = 0.24f;
inline constexpr float kRiseY = 100.0f;
inline constexpr float kEaseRate = 0.3f;
inline constexpr float kSpinTime = 0.4f;
inline constexpr float kSpinHeight = 80.0f;
inline constexpr float kSpinAngle = 1260.0f;
inline constexpr float kDropTime = 0.18f;
// Where the hero rests between jumps.
inline constexpr float kRestY = -20.0f;
inline constexpr float kJumpCycle = kJumpWait + kRiseTime + kSpinTime + kDropTime;
// Its shadow lies in a node at kShadowNodeY squashed to kShadowNodeScaleY;
// while the hero is up it moves to kShadowAwayY and shrinks to kShadowAwayScale.
inline constexpr float kShadowNodeY = -80.0f;
inline constexpr float kShadowNodeScaleY = 0.4f;
inline constexpr float kShadowAwayY = -70.0f;
inline constexpr float kShadowAwayScale = 0.5f;

}  // namespace BigHeroTables

namespace BigHeroTables {

// The sound of switching to hero 0..4 ("m_hero_select_1".."m_hero_select_5").
extern const char* const HERO_SELECT_SOUND[kHeroes];

// The switch: the picture blinks kBlinks times in kBlinkTime, hides, changes
// hero, stays hidden kSwitchWait, shows and blinks again.
inline constexpr float kBlinkTime = 0.1f;
inline constexpr unsigned kBlinks = 2;
inline constexpr float kSwitchWait = 0.2f;

}  // namespace BigHeroTables
