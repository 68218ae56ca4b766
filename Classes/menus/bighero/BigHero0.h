// BigHero0: hero 1 of the game, circling: the sprite rides a point
// kPivotRadius from a pivot that turns clockwise, and a black, flattened
// shadow below follows its place, size and frame every frame.
//
// A BigHero; the follow runs as the node's update only while shown.
#pragma once

#include "menus/bighero/BigHero.h"

class BigHero0 : public BigHero {
public:
	static BigHero0* create();

	void update(float dt) override;

	mv::Node* getPivot() const { return m_pivot; }
	mv::Sprite* getShadow() const { return m_shadow; }

private:
	bool initBigHero0();
	void startMotion() override;
	void stopMotion() override;
	// The hero at the pivot's turn, the shadow after it.
	void follow();

	mv::Node* m_pivot = nullptr;
	mv::Sprite* m_shadow = nullptr;
	mv::RefPtr<mv::Action> m_turn;
};
