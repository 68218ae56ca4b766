/*
 * Builds a bar from layered nodes and keeps it moving: set-up puts two stripes in a clip, a cover
 * timer above them and a top sprite over both, then schedules the per-frame update. The cover's
 * percentage is the only record of progress, so the setters, the getter, the fill animation and
 * the spark all work through that timer. Fills run as tagged actions on the cover, which lets a
 * new value stop the one in progress.
 */
#include "widgets/MoveProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "action/Actions.h"
#include "sprite/Animate.h"
#include "sprite/Animation.h"
#include "sprite/ProgressTimer.h"
#include "sprite/Sprite.h"
#include "widgets/NewScissorLayer.h"

namespace {

// Not a number counts as empty, as the cover timer treats it.
float clampPercent(float x) {
	// The negated test is what catches NaN: x > 0 is false for it, so 0 comes back, while a plain
	// x <= 0 would let it through.
	if (!(x > 0.0f)) return 0.0f;
	return std::min(x, 100.0f);
}

}  // namespace

// --- StripeProgress ---

StripeProgress::~StripeProgress() = default;

bool StripeProgress::initWithStyle(const MoveProgressStyle& style) {
	if (!Node::init()) return false;
	m_style = &style;

	m_clip = NewScissorLayer::create();
	if (!m_clip) return false;
	m_clip->setContentSize(style.clip);
	m_clip->setIgnoreAnchorPointForPosition(false);
	m_clip->setAnchorPoint({0.5f, 0.5f});
	m_clip->setPosition(0.0f, 0.0f);
	addChild(m_clip, 0);
	for (int i = 0; i < 2; ++i) {
		m_stripes[i] = mv::Sprite::createWithSpriteFrameName(style.stripe);
		m_stripes[i]->setPosition(style.stripeX + style.stripeStep * static_cast<float>(i), style.stripeY);
		m_clip->addChild(m_stripes[i]);
	}

	m_cover = mv::ProgressTimer::createWithSprite(mv::Sprite::createWithSpriteFrameName(style.cover));
	if (!m_cover) return false;
	m_cover->setType(mv::ProgressTimer::Type::Bar);
	// Midpoint x 1 pins the cover to its right edge and the rate (1, 0) varies only its width, so
	// a falling percentage uncovers the stripes from the left.
	m_cover->setMidpoint({1.0f, 0.0f});
	m_cover->setBarChangeRate({1.0f, 0.0f});
	m_cover->setPercentage(100.0f);
	addChild(m_cover, 1);

	m_top = mv::Sprite::createWithSpriteFrameName(style.top);
	addChild(m_top, 2);

	scheduleUpdate();
	return true;
}

void StripeProgress::setPercentage(float x) {
	// A fill still running would overwrite the new value on its next step, so it is stopped first.
	m_cover->stopActionByTag(kFillTag);
	m_cover->setPercentage(100.0f - clampPercent(x));
}

float StripeProgress::getPercentage() const {
	return 100.0f - m_cover->getPercentage();
}

void StripeProgress::update(float dt) {
	const float step = kStripeSpeed * dt;
	for (mv::Sprite* stripe : m_stripes) {
		float x = stripe->getPositionX() + step;
		// Subtracting keeps the overshoot, and with it the distance between the stripes: in the
		// plain style 106 becomes -34, not a fixed start. The loop covers a long frame that passes
		// the line more than once.
		while (x > m_style->wrapX)
			x -= m_style->wrapBack;
		stripe->setPositionX(x);
	}
}

// --- MoveProgress ---

MoveProgress* MoveProgress::create(bool archStyle) {
	return mv::createAutoreleasedWith<MoveProgress>(&MoveProgress::initWithArchStyle, archStyle);
}

bool MoveProgress::initWithArchStyle(bool archStyle) {
	m_archStyle = archStyle;
	return initWithStyle(archStyle ? ARCH_STYLE : PLAIN_STYLE);
}

// --- ESMoveProgress ---

ESMoveProgress* ESMoveProgress::create() {
	return mv::createAutoreleased<ESMoveProgress>();
}

ESMoveProgress::~ESMoveProgress() = default;

bool ESMoveProgress::init() {
	if (!initWithStyle(STYLE)) return false;

	m_spark = mv::Sprite::createWithSpriteFrameName("espl_1.png");
	addChild(m_spark, 3);
	mv::Animation* sparkle = mv::Animation::create();
	char name[32];
	for (int i = 1; i <= kSparkFrames; ++i) {
		std::snprintf(name, sizeof(name), "espl_%d.png", i);
		sparkle->addSpriteFrameWithName(name);
	}
	sparkle->setDelayPerUnit(kSparkFrameDelay);
	// With every frame missing there is nothing to play (and an empty
	// animation would repeat without end).
	if (sparkle->getFrameCount() > 0) m_spark->runAction(mv::RepeatForever::create(mv::Animate::create(sparkle)));
	// No update has run yet, so the spark is placed here: with the cover at 100 it sits at X -182
	// with opacity 0.
	placeSpark();
	return true;
}

void ESMoveProgress::resetPercentage() {
	setPercentage(0.0f);
}

float ESMoveProgress::setPercentageTo(float x, int laps) {
	mv::ProgressTimer* cover = getCover();
	cover->stopActionByTag(kFillTag);
	const float from = cover->getPercentage();
	const float to = 100.0f - clampPercent(x);
	const float perPercent = kSecondsPerBar / 100.0f;

	std::vector<mv::FiniteTimeAction*> steps;
	float total = 0.0f;
	if (laps <= 0) {
		// Also an emptying, at the same pace, should a caller ask for less.
		const float seconds = std::abs(from - to) * perPercent;
		steps.push_back(mv::ProgressTo::create(seconds, to));
		total = seconds;
	} else {
		// Example: a bar at 40 % (cover 60) sent to 20 % with 2 laps takes 0.9 s to full, 1.5 s
		// for one whole lap and 0.3 s to the end, 2.7 s in all.
		const float toFull = from * perPercent;
		const float last = (100.0f - to) * perPercent;
		steps.push_back(mv::ProgressTo::create(toFull, 0.0f));
		if (laps >= 2) {
			steps.push_back(mv::Repeat::create(mv::ProgressFromTo::create(kSecondsPerBar, 100.0f, 0.0f),
			                                   static_cast<unsigned>(laps - 1)));
		}
		steps.push_back(mv::ProgressFromTo::create(last, 100.0f, to));
		total = toFull + kSecondsPerBar * static_cast<float>(laps - 1) + last;
	}
	mv::Action* fill = steps.size() == 1 ? static_cast<mv::Action*>(steps.front()) : mv::Sequence::create(steps);
	// The tag goes on the outermost action, so stopping it ends every remaining step at once.
	fill->setTag(kFillTag);
	cover->runAction(fill);
	return total;
}

void ESMoveProgress::update(float dt) {
	StripeProgress::update(dt);
	placeSpark();
}

void ESMoveProgress::placeSpark() {
	const float cover = getCover()->getPercentage();
	float opacity = 255.0f;
	if (cover < kSparkFade) {
		opacity = cover * 255.0f / kSparkFade;
	} else if (cover > 100.0f - kSparkFade) {
		opacity = (100.0f - cover) * 255.0f / kSparkFade;
	}
	// Clamped before the cast, since converting a float outside the range of uint8_t is undefined.
	m_spark->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
	m_spark->setPosition(kSparkRightX - cover / 100.0f * kSparkTravel, kSparkY);
}
