/*
 * Animates one property of a node as a function of normalised time. init stores the goal and the
 * duration, startWithTarget captures the starting value from the node, and update computes the
 * value for t from those two and writes it. Since each update works from the captured start rather
 * than from the previous frame, errors do not build up and t may go backwards, but changes made to
 * the same property by others meanwhile are overwritten. startWithTarget has to run before update,
 * and clone copies the settings without the captured start.
 */
#include "action/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "action/ProgressTarget.h"
#include "base/Log.h"
#include "node/Node.h"

namespace mv {

namespace {

// The blend at t, landing exactly on `to` at t = 1 (a + (b - a) need not be b).
inline float lerp(float from, float to, float t) {
	// t is not clamped, so that eased actions can overshoot: from 0 to 10 at t = 1.1 gives about
	// 11.
	return t == 1.0f ? to : from + (to - from) * t;
}

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
	return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

inline uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
	const float v = lerp(static_cast<float>(from), static_cast<float>(to), t);
	// The clamp comes before the narrowing cast because an easing can push v out of range. From
	// 200 to 255 at t = 1.2, v is about 266, which would wrap to 10 instead of staying at 255.
	return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

}  // namespace

// --- MoveTo ---

MoveTo* MoveTo::create(float duration, Vec2 position) {
	return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
	m_end = position;
	return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	// Read again at every start, so a repeated MoveTo travels in its first round and then, if
	// nothing else moves the node, has no distance left to cover.
	m_start = target->getPosition();
}

void MoveTo::update(float t) {
	m_target->setPosition(lerp(m_start, m_end, t));
}

MoveTo* MoveTo::clone() const {
	return create(m_duration, m_end);
}

// --- MoveBy ---

MoveBy* MoveBy::create(float duration, Vec2 delta) {
	return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
	m_delta = delta;
	return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	m_start = target->getPosition();
	// The end is fixed here from the current position, so repeated rounds add up: a delta of 10
	// run three times moves the node by 30.
	m_end = m_start + m_delta;
}

void MoveBy::update(float t) {
	m_target->setPosition(lerp(m_start, m_end, t));
}

MoveBy* MoveBy::clone() const {
	return create(m_duration, m_delta);
}

// --- ScaleTo ---

ScaleTo* ScaleTo::create(float duration, float scale) {
	return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
	return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
	m_endX = scaleX;
	m_endY = scaleY;
	return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	m_startX = target->getScaleX();
	m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
	m_target->setScaleX(lerp(m_startX, m_endX, t));
	m_target->setScaleY(lerp(m_startY, m_endY, t));
}

ScaleTo* ScaleTo::clone() const {
	return create(m_duration, m_endX, m_endY);
}

// --- ScaleBy ---

ScaleBy* ScaleBy::create(float duration, float factor) {
	return createAutoreleased<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
	return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
	m_factorX = factorX;
	m_factorY = factorY;
	return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	m_startX = target->getScaleX();
	m_startY = target->getScaleY();
	// The factor applies to the scale found now: a start of 2 with factor 1.5 ends at 3, and a
	// start of 0 stays at 0.
	m_endX = m_startX * m_factorX;
	m_endY = m_startY * m_factorY;
}

void ScaleBy::update(float t) {
	m_target->setScaleX(lerp(m_startX, m_endX, t));
	m_target->setScaleY(lerp(m_startY, m_endY, t));
}

ScaleBy* ScaleBy::clone() const {
	return create(m_duration, m_factorX, m_factorY);
}

// --- RotateTo ---

RotateTo* RotateTo::create(float duration, float angle) {
	return createAutoreleased<RotateTo>(duration, angle);
}

bool RotateTo::init(float duration, float angle) {
	m_angle = angle;
	return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	// fmod keeps the sign of the difference and leaves it within one turn either way, so a single
	// correction by 360 is enough. From 350 to 10 the difference is -340, which becomes a turn of
	// 20, and m_from becomes -10: the node turns from -10 to 10 instead of going back through 340
	// degrees.
	float turn = std::fmod(m_angle - target->getRotation(), 360.0f);
	if (turn > 180.0f) {
		turn -= 360.0f;
	} else if (turn <= -180.0f) {
		turn += 360.0f;
	}
	m_turn = turn;
	// Interpolating towards m_angle itself (not start + turn, which may be
	// whole turns away) keeps the end exact and the values small.
	m_from = m_angle - turn;
}

void RotateTo::update(float t) {
	// Near t = 0 this may write a number whole turns away from the node's earlier rotation, such
	// as -10 for 350; the orientation is the same.
	m_target->setRotation(lerp(m_from, m_angle, t));
}

RotateTo* RotateTo::clone() const {
	return create(m_duration, m_angle);
}

// --- RotateBy ---

RotateBy* RotateBy::create(float duration, float angle) {
	return createAutoreleased<RotateBy>(duration, angle);
}

bool RotateBy::init(float duration, float angle) {
	m_angle = angle;
	return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	m_start = target->getRotation();
}

void RotateBy::update(float t) {
	// The angle is not reduced to one turn, so 720 spins the node twice and leaves its rotation
	// 720 higher.
	m_target->setRotation(m_start + m_angle * t);
}

RotateBy* RotateBy::clone() const {
	return create(m_duration, m_angle);
}

// --- FadeTo, FadeIn, FadeOut ---

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
	return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
	m_to = opacity;
	return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	m_from = target->getOpacity();
}

