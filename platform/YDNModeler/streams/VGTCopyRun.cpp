#include "VGTCopyRun.hxx"

#include <string>

#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTGeometryError.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNJournalList.h"
#include "VGTShapeEntryCheck.hxx"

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

VGTShapeRole RoleOf(const VGTGeometry* cell)
{
  return VGTTopologyInternals::CellRoleOf(cell->GetTypeCode());
}

// The image of a sub-shape of the modified shape. Two gaps of OCCT are
// filled here for the compounds inside the shape: the general
// transformation (BRepBuilderAPI_GTransform, through its NURBS conversion)
// keeps no history of them, and a modification keeps a compound whose
// children it did not change (an empty one) as it was. Such a compound's
// image is made here: a new compound of its children's images.
TopoDS_Shape ImageOf(const BRepBuilderAPI_ModifyShape& modified, const TopoDS_Shape& shape)
{
  try
  {
    TopoDS_Shape image = modified.ModifiedShape(shape);
    if (shape.ShapeType() != TopAbs_COMPOUND || !image.IsSame(shape))
      return image;
  }
  catch (const Standard_NoSuchObject&)
  {
    if (shape.ShapeType() != TopAbs_COMPOUND)
      throw;
  }
  BRep_Builder builder;
  TopoDS_Compound image;
  builder.MakeCompound(image);
  for (TopoDS_Iterator child(shape); child.More(); child.Next())
    builder.Add(image, ImageOf(modified, child.Value()));
  return image;
}
}  // namespace

VGTCopyRun::VGTCopyRun(const char* manager, VGTGeoFactory* target, VGTSoftwareConfiguration* configuration)
  : m_manager(manager)
{
  if (!VGTGeoFactoryInternals::IsOpen(target))
    Refuse("needs an open factory to copy into");
  m_target = target;
  // Held, so that a target closed meanwhile is seen as closed.
  target->AddRef();
  m_configuration = configuration;
  if (configuration)
    configuration->AddRef();
}

VGTCopyRun::~VGTCopyRun()
{
  for (VGTGeometry* source : m_sources)
    source->Release();
  if (m_configuration)
    m_configuration->Release();
  m_target->Release();
}

void VGTCopyRun::Refuse(const char* what) const
{
  VGTGeometryError::Raise((std::string("the ") + m_manager + " " + what).c_str(), __FILE__, __LINE__);
}

void VGTCopyRun::Add(VGTIYDNObject* object, VGTIYDNObject* target)
{
  if (target)
    Refuse("copies into new objects only, not into a given object");
  if (m_ran)
    Refuse("has run: no object can be added");
  auto* source = dynamic_cast<VGTGeometry*>(object);
  if (!source || m_images.count(source))
    return;
  source->AddRef();
  m_sources.push_back(source);
  m_images.emplace(source, nullptr);
}

void VGTCopyRun::Run(const Copier& copier)
{
  if (m_ran)
    Refuse("has run already");
  m_ran = true;
  if (!VGTGeoFactoryInternals::IsOpen(m_target))
    Refuse("cannot copy into a factory that has been closed");
  try
  {
    Copy(copier);
  }
  catch (const Standard_Failure& failure)
  {
    for (auto& [source, image] : m_images)
      image = nullptr;
    m_copiedCells.clear();
    m_cellImages.clear();
    Refuse((std::string("could not copy the objects: ") + failure.GetMessageString()).c_str());
  }
}

void VGTCopyRun::Copy(const Copier& copier)
{
  // Every shape is copied in one go, so that a cell added with its body
  // has its copy in the body's copy.
  BRep_Builder builder;
  TopoDS_Compound shapes;
  builder.MakeCompound(shapes);
  bool anyShape = false;
  for (VGTGeometry* source : m_sources)
    if (VGTGeometryAccess::LiveImpl(source) && (IsBody(source) || IsCell(source)))
    {
      builder.Add(shapes, VGTShapeOf(source));
      anyShape = true;
    }
  std::unique_ptr<BRepBuilderAPI_ModifyShape> copied;
  if (anyShape)
    copied = copier.CopyShapes(shapes);
  // Bodies first: the cells added with them are found in their images.
  for (VGTGeometry* source : m_sources)
    if (VGTGeometryAccess::LiveImpl(source) && IsBody(source))
    {
      m_images[source] = VGTTopologyInternals::OwnBody(m_target, ImageOf(*copied, VGTShapeOf(source)));
      auto& cells = m_copiedCells[source];
      for (int dimension = 0; dimension <= 3; ++dimension)
      {
        VGTListPtrVGTCell ofDimension;
        static_cast<VGTBody*>(source)->GetAllCells(ofDimension, dimension);
        for (int i = 1; i <= ofDimension.Size(); ++i)
        {
          VGTCell* cell = ofDimension[i];
          VGTGeometry* image =
            VGTTopologyInternals::Find(m_target, ImageOf(*copied, VGTShapeOf(cell)), RoleOf(cell));
          cells.emplace_back(cell, image);
          m_cellImages.emplace(cell, image);
        }
      }
    }
  for (VGTGeometry* source : m_sources)
  {
    if (!VGTGeometryAccess::LiveImpl(source) || IsBody(source))
      continue;
    if (IsCell(source))
      m_images[source] =
        VGTTopologyInternals::CellOfShape(m_target, ImageOf(*copied, VGTShapeOf(source)), RoleOf(source));
    else
      m_images[source] = copier.CopyGeometry(m_target, source);
  }
}

int VGTCopyRun::Report(VGTYDNJournalList* journal, int type, VGTIYDNObject* object, int flag) const
{
  if (!journal || !m_ran || flag != 1)
    return 0;
  int written = 0;
  auto report = [&](VGTGeometry* source, VGTGeometry* image) {
    if (!VGTGeometryAccess::LiveImpl(source) || !VGTGeometryAccess::LiveImpl(image))
      return;
    VGTListPtrVGTGeometry first, last;
    first.Append(source);
    last.Append(image);
    journal->Report(static_cast<VGTYDNJournal::Type>(type), first, last);
    ++written;
  };
  auto* only = dynamic_cast<VGTGeometry*>(object);
  if (object && !only)
    return 0;
  if (only && !m_images.count(only))
  {
    // A cell copied with an added body, reported on its own.
    const auto found = m_cellImages.find(only);
    if (found != m_cellImages.end())
      report(only, found->second);
    return written;
  }
  for (VGTGeometry* source : m_sources)
  {
    if (only && source != only)
      continue;
    report(source, m_images.at(source));
    const auto cells = m_copiedCells.find(source);
    if (cells != m_copiedCells.end())
      for (const auto& [cell, image] : cells->second)
        report(cell, image);
  }
  return written;
}

VGTGeometry* VGTCopyRun::ReadImage(VGTIYDNObject* object) const
{
  auto* source = dynamic_cast<VGTGeometry*>(object);
  if (!source || !m_ran)
    return nullptr;
  auto found = m_images.find(source);
  if (found == m_images.end())
  {
    found = m_cellImages.find(source);
    if (found == m_cellImages.end())
      return nullptr;
  }
  return VGTGeometryAccess::LiveImpl(found->second) ? found->second : nullptr;
}
