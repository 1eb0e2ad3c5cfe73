/*
 * Hands OCCT curves and surfaces to the factory's interning, and reads the geometry back from
 * modeler objects, with a null handle for null or removed ones.
 */
#include "VGTOCCTBridge.h"

#include "VGTCurve.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTSurface.h"

VGTCurve* VGTMakeCurveFromGeom(VGTGeoFactory* factory, const Handle(Geom_Curve)& curve)
{
  return VGTGeoFactoryInternals::InternCurve(factory, curve);
}

VGTSurface* VGTMakeSurfaceFromGeom(VGTGeoFactory* factory, const Handle(Geom_Surface)& surface)
{
  return VGTGeoFactoryInternals::InternSurface(factory, surface);
}

Handle(Geom_Curve) VGTGeomCurveOf(const VGTCurve* curve)
{
  const auto* impl = curve ? static_cast<const VGTCurveImpl*>(VGTGeometryAccess::Impl(curve)) : nullptr;
  if (!impl || curve->IsNull())
    return Handle(Geom_Curve)();
  // The handle shares the stored geometry, not a copy, so a change made through it would alter the
  // modeler's curve too.
  return impl->curve;
}

Handle(Geom_Surface) VGTGeomSurfaceOf(const VGTSurface* surface)
{
  const auto* impl = surface ? static_cast<const VGTSurfaceImpl*>(VGTGeometryAccess::Impl(surface)) : nullptr;
  if (!impl || surface->IsNull())
    return Handle(Geom_Surface)();
  return impl->surface;
}
