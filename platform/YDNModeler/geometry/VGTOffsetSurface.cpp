/*
 * Reports the offset distance held by the OCCT offset surface.
 */
#include "VGTOffsetSurface.h"

#include <Geom_OffsetSurface.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"

const IID IID_VGTOffsetSurface = {0x8ae6ba0b, 0x8b41, 0x40e2, {0xac, 0x12, 0xaa, 0x0b, 0xd1, 0x08, 0xfa, 0x13}};

VGTImplementClass(VGTOffsetSurface, VGTSurface, "VGTYDNObject", "YDNModeler", IID_VGTOffsetSurface)

unsigned int VGTOffsetSurface::GetTypeCode() const
{
  return VGTOffsetSurfaceType;
}

double VGTOffsetSurface::GetOffset() const
{
  // MakeWrapper in VGTSurface.cpp picks this class for a Geom_OffsetSurface, so the cast's result
  // is used untested.
  return Handle(Geom_OffsetSurface)::DownCast(SurfaceImpl().surface)->Offset();
}
