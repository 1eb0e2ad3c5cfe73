/*
 * Turns an angle past the circle's start into a point, and builds a circle through three points
 * with OCCT, storing it through Set with its start on p1.
 */
#include "VGTMathCircle.h"

#include <gce_MakeCirc.hxx>

#include "VGTOCCTConvert.hxx"

void VGTMathCircle::Set(const VGTMathPoint& centre, const VGTMathVector& first, const VGTMathVector& second,
                        double radius, double a, double b)
{
  m_centre = centre;
  m_first = first;
  m_second = second;
  m_radius = radius;
  m_a = a;
  m_b = b;
}

VGTMathPoint VGTMathCircle::GetPoint(double t) const
{
  // The start angle from the first direction, in the frame's coordinates.
  const double start = (m_a == 0.0 && m_b == 0.0) ? 0.0 : std::atan2(m_b, m_a);
  // With (a, b) = (0, 1) the start is a quarter turn, so t = 0 gives centre + second * radius.
  return m_centre + (m_first * std::cos(start + t) + m_second * std::sin(start + t)) * m_radius;
}

bool VGTMathCircle::ThroughPoints(const VGTMathPoint& p1, const VGTMathPoint& p2, const VGTMathPoint& p3,
                                  VGTMathCircle& circle)
{
  const gce_MakeCirc made(VGTToOCCT(p1), VGTToOCCT(p2), VGTToOCCT(p3));
  if (!made.IsDone())
    return false;
  const gp_Circ& found = made.Value();
  const VGTMathPoint centre = VGTFromOCCT(found.Location());
  const VGTMathVector first = p1 - centre;
  const VGTMathVector normal = (p2 - p1) ^ (p3 - p1);
  // A null vector must stop here, because the unit rule would silently turn it into (1, 0, 0).
  if (first.SquareNorm() == 0.0 || normal.SquareNorm() == 0.0)
    return false;
  // Crossing normal with first makes first x second point along normal; Set makes both unit.
  circle.Set(centre, first, normal ^ first, found.Radius(), 1.0, 0.0);
  return true;
}
