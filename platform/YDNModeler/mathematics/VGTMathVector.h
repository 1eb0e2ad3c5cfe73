#ifndef VGTMathVector_H
#define VGTMathVector_H

#include <cmath>

#include "VGTListVal.h"
#include "VGTMathConstants.h"
#include "VGTMathTriple.h"

// A vector of space: three doubles (x, y, z). The default vector is null.
//
// Angles: AngleTo answers degrees, GetAngleTo radians. The unsigned forms
// lie in [0, 180] degrees ([0, pi] radians); the forms with a reference
// vector measure the turn from this vector to the other one about the
// reference (right-hand rule) and lie in [0, 360) degrees ([0, 2 pi)
// radians). A null vector has no direction: every angle with it is 0.
class VGTMathVector : public VGTMathTriple<double>
{
public:
  constexpr VGTMathVector() = default;
  constexpr VGTMathVector(double x, double y, double z) : VGTMathTriple(x, y, z) {}
  // From the three coordinates coords[0..2].
  explicit VGTMathVector(const double coords[3]) : VGTMathTriple(coords) {}

  constexpr double SquareNorm() const { return GetX() * GetX() + GetY() * GetY() + GetZ() * GetZ(); }
  double Norm() const { return std::sqrt(SquareNorm()); }

  // Divides the vector by its length. A null vector cannot be made unit: it
  // stays null and the answer is false.
  bool Normalize();

  constexpr double Dot(const VGTMathVector& other) const
  {
    return GetX() * other.GetX() + GetY() * other.GetY() + GetZ() * other.GetZ();
  }
  constexpr VGTMathVector Cross(const VGTMathVector& other) const
  {
    return VGTMathVector(GetY() * other.GetZ() - GetZ() * other.GetY(), GetZ() * other.GetX() - GetX() * other.GetZ(),
                         GetX() * other.GetY() - GetY() * other.GetX());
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
    return (*this - other).SquareNorm() <= tolerance * tolerance;
  }

  VGTMathVector& operator+=(const VGTMathVector& other) { return *this = *this + other; }
  VGTMathVector& operator-=(const VGTMathVector& other) { return *this = *this - other; }
  VGTMathVector& operator*=(double factor) { return *this = *this * factor; }
  VGTMathVector& operator/=(double divisor) { return *this = *this / divisor; }

  constexpr bool operator==(const VGTMathVector& other) const { return HasSameCoord(other); }
  constexpr bool operator!=(const VGTMathVector& other) const { return !HasSameCoord(other); }

  friend constexpr VGTMathVector operator+(const VGTMathVector& a, const VGTMathVector& b)
  {
    return VGTMathVector(a.GetX() + b.GetX(), a.GetY() + b.GetY(), a.GetZ() + b.GetZ());
  }
  friend constexpr VGTMathVector operator-(const VGTMathVector& a, const VGTMathVector& b)
  {
    return VGTMathVector(a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ());
  }
  friend constexpr VGTMathVector operator*(const VGTMathVector& a, double factor)
  {
    return VGTMathVector(a.GetX() * factor, a.GetY() * factor, a.GetZ() * factor);
  }
  friend constexpr VGTMathVector operator/(const VGTMathVector& a, double divisor)
  {
    return VGTMathVector(a.GetX() / divisor, a.GetY() / divisor, a.GetZ() / divisor);
  }
};

constexpr VGTMathVector operator-(const VGTMathVector& a)
{
  return VGTMathVector(-a.GetX(), -a.GetY(), -a.GetZ());
}
constexpr VGTMathVector operator*(double factor, const VGTMathVector& a)
{
  return a * factor;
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

VGTDeclareListVal(VGTMathVector);

#endif
