// BigHero: one of the home scene's large animated heroes: a sprite at the
// hero's offset in the big hero node playing its flip-book (BigHeroTables)
// forever. Heroes with a motion of their own (BigHero0, BigHero2) add it in
// startMotion / stopMotion.
//
// Built hidden. show() starts the flip-book (and the motion) from their
// beginning and makes the hero visible; hide() stops them and hides it. The
// actions are built once and retained, so showing, hiding and every frame
// in between allocate nothing once the hero has been shown once. A missing
// frame is logged by the frame cache and the hero shows the frames it has.
// Frame-loop thread only.
#pragma once

#include "action/Action.h"
#include "base/Ref.h"
#include "menus/bighero/BigHeroTables.h"
#include "node/Node.h"

namespace mv {
class Sprite;
}

class BigHero : public mv::Node {
public:
	// --- Showing ---

	// Restarts the flip-book and the motion, then shows the hero.
	void show();
	// Stops them and hides the hero.
	void hide();
	bool isShown() const { return m_shown; }

	// --- Parts (the home scene and tests) ---

	int getHero() const { return m_hero; }
	const BigHeroInfo& getInfo() const { return BigHeroTables::BIG_HEROES[m_hero]; }
	mv::Sprite* getSprite() const { return m_sprite; }

	// The frame name of the hero's k-th picture.
	static std::string frameName(int hero, int k);
	// The hero's whole flip-book once, repeated forever (autoreleased).
	static mv::Action* makeFlipBook(int hero);

protected:
	// Builds the sprite and the flip-book of hero 0..4 (MV_ASSERT).
	bool initBigHero(int hero);

	virtual void startMotion() {}
	virtual void stopMotion() {}

private:
	int m_hero = 0;
	bool m_shown = false;
	mv::Sprite* m_sprite = nullptr;
	mv::RefPtr<mv::Action> m_flipBook;
};
