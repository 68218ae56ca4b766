// Dust: the puff of dust under the hero's feet when it lands on a star.
//
// A child of the hero, which shows it on every planet landing. The puff plays
// once and hides; while it plays a watch checks the hero every 1/60 s and cuts
// the puff short as soon as the hero is neither landing nor standing (it has
// taken off again). The animation is built once and re-run. Frame-loop
// thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class Dust : public mv::Node {
public:
	// A hidden puff, autoreleased.
	static Dust* createDust();
	bool init() override;

	// Shows the puff from its first frame.
	void show();
	// The sprite's animation and the watch.
	void pause();
	void resume();

	bool isWatching() const { return m_watching; }
	mv::Sprite* getSprite() const { return m_sprite; }

	void onEnter() override;
	void onExit() override;

	Dust() = default;

private:
	void buildAction();
	void watch(float);
	void finish();

	mv::Sprite* m_sprite = nullptr;
	mv::RefPtr<mv::FiniteTimeAction> m_puff;
	bool m_watching = false;
};
