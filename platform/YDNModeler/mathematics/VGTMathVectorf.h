#ifndef VGTMathVectorf_H
#define VGTMathVectorf_H

#include "VGTMathVector.h"

// A vector of space in single precision, for display data. It converts to
// and from the double form explicitly (rounding to the nearest float on the
// way in).
class VGTMathVectorf : public VGTMathTriple<float>
{
public:
  constexpr VGTMathVectorf() = default;
  constexpr VGTMathVectorf(float x, float y, float z) : VGTMathTriple(x, y, z) {}
  constexpr explicit VGTMathVectorf(const VGTMathVector& v)
    : VGTMathTriple(static_cast<float>(v.GetX()), static_cast<float>(v.GetY()), static_cast<float>(v.GetZ()))
  {
  }
  constexpr explicit operator VGTMathVector() const { return VGTMathVector(GetX(), GetY(), GetZ()); }

  constexpr bool operator==(const VGTMathVectorf& other) const { return HasSameCoord(other); }
  constexpr bool operator!=(const VGTMathVectorf& other) const { return !HasSameCoord(other); }
};

#endif
