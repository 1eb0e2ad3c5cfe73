#ifndef RZQMoFeatureTrackerMaps_H
#define RZQMoFeatureTrackerMaps_H

// What the feature trackers (draft, offset, hole, shell from a closed wire)
// share: the cell test of their handlers, the reading of their maps from
// input cell to result cell, and the one modification rule of the draft and
// offset trackers and their static self-test.

#include "RZQUtMap.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace RZQMoFeatureTrackerMaps
{
using CellMap = RZQUtMap<VGTCell*, VGTCell*>;

// The object as a cell (the object modeler's kind test): null when it is
// null or of another kind.
inline VGTCell* CellOf(VGTGeometry* object)
{
  return object && object->IsAKindOf("VGTCell") ? static_cast<VGTCell*>(object) : nullptr;
}

// The value stored for the key; null when there is none.
inline VGTCell* ValueOf(CellMap& map, VGTCell* key)
{
  VGTCell** value = FindMapValue(key, map);
  return value ? *value : nullptr;
}

// The key of the first entry, in key order, whose value is the cell; null
// when none is.
inline VGTCell* FirstKeyOf(CellMap& map, VGTCell* value)
{
  for (CellMap::Iterator it = map.Begin(); it != map.End(); ++it)
    if (it->second == value)
      return it->first;
  return nullptr;
}

// The rule of an item of exactly one first and one last object: the first
// maps to the last (replacing), when both are cells (a cell map holds
// nothing else: a point or a body named by a hand-written journal is passed
// over). 0 for a null item, else 1.
inline unsigned char RecordOneToOne(VGTYDNJournalItem* item, CellMap& map)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  if (first.Size() != 1 || last.Size() != 1)
    return 1;
  VGTCell* from = CellOf(first[1]);
  VGTCell* to = CellOf(last[1]);
  if (from && to)
    map[from] = to;
  return 1;
}

// The static self-test of the draft and offset trackers: false unless the
// journal, the original and the result are all given; otherwise a tracker
// made for the call, run on them, answers its self-test.
template <class Tracker>
bool RunAndSelfTest(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result,
                    const VGTUnicodeString& directory)
{
  if (!journal || !original || !result)
    return false;
  Tracker tracker;
  tracker.Run(journal, original, result);
  return tracker.AutoTest(directory);
}
}  // namespace RZQMoFeatureTrackerMaps

#endif
