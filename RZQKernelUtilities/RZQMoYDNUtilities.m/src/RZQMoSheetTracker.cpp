/*
 * Records which sheet edge came from which wire edge and answers lookups in both directions. Run
 * goes through RunCommon, OnCreation fills the map from journal items, and GetChild, GetParent and
 * AutoTest read it afterwards.
 */
#include "RZQMoSheetTracker.h"

#include "RZQMoTrackerCellMaps.h"
#include "VGTBody.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"

RZQMoSheetTracker::RZQMoSheetTracker() = default;
RZQMoSheetTracker::RZQMoSheetTracker(const RZQMoSheetTracker& other) = default;
RZQMoSheetTracker& RZQMoSheetTracker::operator=(const RZQMoSheetTracker& other) = default;
RZQMoSheetTracker::~RZQMoSheetTracker() = default;

void RZQMoSheetTracker::Run(VGTYDNJournalList* journal, VGTBody* wire, VGTBody* sheet)
{
  RunCommon(journal, wire, sheet);
}

void RZQMoSheetTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_map.RemoveAll();
}

unsigned char RZQMoSheetTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  // Only one-to-one items can give a pair; any other count, or a null last object, is refused with
  // 0.
  if (first.Size() != 1 || last.Size() != 1 || !last[1])
    return 0;
  // The fill names a sheet edge with its wire edge; items about vertices,
  // the face, or an edge made from a curve record nothing.
  VGTCell* source = RZQMoAsCell(first[1]);
  // The wire edge is the key, so a second item with the same source replaces the sheet edge stored
  // before.
  if (source && last[1]->IsATypeOf(VGTEdgeType))
    m_map[source] = static_cast<VGTCell*>(last[1]);
  return 1;
}

VGTCell* RZQMoSheetTracker::GetChild(VGTCell* cell) { return RZQMoValueOf(m_map, cell); }

// The map runs from wire to sheet, so the parent is searched by value; if several keys share the
// cell, one of them is returned.
VGTCell* RZQMoSheetTracker::GetParent(VGTCell* cell) { return RZQMoFirstKeyOf(m_map, cell); }

bool RZQMoSheetTracker::AutoTest(const VGTUnicodeString& directory)
{
  VGTBody* wire = GetOriginal();
  VGTBody* sheet = GetResult();
  if (!wire || !sheet)
    return false;
  VGTListPtrVGTCell wireEdges, sheetEdges;
  wire->GetAllCells(wireEdges, 1);
  sheet->GetAllCells(sheetEdges, 1);
  for (int i = 1; i <= wireEdges.Size(); ++i)
  {
    VGTCell* child = nullptr;
    const RZQMoPairCheck pair = RZQMoCheckPair(m_map, wireEdges[i], sheetEdges, child);
    // A failed pair ends the test at once, while a wire edge for which the check neither fails nor
    // holds is passed over and saves no file.
    if (pair == RZQMoPairCheck::Fails)
      return false;
    if (pair == RZQMoPairCheck::Holds && !directory.IsEmpty())
    {
      VGTListPtrVGTCell saved;
      saved.Append(child);
      SaveAutoTestCells(AutoTestFileName(directory, "SheetTracker_AutoTest_", "", i), wireEdges[i], saved);
    }
  }
  return true;
}
