// Animate: plays an Animation on a sprite.
//
// With N frames, a delay d and L loops it lasts N * d * L and shows frame
// k mod N during [k * d, (k + 1) * d) of its run. It ends on the last frame,
// or, when the animation restores the original frame, on the frame the
// sprite showed when the Animate started; a stop part-way restores it too.
// Play it n times with Repeat and forever with RepeatForever; neither drifts.
//
// The target must be a Sprite: any other node is reported (once per start)
// and left alone. The animation is retained and read at creation. Steps
// allocate nothing.
#pragma once

#include <cstddef>

#include "action/Action.h"
#include "base/Ref.h"
#include "sprite/Animation.h"

namespace mv {

class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
	// Null (with a warning) for a null animation. Autoreleased.
	static Animate* create(Animation* animation);

	bool init(Animation* animation);
	void startWithTarget(Node* target) override;
	void stop() override;
	void update(float t) override;
	Animate* clone() const override;

	Animation* getAnimation() const { return m_animation.get(); }

private:
	static constexpr size_t kNoFrame = static_cast<size_t>(-1);

	RefPtr<Animation> m_animation;
	size_t m_frameCount = 0;
	unsigned m_loops = 1;
	bool m_restoreOriginalFrame = false;

	Sprite* m_sprite = nullptr;  // the target, when it is a sprite
	RefPtr<SpriteFrame> m_original;
	size_t m_shown = kNoFrame;  // the frame index last set by this run
};

}  // namespace mv
