#ifndef VGTMathDirection_H
#define VGTMathDirection_H

#include "VGTMathVector.h"

// A unit vector. Every direction is made from a vector by the unit rule:
// the vector is kept when its squared length is exactly 1, replaced by
// (1, 0, 0) when its squared length is exactly 0, and divided by its length
// otherwise. A vector converts to a direction implicitly, by that rule, so
// that a vector written into a direction is made unit on the way.
//
// A direction is a vector for every reading operation; arithmetic on it
// gives plain vectors. The operations that would change its length in place
// are not offered.
class VGTMathDirection : public VGTMathVector
{
public:
  // (1, 0, 0).
  constexpr VGTMathDirection() : VGTMathVector(1.0, 0.0, 0.0) {}
  constexpr VGTMathDirection(double x, double y, double z) : VGTMathVector(x, y, z) { ApplyUnitRule(); }
  constexpr VGTMathDirection(const VGTMathVector& vector) : VGTMathVector(vector) { ApplyUnitRule(); }

  // Sets the coordinates, then applies the unit rule.
  constexpr void SetCoord(double x, double y, double z)
  {
    VGTMathVector::SetCoord(x, y, z);
    ApplyUnitRule();
  }

  void SetX(double) = delete;
  void SetY(double) = delete;
  void SetZ(double) = delete;
  VGTMathDirection& operator+=(const VGTMathVector&) = delete;
  VGTMathDirection& operator-=(const VGTMathVector&) = delete;
  VGTMathDirection& operator*=(double) = delete;
  VGTMathDirection& operator/=(double) = delete;

private:
  constexpr void ApplyUnitRule()
  {
    const double squared = SquareNorm();
    if (squared == 1.0)
      return;
    if (GetX() == 0.0 && GetY() == 0.0 && GetZ() == 0.0)
    {
      VGTMathVector::SetCoord(1.0, 0.0, 0.0);
      return;
    }
    if (squared < 1.0e-300 || squared > 1.0e300)
    {
      // The squares would underflow or overflow: scale by the largest
      // coordinate first, so that only the null vector counts as null.
      const double largest = std::fmax(std::fabs(GetX()), std::fmax(std::fabs(GetY()), std::fabs(GetZ())));
      if (std::isfinite(largest))
        VGTMathVector::SetCoord(GetX() / largest, GetY() / largest, GetZ() / largest);
    }
    const double length = Norm();
    VGTMathVector::SetCoord(GetX() / length, GetY() / length, GetZ() / length);
  }
};

// The negated direction stays a direction.
constexpr VGTMathDirection operator-(const VGTMathDirection& d)
{
  return VGTMathDirection(-d.GetX(), -d.GetY(), -d.GetZ());
}

// The unit vectors of the world frame.
inline constexpr VGTMathDirection VGTMathI(1.0, 0.0, 0.0);
inline constexpr VGTMathDirection VGTMathJ(0.0, 1.0, 0.0);
inline constexpr VGTMathDirection VGTMathK(0.0, 0.0, 1.0);

#endif
