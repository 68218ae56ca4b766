// Spline actions: move the target along a cardinal spline through control
// points, each segment between two neighbouring points taking an equal
// share of the duration.
//
// Tension 0 is the Catmull-Rom curve; 1 gives straight lines between the
// points. The end segments use their end point as the missing neighbour.
// The target starts on the first point and ends exactly on the last.
#pragma once

#include <vector>

#include "action/Action.h"
#include "base/Geometry.h"

namespace mv {

// The point at t (0..1) of the segment p1..p2, with neighbours p0 and p3.
Vec2 cardinalSplinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t);

// Moves the target through absolute points (at least two).
class CardinalSplineTo : public ActionInterval {
public:
	static CardinalSplineTo* create(float duration, std::vector<Vec2> points, float tension);

	bool init(float duration, std::vector<Vec2> points, float tension);
	void update(float t) override;
	CardinalSplineTo* clone() const override;

	const std::vector<Vec2>& getPoints() const { return m_points; }
	float getTension() const { return m_tension; }

protected:
	// Where the points are measured from (the origin for absolute points).
	Vec2 m_origin;

private:
	std::vector<Vec2> m_points;
	float m_tension = 0.0f;
};

// The same with points relative to the target's position at the start.
class CardinalSplineBy : public CardinalSplineTo {
public:
	static CardinalSplineBy* create(float duration, std::vector<Vec2> points, float tension);

	void startWithTarget(Node* target) override;
	CardinalSplineBy* clone() const override;
};

// Catmull-Rom (tension 0) through absolute points.
class CatmullRomTo : public CardinalSplineTo {
public:
	static CatmullRomTo* create(float duration, std::vector<Vec2> points);

	CatmullRomTo* clone() const override;
};

// Catmull-Rom through points relative to the start position.
class CatmullRomBy : public CardinalSplineBy {
public:
	static CatmullRomBy* create(float duration, std::vector<Vec2> points);

	CatmullRomBy* clone() const override;
};

}  // namespace mv
