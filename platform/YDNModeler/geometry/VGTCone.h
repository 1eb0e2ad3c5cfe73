#ifndef VGTCone_H
#define VGTCone_H

#include "VGTElementarySurface.h"

// {C10A0948-4B84-46AB-904B-D88AC6B0C55F}
extern const IID IID_VGTCone;

// A cone. Its radius grows along its axis at its half angle, which it
// answers positive. OCCT gives some cones a negative half angle (the radius
// then shrinks along OCCT's axis); such a cone answers its axis system
// turned, third and second directions reversed and first kept, so that the
// frame stays direct and the radius grows along the answered third
// direction. The parameters stay OCCT's.
class VGTCone : public VGTElementarySurface
{
  VGTDeclareClass(VGTCone)

  unsigned int GetTypeCode() const override;

  VGTMathAxis GetAxis() const override;
  // The half angle (radians, positive), the radius at the axis system's
  // origin, and the apex.
  double GetAngle() const;
  double GetRadius() const;
  VGTMathPoint GetApex() const;
  // The positions along the answered third direction, from the origin, of
  // the two ends of the current v limits, the lower first.
  void GetAxialBounds(double& low, double& high) const;

  explicit VGTCone(VGTSurfaceImpl* impl) : VGTElementarySurface(impl) {}

protected:
  ~VGTCone() override = default;
};

VGTDeclareHandle(VGTCone);

#endif
