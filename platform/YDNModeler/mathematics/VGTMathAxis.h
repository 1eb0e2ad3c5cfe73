#ifndef VGTMathAxis_H
#define VGTMathAxis_H

#include "VGTMathDirection.h"
#include "VGTMathPoint.h"

// An axis system: an origin and three directions, as given (each made unit
// by the unit rule; the axis does not make them square to each other). The
// third direction is the axis of a cylinder, cone or torus, and its origin a
// point on that axis.
class VGTMathAxis
{
public:
  // The world frame: origin, x, y, z.
  VGTMathAxis() = default;
  VGTMathAxis(const VGTMathPoint& origin, const VGTMathVector& first, const VGTMathVector& second,
              const VGTMathVector& third)
    : m_origin(origin), m_first(first), m_second(second), m_third(third)
  {
  }

  const VGTMathPoint& GetOrigin() const { return m_origin; }
  void SetOrigin(const VGTMathPoint& origin) { m_origin = origin; }

  const VGTMathDirection& GetFirstDirection() const { return m_first; }
  const VGTMathDirection& GetSecondDirection() const { return m_second; }
  const VGTMathDirection& GetThirdDirection() const { return m_third; }
  void GetDirections(VGTMathDirection& first, VGTMathDirection& second, VGTMathDirection& third) const
  {
    first = m_first;
    second = m_second;
    third = m_third;
  }
  void SetDirections(const VGTMathVector& first, const VGTMathVector& second, const VGTMathVector& third)
  {
    m_first = first;
    m_second = second;
    m_third = third;
  }

private:
  VGTMathPoint m_origin;
  VGTMathDirection m_first = VGTMathI;
  VGTMathDirection m_second = VGTMathJ;
  VGTMathDirection m_third = VGTMathK;
};

#endif
