/*
 * Wraps OCCT surfaces as factory objects and evaluates, inverts and links them. InternSurface is
 * the way in: it supplies the step that fills the shared state with the moved surface and both
 * limit boxes, and MakeWrapper, which picks the class. Queries reach that state through
 * SurfaceImpl() and run OCCT's geometry code inside VGTRunOCCT. The links read the state's `key`
 * instead, and send the surface they find back through InternSurface.
 */
#include "VGTSurface.h"

#include <algorithm>

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>

#include "VGTCone.h"
#include "VGTCurve.h"
#include "VGTCylinder.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTNumberCheck.hxx"
#include "VGTMetaClass.h"
#include "VGTNurbsSurface.h"
#include "VGTOCCTConvert.hxx"
#include "VGTOffsetSurface.h"
#include "VGTPlane.h"
#include "VGTRevolutionSurface.h"
#include "VGTSphere.h"
#include "VGTTorus.h"

const IID IID_VGTSurface = {0x3cd92b2d, 0x9e80, 0x45ea, {0xa7, 0x09, 0x15, 0xcc, 0xf6, 0xea, 0x3b, 0xd6}};

VGTImplementClass(VGTSurface, VGTGeometry, "VGTYDNObject", "YDNModeler", IID_VGTSurface)

namespace
{
// The wrapper of the kind the OCCT surface has.
VGTSurface* MakeWrapper(VGTSurfaceImpl* impl)
{
  // Reads impl->surface, so the fill step of InternSurface must have run before this.
  const Handle(Geom_Surface)& surface = impl->surface;
  if (surface->IsKind(STANDARD_TYPE(Geom_Plane)))
    return new VGTPlane(impl);
  if (surface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)))
    return new VGTCylinder(impl);
  if (surface->IsKind(STANDARD_TYPE(Geom_ConicalSurface)))
    return new VGTCone(impl);
  if (surface->IsKind(STANDARD_TYPE(Geom_SphericalSurface)))
    return new VGTSphere(impl);
  if (surface->IsKind(STANDARD_TYPE(Geom_ToroidalSurface)))
    return new VGTTorus(impl);
  if (surface->IsKind(STANDARD_TYPE(Geom_BSplineSurface)) || surface->IsKind(STANDARD_TYPE(Geom_BezierSurface)))
    return new VGTNurbsSurface(impl);
  if (surface->IsKind(STANDARD_TYPE(Geom_OffsetSurface)))
    return new VGTOffsetSurface(impl);
  if (surface->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution)))
    return new VGTRevolutionSurface(impl);
  // IsKind looks at the outermost OCCT type, so a trimmed plane ends here and not as a VGTPlane;
  // GetUnderlyingSurface leads on to the plane.
  return new VGTSurface(impl);
}

// The surface that `from` is built on: the wrapper of the OCCT surface
// under from's location, recorded as its support.
VGTSurface* Linked(const VGTSurface* from, const Handle(Geom_Surface)& to)
{
  // InternSurface applies this location to `to`, so `to` must come from the key. The basis of
  // impl->surface is already moved and would be moved twice.
  const TopLoc_Location& location = VGTGeometryAccess::Impl(from)->location;
  return VGTGeoFactoryInternals::WithSupport(
    from, VGTGeoFactoryInternals::InternSurface(VGTGeometryAccess::Factory(from), to, location));
}
}  // namespace

VGTSurface* VGTGeoFactoryInternals::InternSurface(VGTGeoFactory* factory, const Handle(Geom_Surface)& surface,
                                                 const TopLoc_Location& location)
{
  auto fill = [&](VGTSurfaceImpl& impl) {
    impl.surface = Moved(surface, location);
    double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
    impl.surface->Bounds(u1, u2, v1, v2);
    // Bounds gives u1, u2, v1, v2, but VGTSurLimits takes both lows before both highs, hence the
    // changed order. For a cylinder u stays 0 to 2 pi, while the unbounded v is cut to the
    // factory's infinity.
    impl.maxLimits = VGTSurLimits(ClampToInfinity(factory, u1), ClampToInfinity(factory, v1),
                                  ClampToInfinity(factory, u2), ClampToInfinity(factory, v2));
    impl.limits = impl.maxLimits;
  };
  return Intern<VGTSurface, VGTSurfaceImpl>(factory, surface, location, fill, MakeWrapper);
}

VGTSurface::VGTSurface(VGTSurfaceImpl* impl) : VGTGeometry(impl) {}

