// Star: one stepping stone of the course, built from a star row: a planet
// that spins and carries the hero around its rim, or a cannon that holds the
// hero and shoots it along a straight line (type 0).
//
// The world driver makes six (five course stars and the hidden special star)
// when it builds the play field, adds them as its children and from then on
// only resets them with new rows; they are never re-created during a play.
// Positions are in the world driver's space. The row is read-only static data
// (StarData) and is read again every frame for the spin. The hero is taken
// from GameController when the star is made and is not owned; neither is the
// bug ring. The per-frame step is a timed callback, so it runs after the
// hero's (see the order within a frame). Frame-loop thread only.
//
// What a star needs from the hero and the background goes through StarHooks,
// installed by Ninja and BackLayer when they exist.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "sprite/Sprite.h"

namespace mv {
class Animation;
class FiniteTimeAction;
}  // namespace mv

class BugList;
class Ninja;
class Star;

// The hero and background operations a star uses. Class-wide: one set for
// every star. Unset hero hooks read as zero (position, speed, width) and as
// "not on this star", so the tutorial stop never fires; unset background
// hooks read as background 0 with 2 star pictures.
struct StarHooks {
	std::function<int(Ninja*)> getNinjaState;       // Ninja::getNinjaState()
	std::function<Star*(Ninja*)> getOnStar;         // Ninja::getOnStar()
	std::function<float(Ninja*)> getNinjaRotation;  // Ninja::getNinjaRotation(): the math angle it faces
	std::function<float(Ninja*)> getWidth;          // Ninja::getWidth()
	std::function<mv::Vec2(Ninja*)> getPosition;    // the hero's position in the world driver
	std::function<mv::Vec2(Ninja*)> getSpeed;       // (getSpeedX(), getSpeedY()) per 1/60 s
	// Ninja::setRotatePosition(): puts the hero at angle (engine degrees) on a rim of that radius.
	std::function<void(Ninja*, float angle, float distance, mv::Vec2 centre)> setRotatePosition;
	std::function<int()> getBackgroundIndex;             // BackLayer::getBackgroundIndex()
	std::function<int(int background)> getBackStarKind;  // BackLayer::BACK_STAR_KIND[background]
};

class Star : public mv::Sprite {
public:
	// Spin added per checkpoint reached: after k checkpoints a planet spins
	// faster by the sum of the first min(k, 20) entries.
	static constexpr int kAddSpeedCount = 20;
	static const float ADD_SPEED[kAddSpeedCount];

	// --- Hooks ---

	static void setHooks(StarHooks hooks);
	static const StarHooks& getHooks();

	// --- Creation ---

	// A star from a star row (10 floats, kept for the star's lifetime),
	// autoreleased; null for a null row. Planets take a background-0 picture.
	static Star* createStar(const float* row);
	// createStar's set-up: copies the row, sets the spin, then initCreateStar().
	bool initWithRow(const float* row);

	// Reuses the star for a new row: fields, spin, picture, rotation of a
	// cannon and scale follow the row; both flags are cleared; its running
	// actions, the recoil included, stop and the flash hides. The index, the
	// bug ring and the visibility are the world driver's and stay.
	void resetStar(const float* row);
	// Shows a random planet picture of the current background (the world
	// driver's re-skin when the background moves on). Cannons keep theirs.
	void showBackgroundFrame();

	// --- Geometry ---

	// 0: cannon; anything else: planet.
	int getType() const { return m_type; }
	bool isPlanet() const { return m_type != 0; }
	// Kind column of the row; the world driver sets 2 on the special star.
	int getKind() const { return m_kind; }
	void setKind(int kind) { m_kind = kind; }
	bool isBigCannon() const { return m_type == 0 && m_kind == 4; }

	float getR() const { return m_r; }
	// Stores r and draws the star at r / 80.
	void setR(float r);
	// Launch angle of the leap out, degrees counter-clockwise from +x.
	float getNextAngle() const { return m_nextAngle; }
	// Horizontal reach of the leap out.
	float getNextX() const { return m_nextX; }

