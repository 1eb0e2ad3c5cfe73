#ifndef VGTMathVector_H
#define VGTMathVector_H

#include <cmath>

#include "VGTListVal.h"
#include "VGTMathConstants.h"

// A vector of space: three doubles (x, y, z). The default vector is null.
//
// Angles: AngleTo answers degrees, GetAngleTo radians. The unsigned forms
// lie in [0, 180] degrees ([0, pi] radians); the forms with a reference
// vector measure the turn from this vector to the other one about the
// reference (right-hand rule) and lie in [0, 360) degrees ([0, 2 pi)
// radians). A null vector has no direction: every angle with it is 0.
class VGTMathVector
{
public:
  constexpr VGTMathVector() = default;
  constexpr VGTMathVector(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
  // From the three coordinates coords[0..2].
  explicit VGTMathVector(const double coords[3]) : m_x(coords[0]), m_y(coords[1]), m_z(coords[2]) {}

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

  constexpr double SquareNorm() const { return m_x * m_x + m_y * m_y + m_z * m_z; }
  double Norm() const { return std::sqrt(SquareNorm()); }

  // Divides the vector by its length. A null vector cannot be made unit: it
  // stays null and the answer is false.
  bool Normalize();

  constexpr double Dot(const VGTMathVector& other) const
  {
    return m_x * other.m_x + m_y * other.m_y + m_z * other.m_z;
  }
  constexpr VGTMathVector Cross(const VGTMathVector& other) const
  {
    return VGTMathVector(m_y * other.m_z - m_z * other.m_y, m_z * other.m_x - m_x * other.m_z,
                         m_x * other.m_y - m_y * other.m_x);
  }

  // The unsigned angle to `other`, in degrees, in [0, 180].
  double AngleTo(const VGTMathVector& other) const;
  // The angle from this vector to `other` turning about `reference`, in
  // degrees, in [0, 360): 90 when `other` is a quarter turn ahead about the
  // reference, 270 when it is a quarter turn behind. A null reference, or
  // one square to both vectors' common normal, gives the unsigned angle.
  double AngleTo(const VGTMathVector& other, const VGTMathVector& reference) const;
  // The same two angles in radians: [0, pi] and [0, 2 pi).
  double GetAngleTo(const VGTMathVector& other) const;
  double GetAngleTo(const VGTMathVector& other, const VGTMathVector& reference) const;

  // True when the two vectors lie along one line, pointing the same way or
  // opposite ways, within the angular tolerance (radians). A null vector is
  // parallel to nothing.
  bool IsParallel(const VGTMathVector& other, double angularTolerance = VGTMathAngularTolerance) const;
  // True when the two vectors make a right angle within the angular
  // tolerance (radians). A null vector is orthogonal to nothing.
  bool IsOrthogonal(const VGTMathVector& other, double angularTolerance = VGTMathAngularTolerance) const;

  // True when the two vectors differ by no more than `tolerance` in length.
  bool IsEqual(const VGTMathVector& other, double tolerance) const
  {
    return VGTMathVector(m_x - other.m_x, m_y - other.m_y, m_z - other.m_z).SquareNorm() <= tolerance * tolerance;
  }

  VGTMathVector& operator+=(const VGTMathVector& other)
  {
    SetCoord(m_x + other.m_x, m_y + other.m_y, m_z + other.m_z);
    return *this;
  }
  VGTMathVector& operator-=(const VGTMathVector& other)
  {
    SetCoord(m_x - other.m_x, m_y - other.m_y, m_z - other.m_z);
    return *this;
  }
  VGTMathVector& operator*=(double factor)
  {
    SetCoord(m_x * factor, m_y * factor, m_z * factor);
    return *this;
  }
  VGTMathVector& operator/=(double divisor)
  {
    SetCoord(m_x / divisor, m_y / divisor, m_z / divisor);
    return *this;
  }

private:
  double m_x = 0.0;
  double m_y = 0.0;
  double m_z = 0.0;
};

constexpr VGTMathVector operator+(const VGTMathVector& a, const VGTMathVector& b)
{
  return VGTMathVector(a.GetX() + b.GetX(), a.GetY() + b.GetY(), a.GetZ() + b.GetZ());
}
constexpr VGTMathVector operator-(const VGTMathVector& a, const VGTMathVector& b)
{
  return VGTMathVector(a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ());
}
constexpr VGTMathVector operator-(const VGTMathVector& a)
{
  return VGTMathVector(-a.GetX(), -a.GetY(), -a.GetZ());
}
constexpr VGTMathVector operator*(const VGTMathVector& a, double factor)
{
  return VGTMathVector(a.GetX() * factor, a.GetY() * factor, a.GetZ() * factor);
}
constexpr VGTMathVector operator*(double factor, const VGTMathVector& a)
{
  return a * factor;
}
constexpr VGTMathVector operator/(const VGTMathVector& a, double divisor)
{
  return VGTMathVector(a.GetX() / divisor, a.GetY() / divisor, a.GetZ() / divisor);
}
// a * b is the dot product, a ^ b the cross product.
constexpr double operator*(const VGTMathVector& a, const VGTMathVector& b)
{
  return a.Dot(b);
}
constexpr VGTMathVector operator^(const VGTMathVector& a, const VGTMathVector& b)
{
  return a.Cross(b);
}
// Exact comparison of the coordinates; IsEqual compares within a tolerance.
constexpr bool operator==(const VGTMathVector& a, const VGTMathVector& b)
{
  return a.GetX() == b.GetX() && a.GetY() == b.GetY() && a.GetZ() == b.GetZ();
}
constexpr bool operator!=(const VGTMathVector& a, const VGTMathVector& b)
{
  return !(a == b);
}

VGTDeclareListVal(VGTMathVector);

#endif
