/*
 * Narrows creation items to those that make a single face, and empties its own map along with the
 * base tracker's state.
 */
#include "RZQMoHoleTracker.h"

#include "RZQMoFeatureTrackerMaps.h"
#include "VGTGeometricType.h"
#include "VGTYDNJournalItem.h"


RZQMoHoleTracker::RZQMoHoleTracker() = default;
RZQMoHoleTracker::RZQMoHoleTracker(const RZQMoHoleTracker& other) = default;
RZQMoHoleTracker& RZQMoHoleTracker::operator=(const RZQMoHoleTracker& other) = default;
RZQMoHoleTracker::~RZQMoHoleTracker() = default;

void RZQMoHoleTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  RunCommon(journal, original, result);
}

void RZQMoHoleTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_map.RemoveAll();
}

unsigned char RZQMoHoleTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  // Lists count from 1. Two last objects give 0; one face gives 1 if it has no first objects or if
  // the first of them is a cell, and later ones are not looked at.
  if (last.Size() != 1 || !last[1] || !last[1]->IsATypeOf(VGTFaceType))
    return 0;
  return first.Size() == 0 || RZQMoAsCell(first[1]) ? 1 : 0;
}
