// BigHero2: hero 3 of the game (the straw hat), jumping: every cycle of
// the flip-book the hero waits, rises, jumps higher spinning and drops back,
// while a black shadow squashed on the ground plays the same frames, slides
// away and shrinks on the way up, and comes back on the landing.
//
// A BigHero. The spin ends upright: the drop turns the last half turn (the
// spin alone stops upside down), then the rotation is reset.
#pragma once

#include "menus/bighero/BigHero.h"

class BigHero2 : public BigHero {
public:
	static BigHero2* create();

	mv::Node* getShadowNode() const { return m_shadowNode; }
	mv::Sprite* getShadow() const { return m_shadow; }

private:
	bool initBigHero2();
	void startMotion() override;
	void stopMotion() override;
	void place();

	mv::Node* m_shadowNode = nullptr;
	mv::Sprite* m_shadow = nullptr;
	mv::RefPtr<mv::Action> m_jump;
	mv::RefPtr<mv::Action> m_shadowBook;
	mv::RefPtr<mv::Action> m_shadowMove;
};
