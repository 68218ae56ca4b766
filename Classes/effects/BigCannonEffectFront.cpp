/*
 * Draws the animated parts in front of a star and a brief flash when it fires. The pulses and
 * frame loops start once at creation and keep running; show() only switches the visibility of the
 * parts. showOut() replays the flash alone, from one stored action, while update() copies the
 * star's rotation.
 */
#include "effects/BigCannonEffectFront.h"

#include "action/Actions.h"
#include "effects/EffectBatch.h"
#include "play/Star.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {

struct PartLook {
	const char* frame;
	mv::Vec2 position;
	float scale;
};

// Indexed by the part constants such as kGlow and kFlash, so the order of the rows must match
// their values.
constexpr PartLook kParts[BigCannonEffectFront::kPartCount] = {
    {"bc_f_0.png", {0.0f, 10.0f}, 1.0f},     {"bc_f_1.png", {0.0f, 10.0f}, 1.0f},
    {"bc_f_2.png", {0.0f, 10.0f}, 1.0f},     {"bc_f_2.png", {-10.0f, 10.0f}, 1.0f},
    {"bc_f_3_0.png", {22.0f, -49.0f}, 1.0f}, {"bc_f_4_0.png", {-50.0f, 10.0f}, 2.0f},
};

constexpr const char* kSparkFrames[] = {"bc_f_3_0.png", "bc_f_3_1.png"};
constexpr const char* kFlameFrames[] = {"bc_f_4_0.png", "bc_f_4_2.png", "bc_f_4_4.png",
                                        "bc_f_4_6.png", "bc_f_4_8.png", "bc_f_4_9.png"};
constexpr float kPulseTime = 0.3f;
constexpr uint8_t kPulseLow = 50;
constexpr float kFlashFade = 0.3f;

// One round takes 0.6 s. With the arguments swapped, two sprites move in opposition: after 0.3 s
// one is at 255 and the other at 50, and after 0.6 s the reverse.
mv::Action* pulse(uint8_t first, uint8_t second) {
	return mv::RepeatForever::create(
	    mv::Sequence::create(mv::FadeTo::create(kPulseTime, first), mv::FadeTo::create(kPulseTime, second)));
}

// N comes from the array, so lists of different lengths share this code. With all frames present
// the spark repeats every 0.16 s (2 x 0.08) and the flame every 0.3 s (6 x 0.05).
template <size_t N>
mv::Action* loop(const char* const (&frames)[N], float delay) {
	mv::Animation* animation = mv::Animation::create();
	animation->setDelayPerUnit(delay);
	for (const char* frame : frames)
		animation->addSpriteFrameWithName(frame);
	// With no frames there is nothing to animate; the caller checks for null and leaves the part
	// as a still picture.
	if (animation->getFrameCount() == 0) return nullptr;
	return mv::RepeatForever::create(mv::Animate::create(animation));
}

}  // namespace

BigCannonEffectFront::BigCannonEffectFront() = default;
BigCannonEffectFront::~BigCannonEffectFront() = default;

BigCannonEffectFront* BigCannonEffectFront::create(Star* star) {
	return mv::createAutoreleasedWith<BigCannonEffectFront>(&BigCannonEffectFront::initWithStar, star);
}

bool BigCannonEffectFront::initWithStar(Star* star) {
	if (!Node::init()) return false;
	m_batch = EffectBatch::create("effect0.png");
	addChild(m_batch);
	for (int i = 0; i < kPartCount; ++i) {
		mv::Sprite* part = mv::Sprite::createWithSpriteFrameName(kParts[i].frame);
		part->setPosition(kParts[i].position);
		part->setScale(kParts[i].scale);
		part->setVisible(false);
		m_batch->addChild(part);
		m_parts[i] = part;
	}
	m_parts[kGlow]->runAction(pulse(255, kPulseLow));
	m_parts[kPulse]->runAction(pulse(255, kPulseLow));
	m_parts[kCounterPulse]->runAction(pulse(kPulseLow, 255));
	if (mv::Action* spark = loop(kSparkFrames, 0.08f)) m_parts[kSpark]->runAction(spark);
	if (mv::Action* flame = loop(kFlameFrames, 0.05f)) m_parts[kFlame]->runAction(flame);
	// Begins with Show because show() leaves the flash hidden, and ends with Hide so that it is
	// hidden again until the next shot.
	m_flashAction = mv::Sequence::create(mv::Show::create(), mv::FadeOut::create(kFlashFade), mv::Hide::create());
	setStar(star);
	setVisible(false);
	scheduleUpdate();
	return true;
}

void BigCannonEffectFront::setStar(Star* star) {
	m_star = star;
	if (!star) return;
	setPosition(star->getPosition());
	setRotation(star->getRotation());
}

void BigCannonEffectFront::show() {
	// The flash stays hidden here; only a shot brings it up.
	for (int i = 0; i < kPartCount; ++i)
		m_parts[i]->setVisible(i != kFlash);
	setVisible(true);
}

void BigCannonEffectFront::showOut() {
	mv::Sprite* flash = m_parts[kFlash];
	// Safe for the flash because it has no endless loop; on the other parts this would end their
	// pulse or animation for good.
	flash->stopAllActions();
	// The previous flash ended at opacity 0, and the action only fades out, so without this a
	// second shot would show nothing.
	flash->setOpacity(255);
	flash->runAction(m_flashAction.get());
}

void BigCannonEffectFront::update(float) {
	// Only the rotation follows the star from frame to frame; a new position needs another
	// setStar().
	if (m_star) setRotation(m_star->getRotation());
}

mv::Sprite* BigCannonEffectFront::getPart(int part) const {
	return part >= 0 && part < kPartCount ? m_parts[part] : nullptr;
}
