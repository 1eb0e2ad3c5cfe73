#ifndef VGTMathPoint2D_H
#define VGTMathPoint2D_H

#include <cmath>

#include "VGTListVal.h"

// A point of a plane or of a surface's parameter plane: two doubles (x, y),
// (u, v) for parameters. The default point is (0, 0).
class VGTMathPoint2D
{
public:
  constexpr VGTMathPoint2D() = default;
  constexpr VGTMathPoint2D(double x, double y) : m_x(x), m_y(y) {}

  constexpr double GetX() const { return m_x; }
  constexpr double GetY() const { return m_y; }
  void GetCoord(double& x, double& y) const
  {
    x = m_x;
    y = m_y;
  }
  void SetX(double x) { m_x = x; }
  void SetY(double y) { m_y = y; }
  void SetCoord(double x, double y)
  {
    m_x = x;
    m_y = y;
  }

  constexpr double SquareDistanceTo(const VGTMathPoint2D& other) const
  {
    return (m_x - other.m_x) * (m_x - other.m_x) + (m_y - other.m_y) * (m_y - other.m_y);
  }
  double DistanceTo(const VGTMathPoint2D& other) const { return std::sqrt(SquareDistanceTo(other)); }

private:
  double m_x = 0.0;
  double m_y = 0.0;
};

constexpr bool operator==(const VGTMathPoint2D& a, const VGTMathPoint2D& b)
{
  return a.GetX() == b.GetX() && a.GetY() == b.GetY();
}
constexpr bool operator!=(const VGTMathPoint2D& a, const VGTMathPoint2D& b)
{
  return !(a == b);
}

VGTDeclareListVal(VGTMathPoint2D);

#endif
