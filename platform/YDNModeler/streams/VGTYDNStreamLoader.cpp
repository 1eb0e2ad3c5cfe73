// The loader of the modeler's stream files: the file's bytes, checked
// (VGTYDNStreamFormat::Check) before OCCT reads its payload, then the
// shapes checked against their records, then the objects in a new factory.

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <unordered_set>

#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCurve.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTPoint.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTSurface.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNStream.h"
#include "VGTYDNStreamFormat.hxx"

namespace
{
using VGTYDNStreamFormat::Entry;
using VGTYDNStreamFormat::EntryKind;
using VGTYDNStreamInternals::Hex;

std::atomic<long> payloadReads{0};

std::string Where(std::size_t index, const Entry& entry)
{
  return "object " + std::to_string(index) + " (tag " + std::to_string(entry.tag) + ")";
}

// The shape type that carries an object of the record.
TopAbs_ShapeEnum CarrierType(const Entry& entry)
{
  switch (entry.kind)
  {
    case EntryKind::Point:
      return TopAbs_VERTEX;
    case EntryKind::Curve:
      return TopAbs_EDGE;
    case EntryKind::Surface:
      return TopAbs_FACE;
    case EntryKind::Body:
      return TopAbs_COMPOUND;
    case EntryKind::Cell:
      break;
  }
  switch (entry.typeCode)
  {
    case VGTVertexType:
      return TopAbs_VERTEX;
    case VGTEdgeType:
      return TopAbs_EDGE;
    case VGTFaceType:
      return TopAbs_FACE;
    default:
      return TopAbs_SOLID;
  }
}

// Closes a factory that is being filled unless it is handed out.
struct FactoryGuard
{
  VGTGeoFactory* factory;
  ~FactoryGuard() { VGTCloseYDNContainer(factory); }
  VGTGeoFactory* Release()
  {
    VGTGeoFactory* made = factory;
    factory = nullptr;
    return made;
  }
};

// The object of the entry in the factory. Entries are made in tag order, and
// an object takes its saved tag unless the bodies made before it took that
// tag already for their cells. A body comes back through the bridge, and a
// cell as the cell of a body of the file (or, when it lay in none, of a body
// on its shape alone). A curve or a surface whose OCCT geometry a body of
// the file carries is that body's object.
VGTGeometry* Make(VGTGeoFactory* factory, std::size_t index, const VGTYDNStreamEntry& entry)
{
  const Entry& record = entry.record;
  const double* values = record.values;
  int& lastTag = VGTGeoFactoryAccess::Impl(factory)->lastTag;
  if (lastTag < record.tag)
    lastTag = record.tag - 1;
  switch (record.kind)
  {
    case EntryKind::Point:
      return factory->CreatePoint(VGTFromOCCT(BRep_Tool::Pnt(TopoDS::Vertex(entry.shape))));
    case EntryKind::Curve:
    {
      TopLoc_Location location;
      double first = 0.0, last = 0.0;
      const Handle(Geom_Curve) geometry = BRep_Tool::Curve(TopoDS::Edge(entry.shape), location, first, last);
      if (geometry.IsNull())
        VGTYDNStreamRefuse(Where(index, record) + " is a curve whose edge carries none");
      const int before = lastTag;
      VGTCurve* curve = VGTGeoFactoryInternals::InternCurve(factory, geometry, location);
      if (curve && curve->GetTag() > before)
      {
        curve->SetMaxLimits(VGTCrvLimits(VGTCrvParam(values[2]), VGTCrvParam(values[3]), 0));
        curve->SetLimits(VGTCrvLimits(VGTCrvParam(values[0]), VGTCrvParam(values[1]), 0));
      }
      return curve;
    }
    case EntryKind::Surface:
    {
      TopLoc_Location location;
      const Handle(Geom_Surface) geometry = BRep_Tool::Surface(TopoDS::Face(entry.shape), location);
      if (geometry.IsNull())
        VGTYDNStreamRefuse(Where(index, record) + " is a surface whose face carries none");
      const int before = lastTag;
      VGTSurface* surface = VGTGeoFactoryInternals::InternSurface(factory, geometry, location);
      if (surface && surface->GetTag() > before)
      {
        surface->SetMaxLimits(VGTSurLimits(values[4], values[5], values[6], values[7]));
        surface->SetLimits(VGTSurLimits(values[0], values[1], values[2], values[3]));
      }
      return surface;
    }
    case EntryKind::Body:
      // Checked at entry by CheckEntries.
      return VGTTopologyInternals::OwnBody(factory, entry.shape);
    case EntryKind::Cell:
      break;
  }
  return VGTTopologyInternals::CellOfShape(factory, entry.shape, VGTTopologyInternals::CellRoleOf(record.typeCode));
}
// A forged payload may hold any byte where OCCT keeps an orientation; one
// out of range must stop the load before anything composes it (OCCT's own
// iterators index tables by it).
void RefuseStoredOrientations(const TopoDS_Shape& shapes)
{
  const std::string reason = VGTShapeEntry::CheckOrientations(shapes);
  if (!reason.empty())
    VGTYDNStreamRefuse("the shapes of the payload are unsound: " + reason);
}

// The checksum guards against damage, not against a forged file: once OCCT
// has read the payload, and before any of the modeler's walks, every shape
// gets the entry check of shapes that come from outside (VGTShapeEntry), and
// every number of the table must fit the factory that the resolution makes.
void CheckEntries(const VGTYDNStreamContent& content, const VGTGeoFactory* factory)
{
  const double infinity = factory->GetInfinite();
  for (std::size_t i = 0; i < content.entries.size(); ++i)
  {
    const VGTYDNStreamEntry& entry = content.entries[i];
    const std::size_t used = entry.record.kind == EntryKind::Curve ? 4 : entry.record.kind == EntryKind::Surface ? 8 : 0;
    for (std::size_t k = 0; k < used; ++k)
      if (std::abs(entry.record.values[k]) > infinity)
        VGTYDNStreamRefuse(Where(i + 1, entry.record) + " has a limit beyond the infinity of the factory");
    const std::string reason = VGTShapeEntry::Check(entry.shape, infinity);
    if (!reason.empty())
      VGTYDNStreamRefuse(Where(i + 1, entry.record) + " is refused: " + reason);
  }
}
}  // namespace