VGTSurfaceImpl& VGTSurface::SurfaceImpl() const
{
  return static_cast<VGTSurfaceImpl&>(Impl());
}

unsigned int VGTSurface::GetTypeCode() const
{
  return VGTSurfaceType;
}

void VGTSurface::GetLimits(VGTSurLimits& limits) const
{
  limits = SurfaceImpl().limits;
}

void VGTSurface::SetLimits(const VGTSurLimits& limits)
{
  // Called only for its check: a removed surface raises here, before its factory is asked for.
  SurfaceImpl();
  double lowU = 0.0, lowV = 0.0, highU = 0.0, highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  // All four bounds are checked before the assignment, so a bad one leaves the old limits in
  // place. The maximal limits are not consulted.
  VGTGeoFactoryInternals::RequireParams(VGTGeometryAccess::Factory(this), {lowU, lowV, highU, highV}, "limits");
  SurfaceImpl().limits = limits;
}

void VGTSurface::GetMaxLimits(VGTSurLimits& limits) const
{
  limits = SurfaceImpl().maxLimits;
}

void VGTSurface::SetMaxLimits(const VGTSurLimits& limits)
{
  SurfaceImpl();
  double lowU = 0.0, lowV = 0.0, highU = 0.0, highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  VGTGeoFactoryInternals::RequireParams(VGTGeometryAccess::Factory(this), {lowU, lowV, highU, highV}, "limits");
  // The current limits stay as they are, even where they reach past the new box. GetParam searches
  // this box by default, while CreateIsoCurve trims to the current limits.
  SurfaceImpl().maxLimits = limits;
}

VGTSurParam VGTSurface::GetParamReference() const
{
  VGTSurParam middle;
  SurfaceImpl().limits.GetMiddle(middle);
  return middle;
}

void VGTSurface::CreateParam(double u, double v, VGTSurParam& param) const
{
  // Only the check for a removed surface matters here; u and v are stored without comparing them
  // with the limits.
  SurfaceImpl();
  param.SetParams(u, v);
}

VGTSurface::VGTSolutionDiagnostic VGTSurface::GetParam(const VGTMathPoint& point, VGTSurParam& param,
                                                       const VGTSurLimits* limits) const
{
  const VGTSurfaceImpl& impl = SurfaceImpl();
  double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
  (limits ? *limits : impl.maxLimits).GetExtremities(u1, v1, u2, v2);
  const double resolution = VGTGeometryAccess::Factory(this)->GetResolution();
  return VGTRunOCCT("surface inversion", [&] {
    // The projection takes both u bounds before both v bounds, unlike GetExtremities.
    GeomAPI_ProjectPointOnSurf projection(VGTToOCCT(point), impl.surface, u1, u2, v1, v2);
    if (!projection.IsDone() || projection.NbPoints() == 0)
      return NoSolution;
    // The nearest foot counts itself, so the count is at least 1. With resolution 0.001 and feet
    // at distances 5, 5.0005 and 7, the count is 2 and the answer SeveralSolutions.
    const double nearest = projection.LowerDistance();
    int count = 0;
    for (int i = 1; i <= projection.NbPoints(); ++i)
      if (projection.Distance(i) <= nearest + resolution)
        ++count;
    double u = 0.0, v = 0.0;
    // Even with several nearest feet, the caller gets the parameter of just one.
    projection.LowerDistanceParameters(u, v);
    param.SetParams(u, v);
    return count > 1 ? SeveralSolutions : OneSolution;
  });
}

VGTMathPoint VGTSurface::EvalPoint(const VGTSurParam& param) const
{
  const Handle(Geom_Surface)& surface = SurfaceImpl().surface;
  return VGTFromOCCT(
    VGTRunOCCT("surface evaluation", [&] { return surface->Value(param.GetParamU(), param.GetParamV()); }));
}

void VGTSurface::EvalFirstDeriv(const VGTSurParam& param, VGTMathVector& du, VGTMathVector& dv) const
{
  const Handle(Geom_Surface)& surface = SurfaceImpl().surface;
  gp_Pnt p;
  gp_Vec d1u, d1v;
  VGTRunOCCT("surface evaluation", [&] { surface->D1(param.GetParamU(), param.GetParamV(), p, d1u, d1v); });
  du = VGTFromOCCT(d1u);
  dv = VGTFromOCCT(d1v);
}

