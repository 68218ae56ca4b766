// SpecialStar: a turning star of the special stage that the special hero
// stands on. Its picture is drawn for a radius of 80 at scale 1, so the
// sprite takes scale R / 80. Speeds are degrees per frame at 60 fps.
//
// Made once by its arena and reused on every visit; positions are in the
// arena's space (the game scene's). Its per-frame step is a plain update
// registered when it is made. A steady frame allocates nothing; show() re-runs
// a retained pop-in. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class Sprite;
}  // namespace mv

class SpecialStar : public mv::Node {
public:
	static constexpr float kDefaultR = 80.0f;
	static constexpr float kDefaultSpeed = 2.0f;
	// The hero rides this far outside the rim; a touch within R + this lands.
	static constexpr float kRimGap = 40.0f;

	// --- Creation ---

	// Radius 80, speed 2, at (300, 300); autoreleased.
	static SpecialStar* create();
	bool init() override;

	// --- Shape ---

	// Radius (a value <= 0 is logged and kept as it was); rescales the sprite.
	void setR(float r);
	float getR() const { return m_r; }
	// Degrees per frame at 60 fps; negative turns the other way.
	void setSpeed(float speed) { m_speed = speed; }
	float getSpeed() const { return m_speed; }
	// Degrees this star turns in dt seconds (dt x speed x 60).
	float getRotateSpeed(float dt) const { return dt * m_speed * 60.0f; }

	// True when node's position (same parent space) is within R + 40 of the
	// centre.
	bool checkCollision(const mv::Node* node) const;

	// --- Running ---

	// Pops in: scale 0, a random wait in [0, 0.5) s, up to R/80 + 0.1 in
	// 0.5 s (ease-in 0.3), settle at R/80 in 0.05 s.
	void show();
	// Turns the sprite by getRotateSpeed(dt).
	void update(float dt) override;
	void pause();
	void resume();

	mv::Sprite* getSprite() const { return m_sprite; }

	SpecialStar() = default;

protected:
	~SpecialStar() override;

private:
	void buildPopIn();

	mv::Sprite* m_sprite = nullptr;
	float m_r = kDefaultR;
	float m_speed = kDefaultSpeed;
	// The grow-and-settle of show(), built for the current R.
	mv::RefPtr<mv::Action> m_popIn;
	// Seconds until the pop-in starts; negative when none is pending.
	float m_popInWait = -1.0f;
};
