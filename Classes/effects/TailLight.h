// TailLight: two flickering flames behind the hero while it flies out of a
// big cannon.
//
// A child of the hero. Both flames are drawn from one texture in one batch
// (a plain node holds them when that texture is not loaded, which is logged).
// show() grows the flames in and starts their flicker; hide() stops it. The
// actions are built once and re-run. Frame-loop thread only.
#pragma once

#include <string>

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class Action;
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class TailLight : public mv::Node {
public:
	static constexpr int kFlameCount = 2;

	// Hidden flames on the texture of that atlas image, autoreleased.
	static TailLight* create(const std::string& texture);
	bool initWithTexture(const std::string& texture);

	// Visible; the flames grow from flat to full height in 0.3 s and flicker.
	void show();
	// Invisible, every flicker stopped.
	void hide();
	// The grow and the flicker.
	void pause();
	void resume();

	mv::Node* getHolder() const { return m_holder; }
	mv::Sprite* getFlame(int i) const { return i >= 0 && i < kFlameCount ? m_flames[i] : nullptr; }

	void onEnter() override;
	void onExit() override;

	TailLight() = default;

private:
	void buildActions();
	void stopAll();

	mv::Node* m_holder = nullptr;
	mv::Sprite* m_flames[kFlameCount] = {};
	mv::RefPtr<mv::FiniteTimeAction> m_grow;
	mv::RefPtr<mv::Action> m_turn[kFlameCount];
	mv::RefPtr<mv::Action> m_flicker[kFlameCount];
};
