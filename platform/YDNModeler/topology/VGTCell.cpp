/*
 * Answers what bounds a cell by reading its loops, shells or end vertices through the internals'
 * accessors, chosen by the type code. GetAllCells recurses downward: a volume asks its shells, a
 * face its loops, and those domains ask their own cells in turn. VGTUniqueCells merges the partial
 * lists so that shared cells appear once.
 */
#include "VGTCell.h"

#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTLoop.h"
#include "VGTMetaClass.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"
#include "VGTVertex.h"

const IID IID_VGTCell = {0xd9af5fa4, 0xda9d, 0x4b51, {0xb9, 0xe8, 0x52, 0xab, 0x51, 0x79, 0xae, 0x28}};

VGTImplementClass(VGTCell, VGTTopology, "VGTYDNObject", "YDNModeler", IID_VGTCell)

using namespace VGTTopologyInternals;

VGTCell::VGTCell(VGTCellImpl* impl) : VGTTopology(impl) {}

unsigned int VGTCell::GetTypeCode() const
{
  return VGTCellType;
}

int VGTCell::GetDimension() const
{
  switch (GetTypeCode())
  {
    case VGTVertexType:
      return 0;
    case VGTEdgeType:
      return 1;
    case VGTFaceType:
      return 2;
    default:
      return 3;
  }
}

int VGTCell::GetNbDomains() const
{
  if (!IsLive(this))
    return 0;
  switch (GetTypeCode())
  {
    case VGTFaceType:
      return static_cast<int>(Loops(this).loops.size());
    case VGTVolumeType:
      return static_cast<int>(Shells(this).shells.size());
    default:
      return 0;
  }
}

VGTDomain* VGTCell::GetDomain(int index, short* orientation) const
{
  // A removed cell is given the base type code, which no case matches, so it takes the empty-list
  // path and its shells or loops are never read.
  switch (IsLive(this) ? GetTypeCode() : VGTCellType)
  {
    case VGTFaceType:
      return OneBased(Loops(this).loops, index, orientation);
    case VGTVolumeType:
      return OneBased(Shells(this).shells, index, orientation);
    default:
    {
      static const std::vector<VGTDomain*> none;
      return OneBased(none, index, orientation);
    }
  }
}

void VGTCell::GetAllCells(VGTListPtrVGTCell& cells, int dimension) const
{
  const int own = GetDimension();
  // This comes before the live check so that a removed cell also leaves the caller's list emptied.
  VGTUniqueCells unique(cells);
  if (!IsLive(this))
    return;
  if (dimension == own)
    unique.Add(const_cast<VGTCell*>(this));
  if (dimension < 0 || dimension >= own)
    return;
  VGTListPtrVGTCell below;
  switch (own)
  {
    // For an edge only dimension 0 gets this far. A closed edge has the same start and end, and
    // the second Add then changes nothing.
    case 1:
    {
      const VGTEdgeImpl& edge = Vertices(this);
      unique.Add(edge.start);
      unique.Add(edge.end);
      break;
    }
    case 2:
      for (VGTLoop* loop : Loops(this).loops)
      {
        loop->GetAllCells(below, dimension);
        unique.AddAll(below);
      }
      break;
    default:
      for (VGTShell* shell : Shells(this).shells)
      {
        shell->GetAllCells(below, dimension);
        unique.AddAll(below);
      }
      break;
  }
}

void VGTTopologyInternals::VGTUniqueCells::Add(VGTCell* cell)
{
  // An edge shared by two faces of a volume arrives twice; the second Insert returns false and the
  // list stays as it was.
  if (cell && m_seen.Insert(cell, m_cells.Size() + 1).second)
    m_cells.Append(cell);
}
