#ifndef VGTMathPoint_H
#define VGTMathPoint_H

#include "VGTMathVector.h"

// A point of space: three doubles (x, y, z). The default point is the
// origin.
//
// A point minus a point is the vector between them; a point plus or minus a
// vector is a point. Sums of points and products with a number exist for
// barycentric combinations such as the middle (p + q) / 2.
class VGTMathPoint : public VGTMathTriple<double>
{
public:
  constexpr VGTMathPoint() = default;
  constexpr VGTMathPoint(double x, double y, double z) : VGTMathTriple(x, y, z) {}
  // From the three coordinates coords[0..2].
  explicit VGTMathPoint(const double coords[3]) : VGTMathTriple(coords) {}

  constexpr double SquareDistanceTo(const VGTMathPoint& other) const { return (*this - other).SquareNorm(); }
  double DistanceTo(const VGTMathPoint& other) const { return std::sqrt(SquareDistanceTo(other)); }

  // True when the two points lie no farther apart than `tolerance`.
  constexpr bool IsEqual(const VGTMathPoint& other, double tolerance) const
  {
    return SquareDistanceTo(other) <= tolerance * tolerance;
  }

  VGTMathPoint& operator+=(const VGTMathVector& v) { return *this = *this + v; }
  VGTMathPoint& operator-=(const VGTMathVector& v) { return *this = *this - v; }

  // Exact comparison of the coordinates; IsEqual compares within a tolerance.
  constexpr bool operator==(const VGTMathPoint& other) const { return HasSameCoord(other); }
  constexpr bool operator!=(const VGTMathPoint& other) const { return !HasSameCoord(other); }

  friend constexpr VGTMathVector operator-(const VGTMathPoint& a, const VGTMathPoint& b)
  {
    return VGTMathVector(a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ());
  }
  friend constexpr VGTMathPoint operator+(const VGTMathPoint& p, const VGTMathVector& v)
  {
    return VGTMathPoint(p.GetX() + v.GetX(), p.GetY() + v.GetY(), p.GetZ() + v.GetZ());
  }
  friend constexpr VGTMathPoint operator-(const VGTMathPoint& p, const VGTMathVector& v) { return p + -v; }
};

constexpr VGTMathPoint operator+(const VGTMathVector& v, const VGTMathPoint& p)
{
  return p + v;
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

// The origin of the world frame.
inline constexpr VGTMathPoint VGTMathO(0.0, 0.0, 0.0);

VGTDeclareListVal(VGTMathPoint);

#endif