	int getStarIndex() const { return m_starIndex; }
	void setStarIndex(int index) { m_starIndex = index; }
	const float* getStarData() const { return m_starData; }

	// The world driver's position plus the star's: in the zoom node's space.
	mv::Vec2 getScalePosition() const;

	// --- Spin ---

	// Spin of this frame in degrees per 1/60 s, signed.
	float getSpin() const { return m_rotateSpeed; }
	// Degrees the star turns in a frame of dt (above 0.05 s counted as
	// 0.04 s, as the step does): 0 for a cannon. The hero rides on it.
	float getRotateSpeed(float dt) const;
	// Adds the checkpoint increase to the spin's magnitude and caps it by
	// radius (r < 89: 5, < 139: 4, else 3.5).
	void dealSpeed();

	// Per-frame step: spin from the row (or 16 +- 1 in auto-jump), the
	// checkpoint increase, the tutorial stop, and the turn of a planet.
	void update(float dt) override;

	// --- Hero ---

	// Whether hero, one step ahead, is within star's reach; never for a null
	// or invisible star or a null hero.
	static bool checkCollision(Ninja* hero, const Star* star);
	Ninja* getNinja() const { return m_ninja; }

	// --- Cannon effect ---

	// The recoil when the hero leaves a cannon: the muzzle flash plays once
	// and hides, and the star squashes to (0.8, 1) and back in 0.2 s.
	// Planets do not recoil.
	void showEffect();
	mv::Sprite* getEffectSprite() const { return m_effect; }

	// --- World driver's marks ---

	BugList* getBugList() const { return m_bugList; }
	void setBugList(BugList* list) { m_bugList = list; }
	// A small pickup has been offered from this star.
	bool isSmallPropOffered() const { return m_smallPropOffered; }
	void setSmallPropOffered(bool offered) { m_smallPropOffered = offered; }
	// The doubled rings of a fifth checkpoint have been shown from this star.
	bool isMultiListShown() const { return m_multiListShown; }
	void setMultiListShown(bool shown) { m_multiListShown = shown; }

	// --- Running ---

	// Pause or resume the star's step and actions, and its flash.
	void pause();
	void resume();
	// The retained actions are released on exit and rebuilt on a new entry.
	void onEnter() override;
	void onExit() override;

	Star();

protected:
	~Star() override;

private:
	// Takes the hero, picks picture and scale, schedules the step, builds the
	// flash and clears both flags.
	bool initCreateStar();
	// The hidden flash sprite and the two flash animations.
	void initEffectAnimation();
	// The retained flash and recoil actions.
	void buildEffectActions();

	// Copies type, r, angle, reach and kind, and sets the spin, from row.
	void readRow(const float* row);
	// Spin from the row, or the auto-jump spin.
	void takeSpin();
	// Picture, cannon rotation and scale for the current fields.
	void showCannonFrame();
	void showPlanetFrame(int background, int variants);

	BugList* m_bugList = nullptr;
	int m_type = 0;
	float m_r = 0.0f;
	float m_nextAngle = 0.0f;
	float m_nextX = 0.0f;
	float m_rotateSpeed = 0.0f;
	int m_starIndex = 0;
	const float* m_starData = nullptr;
	Ninja* m_ninja = nullptr;
	mv::Sprite* m_effect = nullptr;
	mv::RefPtr<mv::Animation> m_flashAnimation;
	mv::RefPtr<mv::FiniteTimeAction> m_flashAction;
	mv::RefPtr<mv::Animation> m_bigFlashAnimation;
	mv::RefPtr<mv::FiniteTimeAction> m_bigFlashAction;
	mv::RefPtr<mv::FiniteTimeAction> m_recoilAction;  // built once, like the flashes
	int m_kind = 0;
	bool m_smallPropOffered = false;
	bool m_multiListShown = false;
};
