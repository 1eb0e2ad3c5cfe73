/*
 * Reads a sphere's radius from the OCCT spherical surface.
 */
#include "VGTSphere.h"

#include <Geom_SphericalSurface.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"

const IID IID_VGTSphere = {0xf9528e34, 0x3769, 0x44a2, {0x94, 0x12, 0x67, 0xba, 0x7b, 0x7a, 0x37, 0x8d}};

VGTImplementClass(VGTSphere, VGTElementarySurface, "VGTYDNObject", "YDNModeler", IID_VGTSphere)

unsigned int VGTSphere::GetTypeCode() const
{
  return VGTSphereType;
}

double VGTSphere::GetRadius() const
{
  // The untested cast relies on MakeWrapper choosing this class for a Geom_SphericalSurface.
  return Handle(Geom_SphericalSurface)::DownCast(SurfaceImpl().surface)->Radius();
}
