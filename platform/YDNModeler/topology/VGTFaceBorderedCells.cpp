// The bordered-cells query of two faces: the edges they share. OCCT has no
// query for the edges common to two faces; it is the intersection of the
// two faces' edge lists, kept in this face's order.

#include <unordered_set>

#include "VGTFace.h"
#include "VGTTopologyImpl.hxx"

using namespace VGTTopologyInternals;

void VGTFace::GetBorderedCells(const VGTFace* other, VGTListPtrVGTCell& cells) const
{
  cells.RemoveAll();
  if (!other || !IsLive(this) || !IsLive(other))
    return;
  VGTListPtrVGTCell own, theirs;
  GetAllCells(own, 1);
  other->GetAllCells(theirs, 1);
  const std::unordered_set<const VGTCell*> shared(theirs.begin(), theirs.end());
  for (VGTCell* edge : own)
    if (shared.count(edge))
      cells.Append(edge);
}
