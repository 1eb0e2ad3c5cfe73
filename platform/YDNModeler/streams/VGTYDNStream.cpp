#include "VGTYDNStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <sstream>
#include <unordered_set>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Precision.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "VGTGeoFactoryImpl.hxx"
#include "VGTOCCTBridge.h"
#include "VGTYDNStreamFormat.hxx"

namespace
{
using VGTYDNStreamFormat::Entry;
using VGTYDNStreamFormat::EntryKind;

// A limit at the factory's infinity is OCCT's infinity on the carrier
// shape, which then has no boundary on that side.
double CarrierBound(double limit, double infinity)
{
  if (limit <= -infinity)
    return -Precision::Infinite();
  if (limit >= infinity)
    return Precision::Infinite();
  return limit;
}

// The edge that carries the curve over the limits. OCCT's edge maker gives
// an edge with its vertices, but it replaces a trimmed curve by its basis
// and refuses limits outside a bounded curve: then the bare edge over the
// curve itself, without vertices.
TopoDS_Shape CarrierEdge(const Handle(Geom_Curve)& curve, double low, double high)
{
  try
  {
    BRepBuilderAPI_MakeEdge maker(curve, low, high);
    if (maker.IsDone())
    {
      TopLoc_Location location;
      double first = 0.0, last = 0.0;
      if (BRep_Tool::Curve(maker.Edge(), location, first, last) == curve && location.IsIdentity())
        return maker.Edge();
    }
  }
  catch (const Standard_Failure&)
  {
    // The bare edge below.
  }
  BRep_Builder builder;
  TopoDS_Edge edge;
  builder.MakeEdge(edge, curve, Precision::Confusion());
  builder.Range(edge, low, high);
  return edge;
}

// The face that carries the surface, bounded by the limits; the face on the
// surface itself with its natural bounds when OCCT's face maker does not
// keep the very surface.
TopoDS_Shape CarrierFace(const Handle(Geom_Surface)& surface, double lowU, double lowV, double highU, double highV)
{
  try
  {
    BRepBuilderAPI_MakeFace maker(surface, lowU, highU, lowV, highV, Precision::Confusion());
    if (maker.IsDone())
    {
      TopLoc_Location location;
      if (BRep_Tool::Surface(maker.Face(), location) == surface && location.IsIdentity())
        return maker.Face();
    }
  }
  catch (const Standard_Failure&)
  {
    // The bare face below.
  }
  BRep_Builder builder;
  TopoDS_Face face;
  builder.MakeFace(face, surface, Precision::Confusion());
  return face;
}

// Whether the object comes back with the bodies of the file rather than
// from an entry of its own: domains, the curves of edges and their p-curves
// (read again from the shapes), and the points, curves and surfaces these
// and the cells stand on.
bool IsDerived(const VGTGeometry* object)
{
  return (object->IsATypeOf(VGTTopologyType) && !object->IsATypeOf(VGTBodyType) &&
          !object->IsATypeOf(VGTCellType)) ||
         object->IsATypeOf(VGTEdgeCurveType) || object->IsATypeOf(VGTPCurveType);
}

std::unordered_set<const VGTGeometry*> SupportsOfTopology(const VGTGeoFactoryImpl* factory)
{
  std::unordered_set<const VGTGeometry*> supports;
  for (const auto& [tag, object] : factory->live)
    if (object->IsATypeOf(VGTTopologyType) || IsDerived(object))
      for (const VGTGeometry* support : VGTGeometryAccess::Impl(object)->supports)
        supports.insert(support);
  return supports;
}

// The record and the carrier shape of a live object of the factory.
TopoDS_Shape Store(const VGTGeoFactory* factory, const VGTGeometry* object, Entry& entry)
{
  const double infinity = factory->GetInfinite();
  const VGTGeometryImpl* impl = VGTGeometryAccess::Impl(object);
  entry.typeCode = object->GetTypeCode();
  entry.tag = object->GetTag();
  if (const auto* point = dynamic_cast<const VGTPointImpl*>(impl))
  {
    entry.kind = EntryKind::Point;
    BRep_Builder builder;
    TopoDS_Vertex vertex;
    builder.MakeVertex(vertex, point->point, Precision::Confusion());
    return vertex;
  }
  if (const auto* curve = dynamic_cast<const VGTCurveImpl*>(impl))
  {
    entry.kind = EntryKind::Curve;
    const double low = curve->limits.GetLow().GetParam(), high = curve->limits.GetHigh().GetParam();
    const double values[] = {low, high, curve->maxLimits.GetLow().GetParam(), curve->maxLimits.GetHigh().GetParam()};
    std::copy(std::begin(values), std::end(values), entry.values);
    return CarrierEdge(curve->curve, CarrierBound(low, infinity), CarrierBound(high, infinity));
  }
  if (const auto* surface = dynamic_cast<const VGTSurfaceImpl*>(impl))
  {
    entry.kind = EntryKind::Surface;
    double* values = entry.values;
    surface->limits.GetExtremities(values[0], values[1], values[2], values[3]);
    surface->maxLimits.GetExtremities(values[4], values[5], values[6], values[7]);
    return CarrierFace(surface->surface, CarrierBound(values[0], infinity), CarrierBound(values[1], infinity),
                       CarrierBound(values[2], infinity), CarrierBound(values[3], infinity));
  }
  if (object->IsATypeOf(VGTBodyType) || object->IsATypeOf(VGTCellType))
  {
    entry.kind = object->IsATypeOf(VGTBodyType) ? EntryKind::Body : EntryKind::Cell;
    return VGTShapeOf(const_cast<VGTGeometry*>(object));
  }
  VGTYDNStreamRefuse("the object of tag " + std::to_string(entry.tag) + " (type code " +
                     VGTYDNStreamInternals::Hex(entry.typeCode) + ") is of a kind the stream does not store");
}
}  // namespace

