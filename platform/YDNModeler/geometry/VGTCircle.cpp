/*
 * Reads the radius of a circle from the OCCT curve behind the wrapper.
 */
#include "VGTCircle.h"

#include <Geom_Circle.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"

const IID IID_VGTCircle = {0x27801f44, 0xcc67, 0x4783, {0xbe, 0x66, 0x84, 0x2d, 0x2a, 0xe3, 0xd5, 0x5f}};

VGTImplementClass(VGTCircle, VGTConic, "VGTYDNObject", "YDNModeler", IID_VGTCircle)

unsigned int VGTCircle::GetTypeCode() const
{
  return VGTCircleType;
}

double VGTCircle::GetRadius() const
{
  // The cast relies on the wrapper having been made for a Geom_Circle, as MakeWrapper in
  // VGTCurve.cpp does.
  return Handle(Geom_Circle)::DownCast(CurveImpl().curve)->Radius();
}
