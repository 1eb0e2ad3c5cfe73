/*
 * Reads an elliptical p-curve's centre, radii and angles from its 2-D curve on each call. The
 * shape comes from the untrimmed ellipse, the start and end angles from the p-curve's limits as
 * well.
 */
#include "VGTPEllipse.h"

#include <Geom2d_Ellipse.hxx>

#include "VGTMetaClass.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTPEllipse = {0x55d7386a, 0x126e, 0x498b, {0xa9, 0x81, 0x61, 0x03, 0xe6, 0x3a, 0xf4, 0x9e}};

VGTImplementClass(VGTPEllipse, VGTPCurve, "VGTYDNObject", "YDNModeler", IID_VGTPEllipse)

using namespace VGTTopologyInternals;

namespace
{
// The cast holds because NewPCurve makes this class just for an ellipse; callers use the handle
// untested.
Handle(Geom2d_Ellipse) EllipseOf(const VGTPEllipse* curve)
{
  return Handle(Geom2d_Ellipse)::DownCast(Carrier2d(LiveImplOf<VGTPCurveImpl>(curve)));
}
}  // namespace

unsigned int VGTPEllipse::GetTypeCode() const
{
  return VGTPEllipseType;
}

VGTSurParam VGTPEllipse::GetCenter() const
{
  const gp_Pnt2d centre = EllipseOf(this)->Location();
  return VGTSurParam(centre.X(), centre.Y());
}

double VGTPEllipse::GetFirstRadius() const
{
  return EllipseOf(this)->MajorRadius();
}

double VGTPEllipse::GetSecondRadius() const
{
  return EllipseOf(this)->MinorRadius();
}

double VGTPEllipse::GetRotationAngle() const
{
  return PConicAngles(LiveImplOf<VGTPCurveImpl>(this)).rotation;
}

// The rotation is not included: an ellipse turned by pi/6 whose low limit is 0 starts at 0.
double VGTPEllipse::GetStartAngle() const
{
  return PConicAngles(LiveImplOf<VGTPCurveImpl>(this)).start;
}

double VGTPEllipse::GetEndAngle() const
{
  return PConicAngles(LiveImplOf<VGTPCurveImpl>(this)).end;
}
