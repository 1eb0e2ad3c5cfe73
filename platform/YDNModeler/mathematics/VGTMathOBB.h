#ifndef VGTMathOBB_H
#define VGTMathOBB_H

#include "VGTMathOBBBase.h"

// The modeler's oriented bounding box, made through its base from three
// axes, the half extents along them and the centre.
class VGTMathOBB : public VGTMathOBBBase
{
public:
  VGTMathOBB() = default;
  explicit VGTMathOBB(const VGTMathOBBBase& base) : VGTMathOBBBase(base) {}
  VGTMathOBB(const VGTMathVector axes[3], const VGTMathVector& halfExtents, const VGTMathPoint& centre)
    : VGTMathOBBBase(axes, halfExtents, centre)
  {
  }
};

#endif