long VGTYDNStreamInternals::PayloadReads()
{
  return payloadReads.load();
}

std::vector<unsigned char> VGTYDNStreamInternals::ReadFile(const char* path)
{
  if (!path || !*path)
    VGTYDNStreamRefuse("no path of a stream file to load");
  // A FIFO or a device would block or never end: only a regular file is
  // opened.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status))
    VGTYDNStreamRefuse("the file does not exist");
  if (!std::filesystem::is_regular_file(status))
    VGTYDNStreamRefuse("it is not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error)
    VGTYDNStreamRefuse("its size cannot be read: " + error.message());
  if (size > VGTYDNStreamFormat::MaxFileSize)
    VGTYDNStreamRefuse("the file holds " + std::to_string(size) + " bytes, more than the " +
                       std::to_string(VGTYDNStreamFormat::MaxFileSize) + " a stream may have");
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  std::ifstream file(path, std::ios::binary);
  if (!file || !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    VGTYDNStreamRefuse("the file cannot be read");
  return bytes;
}

VGTYDNStreamContent VGTYDNStreamInternals::Read(const unsigned char* data, std::size_t size)
{
  VGTYDNStreamFormat::Layout layout = VGTYDNStreamFormat::Check(data, size);

  ++payloadReads;
  std::istringstream payload(
    std::string(reinterpret_cast<const char*>(data + layout.payloadOffset), layout.payloadLength));
  TopoDS_Shape shapes;
  try
  {
    BinTools::Read(shapes, payload);
  }
  catch (const Standard_Failure& failure)
  {
    VGTYDNStreamRefuse(std::string("OCCT could not read the shapes of the payload: ") + failure.GetMessageString());
  }
  catch (const std::bad_alloc&)
  {
    VGTYDNStreamRefuse("OCCT ran out of memory reading the shapes of the payload");
  }
  RefuseStoredOrientations(shapes);
  const std::streamoff used = payload.fail() ? -1 : static_cast<std::streamoff>(payload.tellg());
  if (used != static_cast<std::streamoff>(layout.payloadLength))
    VGTYDNStreamRefuse("the shapes of the payload do not fill its " + std::to_string(layout.payloadLength) +
                       " bytes exactly");
  if (shapes.IsNull() || shapes.ShapeType() != TopAbs_COMPOUND)
    VGTYDNStreamRefuse("the payload does not hold the compound of the objects' shapes");

  VGTYDNStreamContent content;
  content.resolution = layout.resolution;
  content.entries.reserve(layout.entries.size());
  TopoDS_Iterator child(shapes);
  for (const Entry& record : layout.entries)
  {
    const std::size_t index = content.entries.size() + 1;
    if (!child.More())
      VGTYDNStreamRefuse("the payload holds the shapes of " + std::to_string(index - 1) + " objects, the table " +
                         std::to_string(layout.entries.size()));
    const TopoDS_Shape& shape = child.Value();
    if (shape.IsNull() || shape.ShapeType() != CarrierType(record))
      VGTYDNStreamRefuse(Where(index, record) + " of type code " + Hex(record.typeCode) +
                         " does not have the shape type that stores it");
    content.entries.push_back(VGTYDNStreamEntry{record, shape});
    child.Next();
  }
  if (child.More())
    VGTYDNStreamRefuse("the payload holds more shapes than the table has objects");
  return content;
}

VGTGeoFactory* VGTYDNStreamInternals::Load(const unsigned char* data, std::size_t size,
                                           std::map<int, VGTGeometry*>* saved)
{
  const VGTYDNStreamContent content = Read(data, size);
  FactoryGuard guard{VGTCreateYDNContainer(content.resolution)};
  if (!guard.factory)
    VGTYDNStreamRefuse("no factory can be made with the resolution of the file");
  CheckEntries(content, guard.factory);
  std::map<int, VGTGeometry*> objects;
  std::unordered_set<const VGTGeometry*> taken;
  taken.reserve(content.entries.size());
  for (std::size_t i = 0; i < content.entries.size(); ++i)
  {
    const VGTYDNStreamEntry& entry = content.entries[i];
    VGTGeometry* object = Make(guard.factory, i + 1, entry);
    // Two entries never stand for one object.
    if (!object || !taken.insert(object).second)
      VGTYDNStreamRefuse(Where(i + 1, entry.record) + " cannot be made, or its geometry is another object's");
    // The table is in tag order: each entry goes after the last one, in
    // constant time rather than by a descent of the tree.
    objects.emplace_hint(objects.end(), entry.record.tag, object);
    if (object->GetTypeCode() != entry.record.typeCode)
      VGTYDNStreamRefuse(Where(i + 1, entry.record) + " was saved with the type code " + Hex(entry.record.typeCode) +
                         " but its geometry makes one of " + Hex(object->GetTypeCode()));
  }
  if (saved)
    *saved = std::move(objects);
  return guard.Release();
}

VGTGeoFactory* VGTLoadYDNContainer(const char* path)
{
  try
  {
    const std::vector<unsigned char> bytes = VGTYDNStreamInternals::ReadFile(path);
    return VGTYDNStreamInternals::Load(bytes.data(), bytes.size());
  }
  catch (VGTYDNStreamError* error)
  {
    // The same error, with the path in front of what is wrong.
    const std::string message =
      std::string("cannot load the stream '") + (path ? path : "") + "': " + error->GetNLSMessage().CastToCharPtr();
    Flush(error);
    VGTYDNStreamRefuse(message);
  }
}