void FadeTo::update(float t) {
	m_target->setOpacity(lerpByte(m_from, m_to, t));
}

FadeTo* FadeTo::clone() const {
	return create(m_duration, m_to);
}

FadeIn* FadeIn::create(float duration) {
	return createAutoreleased<FadeIn>(duration);
}

bool FadeIn::init(float duration) {
	// Only the end is set. The fade begins at the node's current opacity, so a node that is
	// already opaque shows no change unless its opacity is lowered first.
	return FadeTo::init(duration, 255);
}

FadeIn* FadeIn::clone() const {
	return create(m_duration);
}

FadeOut* FadeOut::create(float duration) {
	return createAutoreleased<FadeOut>(duration);
}

bool FadeOut::init(float duration) {
	return FadeTo::init(duration, 0);
}

FadeOut* FadeOut::clone() const {
	return create(m_duration);
}

// --- TintTo ---

TintTo* TintTo::create(float duration, Color3B color) {
	return createAutoreleased<TintTo>(duration, color);
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
	return createAutoreleased<TintTo>(duration, Color3B{r, g, b});
}

bool TintTo::init(float duration, Color3B color) {
	m_to = color;
	return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	m_from = target->getColor();
}

void TintTo::update(float t) {
	// All three channels share the same t but are rounded and clamped separately, so an
	// overshooting easing can saturate one channel while the others keep moving.
	m_target->setColor({lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t), lerpByte(m_from.b, m_to.b, t)});
}

TintTo* TintTo::clone() const {
	return create(m_duration, m_to);
}

// --- Blink ---

Blink* Blink::create(float duration, unsigned times) {
	return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned times) {
	m_times = times;
	return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	// Needed both to know what to flip and to restore it at the end; a node that starts hidden is
	// flashed into view instead.
	m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
	bool visible = m_originalVisible;
	// At t = 1 or beyond this is skipped and the original visibility stands, as it does for zero
	// times.
	if (m_times > 0 && t < 1.0f) {
		// The whole part of phase counts finished blinks and the fraction is the place within the
		// current one. With 2 blinks, t = 0.3 gives 0.6, so the original state shows, and t = 0.6
		// gives 1.2, so it is flipped. A negative eased t is treated as 0.
		const double phase = static_cast<double>(std::max(t, 0.0f)) * m_times;
		// First half of each blink's slice: flipped.
		if (phase - std::floor(phase) < 0.5) visible = !m_originalVisible;
	}
	// The setter is called only when the state changes, not on every frame.
	if (m_target->isVisible() != visible) m_target->setVisible(visible);
}

Blink* Blink::clone() const {
	return create(m_duration, m_times);
}

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
	return createAutoreleased<DelayTime>(duration);
}

bool DelayTime::init(float duration) {
	return initWithDuration(duration);
}

// Nothing to write: the wait comes entirely from the duration given to init.
void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const {
	return create(m_duration);
}

// --- ProgressTo, ProgressFromTo ---

ProgressTo* ProgressTo::create(float duration, float percentage) {
	return createAutoreleased<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
	m_to = percentage;
	return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
	ActionInterval::startWithTarget(target);
	// The cast is done once per start and its result kept for update. It is assigned even when it
	// fails, so a restart on another node cannot leave a pointer to the earlier one. With null,
	// update does nothing but the action keeps its duration, so a sequence around it keeps its
	// timing.
	m_progress = dynamic_cast<ProgressTarget*>(target);
	if (m_progress) {
		m_from = m_progress->getPercentage();
	} else {
		Log::warn("action", "progress action run on a node that shows no progress; ignored");
	}
}

void ProgressTo::update(float t) {
	if (m_progress) m_progress->setPercentage(lerp(m_from, m_to, t));
}

ProgressTo* ProgressTo::clone() const {
	return create(m_duration, m_to);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
	return createAutoreleased<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to) {
	// Kept apart from m_from, which ProgressTo overwrites at every start, so that restarts and
	// clones still have the configured value.
	m_fromSetting = from;
	return ProgressTo::init(duration, to);
}

void ProgressFromTo::startWithTarget(Node* target) {
	// This must come first: it stores the node's current percentage in m_from, which the next line
	// replaces. In the opposite order the configured start would be lost.
	ProgressTo::startWithTarget(target);
	m_from = m_fromSetting;
}

ProgressFromTo* ProgressFromTo::clone() const {
	return create(m_duration, m_fromSetting, m_to);
}

}  // namespace mv
