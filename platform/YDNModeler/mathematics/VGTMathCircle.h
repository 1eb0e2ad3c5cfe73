#ifndef VGTMathCircle_H
#define VGTMathCircle_H

#include "VGTMathPlane.h"

// A circle of space: a centre, two in-plane directions, a radius, and a start
// given by two further values (a, b).
//
// The directions are kept as given, each made unit by the unit rule (the
// circle does not make them square to each other); the normal is
// first x second by the unit rule. Angles are measured from the first
// direction towards the second. (a, b) are the cosine and sine, up to a
// common positive factor, of the start angle: the point of angle t on the
// circle lies at angle t past the start. Every caller passes (1, 0): the
// circle starts on its first direction. A null (a, b) counts as (1, 0).
class VGTMathCircle
{
public:
  // The unit circle about the origin in the world xy plane.
  VGTMathCircle() = default;
  VGTMathCircle(const VGTMathPoint& centre, const VGTMathVector& first, const VGTMathVector& second, double radius,
                double a, double b)
  {
    Set(centre, first, second, radius, a, b);
  }

  void Set(const VGTMathPoint& centre, const VGTMathVector& first, const VGTMathVector& second, double radius,
           double a, double b);

  const VGTMathPoint& GetCenter() const { return m_centre; }
  void GetDirections(VGTMathDirection& first, VGTMathDirection& second) const
  {
    first = m_first;
    second = m_second;
  }
  const VGTMathDirection& GetFirstDirection() const { return m_first; }
  const VGTMathDirection& GetSecondDirection() const { return m_second; }
  VGTMathDirection GetNormal() const { return m_first ^ m_second; }
  double GetRadius() const { return m_radius; }
  // The two start values as given.
  void GetStart(double& a, double& b) const
  {
    a = m_a;
    b = m_b;
  }
  // The plane of the circle: through the centre, on the two directions.
  VGTMathPlane GetPlane() const { return VGTMathPlane(m_centre, m_first, m_second); }

  // The point at angle t (radians) past the start.
  VGTMathPoint GetPoint(double t) const;

  // The circle through three points, as OCCT's gce_MakeCirc finds it: its
  // centre and radius, the first direction from the centre to p1, the
  // second square to it in the points' plane, so that the normal
  // (first x second) is (p2 - p1) x (p3 - p1) made unit, and the start
  // values (1, 0). False, circle untouched, when two of the points
  // coincide or the three lie on one line (to OCCT's confusion tolerance).
  static bool ThroughPoints(const VGTMathPoint& p1, const VGTMathPoint& p2, const VGTMathPoint& p3,
                            VGTMathCircle& circle);

private:
  VGTMathPoint m_centre;
  VGTMathDirection m_first = VGTMathI;
  VGTMathDirection m_second = VGTMathJ;
  double m_radius = 1.0;
  double m_a = 1.0;
  double m_b = 0.0;
};

#endif
