#ifndef VGTMathPointf_H
#define VGTMathPointf_H

#include "VGTMathPoint.h"

// A point of space in single precision, for display data. It converts to and
// from the double form explicitly (rounding to the nearest float on the way
// in).
class VGTMathPointf : public VGTMathTriple<float>
{
public:
  constexpr VGTMathPointf() = default;
  constexpr VGTMathPointf(float x, float y, float z) : VGTMathTriple(x, y, z) {}
  constexpr explicit VGTMathPointf(const VGTMathPoint& p)
    : VGTMathTriple(static_cast<float>(p.GetX()), static_cast<float>(p.GetY()), static_cast<float>(p.GetZ()))
  {
  }
  constexpr explicit operator VGTMathPoint() const { return VGTMathPoint(GetX(), GetY(), GetZ()); }

  constexpr bool operator==(const VGTMathPointf& other) const { return HasSameCoord(other); }
  constexpr bool operator!=(const VGTMathPointf& other) const { return !HasSameCoord(other); }
};

#endif
