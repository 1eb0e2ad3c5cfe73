#include "VGTPCurve.h"

#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include "VGTGeoFactoryImpl.hxx"
#include "VGTMetaClass.h"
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

unsigned int VGTPCurve::GetTypeCode() const
{
  const auto* impl = static_cast<const VGTPCurveImpl*>(VGTGeometryAccess::Impl(this));
  if (!impl)
    return VGTPCurveType;
  Handle(Geom2d_Curve) curve = impl->pcurve;
  while (Handle(Geom2d_TrimmedCurve) trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve))
    curve = trimmed->BasisCurve();
  if (curve->IsKind(STANDARD_TYPE(Geom2d_Line)))
    return VGTPLineType;
  if (curve->IsKind(STANDARD_TYPE(Geom2d_Circle)))
    return VGTPCircleType;
  if (curve->IsKind(STANDARD_TYPE(Geom2d_Ellipse)))
    return VGTPEllipseType;
  return VGTPCurveType;
}

VGTSurface* VGTPCurve::GetSurface() const
{
  if (!VGTTopologyInternals::IsLive(this))
    return nullptr;
  VGTPCurveImpl& impl = PCurveImpl(this);
  if (!impl.surface)
    impl.surface = VGTGeoFactoryInternals::WithSupport(
      this,
      VGTGeoFactoryInternals::InternSurface(VGTGeometryAccess::Factory(this), impl.surfaceKey, impl.surfaceLocation));
  return impl.surface;
}

VGTSurParam VGTPCurve::EvalSurParam(const VGTCrvParam& param) const
{
  const VGTPCurveImpl& impl = PCurveImpl(this);
  const gp_Pnt2d uv = VGTRunOCCT("p-curve evaluation", [&] { return impl.pcurve->Value(param.GetParam()); });
  return VGTSurParam(uv.X(), uv.Y());
}
