#ifndef RZQMoTrackerCellMaps_H
#define RZQMoTrackerCellMaps_H

// What the one-map trackers (delete faces, sheet, transform, modification)
// share: their map from input cell to result cell, its two queries, and the
// check of one recorded pair in their self-tests.

#include "RZQUtMap.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"

using RZQMoCellMap = RZQUtMap<VGTCell*, VGTCell*>;

// The object as a cell: null when it is null or not a cell (a journal item
// may name bodies, curves or points, which the cell maps never hold).
inline VGTCell* RZQMoAsCell(VGTGeometry* object)
{
  return object && object->IsATypeOf(VGTCellType) ? static_cast<VGTCell*>(object) : nullptr;
}

// The value stored for the key; null when there is none.
inline VGTCell* RZQMoValueOf(RZQMoCellMap& map, VGTCell* key)
{
  VGTCell** value = FindMapValue(key, map);
  return value ? *value : nullptr;
}

// The key of the first entry, in key order, whose value is the cell; null
// when none is.
inline VGTCell* RZQMoFirstKeyOf(RZQMoCellMap& map, VGTCell* value)
{
  for (RZQMoCellMap::Iterator it = map.Begin(); it != map.End(); ++it)
    if (it->second == value)
      return it->first;
  return nullptr;
}

// The check of one input cell in a self-test: the cell has no child in the
// map, or its child is one of `resultCells` and the map gives the cell back
// as the child's parent (the pair holds), or it is not (the check fails).
enum class RZQMoPairCheck
{
  NoChild,
  Holds,
  Fails
};
inline RZQMoPairCheck RZQMoCheckPair(RZQMoCellMap& map, VGTCell* parent, const VGTListPtrVGTCell& resultCells,
                                     VGTCell*& child)
{
  child = RZQMoValueOf(map, parent);
  if (!child)
    return RZQMoPairCheck::NoChild;
  return resultCells.Locate(child) && RZQMoFirstKeyOf(map, child) == parent ? RZQMoPairCheck::Holds
                                                                            : RZQMoPairCheck::Fails;
}

#endif
