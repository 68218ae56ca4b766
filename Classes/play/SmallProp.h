// SmallProp: the single floating pickup the world driver offers on some
// stars and the hero collects in flight.
// Stand-in: the picture, its bob and pulse, the show animation and the
// effects of collecting (magnet, auto jump, score multipliers) come in the
// hero-and-bugs work, which replaces the insides and keeps this interface.
//
// One per play field, made by the world driver, which places it and sets its
// type before show(). Positions are in the world driver's space. Frame-loop
// thread only.
#pragma once

#include "node/Node.h"

class Ninja;

class SmallProp : public mv::Node {
public:
	// Types 0 magnet, 1 auto jump, 2 x2, 3 x3, 4 x5.
	static constexpr int kTypeCount = 5;

	// A hidden pickup of type 0, autoreleased.
	static SmallProp* create();
	bool init() override;

	int getType() const { return m_type; }
	// Ignored above 4.
	void setType(int type);

	// Visible and collectable again.
	void show();
	// Invisible and taken: never collected until shown again.
	void hide();
	bool isTaken() const { return m_taken; }

	// Collects the pickup when the hero, one step ahead, is within 20 + half
	// its width of it; true when it did.
	bool checkCollision(Ninja* hero);
	// Hides it (and applies its type).
	void dealCollision();

	SmallProp() = default;

private:
	int m_type = 0;
	bool m_taken = true;
};
