#include "VGTMathCircle.h"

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
  return m_centre + (m_first * std::cos(start + t) + m_second * std::sin(start + t)) * m_radius;
}
