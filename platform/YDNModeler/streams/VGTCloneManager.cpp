/*
 * Clones modeler objects into a target factory by handing a plain-copy strategy to the shared
 * VGTCopyRun, which keeps the list of sources, the images and the references. The constructor
 * checks its arguments and builds the run; Add fills it, Run makes the images once, and ReadImage
 * and Report then look them up. Bodies and cells go through one OCCT copy of a compound, other
 * geometry through CloneGeometry one object at a time.
 */
#include "VGTCloneManager.h"

#include <BRepBuilderAPI_Copy.hxx>

#include "VGTCopyRun.hxx"
#include "VGTCurve.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTGeometryError.h"
#include "VGTOCCTConvert.hxx"
#include "VGTPoint.h"
#include "VGTSurface.h"

#define VGTCloneRefuse(what) VGTGeometryError::Raise((what), __FILE__, __LINE__)

namespace
{
// The copy of a point, a curve or a surface in the target, with the
// source's limits; null for other kinds (domains, the curves of edges).
VGTGeometry* CloneGeometry(VGTGeoFactory* target, const VGTGeometry* source)
{
  const VGTGeometryImpl* impl = VGTGeometryAccess::Impl(source);
  if (const auto* point = dynamic_cast<const VGTPointImpl*>(impl))
    return target->CreatePoint(VGTFromOCCT(point->point));
  // Tested before the curve cast, so an edge's curve or a pcurve gets no image even when its
  // implementation is a VGTCurveImpl.
  if (source->IsATypeOf(VGTEdgeCurveType) || source->IsATypeOf(VGTPCurveType))
    return nullptr;
  if (const auto* curve = dynamic_cast<const VGTCurveImpl*>(impl))
  {
    VGTCurve* image =
      VGTGeoFactoryInternals::InternCurve(target, Handle(Geom_Curve)::DownCast(curve->curve->Copy()));
    if (image)
    {
      // The limits are fields beside the OCCT curve, so its Copy does not carry them and they are
      // set by hand.
      image->SetMaxLimits(curve->maxLimits);
      image->SetLimits(curve->limits);
    }
    return image;
  }
  if (const auto* surface = dynamic_cast<const VGTSurfaceImpl*>(impl))
  {
    VGTSurface* image =
      VGTGeoFactoryInternals::InternSurface(target, Handle(Geom_Surface)::DownCast(surface->surface->Copy()));
    if (image)
    {
      image->SetMaxLimits(surface->maxLimits);
      image->SetLimits(surface->limits);
    }
    return image;
  }
  return nullptr;
}

// Plain copies: OCCT's BRepBuilderAPI_Copy of the shapes, Geom's Copy of
// the other geometry.
class CloneCopier : public VGTCopyRun::Copier
{
public:
  std::unique_ptr<BRepBuilderAPI_ModifyShape> CopyShapes(const TopoDS_Shape& shapes) const override
  {
    // The flags copy the geometry but not the triangulation: the clone shares no surface or curve
    // with its source, and carries no mesh.
    auto copier = std::make_unique<BRepBuilderAPI_Copy>(shapes, Standard_True, Standard_False);
    if (!copier->IsDone())
      VGTCloneRefuse("OCCT could not copy the shapes to clone");
    return copier;
  }
  VGTGeometry* CopyGeometry(VGTGeoFactory* target, const VGTGeometry* source) const override
  {
    return CloneGeometry(target, source);
  }
};
}  // namespace

struct VGTCloneManager::Impl
{
  // The name starts the run's error texts, as in "the clone manager has run already".
  VGTCopyRun run;
  Impl(VGTGeoFactory* target, VGTSoftwareConfiguration* configuration) : run("clone manager", target, configuration)
  {
  }
};

VGTCloneManager::VGTCloneManager(VGTGeoFactory* target, int type, VGTSoftwareConfiguration* configuration)
{
  if (!VGTGeoFactoryInternals::IsOpen(target))
    VGTCloneRefuse("a clone manager needs an open factory to clone into");
  if (type != CopyType)
    VGTCloneRefuse("this platform has only the clone manager of type 100");
  // Built after both checks, so a refused construction has taken no reference on the target or
  // configuration.
  m_impl = std::make_unique<Impl>(target, configuration);
}

VGTCloneManager::~VGTCloneManager() = default;

void VGTCloneManager::Add(VGTIYDNObject* object, VGTIYDNObject* target)
{
  m_impl->run.Add(object, target);
}

void VGTCloneManager::Run()
{
  m_impl->run.Run(CloneCopier());
}

int VGTCloneManager::Report(VGTYDNJournalList* journal, int type, VGTIYDNObject* object, int flag) const
{
  return m_impl->run.Report(journal, type, object, flag);
}

VGTGeometry* VGTCloneManager::ReadImage(VGTIYDNObject* object) const
{
  return m_impl->run.ReadImage(object);
}
