/*
 * Answers a body's read-only queries from its VGTBodyImpl. Domain queries read the stored domain
 * list, while cell and adjacency queries go through Map, which refreshes the compound after domain
 * changes and walks the cells if no map stands, so these const methods may still change the
 * implementation. PositionOf then turns a cell into its index in the map's arrays. The domain and
 * cell queries test IsLive first, so a removed body gives empty results.
 */
#include "VGTBody.h"

#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTMetaClass.h"
#include "VGTShell.h"
#include "VGTTopologyImpl.hxx"
#include "VGTVertex.h"

const IID IID_VGTBody = {0xf83bf0db, 0x507c, 0x4c66, {0xb4, 0x67, 0x62, 0x83, 0xd1, 0xea, 0x74, 0x6e}};

VGTImplementClass(VGTBody, VGTTopology, "VGTYDNObject", "YDNModeler", IID_VGTBody)

using namespace VGTTopologyInternals;

namespace
{
// Stands in for a removed body's domain list, so GetDomain and GetDimension treat that body as one
// without domains.
const std::vector<VGTDomain*> sNoDomains;

const VGTBodyImpl& BodyImpl(const VGTBody* body)
{
  return LiveImplOf<VGTBodyImpl>(body);
}

// The position of the cell among the body's cells of the dimension, or -1.
int PositionOf(const VGTBodyImpl& impl, const VGTCell* cell, int dimension)
{
  // One table serves all four dimensions but stores the position within the cell's own dimension.
  // A face at 0 looked up as an edge would land on edge 0, so the entry found must be the cell
  // itself.
  const int position = impl.positions.Find(cell);
  const auto& cells = impl.cells[dimension];
  return position >= 0 && static_cast<std::size_t>(position) < cells.size() && cells[position] == cell ? position
                                                                                                        : -1;
}
}  // namespace

VGTBody::VGTBody(VGTBodyImpl* impl) : VGTTopology(impl) {}

unsigned int VGTBody::GetTypeCode() const
{
  return VGTBodyType;
}

VGTYDNObject_Invalidity VGTBody::GetInvalidity() const
{
  const VGTYDNObject_Invalidity invalidity = VGTTopology::GetInvalidity();
  if (invalidity != VGTYDNObjectValid)
    return invalidity;
  return IsCompleted() ? VGTYDNObjectValid : VGTYDNObjectNotCompleted;
}

bool VGTBody::IsCompleted() const
{
  const auto* impl = static_cast<const VGTBodyImpl*>(VGTGeometryAccess::LiveImpl(this));
  return impl && impl->completed;
}

int VGTBody::GetNbDomains() const
{
  return IsLive(this) ? static_cast<int>(BodyImpl(this).domains.size()) : 0;
}

VGTDomain* VGTBody::GetDomain(int index, short* orientation) const
{
  return OneBased(IsLive(this) ? BodyImpl(this).domains : sNoDomains, index, orientation);
}

int VGTBody::GetDimension(bool* oneDimension) const
{
  const std::vector<VGTDomain*>& domains = IsLive(this) ? BodyImpl(this).domains : sNoDomains;
  int highest = -1;
  bool one = !domains.empty();
  for (const VGTDomain* domain : domains)
  {
    const int dimension = domain->GetDimension();
    // Compared before `highest` is updated: dimensions 3 then 2 clear `one` at the second domain
    // and leave `highest` at 3. Once false, it stays false.
    one = one && (highest < 0 || dimension == highest);
    highest = dimension > highest ? dimension : highest;
  }
  if (oneDimension)
    *oneDimension = one;
  return highest;
}

void VGTBody::GetAllCells(VGTListPtrVGTCell& cells, int dimension) const
{
  cells.RemoveAll();
  if (dimension < 0 || dimension > 3 || !IsLive(this))
    return;
  for (VGTCell* cell : Map(this).cells[dimension])
    cells.Append(cell);
}

bool VGTBody::Contains(const VGTCell* cell) const
{
  if (!cell || !IsLive(this))
    return false;
  const VGTBodyImpl& impl = Map(this);
  return PositionOf(impl, cell, cell->GetDimension()) >= 0;
}

void VGTBody::GetEdgeFaces(const VGTEdge* edge, VGTListPtrVGTFace& faces, VGTRawCollVGTLONG32* sides) const
{
  faces.RemoveAll();
  if (sides)
    sides->RemoveAll();
  if (!IsLive(this))
    return;
  const VGTBodyImpl& impl = Map(this);
  const int position = PositionOf(impl, edge, 1);
  if (position < 0)
    return;
  // The offsets have one entry more than there are edges. With two faces on edge 0 and one on edge
  // 1 they are 0, 2, 3, so edge 1 reads only entry 2; that entry is a position in cells[2], with
  // its side at the same index.
  for (int i = impl.firstFaceOfEdge[position]; i < impl.firstFaceOfEdge[position + 1]; ++i)
  {
    faces.Append(static_cast<VGTFace*>(impl.cells[2][impl.faceOfEdge[i]]));
    if (sides)
      sides->Append(impl.sideOfEdge[i]);
  }
}

void VGTBody::GetVertexEdges(const VGTVertex* vertex, VGTListPtrVGTEdge& edges) const
{
  edges.RemoveAll();
  if (!IsLive(this))
    return;
  const VGTBodyImpl& impl = Map(this);
  const int position = PositionOf(impl, vertex, 0);
  if (position < 0)
    return;
  // Same offset scheme as for edge faces; a closed edge comes once, because the mapper skips a
  // vertex that repeats the previous one.
  for (int i = impl.firstEdgeOfVertex[position]; i < impl.firstEdgeOfVertex[position + 1]; ++i)
    edges.Append(static_cast<VGTEdge*>(impl.cells[1][impl.edgeOfVertex[i]]));
}

VGTShell* VGTBody::GetFaceShell(const VGTFace* face, short* orientation) const
{
  const int position = IsLive(this) ? PositionOf(Map(this), face, 2) : -1;
  // shellOfFace runs parallel to cells[2] and stays null for a face met outside any shell.
  VGTShell* shell = position < 0 ? nullptr : Map(this).shellOfFace[position];
  if (orientation)
    *orientation = shell ? shell->GetOrientation(face) : 0;
  return shell;
}
