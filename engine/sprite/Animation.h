// Animation: the frames of a flip-book and how to play them: a delay per
// frame, how many loops one Animate of it plays, and whether the sprite goes
// back to the frame it showed before when the Animate ends or is stopped.
//
// Frames are retained. Shared (Ref); an Animate reads the animation when it
// is created, so change an animation before making Animates of it.
#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "sprite/SpriteFrame.h"

namespace mv {

class Animation : public Ref {
public:
	// --- Creation (autoreleased) ---

	// An animation with no frames yet: 0 s per frame, one loop.
	static Animation* create();
	// The given frames, `delay` seconds each, played `loops` times. Null
	// frames are skipped with a warning.
	static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops = 1);

	bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops);

	// --- Frames ---

	// Appends frame (retained); null is skipped with a warning. Returns
	// whether it was added.
	bool addSpriteFrame(SpriteFrame* frame);
	// Appends the named frame of the loaded atlases; a missing name is a
	// recorded miss (see SpriteFrameCache) and adds nothing.
	bool addSpriteFrameWithName(const std::string& name);

	const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }
	size_t getFrameCount() const { return m_frames.size(); }

	// --- Timing ---

	// Seconds each frame shows (negative counts as 0).
	float getDelayPerUnit() const { return m_delay; }
	void setDelayPerUnit(float delay);
	// Times one Animate plays the frames; at least 1 (0 counts as 1).
	unsigned getLoops() const { return m_loops; }
	void setLoops(unsigned loops);
	// One pass through the frames: frames x delay.
	float getDuration() const;

	// When on, the sprite shows its earlier frame again once the Animate
	// ends or is stopped. Off by default.
	bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
	void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

	Animation() = default;
	bool init() { return true; }

private:
	std::vector<RefPtr<SpriteFrame>> m_frames;
	float m_delay = 0.0f;
	unsigned m_loops = 1;
	bool m_restoreOriginalFrame = false;
};

}  // namespace mv
