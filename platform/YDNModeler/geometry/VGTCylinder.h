#ifndef VGTCylinder_H
#define VGTCylinder_H

#include "VGTElementarySurface.h"

// {ED34E205-C6D6-493A-85EE-04C8E2A9FB8E}
extern const IID IID_VGTCylinder;

// A cylinder: u turns about the axis from the first direction, v runs
// along the axis from the origin.
class VGTCylinder : public VGTElementarySurface
{
  VGTDeclareClass(VGTCylinder)

  unsigned int GetTypeCode() const override;

  double GetRadius() const;

  // Face shape tests: the cylinder as the modeler reports it, its axis
  // system (GetAxis), its radius, then two pairs of values: the angular
  // range of its current limits (low u, high u) and their axial range
  // (low v, high v), which reach the factory's infinity for an unbounded
  // cylinder.
  void GetDefinition(VGTMathAxis& axis, double& radius, double angles[2], double heights[2]) const;

  explicit VGTCylinder(VGTSurfaceImpl* impl) : VGTElementarySurface(impl) {}

protected:
  ~VGTCylinder() override = default;
};

VGTDeclareHandle(VGTCylinder);

#endif
