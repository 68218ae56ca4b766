/*
 * Moves a node along a smooth curve through a list of points. Creation passes the points and
 * tension to init, which stores them; each update turns overall progress into a segment and a
 * local position, evaluates the curve with cardinalSplinePoint and adds m_origin. The relative
 * variants share all of this and differ only in startWithTarget, which sets m_origin to the node's
 * position, so it has to run before the first update.
 */
#include "action/SplineActions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "node/Node.h"

namespace mv {

Vec2 cardinalSplinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
	const float t2 = t * t;
	const float t3 = t2 * t;
	// Tangents scaled by s: s = 0.5 at tension 0 is Catmull-Rom.
	const float s = (1.0f - tension) / 2.0f;
	// The four weights sum to 1 for any t. At t = 0 only b2 is 1 and at t = 1 only b3 is, so
	// neighbouring segments meet on the shared point. With tension 0 and t = 0.5 they are -0.0625,
	// 0.5625, 0.5625 and -0.0625.
	const float b1 = s * (-t3 + 2.0f * t2 - t);
	const float b2 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
	const float b3 = s * (t3 - 2.0f * t2 + t) + (-2.0f * t3 + 3.0f * t2);
	const float b4 = s * (t3 - t2);
	return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}

// --- CardinalSplineTo ---

CardinalSplineTo* CardinalSplineTo::create(float duration, std::vector<Vec2> points, float tension) {
	return createAutoreleased<CardinalSplineTo>(duration, std::move(points), tension);
}

bool CardinalSplineTo::init(float duration, std::vector<Vec2> points, float tension) {
	// update computes last - 1 in unsigned arithmetic and reads segment + 1, so it needs at least
	// one whole segment.
	if (points.size() < 2) {
		Log::warn("action", "a spline needs at least two points, got %zu", points.size());
		return false;
	}
	m_points = std::move(points);
	m_tension = tension;
	return initWithDuration(duration);
}

void CardinalSplineTo::update(float t) {
	const size_t last = m_points.size() - 1;
	if (t >= 1.0f) {
		// Exact end; an overshooting easing holds the end point.
		m_target->setPosition(m_origin + m_points[last]);
		return;
	}
	// With five points and t = 0.6, scaled is 2.4: segment 2, local 0.4. The max holds the first
	// point when an easing dips below 0; the min keeps segment + 1 in range should rounding lift
	// scaled to last.
	const float scaled = std::max(t, 0.0f) * static_cast<float>(last);
	const size_t segment = std::min(static_cast<size_t>(scaled), last - 1);
	const float local = scaled - static_cast<float>(segment);
	const Vec2 p0 = m_points[segment > 0 ? segment - 1 : 0];
	const Vec2 p1 = m_points[segment];
	const Vec2 p2 = m_points[segment + 1];
	const Vec2 p3 = m_points[std::min(segment + 2, last)];
	m_target->setPosition(m_origin + cardinalSplinePoint(p0, p1, p2, p3, m_tension, local));
}

CardinalSplineTo* CardinalSplineTo::clone() const {
	return create(m_duration, m_points, m_tension);
}

// --- CardinalSplineBy ---

CardinalSplineBy* CardinalSplineBy::create(float duration, std::vector<Vec2> points, float tension) {
	return createAutoreleased<CardinalSplineBy>(duration, std::move(points), tension);
}

// The position is read at every start, so running the action again continues from where the target
// then stands.
void CardinalSplineBy::startWithTarget(Node* target) {
	CardinalSplineTo::startWithTarget(target);
	m_origin = target->getPosition();
}

CardinalSplineBy* CardinalSplineBy::clone() const {
	return create(m_duration, getPoints(), getTension());
}

// --- Catmull-Rom ---

CatmullRomTo* CatmullRomTo::create(float duration, std::vector<Vec2> points) {
	return createAutoreleased<CatmullRomTo>(duration, std::move(points), 0.0f);
}

CatmullRomTo* CatmullRomTo::clone() const {
	return create(m_duration, getPoints());
}

CatmullRomBy* CatmullRomBy::create(float duration, std::vector<Vec2> points) {
	return createAutoreleased<CatmullRomBy>(duration, std::move(points), 0.0f);
}

CatmullRomBy* CatmullRomBy::clone() const {
	return create(m_duration, getPoints());
}

}  // namespace mv
