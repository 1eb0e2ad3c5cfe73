/*
 * Answers a cone's axis, half angle, radius, apex and axial extent from the OCCT surface behind
 * it. The sign of OCCT's half angle ties the methods together: GetAxis turns the frame when it is
 * negative, GetAngle drops it, and GetAxialBounds measures along the turned direction, so a change
 * to one must be matched in the others.
 */
#include "VGTCone.h"

#include <algorithm>
#include <cmath>

#include <Geom_ConicalSurface.hxx>
#include <gp_Cone.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTMetaClass.h"
#include "VGTOCCTConvert.hxx"

const IID IID_VGTCone = {0xc10a0948, 0x4b84, 0x46ab, {0x90, 0x4b, 0xd8, 0x8a, 0xc6, 0xb0, 0xc5, 0x5f}};

VGTImplementClass(VGTCone, VGTElementarySurface, "VGTYDNObject", "YDNModeler", IID_VGTCone)

namespace
{
gp_Cone ConeOf(const VGTSurfaceImpl& impl)
{
  return Handle(Geom_ConicalSurface)::DownCast(impl.surface)->Cone();
}
}  // namespace

unsigned int VGTCone::GetTypeCode() const
{
  return VGTConeType;
}

VGTMathAxis VGTCone::GetAxis() const
{
  const gp_Cone cone = ConeOf(SurfaceImpl());
  const gp_Ax3& frame = cone.Position();
  if (cone.SemiAngle() >= 0.0)
    return VGTAxisOf(frame);
  return VGTMathAxis(VGTFromOCCT(frame.Location()), VGTFromOCCT(frame.XDirection()),
                     VGTFromOCCT(frame.YDirection().Reversed()), VGTFromOCCT(frame.Direction().Reversed()));
}

double VGTCone::GetAngle() const
{
  return std::fabs(ConeOf(SurfaceImpl()).SemiAngle());
}

double VGTCone::GetRadius() const
{
  // Turning the frame keeps its origin, so the reference radius needs no correction for a negative
  // angle.
  return ConeOf(SurfaceImpl()).RefRadius();
}

VGTMathPoint VGTCone::GetApex() const
{
  return VGTFromOCCT(ConeOf(SurfaceImpl()).Apex());
}

void VGTCone::GetAxialBounds(double& low, double& high) const
{
  const VGTSurfaceImpl& impl = SurfaceImpl();
  const double angle = ConeOf(impl).SemiAngle();
  // OCCT's point of parameter v lies v cos(angle) along OCCT's axis, so
  // against the turned axis when the angle is negative.
  const double along = std::cos(angle) * (angle < 0.0 ? -1.0 : 1.0);
  double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
  impl.limits.GetExtremities(u1, v1, u2, v2);
  // The factor may be negative and swap the ends: a half angle of -60 degrees gives -0.5, so v
  // from 2 to 6 becomes -1 and -3, and low is -3.
  low = std::min(v1 * along, v2 * along);
  high = std::max(v1 * along, v2 * along);
}
