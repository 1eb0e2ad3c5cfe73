/*
 * Keeps a map from each input cell to its image, filled from the creation and modification items
 * of a journal. Run leaves the walk to RunCommon, and GetChild reads the map afterwards.
 */
#include "RZQMoTransformTracker.h"

#include "RZQMoTrackerCellMaps.h"
#include "VGTYDNJournalItem.h"

RZQMoTransformTracker::RZQMoTransformTracker() = default;
RZQMoTransformTracker::RZQMoTransformTracker(const RZQMoTransformTracker& other) = default;
RZQMoTransformTracker& RZQMoTransformTracker::operator=(const RZQMoTransformTracker& other) = default;
RZQMoTransformTracker::~RZQMoTransformTracker() = default;

void RZQMoTransformTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  RunCommon(journal, original, result);
}

void RZQMoTransformTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_map.RemoveAll();
}

unsigned char RZQMoTransformTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  for (VGTGeometry* made : item->GetLastObjs())
  {
    if (!made)
      return 0;
    // An object without a parent has nothing to be paired with and is no error.
    if (first.Size() == 0)
      continue;
    VGTGeometry* parent = first[1];
    if (!parent || parent == made)
      return 0;
    // Only cells go into the cell map: the manager's item about the bodies
    // themselves is passed over.
    VGTCell* source = RZQMoAsCell(parent);
    VGTCell* image = RZQMoAsCell(made);
    // A later item for the same source replaces its image.
    if (source && image)
      GetMap()[source] = image;
  }
  return 1;
}

// A modified cell is paired just as a created one, so both item types fill one map.
unsigned char RZQMoTransformTracker::OnModification(VGTYDNJournalItem* item) { return OnCreation(item); }

VGTCell* RZQMoTransformTracker::GetChild(VGTCell* cell) { return RZQMoValueOf(m_map, cell); }
