// Reading bodies from OCCT shapes: the body's domains, and its map (its
// cells by dimension and the adjacency of edges, vertices and faces).

#include <unordered_set>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"

using namespace VGTTopologyInternals;

namespace
{
short SignOf(TopAbs_Orientation orientation)
{
  return orientation == TopAbs_FORWARD ? 1 : (orientation == TopAbs_REVERSED ? -1 : 0);
}

// The domains a shape is made of, in OCCT's order: compounds are opened,
// solids and compsolids are lumps, and shells, faces, wires, edges and
// vertices that lie in nothing larger stand for shells, wires and vertex
// domains.
void CollectDomains(const TopoDS_Shape& shape, std::vector<std::pair<TopoDS_Shape, VGTShapeRole>>& domains)
{
  switch (shape.ShapeType())
  {
    case TopAbs_COMPOUND:
      for (TopoDS_Iterator it(shape); it.More(); it.Next())
        CollectDomains(it.Value(), domains);
      break;
    case TopAbs_COMPSOLID:
    case TopAbs_SOLID:
      domains.emplace_back(shape, VGTShapeRole::Lump);
      break;
    case TopAbs_SHELL:
      domains.emplace_back(shape, VGTShapeRole::Shell);
      break;
    case TopAbs_FACE:
      domains.emplace_back(shape, VGTShapeRole::FaceShell);
      break;
    case TopAbs_WIRE:
      domains.emplace_back(shape, VGTShapeRole::Wire);
      break;
    case TopAbs_EDGE:
      domains.emplace_back(shape, VGTShapeRole::EdgeWire);
      break;
    default:
      domains.emplace_back(shape, VGTShapeRole::VertexDomain);
      break;
  }
}

}  // namespace

TopoDS_Shape VGTTopologyInternals::BodyShape(const TopoDS_Shape& shape, const std::vector<VGTDomain*>& domains)
{
  if (shape.ShapeType() == TopAbs_COMPOUND && shape.Orientation() == TopAbs_FORWARD)
  {
    std::size_t i = 0;
    TopoDS_Iterator it(shape);
    for (; it.More() && i < domains.size(); it.Next(), ++i)
      if (!it.Value().IsEqual(DomainImpl(domains[i]).shape))
        break;
    if (!it.More() && i == domains.size())
      return shape;
  }
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  for (VGTDomain* domain : domains)
    builder.Add(compound, DomainImpl(domain).shape);
  return compound;
}

namespace
{
VGTBody* NewBody(VGTGeoFactory* factory, const TopoDS_Shape& shape)
{
  std::vector<std::pair<TopoDS_Shape, VGTShapeRole>> occurrences;
  CollectDomains(shape, occurrences);
  std::vector<VGTDomain*> domains;
  std::unordered_set<VGTDomain*> seen;
  for (const auto& [occurrence, role] : occurrences)
  {
    VGTDomain* domain = InternDomain(factory, occurrence, role);
    if (domain && seen.insert(domain).second)
      domains.push_back(domain);
  }

  auto* impl = new VGTBodyImpl;
  impl->shape = BodyShape(shape, domains);
  impl->domains = domains;
  impl->keys[0] = KeyOf(shape, VGTShapeRole::Body);
  impl->keyCount = 1;
  if (!impl->shape.IsSame(shape))
    impl->keys[impl->keyCount++] = KeyOf(impl->shape, VGTShapeRole::Body);
  VGTBody* body = File(factory, new VGTBody(impl), impl);
  if (body)
    AddSupports(body, domains);
  return body;
}

// The walk that maps a body: every cell of the body's domains, depth first
// in OCCT's order, each cell descended into once.
class Mapper
{
public:
  explicit Mapper(VGTBodyImpl& body) : m_body(body) {}

