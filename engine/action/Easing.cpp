/*
 * Evaluates the easing curves. Each public curve first lets atEnd settle any t at or beyond the
 * ends, so the formulas below only see values strictly between 0 and 1. Bounce and elastic are
 * written as out curves and turned about the centre to get the in form, while back is written the
 * other way round. Several in-out curves are built by joinHalves from an in and an out piece.
 */
#include "action/Easing.h"

#include <cmath>
#include <numbers>

namespace mv::easing {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The ends are pinned here so that rounding in a formula never leaves an
// action a hair off its end value.
inline bool atEnd(float t, float& out) {
	if (!(t > 0.0f)) {  // also catches NaN
		out = 0.0f;
		return true;
	}
	if (t >= 1.0f) {
		out = 1.0f;
		return true;
	}
	return false;
}

// Joins an in curve (first half) and an out curve (second half) at 0.5.
template <class In, class Out>
float joinHalves(float t, In in, Out out) {
	// Each half runs its curve over a full 0..1: t = 0.25 samples in at 0.5, t = 0.75 samples out
	// at 0.5. The pieces meet at 0.5 only if in(1) is 1 and out(0) is 0.
	if (t < 0.5f) return 0.5f * in(2.0f * t);
	return 0.5f + 0.5f * out(2.0f * t - 1.0f);
}

float backInRaw(float t, float s) {
	// The bracket is negative while t is below s / (s + 1), about 0.63 for s = 1.70158, which
	// gives the dip below 0.
	return t * t * ((s + 1.0f) * t - s);
}

float bounceOutRaw(float t) {
	constexpr float k = 7.5625f;
	// k is 2.75 squared, so this first parabola reaches 1 at t = 1 / 2.75. Each later arc is
	// shifted to its own midpoint and raised so that it touches 1 at both edges: the second has
	// its low point of 0.75 at 1.5 / 2.75.
	if (t < 1.0f / 2.75f) return k * t * t;
	if (t < 2.0f / 2.75f) {
		t -= 1.5f / 2.75f;
		return k * t * t + 0.75f;
	}
	if (t < 2.5f / 2.75f) {
		t -= 2.25f / 2.75f;
		return k * t * t + 0.9375f;
	}
	t -= 2.625f / 2.75f;
	return k * t * t + 0.984375f;
}

float elasticOutRaw(float t, float period) {
	// The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. The period is
	// a divisor and must not be zero.
	return std::exp2(-10.0f * t) * std::sin((t - period / 4.0f) * 2.0f * kPi / period) + 1.0f;
}

}  // namespace

float easeIn(float t, float rate) {
	float r;
	if (atEnd(t, r)) return r;
	return std::pow(t, rate);
}

float easeOut(float t, float rate) {
	float r;
	if (atEnd(t, r)) return r;
	return std::pow(t, 1.0f / rate);
}

float easeInOut(float t, float rate) {
	float r;
	if (atEnd(t, r)) return r;
	if (t < 0.5f) return 0.5f * std::pow(2.0f * t, rate);
	// With rate 2, t = 0.75 gives 1 - 0.5 * 0.25 = 0.875, the mirror of 0.125 at t = 0.25.
	return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, rate);
}

float exponentialIn(float t) {
	float r;
	if (atEnd(t, r)) return r;
	// Just above t = 0 this is about 0.001, not 0, so the curve leaves its pinned start with a
	// tiny step.
	return std::exp2(10.0f * (t - 1.0f));
}

float exponentialOut(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return 1.0f - std::exp2(-10.0f * t);
}

float exponentialInOut(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return joinHalves(t, exponentialIn, exponentialOut);
}

float sineIn(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return 1.0f - std::cos(t * kPi / 2.0f);
}

float sineOut(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return std::sin(t * kPi / 2.0f);
}

float sineInOut(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

float backIn(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return backInRaw(t, kBackOvershoot);
}

float backOut(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return 1.0f - backInRaw(1.0f - t, kBackOvershoot);
}

float backInOut(float t) {
	float r;
	if (atEnd(t, r)) return r;
	constexpr float s = kBackInOutOvershoot;
	// The raw form is used because backIn and backOut are tied to the smaller overshoot.
	return joinHalves(
	    t, [](float u) { return backInRaw(u, s); }, [](float u) { return 1.0f - backInRaw(1.0f - u, s); });
}

float bounceIn(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return 1.0f - bounceOutRaw(1.0f - t);
}

float bounceOut(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return bounceOutRaw(t);
}

float bounceInOut(float t) {
	float r;
	if (atEnd(t, r)) return r;
	return joinHalves(t, bounceIn, bounceOut);
}

float elasticIn(float t, float period) {
	float r;
	if (atEnd(t, r)) return r;
	return 1.0f - elasticOutRaw(1.0f - t, period);
}

float elasticOut(float t, float period) {
	float r;
	if (atEnd(t, r)) return r;
	return elasticOutRaw(t, period);
}

float elasticInOut(float t, float period) {
	float r;
	if (atEnd(t, r)) return r;
	return joinHalves(
	    t, [period](float u) { return elasticIn(u, period); }, [period](float u) { return elasticOut(u, period); });
}

}  // namespace mv::easing
