/*
 * Collects the frames of an animation together with its delay and loop count. Whichever call adds
 * a frame, nulls are dropped before they reach the list, and the timing setters clamp their input,
 * so code that plays the animation can use the stored values without checking them again.
 */
#include "sprite/Animation.h"

#include <algorithm>

#include "base/Log.h"
#include "director/Director.h"
#include "sprite/SpriteFrameCache.h"

namespace mv {

Animation* Animation::create() {
	return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops) {
	return createAutoreleasedWith<Animation>(&Animation::initWithSpriteFrames, frames, delay, loops);
}

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops) {
	m_frames.reserve(frames.size());
	for (SpriteFrame* frame : frames)
		addSpriteFrame(frame);
	setDelayPerUnit(delay);
	setLoops(loops);
	return true;
}

bool Animation::addSpriteFrame(SpriteFrame* frame) {
	if (frame == nullptr) {
		Log::warn("animation", "null frame skipped");
		return false;
	}
	m_frames.emplace_back(frame);
	return true;
}

bool Animation::addSpriteFrameWithName(const std::string& name) {
	// The cache logs and records the miss.
	SpriteFrame* frame = Director::getInstance().getSpriteFrameCache().loadFrame(name);
	if (frame == nullptr) return false;
	m_frames.emplace_back(frame);
	return true;
}

void Animation::setDelayPerUnit(float delay) {
	// A NaN delay becomes 0 too, because std::max keeps its first argument when the comparison is
	// false.
	m_delay = std::max(0.0f, delay);
}

void Animation::setLoops(unsigned loops) {
	m_loops = std::max(1u, loops);
}

float Animation::getDuration() const {
	// The loop count is left out: 4 frames at 0.25 s give 1 s, even with 3 loops.
	return static_cast<float>(m_frames.size()) * m_delay;
}

}  // namespace mv
