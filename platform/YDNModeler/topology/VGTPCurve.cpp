/*
 * Evaluates an edge's 2-D curve in a surface's parameter plane and sorts it by kind. The kind is
 * read from the curve left when the trims are taken off; it decides which class NewPCurve makes
 * and which type code is answered. Evaluation and the box use the stored curve itself, while the
 * conic angles and the box also depend on the current limits. The surface object is found on first
 * request and then kept.
 */
#include "VGTPCurve.h"

#include <cmath>
#include <utility>

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Conic.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include "VGTGeoFactoryImpl.hxx"
#include "VGTMetaClass.h"
#include "VGTPCircle.h"
#include "VGTPEllipse.h"
#include "VGTSurface.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTPCurve = {0xd8fda4a1, 0xc19e, 0x4b26, {0xbd, 0x44, 0x88, 0x4d, 0xdf, 0x5c, 0xd5, 0x35}};

VGTImplementClass(VGTPCurve, VGTCurve, "VGTYDNObject", "YDNModeler", IID_VGTPCurve)

namespace
{
VGTPCurveImpl& PCurveImpl(const VGTPCurve* curve)
{
  return VGTTopologyInternals::LiveImplOf<VGTPCurveImpl>(curve);
}
}  // namespace

VGTPCurve::VGTPCurve(VGTPCurveImpl* impl) : VGTCurve(impl) {}

// Trims can be nested, so they are peeled until a curve of another kind is left. Just the local
// handle moves; the stored p-curve keeps its trims.
Handle(Geom2d_Curve) VGTTopologyInternals::Carrier2d(const VGTPCurveImpl& impl)
{
  Handle(Geom2d_Curve) curve = impl.pcurve;
  while (Handle(Geom2d_TrimmedCurve) trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve))
    curve = trimmed->BasisCurve();
  return curve;
}

// Gives the plain curve kinds, not the p-curve ones, which GetTypeCode maps to. Bezier and
// B-spline curves share one kind, and a curve of no listed kind gives 0.
unsigned int VGTTopologyInternals::Kind2d(const VGTPCurveImpl& impl)
{
  const Handle(Geom2d_Curve) curve = Carrier2d(impl);
  if (curve->IsKind(STANDARD_TYPE(Geom2d_Line)))
    return VGTLineType;
  if (curve->IsKind(STANDARD_TYPE(Geom2d_Circle)))
    return VGTCircleType;
  if (curve->IsKind(STANDARD_TYPE(Geom2d_Ellipse)))
    return VGTEllipseType;
  if (curve->IsKind(STANDARD_TYPE(Geom2d_BSplineCurve)) || curve->IsKind(STANDARD_TYPE(Geom2d_BezierCurve)))
    return VGTNurbsCurveType;
  return 0;
}

VGTTopologyInternals::VGTPConicAngles VGTTopologyInternals::PConicAngles(const VGTPCurveImpl& impl)
{
  VGTPConicAngles angles;
  // For a curve that is not a conic the cast gives a null handle, and the angles go back as they
  // were constructed.
  const Handle(Geom2d_Conic) conic = Handle(Geom2d_Conic)::DownCast(Carrier2d(impl));
  if (conic.IsNull())
    return angles;
  const gp_Ax22d axes = conic->Position();
  angles.rotation = std::atan2(axes.XDirection().Y(), axes.XDirection().X());
  // The p-curve shares the conic's parameters (OCCT's edges are
  // same-parameter), whatever trims lie between. They grow from the
  // conic's first axis towards its second, which an indirect frame has
  // turned from v towards u: the angles then run the other way.
  const double sense = axes.XDirection().Crossed(axes.YDirection()) > 0.0 ? 1.0 : -1.0;
  // A circle's angles are measured from u, an ellipse's from its first axis.
  const double from = conic->IsKind(STANDARD_TYPE(Geom2d_Circle)) ? angles.rotation : 0.0;
  // A circle turned by pi/2 with limits 0 to pi gives pi/2 and 3pi/2 in a direct frame, pi/2 and
  // -pi/2 in an indirect one. The results are not brought back into one turn, so the difference
  // between end and start keeps the sweep.
  angles.start = from + sense * impl.limits.GetLow().GetParam();
  angles.end = from + sense * impl.limits.GetHigh().GetParam();
  return angles;
}

