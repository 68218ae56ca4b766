// MoveNode: the world driver. It carries the whole course — five recycled
// stars and their bug rings, the hidden special star with its two rings, four
// spare rings for the doubled rings, the hero and its streak, the intro ship,
// the big-cannon effects and the one pickup — builds it from StarData's rows,
// places every star and ring by the leap geometry, recycles stars as the hero
// advances, detects landings and falls, and is the camera: it moves itself
// against the hero's flight and zooms its parent, the zoom node (ScaleNode),
// so that the next leap is in view.
//
// Built once per game scene by the zoom node, then reset() for every further
// play; no star, ring or bug is created after building. Its children are owned
// as children; every getter is non-owning. Positions are in its own space
// unless called scaled (its position plus the child's: the zoom node's space).
// The game scene around the zoom node is reached through the parents (clock,
// background shake, combo read-out, pause); what the game-over dialog does is
// asked through GameOverHooks until that dialog exists. Missing parents or
// hooks are skipped.
//
// Order within a frame: building creates the hero, then the stars, then
// schedules this node's step, then the ship. Their per-frame steps are timed
// callbacks, which run in registration order, so each frame the hero moves,
// the stars spin, then this step tests landings and moves the camera, then
// the ship runs. The bugs' steps are plain updates and run before all of them,
// course rings 0..4, the spare rings, the cannon effects, then the special
// star's rings. A steady frame allocates nothing; the camera builds its
// actions once and re-aims them, so landings allocate nothing either.
// Frame-loop thread only.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "node/Node.h"
#include "play/Ninja.h"

namespace mv {
class FiniteTimeAction;
class MotionStreak;
class MoveTo;
class RotateTo;
class ScaleTo;
}  // namespace mv

class BigCannonEffectBack;
class BigCannonEffectFront;
class BugList;
class GameScene;
class ScaleNode;
class Ship;
class SmallProp;
class Star;

class MoveNode : public mv::Node {
public:
	static constexpr int kStarCount = 5;
	static constexpr int kMultiListCount = 4;

	// Streak colour per hero type (index ninjaType - 1).
	static const mv::Color3B streakRGB[Ninja::kTypeCount];
	// How far the streak's anchor is raised from the hero's feet in the air.
	static const float streakPosition[Ninja::kTypeCount];

	// What the revive offer asks of the game-over dialog (GameOverDialog and
	// FaceCS install them). Class-wide; unset ones do nothing.
	struct GameOverHooks {
		std::function<void()> showGameOver;     // GameOverDialog::show()
		std::function<void(int)> setFaceState;  // FaceCS::setFaceState(int)
	};
	static void setGameOverHooks(GameOverHooks hooks);

	// --- Building and plays ---

	// A built world driver, autoreleased; null when a part cannot be made.
	static MoveNode* createMoveNode();
	// Starts a course (StarData::initGame()), makes the hero of
	// GameController's hero type (an unknown type is logged and taken as 1)
	// and registers it with GameController, lays the course and makes
	// everything else.
	bool initMoveNode();
	// A new play on the same objects, from the course StarData's cursor is on
	// (the game scene picks it just before): stars, rings and pickup re-laid,
	// special star and spare rings hidden, hero back on the ship.
	void reset();

	// Per-frame step: streak, landings, falls and the camera in flight.
	void update(float dt) override;
	// The streak, hero, course stars, all eleven rings, ship and this node;
	// the special star keeps turning.
	void pause();
	void resume();

	// --- Course ---

	// Recycles slot (k + 3) mod 5 as the star after slot (k + 2) mod 5, with
	// the next row, its ring, and the big-cannon effects or special star it
	// brings.
	void createNextStar(int k);
	// After a landing on slot k: recycles every star behind the one just
	// behind it to the front of the course, in course order.
	void resetStarList(int k);
	// The course star whose index follows s's, or null.
	Star* getNextStar(const Star* s) const;

	// The next star's centre from the star at p of radius r launched at angle
	// (degrees) with reach d, before its own offsets; the middle of that leap,
	// where its ring goes.
	static mv::Vec2 countNextPoint(mv::Vec2 p, float r, float angle, float d, float speed, int type);
	static mv::Vec2 countMidPoint(mv::Vec2 p, float r, float angle, float d, float speed, int type);

	// --- Camera ---

	// Moves by (dx, dy) per 1/60 s for a frame of dt (above 0.05 s counts as 0.04 s).
	void move(float dx, float dy, float dt);
	// After a landing on slot k: passes an offer by, then frames the star.
	void dealScale(int k);
	// Zooms so that the landed planet, the next star and the ring between
	// are in view and puts the planet at the left, vertically centred.
	void dealScaleMove(int k);
	// After landing on the special star: centres it and starts the stage switch.
	void dealScaleSpecial();
	// Follows the hero in flight.
	void dealJump(float dt);
	// The shot out of the big cannon the hero stands in, when it still stands.
	void specialCannonCallBack();
	// Multiplier of the camera in flight out of a big cannon; 1 normally.
	float getBigCannonCameraFactor() const { return m_bigCannonCameraFactor; }

	// --- Special star ---

