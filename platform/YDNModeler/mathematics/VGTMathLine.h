#ifndef VGTMathLine_H
#define VGTMathLine_H

#include "VGTMathDirection.h"
#include "VGTMathPoint.h"

// An infinite line of space: an origin, a unit direction and a parameter
// scale. The point of parameter w is origin + direction * (scale * w).
//
// A line made from two points runs from parameter 0 at the first point to
// parameter 1 at the second (its scale is their distance); a line made from
// a point and a direction vector is parameterised by arc length from the
// point (scale 1). Two equal points give the line through them along
// (1, 0, 0) (the unit rule) with scale 0: every parameter gives the first
// point, and every parameter these queries answer on it is 0.
//
// Queries between two lines name the OTHER line's parameter first, then
// this line's.
class VGTMathLine
{
public:
  // The x axis of the world frame, by arc length.
  VGTMathLine() = default;
  VGTMathLine(const VGTMathPoint& first, const VGTMathPoint& second);
  // The direction is made unit by the unit rule; scale 1.
  VGTMathLine(const VGTMathPoint& origin, const VGTMathVector& direction) : m_origin(origin), m_direction(direction) {}

  const VGTMathPoint& GetOrigin() const { return m_origin; }
  const VGTMathDirection& GetDirection() const { return m_direction; }
  double GetScale() const { return m_scale; }
  void SetOrigin(const VGTMathPoint& origin) { m_origin = origin; }
  void SetDirection(const VGTMathVector& direction) { m_direction = direction; }

  // The point of parameter w.
  VGTMathPoint Evaluate(double w) const { return m_origin + m_direction * (m_scale * w); }

  // The foot of the point on the line; its parameter goes to `parameter`
  // when given.
  VGTMathPoint Project(const VGTMathPoint& point, double* parameter = nullptr) const;
  // The distance from the point to the line.
  double DistanceTo(const VGTMathPoint& point) const;

  // The distance between the two lines, with the parameters of a closest
  // pair: `otherParameter` on `other`, `thisParameter` on this line.
  // `diagnostic` tells the case: 1 when the lines cross or are skew (one
  // closest pair); 2 when they are parallel (every point of one line is as
  // near; the pair given is this line's origin and its foot on the other).
  double DistanceTo(const VGTMathLine& other, double& otherParameter, double& thisParameter,
                    int& diagnostic) const;

  // The meeting point of the two lines, each limited to a window of its
  // parameters (the other line's window first), within `tolerance` (a
  // length: the lines meet where they come that close; a parameter may pass
  // its window's ends by that length too). Answers
  //   0  the lines do not meet within the windows (parameters untouched),
  //   1  they meet at one point: `otherParameter` on `other`, `thisParameter`
  //      on this line,
  //   2  they lie on each other over a common stretch of both windows; the
  //      parameters give the start of that stretch on this line.
  int Intersect(const VGTMathLine& other, double otherLow, double otherHigh, double thisLow, double thisHigh,
                double tolerance, double& otherParameter, double& thisParameter) const;

  // The parameter of the point at arc length s from the origin (0 on a line
  // of scale 0).
  double ParameterOfLength(double s) const { return m_scale > 0.0 ? s / m_scale : 0.0; }

private:
  VGTMathPoint m_origin;
  VGTMathDirection m_direction;
  double m_scale = 1.0;
};

VGTDeclareListVal(VGTMathLine);

#endif
