/*
 * Reads a cylinder's radius from the OCCT surface held by its implementation, and gathers axis,
 * radius and current limits into one definition.
 */
#include "VGTCylinder.h"

#include <Geom_CylindricalSurface.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"

const IID IID_VGTCylinder = {0xed34e205, 0xc6d6, 0x493a, {0x85, 0xee, 0x04, 0xc8, 0xe2, 0xa9, 0xfb, 0x8e}};

VGTImplementClass(VGTCylinder, VGTElementarySurface, "VGTYDNObject", "YDNModeler", IID_VGTCylinder)

unsigned int VGTCylinder::GetTypeCode() const
{
  return VGTCylinderType;
}

double VGTCylinder::GetRadius() const
{
  // The downcast is not checked, so the implementation must hold a Geom_CylindricalSurface.
  return Handle(Geom_CylindricalSurface)::DownCast(SurfaceImpl().surface)->Radius();
}

void VGTCylinder::GetDefinition(VGTMathAxis& axis, double& radius, double angles[2], double heights[2]) const
{
  axis = GetAxis();
  radius = GetRadius();
  VGTSurLimits limits;
  GetLimits(limits);
  // The extremities come as low u, low v, high u, high v, so the two arrays are filled
  // alternately.
  limits.GetExtremities(angles[0], heights[0], angles[1], heights[1]);
}
