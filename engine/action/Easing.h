// Easing: curves that remap an action's normalised time t.
//
// Every curve returns exactly 0 at t = 0 and exactly 1 at t = 1; input
// outside 0..1 is clamped to those ends. Back and elastic curves overshoot
// 0..1 in between; the others stay inside it. Pure functions, no state.
#pragma once

namespace mv::easing {

// Back overshoot, and the larger one its in-out variant uses.
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Elastic period used when none is given.
inline constexpr float kElasticPeriod = 0.3f;

// t^rate (rate > 0; below 1 starts fast).
float easeIn(float t, float rate);
// t^(1/rate).
float easeOut(float t, float rate);
// 0.5 (2t)^rate for t < 0.5, else 1 - 0.5 (2 - 2t)^rate.
float easeInOut(float t, float rate);

// 2^(10 (t - 1)).
float exponentialIn(float t);
// 1 - 2^(-10 t).
float exponentialOut(float t);
// The two exponential halves joined at t = 0.5.
float exponentialInOut(float t);

// 1 - cos(t pi / 2).
float sineIn(float t);
// sin(t pi / 2).
float sineOut(float t);
// -(cos(pi t) - 1) / 2.
float sineInOut(float t);

// t^2 ((s + 1) t - s) with s = kBackOvershoot: pulls back below 0 first.
float backIn(float t);
// The mirror of backIn: overshoots above 1 before settling.
float backOut(float t);
// Back halves joined at t = 0.5, with s = kBackInOutOvershoot.
float backInOut(float t);

// 1 - bounceOut(1 - t).
float bounceIn(float t);
// Four parabolas, each bounce lower, landing on 1.
float bounceOut(float t);
// Bounce halves joined at t = 0.5.
float bounceInOut(float t);

// 1 - elasticOut(1 - t) (period > 0).
float elasticIn(float t, float period = kElasticPeriod);
// 2^(-10 t) sin((t - p/4) 2 pi / p) + 1.
float elasticOut(float t, float period = kElasticPeriod);
// Elastic halves joined at t = 0.5.
float elasticInOut(float t, float period = kElasticPeriod);

}  // namespace mv::easing
