/*
 * Reads what circles and ellipses have in common. Centre and plane come from the OCCT conic, the
 * two angles from the current limits, so SetLimits changes the angles and leaves the centre and
 * plane alone.
 */
#include "VGTConic.h"

#include <Geom_Conic.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"
#include "VGTOCCTConvert.hxx"

const IID IID_VGTConic = {0x817bf4b1, 0xb50d, 0x4915, {0x82, 0xb1, 0x37, 0xee, 0x14, 0x22, 0x8b, 0xb9}};

VGTImplementClass(VGTConic, VGTCurve, "VGTYDNObject", "YDNModeler", IID_VGTConic)

namespace
{
gp_Ax3 FrameOf(const VGTCurveImpl& impl)
{
  // The cast holds for Geom_Circle and Geom_Ellipse, which both derive from Geom_Conic.
  return gp_Ax3(Handle(Geom_Conic)::DownCast(impl.curve)->Position());
}
}  // namespace

unsigned int VGTConic::GetTypeCode() const
{
  return VGTConicType;
}

VGTMathPoint VGTConic::GetCenter() const
{
  return VGTFromOCCT(FrameOf(CurveImpl()).Location());
}

VGTMathPlane VGTConic::GetPlane() const
{
  return VGTPlaneOf(FrameOf(CurveImpl()));
}

double VGTConic::GetStartAngle() const
{
  return CurveImpl().limits.GetLow().GetParam();
}

double VGTConic::GetEndAngle() const
{
  return CurveImpl().limits.GetHigh().GetParam();
}
