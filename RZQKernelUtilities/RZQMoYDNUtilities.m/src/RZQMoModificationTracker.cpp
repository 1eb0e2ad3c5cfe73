/*
 * Records which cell became which during an operation, from the modifications in its journal, and
 * answers lookups in both directions. Each Run starts from a cleared state, sets the bodies and
 * then processes the journal, during which OnModification fills m_map. GetChild, GetParent and
 * AutoTest read that map, so they are of use only after a Run.
 */
#include "RZQMoModificationTracker.h"

#include "RZQMoTrackerCellMaps.h"
#include "VGTBody.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

RZQMoModificationTracker::RZQMoModificationTracker() = default;
RZQMoModificationTracker::RZQMoModificationTracker(const RZQMoModificationTracker& other) = default;
RZQMoModificationTracker& RZQMoModificationTracker::operator=(const RZQMoModificationTracker& other) = default;
RZQMoModificationTracker::~RZQMoModificationTracker() = default;

void RZQMoModificationTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  // Without a journal the results of an earlier run stay in place, because Clear comes after this
  // check.
  if (!journal)
    return;
  Clear();
  SetBodies(original, result);
  VGTYDNJournalList::Tass(journal);
  Process(journal);
}

void RZQMoModificationTracker::Run(VGTYDNJournalList* journal, VGTListPtrVGTBody& originals, VGTBody* result)
{
  if (!journal || !result || originals.Size() == 0)
    return;
  Clear();
  // The single original is set to null so that AutoTest takes its faces from m_originals instead.
  SetBodies(nullptr, result);
  m_originals = originals;
  VGTYDNJournalList::Tass(journal);
  Process(journal);
}

void RZQMoModificationTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_map.RemoveAll();
}

unsigned char RZQMoModificationTracker::OnModification(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  // Only one-to-one changes are recorded: an item with one first object and two last ones adds
  // nothing, yet still answers 1.
  if (first.Size() == 1 && last.Size() == 1)
  {
    VGTCell* source = RZQMoAsCell(first[1]);
    VGTCell* image = RZQMoAsCell(last[1]);
    // A later item for the same source replaces its image. Changes a to b and then b to c are kept
    // as two entries and not joined into a to c.
    if (source && image)
      m_map[source] = image;
  }
  return 1;
}

VGTCell* RZQMoModificationTracker::GetChild(VGTCell* cell) { return RZQMoValueOf(m_map, cell); }

// The map is keyed by source, so several sources can share an image; a single one of them is
// answered.
VGTCell* RZQMoModificationTracker::GetParent(VGTCell* cell) { return RZQMoFirstKeyOf(m_map, cell); }

bool RZQMoModificationTracker::AutoTest(const VGTUnicodeString& directory)
{
  VGTBody* original = GetOriginal();
  VGTBody* result = GetResult();
  // With no bodies to compare there is nothing to disprove, so the answer is true; the overload
  // that takes a journal answers false for missing input.
  if ((!original && m_originals.Size() == 0) || !result)
    return true;
  VGTListPtrVGTCell inputFaces, faces;
  if (original)
    original->GetAllCells(inputFaces, 2);
  else
  {
    for (VGTBody* body : m_originals)
    {
      if (!body)
        return false;
      body->GetAllCells(faces, 2);
      inputFaces.Append(faces);
    }
  }
  VGTListPtrVGTCell resultFaces;
  result->GetAllCells(resultFaces, 2);

  bool answer = true;
  for (int i = 1; i <= inputFaces.Size(); ++i)
  {
    VGTCell* face = inputFaces[i];
    VGTCell* child = nullptr;
    // A failed pair ends the test at once. A face with no child that is also missing from the
    // result only turns the answer false, and the loop goes on, so later pairs are still checked
    // and saved.
    switch (RZQMoCheckPair(m_map, face, resultFaces, child))
    {
    case RZQMoPairCheck::Fails:
      return false;
    case RZQMoPairCheck::Holds:
      if (!directory.IsEmpty())
      {
        VGTListPtrVGTCell saved;
        saved.Append(child);
        SaveAutoTestCells(AutoTestFileName(directory, "KnitTracker_AutoTest_", "", i), face, saved);
      }
      break;
    case RZQMoPairCheck::NoChild:
      // A face the operation left alone is a face of the result itself.
      if (!resultFaces.Locate(face))
        answer = false;
      break;
    }
  }
  return answer;
}

bool RZQMoModificationTracker::AutoTest(VGTYDNJournalList* journal, VGTListPtrVGTBody& originals, VGTBody* result,
                                        const VGTUnicodeString& directory)
{
  if (!journal || !result || originals.Size() == 0)
    return false;
  // A local tracker is run and tested, so no other tracker's map is disturbed.
  RZQMoModificationTracker tracker;
  tracker.Run(journal, originals, result);
  return tracker.AutoTest(directory);
}