// The choice must stay in step with Kind2d: VGTPCircle and VGTPEllipse cast the untrimmed curve to
// their conic without testing the result.
VGTPCurve* VGTTopologyInternals::NewPCurve(VGTPCurveImpl* impl)
{
  switch (Kind2d(*impl))
  {
    case VGTCircleType:
      return new VGTPCircle(impl);
    case VGTEllipseType:
      return new VGTPEllipse(impl);
    default:
      return new VGTPCurve(impl);
  }
}

unsigned int VGTPCurveImpl::MathFormType(int& dimension) const
{
  dimension = 2;
  return VGTTopologyInternals::Kind2d(*this);
}

unsigned int VGTPCurve::GetTypeCode() const
{
  // Without implementation data the kind counts as 0, so the general p-curve code is answered.
  const auto* impl = static_cast<const VGTPCurveImpl*>(VGTGeometryAccess::Impl(this));
  switch (impl ? VGTTopologyInternals::Kind2d(*impl) : 0)
  {
    case VGTLineType:
      return VGTPLineType;
    case VGTCircleType:
      return VGTPCircleType;
    case VGTEllipseType:
      return VGTPEllipseType;
    default:
      return VGTPCurveType;
  }
}

VGTSurface* VGTPCurve::GetSurface() const
{
  if (!VGTTopologyInternals::IsLive(this))
    return nullptr;
  VGTPCurveImpl& impl = PCurveImpl(this);
  // The surface is interned from the stored key and location once; later calls return the kept
  // pointer.
  if (!impl.surface)
    impl.surface = VGTGeoFactoryInternals::WithSupport(
      this,
      VGTGeoFactoryInternals::InternSurface(VGTGeometryAccess::Factory(this), impl.surfaceKey, impl.surfaceLocation));
  return impl.surface;
}

VGTSurParam VGTPCurve::EvalSurParam(const VGTCrvParam& param) const
{
  const VGTPCurveImpl& impl = PCurveImpl(this);
  // The edge's parameter is passed on unconverted, as the p-curve shares it.
  const gp_Pnt2d uv = VGTRunOCCT("p-curve evaluation", [&] { return impl.pcurve->Value(param.GetParam()); });
  return VGTSurParam(uv.X(), uv.Y());
}

void VGTPCurve::EvalSurFirstDeriv(const VGTCrvParam& param, double& du, double& dv) const
{
  const VGTPCurveImpl& impl = PCurveImpl(this);
  gp_Pnt2d uv;
  gp_Vec2d d1;
  VGTRunOCCT("p-curve evaluation", [&] { impl.pcurve->D1(param.GetParam(), uv, d1); });
  du = d1.X();
  dv = d1.Y();
}

void VGTPCurve::GetBox(VGTSurLimits& box) const
{
  const VGTPCurveImpl& impl = PCurveImpl(this);
  double low = impl.limits.GetLow().GetParam(), high = impl.limits.GetHigh().GetParam();
  // Limits may run downwards; 3 to 1 is boxed as 1 to 3, and the stored limits stay as they are.
  if (high < low)
    std::swap(low, high);
  Bnd_Box2d bounds;
  // The tolerance of 0.0 asks for no margin around the curve.
  VGTRunOCCT("p-curve box", [&] { BndLib_Add2dCurve::AddOptimal(impl.pcurve, low, high, 0.0, bounds); });
  double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
  bounds.Get(u1, v1, u2, v2);
  box.SetExtremities(u1, v1, u2, v2);
}
