/*
 * Reads a circular p-curve's centre and angles from its 2-D curve on each call, storing nothing of
 * its own.
 */
#include "VGTPCircle.h"

#include <Geom2d_Circle.hxx>

#include "VGTMetaClass.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTPCircle = {0x74e90eaa, 0x1a43, 0x4517, {0x93, 0x6c, 0x60, 0xb4, 0xc3, 0x21, 0xa0, 0xfb}};

VGTImplementClass(VGTPCircle, VGTPCurve, "VGTYDNObject", "YDNModeler", IID_VGTPCircle)

using namespace VGTTopologyInternals;

unsigned int VGTPCircle::GetTypeCode() const
{
  return VGTPCircleType;
}

VGTSurParam VGTPCircle::GetCenter() const
{
  // The downcast is not tested: it relies on NewPCurve making this class just when the untrimmed
  // curve is a circle.
  const gp_Pnt2d centre =
    Handle(Geom2d_Circle)::DownCast(Carrier2d(LiveImplOf<VGTPCurveImpl>(this)))->Location();
  return VGTSurParam(centre.X(), centre.Y());
}

double VGTPCircle::GetStartAngle() const
{
  return PConicAngles(LiveImplOf<VGTPCurveImpl>(this)).start;
}

double VGTPCircle::GetEndAngle() const
{
  return PConicAngles(LiveImplOf<VGTPCurveImpl>(this)).end;
}
