// SmallProp: the single floating pickup the world driver offers on some
// stars and the hero collects in flight: 0 magnet, 1 auto jump, 2 x2, 3 x3,
// 4 x5 score.
//
// One per play field, made by the world driver, which places it and sets its
// type before show(). Positions are in the world driver's space. Its picture
// bobs and pulses forever; the show animation is built once and re-run, and
// the five pictures are looked up once, so offering and collecting allocate
// nothing. Collecting acts on GameController and on the registered hero.
// Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class FiniteTimeAction;
class Sprite;
class SpriteFrame;
}  // namespace mv

class Ninja;

class SmallProp : public mv::Node {
public:
	// Types 0 magnet, 1 auto jump, 2 x2, 3 x3, 4 x5.
	static constexpr int kTypeCount = 5;
	static constexpr int kMagnet = 0;
	static constexpr int kAutoJump = 1;
	// A collected prop runs at least this long, seconds.
	static constexpr float kPropTime = 10.0f;
	// Score multiplier of types 2..4 (1 for the others).
	static const int DOUBLE_RATE[kTypeCount];

	// A hidden pickup of type 0, autoreleased.
	static SmallProp* create();
	bool init() override;

	int getType() const { return m_type; }
	// Takes type 0..4 and its picture; others are ignored.
	void setType(int type);

	// Pops in (from scale 3 down to 0.8, then 1) and becomes collectable.
	void show();
	// Invisible and taken: never collected until shown again.
	void hide();
	bool isTaken() const { return m_taken; }

	// Collects the pickup when it shows and is not taken and the hero, one
	// step ahead, is within 20 + half its width of it; true when it did.
	bool checkCollision(Ninja* hero);
	// Hides it and applies its type: the magnet or double score on for at
	// least 10 s (the double rate multiplied), or the hero's auto-jump pickup
	// marked pending.
	void dealCollision();

	mv::Sprite* getPicture() const { return m_picture; }

	SmallProp();

protected:
	~SmallProp() override;

private:
	mv::Sprite* m_picture = nullptr;
	mv::RefPtr<mv::SpriteFrame> m_frames[kTypeCount];
	mv::RefPtr<mv::FiniteTimeAction> m_showAction;
	int m_type = 0;
	bool m_taken = true;
};