  void Run()
  {
    for (VGTDomain* domain : m_body.domains)
      VisitDomain(domain);
    Index(m_edgeFaces, m_body.cells[1].size(), m_body.firstFaceOfEdge, m_body.faceOfEdge, &m_body.sideOfEdge);
    Index(m_vertexEdges, m_body.cells[0].size(), m_body.firstEdgeOfVertex, m_body.edgeOfVertex, nullptr);
  }

private:
  struct Incidence
  {
    int of;   // the bounding cell
    int with; // the cell it bounds
    short side;
  };

  // The cell's position in the body's list of its dimension; `fresh` tells
  // whether the walk meets it for the first time.
  int Visit(const TopoDS_Shape& shape, VGTShapeRole role, int dimension, bool& fresh)
  {
    VGTCell* cell = InternCell(m_body.factory, shape, role);
    std::vector<VGTCell*>& cells = m_body.cells[dimension];
    const auto [position, inserted] = m_body.positions.Insert(cell, static_cast<int>(cells.size()));
    fresh = inserted;
    if (inserted)
      cells.push_back(cell);
    return position;
  }

  void VisitDomain(VGTDomain* domain)
  {
    const VGTDomainImpl& impl = DomainImpl(domain);
    if (impl.role == VGTShapeRole::Shell || impl.role == VGTShapeRole::FaceShell)
      VisitShell(static_cast<VGTShell*>(domain), impl.shape);
    else
      VisitAny(impl.shape);
  }

  void VisitAny(const TopoDS_Shape& shape)
  {
    switch (shape.ShapeType())
    {
      case TopAbs_SOLID:
        VisitSolid(shape);
        break;
      case TopAbs_SHELL:
        VisitShell(static_cast<VGTShell*>(InternDomain(m_body.factory, shape, VGTShapeRole::Shell)), shape);
        break;
      case TopAbs_FACE:
        VisitFace(shape);
        break;
      case TopAbs_EDGE:
        if (!BRep_Tool::Degenerated(TopoDS::Edge(shape)))
          VisitEdge(shape);
        break;
      case TopAbs_VERTEX:
        VisitVertex(shape);
        break;
      default:
        for (TopoDS_Iterator it(shape); it.More(); it.Next())
          VisitAny(it.Value());
        break;
    }
  }

  void VisitSolid(const TopoDS_Shape& solid)
  {
    bool fresh = false;
    const int volume = Visit(solid, VGTShapeRole::Volume, 3, fresh);
    if (!fresh)
      return;
    // The volume is built on its shells.
    Shells(m_body.cells[3][volume]);
    for (TopoDS_Iterator it(solid); it.More(); it.Next())
      VisitAny(it.Value());
  }

  void VisitShell(VGTShell* shell, const TopoDS_Shape& occurrence)
  {
    for (TopoDS_Iterator it(occurrence); it.More(); it.Next())
    {
      if (it.Value().ShapeType() != TopAbs_FACE)
      {
        VisitAny(it.Value());
        continue;
      }
      const int face = VisitFace(it.Value());
      if (!m_body.shellOfFace[face])
        m_body.shellOfFace[face] = shell;
    }
  }

  int VisitFace(const TopoDS_Shape& occurrence)
  {
    bool fresh = false;
    const int face = Visit(occurrence, VGTShapeRole::Face, 2, fresh);
    if (!fresh)
      return face;
    m_body.shellOfFace.push_back(nullptr);
    // The sides are those of the face taken FORWARD.
    for (TopoDS_Iterator wires(occurrence.Oriented(TopAbs_FORWARD)); wires.More(); wires.Next())
    {
      if (wires.Value().ShapeType() != TopAbs_WIRE)
      {
        VisitBoundary(wires.Value(), face);
        continue;
      }
      for (TopoDS_Iterator edges(wires.Value()); edges.More(); edges.Next())
        VisitBoundary(edges.Value(), face);
    }
    return face;
  }

  // A sub-shape of a face's wire: an edge bounds the face with its side.
  void VisitBoundary(const TopoDS_Shape& shape, int face)
  {
    if (shape.ShapeType() != TopAbs_EDGE)
    {
      VisitAny(shape);
      return;
    }
    if (BRep_Tool::Degenerated(TopoDS::Edge(shape)))
      return;
    m_edgeFaces.push_back({VisitEdge(shape), face, SignOf(shape.Orientation())});
  }