void VGTSurface::EvalSecondDeriv(const VGTSurParam& param, VGTMathVector& duu, VGTMathVector& duv,
                                 VGTMathVector& dvv) const
{
  const Handle(Geom_Surface)& surface = SurfaceImpl().surface;
  gp_Pnt p;
  gp_Vec d1u, d1v, d2u, d2v, d2uv;
  VGTRunOCCT("surface evaluation",
             [&] { surface->D2(param.GetParamU(), param.GetParamV(), p, d1u, d1v, d2u, d2v, d2uv); });
  // D2 returns the mixed derivative last, whereas this method's arguments have it in the middle.
  duu = VGTFromOCCT(d2u);
  duv = VGTFromOCCT(d2uv);
  dvv = VGTFromOCCT(d2v);
}

VGTMathVector VGTSurface::EvalNormal(const VGTSurParam& param) const
{
  VGTMathVector du, dv;
  EvalFirstDeriv(param, du, dv);
  // The order fixes the side the normal points to: dv ^ du would reverse it. At a sphere's pole du
  // vanishes, and the product with it.
  return du ^ dv;
}

VGTSurface* VGTSurface::GetUnderlyingSurface() const
{
  // LiveImpl gives null for a removed surface where SurfaceImpl() would raise, which lets the
  // links answer null.
  const VGTGeometryImpl* impl = VGTGeometryAccess::LiveImpl(this);
  if (!impl)
    return nullptr;
  if (Handle(Geom_RectangularTrimmedSurface) trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(impl->key))
    return Linked(this, trimmed->BasisSurface());
  if (Handle(Geom_OffsetSurface) offset = Handle(Geom_OffsetSurface)::DownCast(impl->key))
    return Linked(this, offset->BasisSurface());
  // The end of the chain answers itself, so a loop down the chain must stop when the result equals
  // the surface it asked.
  return const_cast<VGTSurface*>(this);
}

VGTSurface* VGTSurface::GetBaseSurface() const
{
  const VGTGeometryImpl* impl = VGTGeometryAccess::LiveImpl(this);
  Handle(Geom_OffsetSurface) offset = impl ? Handle(Geom_OffsetSurface)::DownCast(impl->key) : nullptr;
  return offset ? Linked(this, offset->BasisSurface()) : nullptr;
}

VGTCurve* VGTSurface::CreateIsoCurve(VGTGeoFactory* factory, const VGTSurParam& param, int direction) const
{
  const VGTSurfaceImpl& impl = SurfaceImpl();
  // Comes after SurfaceImpl(), so a removed surface raises even when the factory is null.
  if (!VGTGeoFactoryInternals::IsOpen(factory) || (direction != 1 && direction != 2))
    return nullptr;
  double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
  impl.limits.GetExtremities(u1, v1, u2, v2);
  const bool alongV = direction == 1;
  const Handle(Geom_Curve) trimmed = VGTRunOCCT("iso-parametric curve", [&]() -> Handle(Geom_Curve) {
    const Handle(Geom_Curve) iso =
      alongV ? impl.surface->UIso(param.GetParamU()) : impl.surface->VIso(param.GetParamV());
    double low = alongV ? v1 : u1, high = alongV ? v2 : u2;
    // A periodic curve has no ends to clamp to, but may be used for one period at most: limits 1
    // to 10 on a circle of period 2 pi become 1 to about 7.28.
    if (iso->IsPeriodic())
      high = std::min(high, low + iso->Period());
    else
    {
      // Within the iso curve's own domain: a surface's limits may reach
      // past it (to the factory's infinity, where OCCT's is larger still).
      low = std::max(low, iso->FirstParameter());
      high = std::min(high, iso->LastParameter());
    }
    return new Geom_TrimmedCurve(iso, low, high);
  });
  // No location is passed, because the iso curve was taken from the moved surface and already lies
  // in place.
  return VGTGeoFactoryInternals::InternCurve(factory, trimmed);
}

// OCCT's surface is asked, not the limits, so SetLimits and SetMaxLimits do not change the answer.
bool VGTSurface::IsPeriodicInU() const
{
  const Handle(Geom_Surface)& surface = SurfaceImpl().surface;
  return VGTRunOCCT("surface periodicity", [&] { return surface->IsUPeriodic() == Standard_True; });
}

bool VGTSurface::IsPeriodicInV() const
{
  const Handle(Geom_Surface)& surface = SurfaceImpl().surface;
  return VGTRunOCCT("surface periodicity", [&] { return surface->IsVPeriodic() == Standard_True; });
}
