/*
 * Holds a position as a factory object and hands it out as three numbers or as a VGTMathPoint.
 */
#include "VGTPoint.h"

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"
#include "VGTOCCTConvert.hxx"

const IID IID_VGTPoint = {0x9a87c22c, 0xc57b, 0x4d3a, {0xb2, 0x64, 0xf3, 0xa7, 0xef, 0xf9, 0x71, 0x6e}};

VGTImplementClass(VGTPoint, VGTGeometry, "VGTYDNObject", "YDNModeler", IID_VGTPoint)

VGTPoint::VGTPoint(VGTPointImpl* impl) : VGTGeometry(impl) {}

unsigned int VGTPoint::GetTypeCode() const
{
  return VGTPointType;
}

void VGTPoint::GetCoord(double& x, double& y, double& z) const
{
  // The cast holds because the constructor takes nothing but a VGTPointImpl.
  static_cast<const VGTPointImpl&>(Impl()).point.Coord(x, y, z);
}

VGTMathPoint VGTPoint::GetMathPoint() const
{
  return VGTFromOCCT(static_cast<const VGTPointImpl&>(Impl()).point);
}
