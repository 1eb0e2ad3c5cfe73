#ifndef VGTMathPlane_H
#define VGTMathPlane_H

#include "VGTMathLine.h"

// An infinite plane: an origin and two directions, which the plane keeps
// orthonormal. Its normal is first direction x second direction; the plane
// parameters (u, v) of a point are its coordinates along the two directions
// from the origin.
//
// Directions are set by the unit rule: the first direction is the first
// vector made unit; the second is the part of the second vector square to
// the first, made unit, so that the plane spanned and its normal's sense
// stay those of the two vectors. When the second vector is null or parallel
// to the first they span no plane, and the second direction is a direction
// square to the first of OCCT's choosing.
class VGTMathPlane
{
public:
  // The world plane through the origin with directions x and y.
  VGTMathPlane() = default;
  VGTMathPlane(const VGTMathPoint& origin, const VGTMathVector& first, const VGTMathVector& second);
  // Through the point, square to the normal (made unit by the unit rule); the
  // in-plane directions are those OCCT chooses for a frame of that normal.
  VGTMathPlane(const VGTMathPoint& origin, const VGTMathVector& normal);

  const VGTMathPoint& GetOrigin() const { return m_origin; }
  void SetOrigin(const VGTMathPoint& origin) { m_origin = origin; }

  const VGTMathDirection& GetFirstDirection() const { return m_first; }
  const VGTMathDirection& GetSecondDirection() const { return m_second; }
  void GetDirections(VGTMathDirection& first, VGTMathDirection& second) const
  {
    first = m_first;
    second = m_second;
  }
  void SetDirections(const VGTMathVector& first, const VGTMathVector& second);
  VGTMathDirection GetNormal() const { return m_first ^ m_second; }

  // The foot of the point on the plane.
  VGTMathPoint Project(const VGTMathPoint& point) const;
  // The distance from the point to the plane (never negative).
  double DistanceTo(const VGTMathPoint& point) const;
  // The plane parameters of the point's foot, and the point of parameters
  // (u, v).
  void GetParams(const VGTMathPoint& point, double& u, double& v) const;
  VGTMathPoint EvalPoint(double u, double v) const { return m_origin + m_first * u + m_second * v; }

  // Where the line meets the plane, within `tolerance` (a length). Answers
  //   0  the line is parallel to the plane and off it (outputs untouched),
  //   1  one point: `point`, at the line's parameter `lineParameter`,
  //   2  the line lies in the plane (`point` is its origin, parameter 0).
  int Intersect(const VGTMathLine& line, VGTMathPoint& point, double& lineParameter,
                double tolerance = VGTMathDefaultTolerance) const;
  // The same meeting given as the line's parameter and the plane parameters
  // (u, v) of the point; the same answers, outputs untouched on 0.
  int Intersect(const VGTMathLine& line, double& lineParameter, double& u, double& v,
                double tolerance = VGTMathDefaultTolerance) const;
  // Where the two planes meet, within `tolerance`. Answers
  //   0  the planes are parallel and apart (line untouched),
  //   1  they cross along `line` (parameterised by arc length),
  //   2  they coincide, whichever way their normals point (line untouched).
  int Intersect(const VGTMathPlane& other, VGTMathLine& line, double tolerance = VGTMathDefaultTolerance) const;

private:
  VGTMathPoint m_origin;
  VGTMathDirection m_first = VGTMathI;
  VGTMathDirection m_second = VGTMathJ;
};

#endif
