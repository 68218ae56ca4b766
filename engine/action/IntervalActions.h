// Interval actions: change one property of the target over a duration.
//
// Start values are read from the target when the action starts (for a
// sequence child: when the sequence reaches it). Every action ends exactly
// on its end value; in between the value is the linear blend at t, which an
// easing may push outside the start..end range. Stopping leaves the target
// as it is.
#pragma once

#include <cstdint>

#include "action/Action.h"
#include "base/Geometry.h"

namespace mv {

class ProgressTarget;

// --- Position ---

// Moves the target to an absolute position.
class MoveTo : public ActionInterval {
public:
	static MoveTo* create(float duration, Vec2 position);

	bool init(float duration, Vec2 position);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	MoveTo* clone() const override;

private:
	Vec2 m_start;
	Vec2 m_end;
};

// Moves the target by an offset from where it is at the start.
class MoveBy : public ActionInterval {
public:
	static MoveBy* create(float duration, Vec2 delta);

	bool init(float duration, Vec2 delta);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	MoveBy* clone() const override;

private:
	Vec2 m_delta;
	Vec2 m_start;
	Vec2 m_end;
};

// --- Scale ---

// Scales the target to s on both axes, or to (sx, sy).
class ScaleTo : public ActionInterval {
public:
	static ScaleTo* create(float duration, float scale);
	static ScaleTo* create(float duration, float scaleX, float scaleY);

	bool init(float duration, float scaleX, float scaleY);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	ScaleTo* clone() const override;

private:
	float m_startX = 1.0f;
	float m_startY = 1.0f;
	float m_endX = 1.0f;
	float m_endY = 1.0f;
};

// Multiplies the target's scale at the start by s, or by (sx, sy).
class ScaleBy : public ActionInterval {
public:
	static ScaleBy* create(float duration, float factor);
	static ScaleBy* create(float duration, float factorX, float factorY);

	bool init(float duration, float factorX, float factorY);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	ScaleBy* clone() const override;

private:
	float m_factorX = 1.0f;
	float m_factorY = 1.0f;
	float m_startX = 1.0f;
	float m_startY = 1.0f;
	float m_endX = 1.0f;
	float m_endY = 1.0f;
};

// --- Rotation (degrees, clockwise) ---

// Turns the target to an angle the short way round: the turn is the
// difference brought into (-180, 180], so exactly half a turn goes
// clockwise. Ends with the rotation equal to the given angle.
class RotateTo : public ActionInterval {
public:
	static RotateTo* create(float duration, float angle);

	bool init(float duration, float angle);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	RotateTo* clone() const override;

private:
	float m_angle = 0.0f;
	float m_from = 0.0f;  // the start, shifted by whole turns to sit within half a turn of m_angle
	float m_turn = 0.0f;
};

// Turns the target by an angle from its rotation at the start.
class RotateBy : public ActionInterval {
public:
	static RotateBy* create(float duration, float angle);

	bool init(float duration, float angle);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	RotateBy* clone() const override;

private:
	float m_angle = 0.0f;
	float m_start = 0.0f;
};

// --- Opacity and colour ---

// Fades the target's opacity to a value (rounded, kept in 0..255).
class FadeTo : public ActionInterval {
public:
	static FadeTo* create(float duration, uint8_t opacity);

	bool init(float duration, uint8_t opacity);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	FadeTo* clone() const override;

protected:
	uint8_t m_from = 255;
	uint8_t m_to = 255;
};

// Fades the target to fully opaque (255).
class FadeIn : public FadeTo {
public:
	static FadeIn* create(float duration);

	bool init(float duration);
	FadeIn* clone() const override;
};

// Fades the target to fully transparent (0).
class FadeOut : public FadeTo {
public:
	static FadeOut* create(float duration);

	bool init(float duration);
	FadeOut* clone() const override;
};

// Tints the target to a colour, each channel blended on its own.
class TintTo : public ActionInterval {
public:
	static TintTo* create(float duration, Color3B color);
	static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);

	bool init(float duration, Color3B color);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	TintTo* clone() const override;

private:
	Color3B m_from;
	Color3B m_to;
};

// --- Visibility ---

// Blinks the target `times` times, evenly over the duration: each blink
// flips the visibility it had at the start for the first half of its slice
// and restores it for the second. Ends with the visibility it had at the
// start; stopped early, it leaves the target as it is. Zero times: no blink.
class Blink : public ActionInterval {
public:
	static Blink* create(float duration, unsigned times);

	bool init(float duration, unsigned times);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	Blink* clone() const override;

private:
	unsigned m_times = 0;
	bool m_originalVisible = true;
};

// --- Time ---

// Does nothing for its duration (a pause in a sequence).
class DelayTime : public ActionInterval {
public:
	static DelayTime* create(float duration);

	bool init(float duration);
	void update(float t) override;
	DelayTime* clone() const override;
};

// --- Progress ---

// Moves a progress target's percentage linearly to a value. A target that
// is not a ProgressTarget is reported once per start and left alone.
class ProgressTo : public ActionInterval {
public:
	static ProgressTo* create(float duration, float percentage);

	bool init(float duration, float percentage);
	void startWithTarget(Node* target) override;
	void update(float t) override;
	ProgressTo* clone() const override;

protected:
	ProgressTarget* m_progress = nullptr;
	float m_from = 0.0f;
	float m_to = 0.0f;
};

// Sets a progress target's percentage to `from`, then moves it to `to`.
class ProgressFromTo : public ProgressTo {
public:
	static ProgressFromTo* create(float duration, float from, float to);

	bool init(float duration, float from, float to);
	void startWithTarget(Node* target) override;
	ProgressFromTo* clone() const override;

private:
	float m_fromSetting = 0.0f;
};

}  // namespace mv
