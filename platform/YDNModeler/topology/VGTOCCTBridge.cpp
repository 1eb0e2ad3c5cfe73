#include "VGTOCCTBridge.h"

#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTShapeEntryCheck.hxx"
#include "VGTSurface.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNOutput.h"

VGTCurve* VGTMakeCurveFromGeom(VGTGeoFactory* factory, const Handle(Geom_Curve)& curve)
{
  return VGTGeoFactoryInternals::InternCurve(factory, curve);
}

VGTSurface* VGTMakeSurfaceFromGeom(VGTGeoFactory* factory, const Handle(Geom_Surface)& surface,
                                   const TopLoc_Location& location)
{
  return VGTGeoFactoryInternals::InternSurface(factory, surface, location);
}

Handle(Geom_Curve) VGTGeomCurveOf(const VGTCurve* curve)
{
  const auto* impl = static_cast<const VGTCurveImpl*>(VGTGeometryAccess::LiveImpl(curve));
  return impl ? impl->curve : Handle(Geom_Curve)();
}

Handle(Geom_Surface) VGTGeomSurfaceOf(const VGTSurface* surface)
{
  const auto* impl = static_cast<const VGTSurfaceImpl*>(VGTGeometryAccess::LiveImpl(surface));
  return impl ? impl->surface : Handle(Geom_Surface)();
}

VGTBody* VGTMakeBodyFromShape(VGTGeoFactory* factory, const TopoDS_Shape& shape)
{
  if (!factory || factory->IsNull() || shape.IsNull())
    return nullptr;
  // A shape that a live body stands for came in checked, or was made by the
  // modeler itself: it is not checked again.
  if (VGTTopologyInternals::Find(factory, shape, VGTShapeRole::Body))
    return VGTTopologyInternals::OwnBody(factory, shape);
  const std::string reason = VGTShapeEntry::Check(shape, factory->GetInfinite());
  if (!reason.empty())
  {
    VGTYDNOutput output(VGTYDNOutput::ToDebugOutput);
    output << "VGTMakeBodyFromShape refuses the shape: " << reason.c_str();
    output.NewLine();
    return nullptr;
  }
  return VGTTopologyInternals::OwnBody(factory, shape);
}

TopoDS_Shape VGTShapeOf(VGTGeometry* object)
{
  const VGTGeometryImpl* impl = VGTGeometryAccess::LiveImpl(object);
  if (!impl)
    return TopoDS_Shape();
  if (object->IsATypeOf(VGTBodyType))
  {
    VGTTopologyInternals::Refresh(static_cast<const VGTBody*>(object));
    return static_cast<const VGTBodyImpl*>(impl)->shape;
  }
  if (object->IsATypeOf(VGTCellType))
    return static_cast<const VGTCellImpl*>(impl)->shape;
  return TopoDS_Shape();
}
