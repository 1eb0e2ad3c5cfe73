#ifndef VGTMathPoint_H
#define VGTMathPoint_H

#include "VGTMathVector.h"

// A point of space: three doubles (x, y, z). The default point is the
// origin.
//
// A point minus a point is the vector between them; a point plus or minus a
// vector is a point. Sums of points and products with a number exist for
// barycentric combinations such as the middle (p + q) / 2.
class VGTMathPoint
{
public:
  constexpr VGTMathPoint() = default;
  constexpr VGTMathPoint(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
  // From the three coordinates coords[0..2].
  explicit VGTMathPoint(const double coords[3]) : m_x(coords[0]), m_y(coords[1]), m_z(coords[2]) {}

  constexpr double GetX() const { return m_x; }
  constexpr double GetY() const { return m_y; }
  constexpr double GetZ() const { return m_z; }
  void GetCoord(double& x, double& y, double& z) const
  {
    x = m_x;
    y = m_y;
    z = m_z;
  }
  void GetCoord(double coords[3]) const
  {
    coords[0] = m_x;
    coords[1] = m_y;
    coords[2] = m_z;
  }

  void SetX(double x) { m_x = x; }
  void SetY(double y) { m_y = y; }
  void SetZ(double z) { m_z = z; }
  constexpr void SetCoord(double x, double y, double z)
  {
    m_x = x;
    m_y = y;
    m_z = z;
  }

  constexpr double SquareDistanceTo(const VGTMathPoint& other) const
  {
    return VGTMathVector(m_x - other.m_x, m_y - other.m_y, m_z - other.m_z).SquareNorm();
  }
  double DistanceTo(const VGTMathPoint& other) const { return std::sqrt(SquareDistanceTo(other)); }

  // True when the two points lie no farther apart than `tolerance`.
  constexpr bool IsEqual(const VGTMathPoint& other, double tolerance) const
  {
    return SquareDistanceTo(other) <= tolerance * tolerance;
  }

  VGTMathPoint& operator+=(const VGTMathVector& v)
  {
    SetCoord(m_x + v.GetX(), m_y + v.GetY(), m_z + v.GetZ());
    return *this;
  }
  VGTMathPoint& operator-=(const VGTMathVector& v)
  {
    SetCoord(m_x - v.GetX(), m_y - v.GetY(), m_z - v.GetZ());
    return *this;
  }

private:
  double m_x = 0.0;
  double m_y = 0.0;
  double m_z = 0.0;
};

constexpr VGTMathVector operator-(const VGTMathPoint& a, const VGTMathPoint& b)
{
  return VGTMathVector(a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ());
}
constexpr VGTMathPoint operator+(const VGTMathPoint& p, const VGTMathVector& v)
{
  return VGTMathPoint(p.GetX() + v.GetX(), p.GetY() + v.GetY(), p.GetZ() + v.GetZ());
}
constexpr VGTMathPoint operator+(const VGTMathVector& v, const VGTMathPoint& p)
{
  return p + v;
}
constexpr VGTMathPoint operator-(const VGTMathPoint& p, const VGTMathVector& v)
{
  return VGTMathPoint(p.GetX() - v.GetX(), p.GetY() - v.GetY(), p.GetZ() - v.GetZ());
}
constexpr VGTMathPoint operator+(const VGTMathPoint& a, const VGTMathPoint& b)
{
  return VGTMathPoint(a.GetX() + b.GetX(), a.GetY() + b.GetY(), a.GetZ() + b.GetZ());
}
constexpr VGTMathPoint operator*(const VGTMathPoint& p, double factor)
{
  return VGTMathPoint(p.GetX() * factor, p.GetY() * factor, p.GetZ() * factor);
}
constexpr VGTMathPoint operator*(double factor, const VGTMathPoint& p)
{
  return p * factor;
}
constexpr VGTMathPoint operator/(const VGTMathPoint& p, double divisor)
{
  return VGTMathPoint(p.GetX() / divisor, p.GetY() / divisor, p.GetZ() / divisor);
}
// Exact comparison of the coordinates; IsEqual compares within a tolerance.
constexpr bool operator==(const VGTMathPoint& a, const VGTMathPoint& b)
{
  return a.GetX() == b.GetX() && a.GetY() == b.GetY() && a.GetZ() == b.GetZ();
}
constexpr bool operator!=(const VGTMathPoint& a, const VGTMathPoint& b)
{
  return !(a == b);
}

// The origin of the world frame.
inline constexpr VGTMathPoint VGTMathO(0.0, 0.0, 0.0);

VGTDeclareListVal(VGTMathPoint);

#endif
