// BigCannonEffectBack: the glow behind a big cannon (z 0 of the world
// driver) and the two rings that burst out of it when the cannon fires.
//
// The world driver makes one when it builds the play field and moves it to
// each big cannon it places (setStar, show); showOut() when the cannon fires.
// The star is not owned. Its per-frame step is a plain update registered at
// creation: it copies the star's rotation. Drawn through a batch of
// "effect0.png"; the burst actions are built once and re-run. Frame-loop
// thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class Star;

class BigCannonEffectBack : public mv::Node {
public:
	static constexpr int kBurstCount = 2;

	// Hidden, following star (may be null), autoreleased.
	static BigCannonEffectBack* create(Star* star);
	bool initWithStar(Star* star);

	// Follows star from now on and jumps to its position and rotation.
	void setStar(Star* star);
	Star* getStar() const { return m_star; }
	// The glow around the star, without the burst.
	void show();
	// The burst of the shot: the two rings grow and fade.
	void showOut();

	// Per-frame step: turns with the star.
	void update(float dt) override;

	mv::Sprite* getGlow() const { return m_glow; }
	// Burst ring 0..1, or null.
	mv::Sprite* getBurst(int i) const;

	BigCannonEffectBack();

protected:
	~BigCannonEffectBack() override;

private:
	mv::Node* m_batch = nullptr;
	mv::Sprite* m_glow = nullptr;
	mv::Sprite* m_bursts[kBurstCount] = {};
	mv::RefPtr<mv::FiniteTimeAction> m_burstActions[kBurstCount];
	Star* m_star = nullptr;
};
