// SpecialArena: what the three arenas of the special stage share: their
// turning stars, bug lists, special hero and the hero's trail, the landing
// and bug tests, and pausing. SpecialTwo, SpecialRotate and SpecialEasy add
// their layouts, their per-frame rules and their landing bonuses.
//
// Made once by the special-stage layer (its parent, which pays the bonuses)
// and reused on every visit. Positions are the layer's, which are the game
// scene's. Children in drawing order: stars, bug lists, hero, trail. The
// hero moves itself in a plain update registered when it is made (at the
// arena's creation); show() registers the arena's plain update after it, so
// in every frame the hero moves first and the arena then tests landings and
// bugs where it now is. The layer's enterNormalStage() stops that update
// (stopUpdate). Frame-loop thread only.
#pragma once

#include "base/Geometry.h"
#include "node/Node.h"

namespace mv {
class MotionStreak;
}  // namespace mv

class SpecialBugList;
class SpecialLayer;
class SpecialNinja;
class SpecialStar;

class SpecialArena : public mv::Node {
public:
	static constexpr int kMaxStars = 3;
	static constexpr int kMaxBugLists = 2;

	// The trail behind the hero, by hero 1..5 (SpecialTables.cpp).
	struct StreakStyle {
		const char* texture;  // a plain texture under the asset root
		float strokeWidth;
		mv::Color3B color;
		float offset;  // along the body, from its middle towards the feet
	};
	static constexpr int kHeroCount = 5;
	static const StreakStyle STREAK_STYLES[kHeroCount];
	// Hero 1..5's style; another number is logged and gives hero 1's.
	static const StreakStyle& streakStyle(int hero);
	static constexpr float kStreakFade = 0.6f;
	static constexpr float kStreakMinSeg = 1.0f;
	// While standing the trail sits this far from the body's middle.
	static constexpr float kStandingOffset = 5.0f;

	// --- A visit ---

	// Starts a visit here: the layer's show type set to this arena's, every
	// bug dead, the hero dropping in onto the first star, the stars popping
	// in, the trail cleared, the arena's update running.
	void show();
	// Stops the arena's own update (the visit is over).
	void stopUpdate();
	// Landing: the hero stands, then the arena's bonus for the leap's kills.
	virtual void setNinjaStand();
	// Renews the bugs as the arena's rules say.
	virtual void resetBugList() = 0;

	// --- Trail ---

	// Builds the trail for the chosen hero (once, at creation).
	void initMotion();
	// Puts the trail at the hero's feet.
	void setStreakPosition();

	// --- Running ---

	// Stars, bug lists, hero, trail and the arena itself.
	void pause();
	void resume();

	// --- Read-outs (the layer, tests and the bot) ---

	// 0 two-formation, 2 rotating, 3 easy.
	int getShowType() const { return m_showType; }
	SpecialNinja* getNinja() const { return m_ninja; }
	int getStarCount() const { return m_starCount; }
	// Star i in the arena's table order, or null.
	SpecialStar* getStar(int i) const;
	int getBugListCount() const { return m_bugListCount; }
	// List i, or null.
	SpecialBugList* getBugList(int i) const;
	mv::MotionStreak* getTrail() const { return m_trail; }
	// The hero's trail offset for the chosen hero.
	float getStreakOffset() const { return m_streakOffset; }

	// Where an arena puts a star, its radius and turning speed.
	struct StarPlace {
		mv::Vec2 position;
		float r;
		float speed;
	};

protected:
	SpecialArena() = default;
	~SpecialArena() override;

	// Builds stars, bug lists (at (0, 0), laid out by the arena), the hero
	// for the chosen hero at heroAt, out, on the first star, and the trail.
	bool initArena(int showType, const StarPlace* stars, int starCount, int bugListCount, mv::Vec2 heroAt);

	// Landing tests in table order; the first star the hero reaches takes it
	// (recorded, then setNinjaStand). True on a landing.
	bool testLandings();
	// Bug test on list i; a hit sets the hero's leap kind.
	void testBugs(int list);
	// Trail shown while leaping or out (the rotating and easy arenas).
	void showTrailWhileFlying();

	// The layer that pays the bonuses, or null (an arena on its own).
	SpecialLayer* getLayer() const;

	SpecialStar* m_stars[kMaxStars] = {};
	SpecialBugList* m_bugLists[kMaxBugLists] = {};
	SpecialNinja* m_ninja = nullptr;
	mv::MotionStreak* m_trail = nullptr;
	int m_starCount = 0;
	int m_bugListCount = 0;
	int m_showType = 0;
	float m_streakOffset = 0.0f;
};
