// Ease actions: run an interval action through an easing curve (see
// Easing.h). The wrapper lasts as long as the action it wraps, which sees
// update(curve(t)) instead of update(t); it starts and stops with it.
//
//     node->runAction(EaseIn::create(ScaleTo::create(0.2f, 1.2f), 0.3f));
//
// create() returns null for a null action, or a rate or period that is not
// positive.
#pragma once

#include "action/Action.h"
#include "action/Easing.h"
#include "base/Ref.h"

namespace mv {

// The common part of every wrapper.
class ActionEase : public ActionInterval {
public:
	void startWithTarget(Node* target) override;
	void stop() override;
	void update(float t) override;

	ActionInterval* getInnerAction() const { return m_inner.get(); }
	ActionEase* clone() const override = 0;

protected:
	bool initWithAction(ActionInterval* action);
	// The same, also checking that a rate or period is positive.
	bool initWithAction(ActionInterval* action, float parameter);
	// The curve: normalised time to eased time.
	virtual float ease(float t) const = 0;

	RefPtr<ActionInterval> m_inner;
};

// A wrapper for a curve with no parameter.
template <float (*Curve)(float)>
class EaseCurve final : public ActionEase {
public:
	static EaseCurve* create(ActionInterval* action) { return createAutoreleased<EaseCurve>(action); }

	bool init(ActionInterval* action) { return initWithAction(action); }
	EaseCurve* clone() const override { return create(m_inner->clone()); }

protected:
	float ease(float t) const override { return Curve(t); }
};

// A wrapper for a curve with a rate or period (positive).
template <float (*Curve)(float, float)>
class EaseCurveWith : public ActionEase {
public:
	static EaseCurveWith* create(ActionInterval* action, float parameter) {
		return createAutoreleased<EaseCurveWith>(action, parameter);
	}

	bool init(ActionInterval* action, float parameter) {
		m_parameter = parameter;
		return initWithAction(action, parameter);
	}
	EaseCurveWith* clone() const override { return create(m_inner->clone(), m_parameter); }

	float getParameter() const { return m_parameter; }

protected:
	float ease(float t) const override { return Curve(t, m_parameter); }

	float m_parameter = 1.0f;
};

// The same, with the elastic period defaulting to easing::kElasticPeriod.
template <float (*Curve)(float, float)>
class EaseElasticCurve final : public EaseCurveWith<Curve> {
public:
	static EaseElasticCurve* create(ActionInterval* action, float period = easing::kElasticPeriod) {
		return createAutoreleased<EaseElasticCurve>(action, period);
	}

	EaseElasticCurve* clone() const override { return create(this->m_inner->clone(), this->m_parameter); }
};

// create(action, rate)
using EaseIn = EaseCurveWith<easing::easeIn>;
using EaseOut = EaseCurveWith<easing::easeOut>;
using EaseInOut = EaseCurveWith<easing::easeInOut>;

// create(action)
using EaseExponentialIn = EaseCurve<easing::exponentialIn>;
using EaseExponentialOut = EaseCurve<easing::exponentialOut>;
using EaseExponentialInOut = EaseCurve<easing::exponentialInOut>;
using EaseSineIn = EaseCurve<easing::sineIn>;
using EaseSineOut = EaseCurve<easing::sineOut>;
using EaseSineInOut = EaseCurve<easing::sineInOut>;
using EaseBackIn = EaseCurve<easing::backIn>;
using EaseBackOut = EaseCurve<easing::backOut>;
using EaseBackInOut = EaseCurve<easing::backInOut>;
using EaseBounceIn = EaseCurve<easing::bounceIn>;
using EaseBounceOut = EaseCurve<easing::bounceOut>;
using EaseBounceInOut = EaseCurve<easing::bounceInOut>;

// create(action, period = 0.3)
using EaseElasticIn = EaseElasticCurve<easing::elasticIn>;
using EaseElasticOut = EaseElasticCurve<easing::elasticOut>;
using EaseElasticInOut = EaseElasticCurve<easing::elasticInOut>;

}  // namespace mv