  int VisitEdge(const TopoDS_Shape& occurrence)
  {
    bool fresh = false;
    const int edge = Visit(occurrence, VGTShapeRole::Edge, 1, fresh);
    if (!fresh)
      return edge;
    int previous = -1;
    for (TopoDS_Iterator it(occurrence.Oriented(TopAbs_FORWARD)); it.More(); it.Next())
    {
      if (it.Value().ShapeType() != TopAbs_VERTEX)
        continue;
      const int vertex = VisitVertex(it.Value());
      // A closed edge meets its one vertex twice.
      if (vertex != previous)
        m_vertexEdges.push_back({vertex, edge, 0});
      previous = vertex;
    }
    return edge;
  }

  int VisitVertex(const TopoDS_Shape& occurrence)
  {
    bool fresh = false;
    return Visit(occurrence, VGTShapeRole::Vertex, 0, fresh);
  }

  // The incidences grouped by the bounding cell, each group in the order
  // met (a counting sort, which keeps it).
  static void Index(const std::vector<Incidence>& incidences, std::size_t count, std::vector<int>& first,
                    std::vector<int>& with, std::vector<short>* sides)
  {
    first.assign(count + 1, 0);
    for (const Incidence& incidence : incidences)
      ++first[incidence.of + 1];
    for (std::size_t i = 0; i < count; ++i)
      first[i + 1] += first[i];
    std::vector<int> next(first.begin(), first.end() - 1);
    with.assign(incidences.size(), 0);
    if (sides)
      sides->assign(incidences.size(), 0);
    for (const Incidence& incidence : incidences)
    {
      const int at = next[incidence.of]++;
      with[at] = incidence.with;
      if (sides)
        (*sides)[at] = incidence.side;
    }
  }

  VGTBodyImpl& m_body;
  std::vector<Incidence> m_edgeFaces;
  std::vector<Incidence> m_vertexEdges;
};
}  // namespace

VGTBodyImpl& VGTTopologyInternals::Map(const VGTBody* body)
{
  Refresh(body);
  auto& impl = LiveImplOf<VGTBodyImpl>(body);
  if (impl.mapped)
    return impl;
  Mapper(impl).Run();
  impl.mapped = true;
  for (const std::vector<VGTCell*>& cells : impl.cells)
    AddSupports(body, cells);
  return impl;
}

void VGTTopologyInternals::Unmap(const VGTBody* body)
{
  auto& impl = LiveImplOf<VGTBodyImpl>(body);
  if (!impl.mapped)
    return;
  // The map's supports are the body's cells: give them up, keep the domains.
  for (VGTGeometry* support : impl.supports)
    if (VGTGeometryImpl* used = VGTGeometryAccess::Impl(support))
      --used->users;
  impl.supports.clear();
  AddSupports(body, impl.domains);
  impl.mapped = false;
  for (std::vector<VGTCell*>& cells : impl.cells)
    cells.clear();
  impl.positions = VGTCellTable();
  impl.firstFaceOfEdge.clear();
  impl.faceOfEdge.clear();
  impl.sideOfEdge.clear();
  impl.firstEdgeOfVertex.clear();
  impl.edgeOfVertex.clear();
  impl.shellOfFace.clear();
}

VGTBody* VGTTopologyInternals::ReadBody(VGTGeoFactory* factory, const TopoDS_Shape& shape, bool complete)
{
  if (shape.IsNull() || !VGTGeoFactoryInternals::IsOpen(factory))
    return nullptr;
  auto* body = static_cast<VGTBody*>(Find(factory, shape, VGTShapeRole::Body));
  if (!body)
    body = NewBody(factory, shape);
  if (body && complete)
  {
    Map(body).completed = true;
  }
  return body;
}
