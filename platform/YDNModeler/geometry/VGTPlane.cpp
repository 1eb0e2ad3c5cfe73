/*
 * Reads a plane's origin and directions from the OCCT plane.
 */
#include "VGTPlane.h"

#include <Geom_Plane.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"
#include "VGTOCCTConvert.hxx"

const IID IID_VGTPlane = {0xeaa997a0, 0x277d, 0x4585, {0xaf, 0x75, 0x5a, 0xeb, 0x84, 0xca, 0xb1, 0x49}};

VGTImplementClass(VGTPlane, VGTSurface, "VGTYDNObject", "YDNModeler", IID_VGTPlane)

unsigned int VGTPlane::GetTypeCode() const
{
  return VGTPlaneType;
}

VGTMathPlane VGTPlane::GetMathPlane() const
{
  // The untested cast relies on MakeWrapper choosing this class for a Geom_Plane.
  return VGTPlaneOf(Handle(Geom_Plane)::DownCast(SurfaceImpl().surface)->Position());
}
