/*
 * Keeps a map from a source edge or vertex to the one cell that a creation item made from it;
 * faces are left out on both sides. OnCreation fills the map and GetChild reads it, so a query
 * made before the items are taken in, or after Clear, finds no child.
 */
#include "RZQMoCreateShellFromClosedWireTracker.h"

#include "RZQMoFeatureTrackerMaps.h"
#include "VGTGeometricType.h"
#include "VGTYDNJournalItem.h"


namespace
{
// The object as a cell that is not a face: an edge, a vertex (or a volume);
// null otherwise.
VGTCell* EdgeOrVertexOf(VGTGeometry* object)
{
  VGTCell* cell = RZQMoAsCell(object);
  return cell && !cell->IsATypeOf(VGTFaceType) ? cell : nullptr;
}
}  // namespace

RZQMoCreateShellFromClosedWireTracker::RZQMoCreateShellFromClosedWireTracker() = default;
RZQMoCreateShellFromClosedWireTracker::RZQMoCreateShellFromClosedWireTracker(
  const RZQMoCreateShellFromClosedWireTracker& other) = default;
RZQMoCreateShellFromClosedWireTracker& RZQMoCreateShellFromClosedWireTracker::operator=(
  const RZQMoCreateShellFromClosedWireTracker& other) = default;
RZQMoCreateShellFromClosedWireTracker::~RZQMoCreateShellFromClosedWireTracker() = default;

void RZQMoCreateShellFromClosedWireTracker::Run(VGTYDNJournalList* journal, VGTBody* wire, VGTBody* shell)
{
  RunCommon(journal, wire, shell);
}

void RZQMoCreateShellFromClosedWireTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_map.RemoveAll();
}

unsigned char RZQMoCreateShellFromClosedWireTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  // Lists count from 1. Anything but exactly one made object is refused, since the map holds a
  // single cell per source.
  VGTCell* made = last.Size() == 1 ? EdgeOrVertexOf(last[1]) : nullptr;
  if (!made)
    return 0;
  // With no source there is no key, so the item is accepted but not recorded.
  if (first.Size() == 0)
    return 1;
  VGTCell* source = EdgeOrVertexOf(first[1]);
  if (!source)
    return 0;
  // A later item with the same source replaces the earlier cell.
  m_map[source] = made;
  return 1;
}

VGTCell* RZQMoCreateShellFromClosedWireTracker::GetChild(Qualifier_e q, VGTCell* cell)
{
  return q == Created ? RZQMoValueOf(m_map, cell) : nullptr;
}
