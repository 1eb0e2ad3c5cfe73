/*
 * Reads a domain's cells from its OCCT shape on first use and answers queries about their order,
 * orientation and closure. Cells() is the gate: it runs ReadCells, which fills two parallel
 * vectors by the domain's role, then IndexCells, which builds the sorted byCell table that
 * GetOrientation searches. Results stay in the implementation object, so later calls reuse them.
 * The public queries test IsLive before they touch that object.
 */
#include "VGTDomain.h"

#include <algorithm>

#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTCell.h"
#include "VGTMetaClass.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"

const IID IID_VGTDomain = {0xafe5a1b5, 0xf609, 0x43b4, {0xb9, 0xd4, 0xe4, 0xf7, 0x61, 0x16, 0x65, 0x21}};

VGTImplementClass(VGTDomain, VGTTopology, "VGTYDNObject", "YDNModeler", IID_VGTDomain)

using namespace VGTTopologyInternals;

namespace
{
short SignOf(TopAbs_Orientation orientation)
{
  // INTERNAL and EXTERNAL shapes have no side, hence 0.
  return orientation == TopAbs_FORWARD ? 1 : (orientation == TopAbs_REVERSED ? -1 : 0);
}

void Add(VGTDomainImpl& impl, VGTCell* cell, short orientation)
{
  if (!cell)
    return;
  // Both vectors grow together, because an index into cells is also used for orientations.
  impl.cells.push_back(cell);
  impl.orientations.push_back(orientation);
}

// The edges of a wire in the order they connect, on the face when one is
// given; edges the walk does not reach (a wire that branches) follow in
// OCCT's order. Degenerated edges are no cells.
void ReadEdges(VGTDomainImpl& impl)
{
  const TopoDS_Wire& wire = TopoDS::Wire(impl.shape);
  std::vector<TopoDS_Shape> reached;
  try
  {
    BRepTools_WireExplorer walk;
    // With a face, the explorer can use the edges' curves on it to choose the next edge where
    // several meet at a vertex.
    if (impl.face.IsNull())
      walk.Init(wire);
    else
      walk.Init(wire, TopoDS::Face(impl.face));
    for (; walk.More(); walk.Next())
      reached.push_back(walk.Current());
  }
  catch (const Standard_Failure&)
  {
    // OCCT cannot walk the wire: its edges keep OCCT's order.
    reached.clear();
  }
  // IsEqual compares orientation too, so a seam edge that the wire holds once FORWARD and once
  // REVERSED counts as two occurrences, and one reached by the walk does not hide the other.
  for (TopoDS_Iterator it(wire); it.More(); it.Next())
    if (std::none_of(reached.begin(), reached.end(), [&](const TopoDS_Shape& edge) { return edge.IsEqual(it.Value()); }))
      reached.push_back(it.Value());
  for (const TopoDS_Shape& edge : reached)
    if (edge.ShapeType() == TopAbs_EDGE && !BRep_Tool::Degenerated(TopoDS::Edge(edge)))
      Add(impl, InternCell(impl.factory, edge, VGTShapeRole::Edge), SignOf(edge.Orientation()));
}

void ReadCells(VGTDomainImpl& impl)
{
  switch (impl.role)
  {
    // A lump is either one solid, which is its own single volume, or a container whose solids are
    // taken one by one. Volumes get orientation 1 whatever their solid's orientation is.
    case VGTShapeRole::Lump:
      if (impl.shape.ShapeType() == TopAbs_SOLID)
        Add(impl, InternCell(impl.factory, impl.shape, VGTShapeRole::Volume), 1);
      else
        for (TopoDS_Iterator it(impl.shape); it.More(); it.Next())
          if (it.Value().ShapeType() == TopAbs_SOLID)
            Add(impl, InternCell(impl.factory, it.Value(), VGTShapeRole::Volume), 1);
      break;
    case VGTShapeRole::Shell:
    case VGTShapeRole::FaceShell:
      for (TopoDS_Iterator it(impl.shape); it.More(); it.Next())
        if (it.Value().ShapeType() == TopAbs_FACE)
          Add(impl, InternCell(impl.factory, it.Value(), VGTShapeRole::Face), SignOf(it.Value().Orientation()));
      break;
    case VGTShapeRole::VertexDomain:
      Add(impl, InternCell(impl.factory, impl.shape, VGTShapeRole::Vertex), 1);
      break;
    // Wires and loops come here; they differ only in whether impl.face is set.
    default:
      ReadEdges(impl);
      break;
  }
}
}  // namespace

VGTDomainImpl& VGTTopologyInternals::Cells(const VGTDomain* domain)
{
  VGTDomainImpl& impl = DomainImpl(domain);
  if (impl.cellsRead)
    return impl;
  ReadCells(impl);
  IndexCells(domain, impl);
  impl.cellsRead = true;
  return impl;
}