	// Offers the special star beside s, with its rings.
	void showSpecialStar(Star* s);
	// Withdraws the offer: star and rings hidden, their bugs removed.
	void hideSpecialStar();
	// At full cover of the stage switch: the hero waits on the ship above the
	// star after the special star's, and the offer goes.
	void enterSpecialStage();

	// --- Hero's calls ---

	// On every landing, once per star: places and shows the pickup its kind
	// offers.
	void showSmallProp();
	// On a landing at a fifth checkpoint, once per star: two copies of the
	// ring ahead, 40 below and 40 above.
	void showMultiList();
	// The intro pop-in of the first two stars and rings (the ship calls it).
	void showStar();
	// The fall: the game scene pauses and the revive offer opens; the hero dies.
	void showRevive();
	// After a revive: frames the hero's star again.
	void reviveNinja();
	// After 1 s, re-skins the planets for the current background.
	void changeStarDisPlay();
	// Forwarded to the combo read-out; a negative score shows as 0.
	void setComboState(int state);
	void setComboScore(int score);

	// --- Streak ---

	// Builds the hero's motion streak.
	void initMotion();
	// Puts the streak on the hero's axis.
	void setStreakPosition();

	// --- Parts ---

	Ninja* getNinja() const { return m_ninja; }
	// Course slot 0..4, or null.
	Star* getStar(int slot) const;
	BugList* getBugList(int slot) const;
	Star* getSpecialStar() const { return m_specialStar; }
	BugList* getSpecialListOut() const { return m_specialListOut; }
	BugList* getSpecialListIn() const { return m_specialListIn; }
	// Spare ring 0..3, or null.
	BugList* getMultiList(int i) const;
	mv::MotionStreak* getStreak() const { return m_streak; }
	Ship* getShip() const { return m_ship; }
	BigCannonEffectBack* getBigCannonEffectBack() const { return m_bigCannonEffectBack; }
	BigCannonEffectFront* getBigCannonEffectFront() const { return m_bigCannonEffectFront; }
	SmallProp* getSmallProp() const { return m_smallProp; }

	int getJumpFrames() const { return m_jumpFrames; }
	int getLandingFrames() const { return m_landingFrames; }
	// Highest star index landed on in this play; -1 before the first landing.
	int getHighestLanded() const { return m_highestLanded; }

	MoveNode() = default;

protected:
	~MoveNode() override;

private:
	// --- Building (MoveNode.cpp) ---

	bool createHero();
	void registerHero();
	// Stars 0..4 from their rows: placed, indexed, rings laid; kind-1 offers.
	void layCourse();
	void hideMultiLists();
	void placeSmallPropAtStart();
	void popInStart();
	void clearCounters();
	mv::Vec2 placeAfter(const Star* previous, const Star* star) const;
	mv::Vec2 ringPoint(const Star* star) const;
	void changeStarDisPlayCallBack(float);

	// --- Frame (MoveNode.cpp) ---

	void stepInAir(float dt);
	// Lands the hero on the first course star it reaches; true when it did.
	bool landOnCourse();

	// --- Camera (MoveNodeCamera.cpp) ---

	void buildCameraActions();
	mv::Node* getZoomNode() const;
	ScaleNode* getScaleNode() const;
	GameScene* getGameScene() const;
	void startClock(bool started);
	// The camera to target in time, and the zoom to zoom in the same time.
	void moveCameraTo(mv::Vec2 target, float time);
	void zoomTo(float zoom, float time);
	void stopCamera();
	void dealScaleCannon(Star* cannon);
	void dealScaleBigCannon(Star* cannon);

	Ninja* m_ninja = nullptr;
	Star* m_stars[kStarCount] = {};
	BugList* m_bugLists[kStarCount] = {};
	Star* m_specialStar = nullptr;
	BugList* m_specialListOut = nullptr;
	BugList* m_specialListIn = nullptr;
	BugList* m_multiLists[kMultiListCount] = {};
	int m_jumpFrames = 0;
	int m_landingFrames = 0;
	int m_highestLanded = -1;
	mv::MotionStreak* m_streak = nullptr;
	Ship* m_ship = nullptr;
	BigCannonEffectBack* m_bigCannonEffectBack = nullptr;
	BigCannonEffectFront* m_bigCannonEffectFront = nullptr;
	float m_bigCannonCameraFactor = 1.0f;
	SmallProp* m_smallProp = nullptr;
	// 0.2, then 1.6 after 0.5 s, then 1 after 1.1 s more: built once.
	mv::RefPtr<mv::FiniteTimeAction> m_cannonFactorAction;
	// The camera's moves and zoom, re-aimed for every landing.
	mv::RefPtr<mv::MoveTo> m_cameraMove;
	mv::RefPtr<mv::MoveTo> m_cannonCameraMove;
	mv::RefPtr<mv::FiniteTimeAction> m_cannonCameraEase;
	mv::RefPtr<mv::ScaleTo> m_zoomAction;
	// The big cannon's wait, turn, aim and shot; the turn is re-aimed per cannon.
	mv::RefPtr<mv::RotateTo> m_bigCannonTurn;
	mv::RefPtr<mv::FiniteTimeAction> m_bigCannonSequence;
};
