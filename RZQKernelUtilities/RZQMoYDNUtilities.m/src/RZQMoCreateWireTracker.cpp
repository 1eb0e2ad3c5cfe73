/*
 * Keeps, for each source curve, the list of geometries that creation items made from it.
 * OnCreation adds to the lists and GetChildren copies them out; both must go through KeyOf, or a
 * lookup could miss what was stored.
 */
#include "RZQMoCreateWireTracker.h"

#include "VGTGeometry.h"
#include "VGTYDNJournalItem.h"

namespace
{
// The key of a geometry in the map: its implementation object, so that an
// interface on it and the geometry itself meet; the geometry itself when
// its implementation is no geometry.
VGTGeometry* KeyOf(VGTGeometry* geometry)
{
  // The geometry is dereferenced here, so callers test it for null first.
  auto* impl = dynamic_cast<VGTGeometry*>(geometry->GetImpl());
  return impl ? impl : geometry;
}
}  // namespace

RZQMoCreateWireTracker::RZQMoCreateWireTracker() = default;
RZQMoCreateWireTracker::RZQMoCreateWireTracker(const RZQMoCreateWireTracker& other) = default;
RZQMoCreateWireTracker& RZQMoCreateWireTracker::operator=(const RZQMoCreateWireTracker& other) = default;
RZQMoCreateWireTracker::~RZQMoCreateWireTracker() = default;

void RZQMoCreateWireTracker::Run(VGTYDNJournalList* journal, VGTBody* result) { RunCommon(journal, result); }

void RZQMoCreateWireTracker::Clear()
{
  RZQMoHQWOperatorTracker::Clear();
  m_map.RemoveAll();
}

unsigned char RZQMoCreateWireTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  if (last.Size() == 0)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  // No source, or several, names no single curve to file the results under: accepted, not
  // recorded.
  if (first.Size() != 1)
    return 1;
  VGTGeometry* curve = first[1];
  if (!curve || !curve->IsAKindOf("VGTCurve"))
    return 0;
  // Items with the same curve add up: one making 2 objects and another making 1 leave 3 in its
  // list.
  VGTListPtrVGTGeometry& made = m_map[KeyOf(curve)];
  for (VGTGeometry* object : last)
    made.Append(object);
  return 1;
}

bool RZQMoCreateWireTracker::GetChildren(Qualifier_e q, VGTGeometry* geometry, VGTListPtrVGTGeometry& out)
{
  if (q != Created || !geometry)
    return false;
  VGTListPtrVGTGeometry* made = FindMapValue(KeyOf(geometry), m_map);
  if (!made)
    return false;
  // Appended, so what the caller already had in the list stays.
  for (VGTGeometry* object : *made)
    out.Append(object);
  return true;
}
