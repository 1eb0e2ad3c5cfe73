/*
 * Collects what a cell bounds in one body, one dimension up, and then hands it out item by item.
 * VGTCreateBoundedCellsIterator checks its arguments, picks the body query by the cell's type and
 * fills m_items completely. Next only moves m_next through that vector, so a walk runs once from
 * front to back.
 */
#include "VGTBoundedCellsIterator.h"

#include <algorithm>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTShell.h"
#include "VGTVertex.h"

namespace
{

void AppendOnce(std::vector<VGTTopology*>& items, VGTTopology* item)
{
  // The search is linear but keeps the order of first arrival, which the walk's order depends on.
  if (item && std::find(items.begin(), items.end(), item) == items.end())
    items.push_back(item);
}

// The volumes of the body one of whose shells holds the face.
void AppendVolumesOf(const VGTBody* body, const VGTFace* face, std::vector<VGTTopology*>& items)
{
  VGTListPtrVGTCell volumes;
  body->GetAllCells(volumes, 3);
  for (VGTCell* volume : volumes)
    for (int i = 1; volume && i <= volume->GetNbDomains(); ++i)
    {
      // A volume with several shells is tested shell by shell, since the face may lie in one after
      // the first.
      VGTDomain* shell = volume->GetDomain(i);
      if (shell && shell->GetOrientation(face) != 0)
        AppendOnce(items, volume);
    }
}

}  // namespace

VGTTopology* VGTBoundedCellsIterator::Next()
{
  return m_next < m_items.size() ? m_items[m_next++] : nullptr;
}

VGTBoundedCellsIterator* VGTCreateBoundedCellsIterator(const VGTBody* body, const VGTCell* cell)
{
  if (!body || !cell || body->IsNull() || cell->IsNull() || !body->Contains(cell))
    return nullptr;
  auto* iterator = new VGTBoundedCellsIterator();
  std::vector<VGTTopology*>& items = iterator->m_items;
  if (cell->IsATypeOf(VGTVertexType))
  {
    VGTListPtrVGTEdge edges;
    body->GetVertexEdges(static_cast<const VGTVertex*>(cell), edges);
    for (VGTEdge* edge : edges)
      AppendOnce(items, edge);
  }
  else if (cell->IsATypeOf(VGTEdgeType))
  {
    VGTListPtrVGTFace faces;
    body->GetEdgeFaces(static_cast<const VGTEdge*>(cell), faces);
    for (VGTFace* face : faces)
      AppendOnce(items, face);
  }
  else if (cell->IsATypeOf(VGTFaceType))
  {
    const auto* face = static_cast<const VGTFace*>(cell);
    AppendVolumesOf(body, face, items);
    AppendOnce(items, body->GetFaceShell(face));
  }
  // A cell that bounds nothing, or a volume, yields an iterator with no items, whereas null is
  // kept for rejected arguments.
  return iterator;
}

void VGTRemove(VGTBoundedCellsIterator* iterator)
{
  delete iterator;
}
