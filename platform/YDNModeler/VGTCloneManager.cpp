/*
 * Copies geometry objects into a target factory in a single run and remembers which image belongs
 * to which source. Add collects the sources and holds a reference to each, Run fills the map from
 * source to image, and Report and ReadImage read that map, giving nothing before the run. Bodies
 * and cells go together through one OCCT copier, which is then asked for the counterpart of each
 * shape; points, curves and surfaces are copied one by one. A manager serves once: after Run has
 * begun, both Add and a second Run are refused.
 */
#include "VGTCloneManager.h"

#include <unordered_map>
#include <vector>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCurve.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTGeometryError.h"
#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTPoint.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurface.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNJournalList.h"

#define VGTCloneRefuse(what) VGTGeometryError::Raise((what), __FILE__, __LINE__)

namespace
{
bool IsBody(const VGTGeometry* object)
{
  return object->IsATypeOf(VGTBodyType);
}

bool IsCell(const VGTGeometry* object)
{
  return object->IsATypeOf(VGTCellType);
}

// The copy of a point, a curve or a surface in the target, with the
// source's limits; null for other kinds (domains, the curves of edges).
VGTGeometry* CloneGeometry(VGTGeoFactory* target, const VGTGeometry* source)
{
  const VGTGeometryImpl* impl = VGTGeometryAccess::Impl(source);
  if (const auto* point = dynamic_cast<const VGTPointImpl*>(impl))
    return target->CreatePoint(VGTFromOCCT(point->point));
  // Decided by type ahead of the cast below, so that these are not copied as free curves, whatever
  // implementation they carry.
  if (source->IsATypeOf(VGTEdgeCurveType) || source->IsATypeOf(VGTPCurveType))
    return nullptr;
  if (const auto* curve = dynamic_cast<const VGTCurveImpl*>(impl))
  {
    // Geom's Copy makes an independent curve, so the image shares no geometry with its source; it
    // returns the general geometry handle, hence the DownCast.
    VGTCurve* image =
      VGTGeoFactoryInternals::InternCurve(target, Handle(Geom_Curve)::DownCast(curve->curve->Copy()));
    if (image)
    {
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
}  // namespace

struct VGTCloneManager::Impl
{
  VGTGeoFactory* target = nullptr;
  VGTSoftwareConfiguration* configuration = nullptr;
  bool ran = false;
  // The added objects in order, each held by one reference.
  std::vector<VGTGeometry*> sources;
  // Add enters each source with a null image and Clone replaces it. A key therefore also marks an
  // object as already added, and a null value means that no image was made.
  std::unordered_map<const VGTGeometry*, VGTGeometry*> images;
  // What each body's clone copied: its cells and their images.
  std::unordered_map<const VGTGeometry*, std::vector<std::pair<VGTGeometry*, VGTGeometry*>>> copiedCells;

  void Clone()
  {
    // Every shape is copied in one go, so that a cell added with its body
    // has its copy in the body's copy.
    BRep_Builder builder;
    TopoDS_Compound shapes;
    builder.MakeCompound(shapes);
    bool anyShape = false;
    // A source without a live implementation is skipped here and in both passes below, so its
    // image stays null.
    for (VGTGeometry* source : sources)
      if (VGTGeometryAccess::LiveImpl(source) && (IsBody(source) || IsCell(source)))
      {
        builder.Add(shapes, VGTShapeOf(source));
        anyShape = true;
      }
    BRepBuilderAPI_Copy copier;
    // When only points, curves or surfaces were added there is nothing to copy here, and the
    // passes below ask the copier for no shape.
    if (anyShape)
    {
      // The first flag copies the geometry along with the topology, so the clone shares none with
      // its source; the second leaves any triangulation out of the copy.
      copier.Perform(shapes, Standard_True, Standard_False);
      if (!copier.IsDone())
        VGTCloneRefuse("OCCT could not copy the shapes to clone");
    }
    // Bodies first: the cells added with them are found in their clones.
    for (VGTGeometry* source : sources)
      if (VGTGeometryAccess::LiveImpl(source) && IsBody(source))
      {
        images[source] = VGTMakeBodyFromShape(target, copier.ModifiedShape(VGTShapeOf(source)));
        auto& copied = copiedCells[source];
        // Pairs each cell of the body with its image, for Report to write after the body's own
        // pair. ReadImage does not look at these pairs: it knows only objects that were added
        // themselves.
        for (int dimension = 0; dimension <= 3; ++dimension)
        {
          VGTListPtrVGTCell cells;
          static_cast<VGTBody*>(source)->GetAllCells(cells, dimension);
          // The list counts from 1, so its last index is Size() itself.
          for (int i = 1; i <= cells.Size(); ++i)
            copied.emplace_back(cells[i], VGTTopologyInternals::Find(
                                            target, copier.ModifiedShape(VGTShapeOf(cells[i])),
                                            VGTTopologyInternals::CellRoleOf(cells[i]->GetTypeCode())));
        }
      }
    for (VGTGeometry* source : sources)
    {
      if (!VGTGeometryAccess::LiveImpl(source) || IsBody(source))
        continue;
      if (IsCell(source))
        images[source] = VGTTopologyInternals::CellOfShape(target, copier.ModifiedShape(VGTShapeOf(source)),
                                                           VGTTopologyInternals::CellRoleOf(source->GetTypeCode()));
      else
        images[source] = CloneGeometry(target, source);
    }
  }
};

VGTCloneManager::VGTCloneManager(VGTGeoFactory* target, int type, VGTSoftwareConfiguration* configuration)
{
  // The destructor does not run for a constructor that throws, so both checks come before the
  // first reference is taken.
  if (!VGTGeoFactoryInternals::IsOpen(target))
    VGTCloneRefuse("a clone manager needs an open factory to clone into");
  if (type != CopyType)
    VGTCloneRefuse("this platform has only the clone manager of type 100");
  m_impl = std::make_unique<Impl>();
  m_impl->target = target;
  // Held, so that a target closed meanwhile is seen as closed.
  target->AddRef();
  m_impl->configuration = configuration;
  if (configuration)
    configuration->AddRef();
}

VGTCloneManager::~VGTCloneManager()
{
  // Add took one reference for each entry and lets no object in twice, so one Release apiece
  // balances them.
  for (VGTGeometry* source : m_impl->sources)
    source->Release();
  if (m_impl->configuration)
    m_impl->configuration->Release();
  m_impl->target->Release();
}

void VGTCloneManager::Add(VGTIYDNObject* object, VGTIYDNObject* target)
{
  if (target)
    VGTCloneRefuse("this platform clones into new objects only, not into a given object");
  if (m_impl->ran)
    VGTCloneRefuse("the clone manager has run: no object can be added");
  auto* source = dynamic_cast<VGTGeometry*>(object);
  // A null object, one that is not geometry and one added before are all passed over without an
  // error and without a new reference.
  if (!source || m_impl->images.count(source))
    return;
  source->AddRef();
  m_impl->sources.push_back(source);
  m_impl->images.emplace(source, nullptr);
}

void VGTCloneManager::Run()
{
  if (m_impl->ran)
    VGTCloneRefuse("the clone manager has run already");
  // Set ahead of the work, so that a run that fails cannot be tried again over a partly filled
  // map.
  m_impl->ran = true;
  if (!VGTGeoFactoryInternals::IsOpen(m_impl->target))
    VGTCloneRefuse("the factory to clone into has been closed");
  try
  {
    m_impl->Clone();
  }
  catch (const Standard_Failure& failure)
  {
    // A failure midway can leave some sources with an image and others without; clearing them all
    // makes ReadImage answer null for each source.
    for (auto& [source, image] : m_impl->images)
      image = nullptr;
    VGTCloneRefuse((std::string("OCCT could not clone the objects: ") + failure.GetMessageString()).c_str());
  }
}

int VGTCloneManager::Report(VGTYDNJournalList* journal, int type, VGTIYDNObject* object, int flag) const
{
  if (!journal || !m_impl->ran || flag != 1)
    return 0;
  int written = 0;
  // Writes one pair as one journal entry with a single object on either side. A pair with a side
  // that is not live is left out and not counted.
  auto report = [&](VGTGeometry* source, VGTGeometry* image) {
    if (!VGTGeometryAccess::LiveImpl(source) || !VGTGeometryAccess::LiveImpl(image))
      return;
    VGTListPtrVGTGeometry first, last;
    first.Append(source);
    last.Append(image);
    journal->Report(static_cast<VGTYDNJournal::Type>(type), first, last);
    ++written;
  };
  // A null object selects all the sources. One that is given but is not geometry cannot have been
  // added, so it must yield zero and not be mistaken for null.
  auto* only = dynamic_cast<VGTGeometry*>(object);
  if (object && !only)
    return 0;
  for (VGTGeometry* source : m_impl->sources)
  {
    if (only && source != only)
      continue;
    // Each source has had its key since Add, so operator[] inserts nothing here.
    report(source, m_impl->images[source]);
    // Only cloned bodies have an entry here. A body with 27 recorded cells gives 28 entries when
    // every pair is live: its own and one for each cell.
    const auto cells = m_impl->copiedCells.find(source);
    if (cells != m_impl->copiedCells.end())
      for (const auto& [cell, image] : cells->second)
        report(cell, image);
  }
  return written;
}

VGTGeometry* VGTCloneManager::ReadImage(VGTIYDNObject* object) const
{
  auto* source = dynamic_cast<VGTGeometry*>(object);
  if (!source || !m_impl->ran)
    return nullptr;
  const auto found = m_impl->images.find(source);
  // Liveness is asked at each call, since an image can lose its implementation after the run.
  if (found == m_impl->images.end() || !VGTGeometryAccess::LiveImpl(found->second))
    return nullptr;
  return found->second;
}
