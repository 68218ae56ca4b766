// AutoPlayer: a bot that plays the game through the touch queue, as a
// player would. It drops off the ship when the ship waits, taps when the
// hero on a planet faces its launch angle (at the frame closest to it), fires
// at once from an ordinary cannon, takes the mid-air leap when the arc would
// miss and the second leap would land, and taps the tutorial's hints away
// (a tap outside the hole ends the prop hint). On a star that offers the
// special star it leaps for the special star instead, when the arc from the
// hero's rim reaches it before any course star. In the special stage it
// plays the active arena (AutoPlayerSpecial.cpp): it leaps from the rim at a
// frame whose arc lands on another star, preferring arcs through alive bugs,
// and takes the second leap when the arc would fall out of the stage and the
// second would land.
//
// It also keeps the play's figures for the runner's report, with or without
// autoplay: among them whether time ran out ("time_up"), whether the play was
// handed to the results layer ("results_shown"), the special-stage visits
// entered from the special star ("special_visits") and the points every
// visit handed back to the play ("special_score", after double score).
//
// Reads the game through GameController's hero; taps land at the screen's
// centre, where no HUD control sits (the special hero claims any touch).
// Allocates nothing per frame once the touch queue has grown. Frame-loop
// thread only.
#pragma once

#include "base/Geometry.h"
#include "headless/GameProbe.h"

class GameScene;
class MoveNode;
class Ninja;
class SpecialArena;
class SpecialLayer;
class SpecialNinja;
class SpecialStar;
class Star;

namespace mv {

class AutoPlayer : public GameProbe {
public:
	explicit AutoPlayer(bool autoplay) : m_autoplay(autoplay) {}

	void seedSounds(CountingAudioEngine& audio) const override;
	void beforeFrame(float dt) override;
	void afterFrame() override;
	bool isInPlay() const override;
	bool resultsShown() const override;
	void addReport(JsonWriter& report) const override;

	int getStarsLanded() const { return m_starsLanded; }
	int getFalls() const { return m_falls; }

	// Whether a hero at position with velocity (per 1/60 s) under gravity a
	// reaches a course star ahead of from, or the special star offered beside
	// from, before it drops out of the course.
	static bool wouldLand(const MoveNode& world, const Ninja& hero, const Star* from, float px, float py, float vx,
	                      float vy, float a);
	// The star such a flight lands on first (course stars ahead before the
	// special star, as the world driver tests them), testing from step
	// firstTestedStep on; null when it drops out of the course.
	static const Star* landingStar(const MoveNode& world, const Ninja& hero, const Star* from, float px, float py,
	                               float vx, float vy, float a, int firstTestedStep);
	// Whether the special star is on offer beside star.
	static bool offersSpecialStar(const MoveNode& world, const Star& star);
	// The launch angle the special star was laid out on from star.
	static float specialLeapAngle(const Star& star);

private:
	// The game scene of the play (through the hero, else the running scene), or null.
	static GameScene* findGameScene();
	// Whether the hero on star faces angle (math degrees) this frame and the
	// next frame's turn would take it further away.
	static bool facesAngle(const Ninja& hero, const Star& star, float angle, float dt);
	void tap();
	void playStanding(const MoveNode& world, const Ninja& hero, float dt);
	void aimAtSpecialStar(const MoveNode& world, const Ninja& hero, float dt);
	void playInAir(const MoveNode& world, const Ninja& hero);

	// --- Special stage (AutoPlayerSpecial.cpp) ---

	// Where the active arena's stars are and how fast the moving ones orbit
	// the first star; the plan of the coming leap.
	struct SpecialWatch {
		static constexpr int kMaxStars = 3;
		const SpecialArena* arena = nullptr;
		Vec2 last[kMaxStars];
		float turn[kMaxStars] = {};  // radians per frame about the first star
		int tapIn = -1;              // frames until the planned leap; -1 none
		int replanIn = 0;            // frames until the plan is made afresh
		void clearPlan() {
			tapIn = -1;
			replanIn = 0;
		}
	};
	// What an arc meets: the star it lands on (-1: it falls out of the
	// stage), after how many frames, and the alive bugs it passes.
	struct SpecialFlight {
		int star = -1;
		int frames = 0;
		int bugs = 0;
	};
	static constexpr int kMaxBugLists = 2;

	void playSpecialStage(SpecialLayer& layer, float dt);
	void watchSpecialStars(const SpecialArena& arena);
	// Star i's centre frames from now.
	Vec2 specialStarAt(const SpecialArena& arena, int i, int frames) const;
	// The arc from p at v (per 1/60 s), starting frames from now.
	SpecialFlight flySpecial(const SpecialArena& arena, Vec2 p, Vec2 v, int startFrame) const;
	static int specialStarIndex(const SpecialArena& arena, const SpecialStar* star);
	void playSpecialStanding(const SpecialArena& arena, const SpecialNinja& hero, float dt);
	void playSpecialInAir(const SpecialArena& arena, const SpecialNinja& hero);

	bool m_autoplay = false;
	int m_starsLanded = 0;
	int m_highestSeen = -1;
	int m_falls = 0;
	int m_lastState = 0;
	bool m_tapped = false;
	// The star whose special star the hero's arc cannot reach: leap on along the course.
	int m_specialRefusedAt = -1;
	SpecialWatch m_special;
};

}  // namespace mv