VGTYDNStream::VGTYDNStream(const char* path, int streamType, int flag, void* implementation)
{
  if (!path || !*path)
    VGTYDNStreamRefuse("a stream needs the path of its file");
  m_path = path;
  if (streamType != VGTYDNStreamFileType)
    VGTYDNStreamRefuse("the stream type " + std::to_string(streamType) +
                       " is not supported: only the stream file, type " + std::to_string(VGTYDNStreamFileType));
  if (flag != 0)
    VGTYDNStreamRefuse("the stream flag " + std::to_string(flag) + " is not supported: only 0");
  if (implementation)
    VGTYDNStreamRefuse("this platform takes no stream implementation");
  m_file = std::fopen(path, "wb");
  if (!m_file)
    VGTYDNStreamRefuse("cannot open '" + m_path + "' for writing: " + std::strerror(errno));
}

VGTYDNStream::~VGTYDNStream()
{
  if (m_file)
    std::fclose(m_file);
}

void VGTSaveYDNContainer(VGTYDNStream* stream, VGTGeoFactory* container)
{
  if (!stream)
    VGTYDNStreamRefuse("no stream to write the factory to");
  if (stream->m_written)
    VGTYDNStreamRefuse("the stream of '" + stream->m_path + "' already holds a factory");
  if (!VGTGeoFactoryInternals::IsOpen(container))
    VGTYDNStreamRefuse("no open factory to write to '" + stream->m_path + "'");

  std::vector<Entry> entries;
  BRep_Builder builder;
  TopoDS_Compound shapes;
  builder.MakeCompound(shapes);
  const VGTGeoFactoryImpl* factory = VGTGeoFactoryAccess::Impl(container);
  const std::unordered_set<const VGTGeometry*> supports = SupportsOfTopology(factory);
  for (const auto& [tag, object] : factory->live)
  {
    if (IsDerived(object) || (!object->IsATypeOf(VGTTopologyType) && supports.count(object)))
      continue;
    entries.emplace_back();
    builder.Add(shapes, Store(container, object, entries.back()));
  }

  std::ostringstream payload;
  try
  {
    BinTools::Write(shapes, payload, Standard_False, Standard_False,
                    BinTools_FormatVersion(VGTYDNStreamFormat::PayloadVersion));
  }
  catch (const Standard_Failure& failure)
  {
    VGTYDNStreamRefuse(std::string("OCCT could not write the shapes: ") + failure.GetMessageString());
  }
  if (!payload)
    VGTYDNStreamRefuse("OCCT could not write the shapes");

  const std::vector<unsigned char> bytes =
    VGTYDNStreamFormat::Encode(container->GetResolution(), entries, payload.str());
  // A write that fails half-way uses the stream up too.
  stream->m_written = true;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream->m_file) != bytes.size() || std::fflush(stream->m_file) != 0)
    VGTYDNStreamRefuse("cannot write '" + stream->m_path + "': " + std::strerror(errno));
}