void VGTTopologyInternals::IndexCells(const VGTDomain* domain, VGTDomainImpl& impl)
{
  // The old table is copied because the code below has to tell cells that are new to the domain
  // from those already indexed. Reindexing after an inversion finds the same cells and so collects
  // no new supports.
  const std::vector<std::pair<const VGTCell*, short>> before = impl.byCell;
  impl.byCell.clear();
  for (std::size_t i = 0; i < impl.cells.size(); ++i)
    impl.byCell.emplace_back(impl.cells[i], impl.orientations[i]);
  // Pairs sort by cell address and then by orientation, which puts all occurrences of a cell next
  // to each other for the merge.
  std::sort(impl.byCell.begin(), impl.byCell.end());
  std::vector<VGTGeometry*> supports;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < impl.byCell.size(); ++i)
  {
    if (kept > 0 && impl.byCell[kept - 1].first == impl.byCell[i].first)
    {
      // A seam edge gives (edge, -1) and (edge, 1), which merge into (edge, 0). Two occurrences
      // with the same sign keep that sign, and a 0 once set remains 0 through further occurrences.
      if (impl.byCell[kept - 1].second != impl.byCell[i].second)
        impl.byCell[kept - 1].second = 0;
      continue;
    }
    impl.byCell[kept++] = impl.byCell[i];
    const VGTCell* cell = impl.byCell[i].first;
    const auto known = LowerBoundByCell(before, cell);
    if (known == before.end() || known->first != cell)
      supports.push_back(const_cast<VGTCell*>(cell));
  }
  // Entries past kept are leftovers of the merge; dropping them leaves one entry per cell, still
  // sorted for the binary search.
  impl.byCell.resize(kept);
  AddSupports(domain, supports.data(), supports.size());
}

VGTDomain::VGTDomain(VGTDomainImpl* impl) : VGTTopology(impl) {}

unsigned int VGTDomain::GetTypeCode() const
{
  return VGTDomainType;
}

int VGTDomain::GetDimension() const
{
  switch (GetTypeCode())
  {
    case VGTLumpType:
      return 3;
    case VGTShellType:
      return 2;
    case VGTVertexDomainType:
      return 0;
    default:
      return 1;
  }
}

int VGTDomain::GetNbCells() const
{
  return IsLive(this) ? static_cast<int>(Cells(this).cells.size()) : 0;
}

VGTCell* VGTDomain::GetCell(int index, short* orientation) const
{
  VGTCell* cell = IsLive(this) ? OneBased(Cells(this).cells, index) : nullptr;
  // A non-null cell proves that the index is in range, so index - 1 can be used on the
  // orientations.
  if (orientation)
    *orientation = cell ? Cells(this).orientations[index - 1] : 0;
  return cell;
}

short VGTDomain::GetOrientation(const VGTCell* cell) const
{
  if (!IsLive(this))
    return 0;
  const VGTDomainImpl& impl = Cells(this);
  // The lower bound is only the place where the cell would stand, so the entry found must still be
  // compared with it.
  const auto found = LowerBoundByCell(impl.byCell, cell);
  return found != impl.byCell.end() && found->first == cell ? found->second : 0;
}

void VGTDomain::GetAllCells(VGTListPtrVGTCell& cells, int dimension) const
{
  VGTUniqueCells unique(cells);
  if (!IsLive(this))
    return;
  VGTListPtrVGTCell below;
  for (VGTCell* cell : Cells(this).cells)
  {
    // For the domain's own dimension each cell returns itself; for a lower one it descends
    // further. An edge shared by two faces of a shell is kept at its first appearance.
    cell->GetAllCells(below, dimension);
    unique.AddAll(below);
  }
}

bool VGTDomain::IsClosed() const
{
  if (!IsLive(this))
    return false;
  VGTDomainImpl& impl = DomainImpl(this);
  // A negative value means not yet worked out; afterwards 0 or 1 is kept and returned directly.
  if (impl.closed < 0)
  {
    bool closed = false;
    switch (impl.role)
    {
      case VGTShapeRole::VertexDomain:
        break;
      case VGTShapeRole::Lump:
      {
        VGTListPtrVGTCell volumes;
        GetAllCells(volumes, 3);
        // Starting from the volume count makes a lump without volumes open, and a volume without
        // shells opens the whole lump as well. One open shell is enough to make the result false.
        closed = volumes.Size() > 0;
        for (int i = 1; i <= volumes.Size(); ++i)
        {
          const int shells = volumes[i]->GetNbDomains();
          closed = closed && shells > 0;
          for (int j = 1; j <= shells; ++j)
            closed = closed && volumes[i]->GetDomain(j)->IsClosed();
        }
        break;
      }
      default:
        // OCCT decides this from the shape itself, looking for free edges in a shell and free end
        // vertices in a wire.
        closed = BRep_Tool::IsClosed(impl.shape);
        break;
    }
    impl.closed = closed ? 1 : 0;
  }
  return impl.closed == 1;
}
