/*
 * Reads a modeling journal on behalf of derived trackers and gives them shared self-test helpers.
 * RunCommon resets the state, stores the two bodies and passes the journal to Process, which
 * dispatches it to the handlers. The handlers here accept their item and record nothing, so a
 * derived tracker overrides the ones it needs and fills its own maps. The test helpers check
 * parent and child faces against the stored bodies, so they need a run first.
 */
#include "RZQMoOperatorTracker.h"

#include <algorithm>
#include <cstdio>

#include "RZQMoTrackerDispatch.h"
#include "RZQMoYDNContainer.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTIYDNObject.h"
#include "VGTUnicodeString.h"

RZQMoOperatorTracker::RZQMoOperatorTracker() = default;

RZQMoOperatorTracker::~RZQMoOperatorTracker()
{
  m_result = nullptr;
  m_original = nullptr;
}

void RZQMoOperatorTracker::Clear()
{
  m_result = nullptr;
  m_original = nullptr;
}

unsigned char RZQMoOperatorTracker::OnCreation(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnModification(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnSubdivision(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnAbsorption(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnDeletion(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnKeep(VGTYDNJournalItem*) { return 1; }

unsigned char RZQMoOperatorTracker::Process(VGTYDNJournalList* journal)
{
  return RZQMoDispatchJournal(*this, journal);
}

unsigned char RZQMoOperatorTracker::RunCommon(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  if (!journal || !original || !result)
    return 0;
  // Clear also nulls both body pointers, so it has to come before SetBodies.
  Clear();
  SetBodies(original, result);
  VGTYDNJournalList::Tass(journal);
  // The result of Process is dropped: 1 from RunCommon means that the three arguments were
  // non-null, not that the handlers accepted their items.
  Process(journal);
  return 1;
}

void RZQMoOperatorTracker::SetBodies(VGTBody* original, VGTBody* result)
{
  m_original = original;
  m_result = result;
}

unsigned char RZQMoOperatorTracker::AutoTest() { return RZQMoCallHandlersWithNull(*this); }

VGTString RZQMoOperatorTracker::AutoTestFileName(const VGTUnicodeString& directory, const char* prefix,
                                                 const char* label, int index)
{
  // Sixteen characters hold any 32-bit int with its sign and terminator. Directory "D", prefix
  // "P_", label "In" and index 3 give "D/P_In3.NYDN".
  char number[16];
  std::snprintf(number, sizeof number, "%d", index);
  return VGTString(directory.CastToCharPtr()) + "/" + (prefix ? prefix : "") + (label ? label : "") + number +
         ".NYDN";
}

int RZQMoOperatorTracker::SaveAutoTestCells(const VGTString& path, VGTCell* parent, const VGTListPtrVGTCell& children)
{
  if (!parent)
    return 0;
  VGTListPtrVGTIYDNObject objects;
  objects.Append(parent);
  for (VGTCell* child : children)
    objects.Append(child);
  return RZQMoYDNContainer::Save(objects, path.CastToCharPtr());
}

RZQMoOperatorTracker::SortedCells::SortedCells(const VGTListPtrVGTCell& cells) : m_cells(cells.begin(), cells.end())
{
  // The order is by pointer value and serves only the binary search in Holds; it says nothing
  // about the order of cells in the body.
  std::sort(m_cells.begin(), m_cells.end());
}

bool RZQMoOperatorTracker::SortedCells::Holds(VGTCell* cell) const
{
  return std::binary_search(m_cells.begin(), m_cells.end(), cell);
}

bool RZQMoOperatorTracker::CheckFacePairs(std::initializer_list<AutoTestCheck> checks, const CellQuery& children,
                                          const CellQuery& parents, const char* prefix,
                                          const VGTUnicodeString& directory)
{
  if (!m_original || !m_result)
    return false;
  VGTListPtrVGTCell originalFaces, resultFaces;
  m_original->GetAllCells(originalFaces, 2);
  m_result->GetAllCells(resultFaces, 2);
  const SortedCells sortedResultFaces(resultFaces);
  for (int i = 1; i <= originalFaces.Size(); ++i)
  {
    VGTCell* face = originalFaces[i];
    for (const AutoTestCheck& check : checks)
    {
      VGTListPtrVGTCell found;
      children(check.qualifier, face, found);
      // Only the first child is checked, and a face without one is skipped, so a tracker that
      // recorded nothing still passes.
      VGTCell* child = found.Size() > 0 ? found[1] : nullptr;
      if (!child)
        continue;
      VGTListPtrVGTCell back;
      parents(check.qualifier, child, back);
      // The child must be a face, belong to the result body and lead back to the same original
      // face through the parent query.
      if (!child->IsATypeOf(VGTFaceType) || !sortedResultFaces.Holds(child) || !back.Locate(face))
        return false;
      if (!directory.IsEmpty())
      {
        VGTListPtrVGTCell saved;
        saved.Append(child);
        SaveAutoTestCells(AutoTestFileName(directory, prefix, check.label, i), face, saved);
      }
    }
  }
  return true;
}
