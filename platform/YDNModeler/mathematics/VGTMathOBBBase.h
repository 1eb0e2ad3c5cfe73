#ifndef VGTMathOBBBase_H
#define VGTMathOBBBase_H

#include "VGTMathIndexedSet.h"
#include "VGTMathPoint.h"

// An oriented box: a centre, three axes and the half extents of the box
// along them (the box reaches from centre - h_k * axis_k to
// centre + h_k * axis_k along each axis k). The axes are kept as given.
class VGTMathOBBBase
{
public:
  // A box of no extent at the origin, on the world axes.
  VGTMathOBBBase() = default;
  VGTMathOBBBase(const VGTMathVector axes[3], const VGTMathVector& halfExtents, const VGTMathPoint& centre)
    : m_axes{axes[0], axes[1], axes[2]}, m_halfExtents(halfExtents), m_centre(centre)
  {
  }

  // Axis k, for k from 0 to 2; another k raises a VGTError.
  const VGTMathVector& GetAxis(int k) const
  {
    if (k < 0 || k > 2)
      VGTMathSetThrowOutOfRange(k, 3);
    return m_axes[k];
  }
  const VGTMathVector& GetHalfExtents() const { return m_halfExtents; }
  const VGTMathPoint& GetCenter() const { return m_centre; }

private:
  VGTMathVector m_axes[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  VGTMathVector m_halfExtents;
  VGTMathPoint m_centre;
};

#endif
