/*
 * Reads a torus's two radii from the OCCT surface that the object wraps.
 */
#include "VGTTorus.h"

#include <Geom_ToroidalSurface.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"

const IID IID_VGTTorus = {0x4f6eaf5c, 0xd166, 0x4e9e, {0x8d, 0xcc, 0xa7, 0x0c, 0xf5, 0x52, 0x8d, 0xb9}};

VGTImplementClass(VGTTorus, VGTElementarySurface, "VGTYDNObject", "YDNModeler", IID_VGTTorus)

unsigned int VGTTorus::GetTypeCode() const
{
  return VGTTorusType;
}

double VGTTorus::GetMajorRadius() const
{
  // DownCast gives a null handle for another kind of surface, so the wrapped one must be toroidal.
  return Handle(Geom_ToroidalSurface)::DownCast(SurfaceImpl().surface)->MajorRadius();
}

double VGTTorus::GetMinorRadius() const
{
  return Handle(Geom_ToroidalSurface)::DownCast(SurfaceImpl().surface)->MinorRadius();
}
