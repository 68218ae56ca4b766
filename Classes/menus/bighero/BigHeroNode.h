// BigHeroNode: the home scene's big picture of the hero being viewed: the
// five big heroes (BigHero0..BigHero4) at their offsets, one shown at a time.
//
// Built with hero 0 shown. The home scene puts the node where the picture
// goes and calls blinkTo(h) when the player views another hero; showNext is
// the plain switch inside it. The node owns its heroes (children); the blink
// is built once and retained, so switching and every frame allocate nothing
// once each hero has been shown. Frame-loop thread only.
#pragma once

#include "action/Action.h"
#include "base/Ref.h"
#include "menus/bighero/BigHeroTables.h"
#include "node/Node.h"

class BigHero;

class BigHeroNode : public mv::Node {
public:
	static BigHeroNode* create();

	// --- Switching ---

	// Hides the shown hero and shows hero h (0..4) from the start of its
	// animation (the one already shown starts over). A hero outside 0..4 is
	// logged and changes nothing.
	void showNext(int h);
	// The home scene's switch to hero h: the node blinks twice in 0.1 s,
	// hides, switches (showNext and the hero's select sound), waits 0.2 s,
	// shows and blinks twice in 0.1 s. A call during a switch cuts it short
	// and heads for the new hero. Outside 0..4: logged, nothing happens.
	void blinkTo(int h);
	// Whether a blinkTo is under way.
	bool isSwitching() const;

	// --- State (the home scene and tests) ---

	// The hero shown, or the one a switch under way is heading for.
	int getHero() const { return m_pending; }
	// The hero whose animation runs now.
	int getShownHero() const { return m_shown; }
	BigHero* getBigHero(int h) const { return m_heroes[h]; }

private:
	bool initBigHeroNode();
	static bool isHero(int h) { return h >= 0 && h < BigHeroTables::kHeroes; }

	BigHero* m_heroes[BigHeroTables::kHeroes] = {};
	int m_shown = 0;
	int m_pending = 0;
	mv::RefPtr<mv::Action> m_blink;
};
