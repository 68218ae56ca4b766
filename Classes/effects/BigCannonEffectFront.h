// BigCannonEffectFront: the flames of a big cannon, drawn in front of it (z 2
// of the world driver): pulsing glows, a spark and a flame that loop while it
// shows, and a flash when the cannon fires.
//
// The world driver makes one when it builds the play field and moves it to
// each big cannon it places (setStar, show); showOut() when the cannon fires.
// The star is not owned. Its per-frame step is a plain update registered at
// creation: it copies the star's rotation. Drawn through a batch of
// "effect0.png"; the loops start at creation and run hidden, and the flash
// is built once and re-run. Frame-loop thread only.
#pragma once

#include "base/Ref.h"
#include "node/Node.h"

namespace mv {
class FiniteTimeAction;
class Sprite;
}  // namespace mv

class Star;

class BigCannonEffectFront : public mv::Node {
public:
	// The sprites, in drawing order.
	enum Part { kFlash, kGlow, kPulse, kCounterPulse, kSpark, kFlame, kPartCount };

	// Hidden, following star (may be null), autoreleased.
	static BigCannonEffectFront* create(Star* star);
	bool initWithStar(Star* star);

	// Follows star from now on and jumps to its position and rotation.
	void setStar(Star* star);
	Star* getStar() const { return m_star; }
	// Every part but the flash, and the node.
	void show();
	// The flash of the shot: shows at full opacity, fades out in 0.3 s, hides.
	void showOut();

	// Per-frame step: turns with the star.
	void update(float dt) override;

	// Sprite 0..5 of the glow and flash, or null.
	mv::Sprite* getPart(int part) const;

	BigCannonEffectFront();

protected:
	~BigCannonEffectFront() override;

private:
	mv::Node* m_batch = nullptr;
	mv::Sprite* m_parts[kPartCount] = {};
	mv::RefPtr<mv::FiniteTimeAction> m_flashAction;
	Star* m_star = nullptr;
};
