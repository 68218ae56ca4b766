#include "sprite/Animate.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "sprite/Sprite.h"
#include "sprite/SpriteFrame.h"

namespace mv {

namespace {

// A frame boundary reached in exact time may come out a hair short after
// summing float frame times; this much of a frame counts as reached.
constexpr double kFrameSlack = 1e-4;

}  // namespace

Animate* Animate::create(Animation* animation) {
	return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
	if (animation == nullptr) {
		Log::warn("action", "Animate needs an animation");
		return false;
	}
	m_animation = animation;
	m_frameCount = animation->getFrameCount();
	m_loops = animation->getLoops();
	m_restoreOriginalFrame = animation->getRestoreOriginalFrame();
	return initWithDuration(animation->getDuration() * static_cast<float>(m_loops));
}

void Animate::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	m_sprite = dynamic_cast<Sprite*>(target);
	m_shown = kNoFrame;
	m_original.reset();
	if (m_sprite == nullptr) {
		Log::warn("action", "Animate run on a node that is not a sprite; ignored");
		return;
	}
	if (m_restoreOriginalFrame) m_original = m_sprite->getDisplayFrame();
}

void Animate::stop() {
	if (m_sprite && m_restoreOriginalFrame) m_sprite->setDisplayFrame(m_original.get());
	m_sprite = nullptr;
	m_original.reset();
	ActionInterval::stop();
}

void Animate::update(float t) {
	if (m_sprite == nullptr) return;
	if (t == 1.0f && m_restoreOriginalFrame) {
		// The end, also inside a sequence that does not stop its children.
		m_sprite->setDisplayFrame(m_original.get());
		m_shown = kNoFrame;
		return;
	}
	if (m_frameCount == 0) return;
	const size_t units = m_frameCount * m_loops;
	size_t k = units - 1;
	if (t < 1.0f) {
		const double at = std::floor(static_cast<double>(t) * static_cast<double>(units) + kFrameSlack);
		k = at <= 0.0 ? 0 : std::min(units - 1, static_cast<size_t>(at));
	}
	const size_t index = k % m_frameCount;
	if (index == m_shown) return;
	const auto& frames = m_animation->getFrames();
	if (index >= frames.size()) return;
	m_sprite->setDisplayFrame(frames[index].get());
	m_shown = index;
}

Animate* Animate::clone() const {
	// The same reading of the animation, even if it changed since.
	Animate* copy = create(m_animation.get());
	copy->m_frameCount = m_frameCount;
	copy->m_loops = m_loops;
	copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
	copy->m_duration = m_duration;
	return copy;
}

}  // namespace mv
