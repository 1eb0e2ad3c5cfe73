#ifndef RZQMoFeatureTrackerMaps_H
#define RZQMoFeatureTrackerMaps_H

// What the feature trackers (draft, offset, hole, shell from a closed wire)
// add to the one-map trackers' helpers (RZQMoTrackerCellMaps.h): the rule of
// an item that maps one cell to one, which the draft and offset trackers
// share, and their static self-test.

#include "RZQMoTrackerCellMaps.h"
#include "VGTBody.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

// The rule of an item of exactly one first and one last object: the first
// maps to the last (replacing), when both are cells (a cell map holds
// nothing else: a point or a body named by a hand-written journal is passed
// over). 0 for a null item, else 1.
inline unsigned char RZQMoRecordOneToOne(VGTYDNJournalItem* item, RZQMoCellMap& map)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  if (first.Size() != 1 || last.Size() != 1)
    return 1;
  VGTCell* from = RZQMoAsCell(first[1]);
  VGTCell* to = RZQMoAsCell(last[1]);
  if (from && to)
    map[from] = to;
  return 1;
}

// The static self-test of the draft and offset trackers: false unless the
// journal, the original and the result are all given; otherwise a tracker
// made for the call, run on them, answers its self-test.
template <class Tracker>
bool RZQMoRunAndSelfTest(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result,
                         const VGTUnicodeString& directory)
{
  if (!journal || !original || !result)
    return false;
  Tracker tracker;
  tracker.Run(journal, original, result);
  return tracker.AutoTest(directory);
}

#endif
