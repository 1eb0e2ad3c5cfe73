/*
 * Records what a draft operation did to the cells of a body, as told by journal items. The On
 * handlers fill the records: created and modified cells as one-to-one maps, subdivided cells as a
 * parent with its list of pieces, and deleted cells as a plain list. The getters read them back,
 * and the self-test covers the created and modified pairs only.
 */
#include "RZQMoDraftTracker.h"

#include "RZQMoFeatureTrackerMaps.h"
#include "VGTBody.h"
#include "VGTGeometricType.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"


RZQMoDraftTracker::RZQMoDraftTracker() = default;
RZQMoDraftTracker::RZQMoDraftTracker(const RZQMoDraftTracker& other) = default;
RZQMoDraftTracker& RZQMoDraftTracker::operator=(const RZQMoDraftTracker& other) = default;
RZQMoDraftTracker::~RZQMoDraftTracker() = default;

void RZQMoDraftTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  RunCommon(journal, original, result);
}

void RZQMoDraftTracker::Clear()
{
  // The base class state and all four records are emptied together, so nothing from an earlier run
  // mixes with the next.
  RZQMoOperatorTracker::Clear();
  m_created.RemoveAll();
  m_modified.RemoveAll();
  m_subdivided.RemoveAll();
  m_deleted.RemoveAll();
}

unsigned char RZQMoDraftTracker::OnCreation(VGTYDNJournalItem* item) { return RZQMoRecordOneToOne(item, m_created); }

unsigned char RZQMoDraftTracker::OnModification(VGTYDNJournalItem* item)
{
  return RZQMoRecordOneToOne(item, m_modified);
}

unsigned char RZQMoDraftTracker::OnSubdivision(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  // An item with no source or several has no single parent to file the pieces under, so it is
  // skipped and still reported as 1.
  if (first.Size() != 1)
    return 1;
  // Lists count from 1, so this is the only source object. One that is not a cell returns 0 before
  // the map is touched.
  VGTCell* parent = RZQMoAsCell(first[1]);
  if (!parent)
    return 0;
  // Taken by reference: a second item for the same parent adds its pieces to the same list.
  VGTListPtrVGTCell& pieces = m_subdivided[parent];
  for (VGTGeometry* object : item->GetLastObjs())
    if (VGTCell* piece = RZQMoAsCell(object))
      pieces.Append(piece);
  return 1;
}

unsigned char RZQMoDraftTracker::OnDeletion(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  for (VGTGeometry* object : item->GetFirstObjs())
    if (VGTCell* cell = RZQMoAsCell(object))
      m_deleted.Append(cell);
  return 1;
}

RZQMoDraftTracker::CellMap* RZQMoDraftTracker::GetMap(Qualifier_e q)
{
  switch (q)
  {
  case Created:
    return &m_created;
  case Modified:
    return &m_modified;
  default:
    return nullptr;
  }
}

// Subdivided cells map to lists, so they are reached here and GetMap returns null for them.
RZQMoDraftTracker::CellListMap* RZQMoDraftTracker::GetCellListMap(Qualifier_e q)
{
  return q == Subdivided ? &m_subdivided : nullptr;
}

// Appends to the caller's list without emptying it. A qualifier without a one-to-one map, such as
// Subdivided, adds nothing.
void RZQMoDraftTracker::GetChild(Qualifier_e q, VGTCell* cell, VGTListPtrVGTCell& out)
{
  if (CellMap* map = GetMap(q))
    if (VGTCell* child = RZQMoValueOf(*map, cell))
      out.Append(child);
}

void RZQMoDraftTracker::GetParent(Qualifier_e q, VGTCell* cell, VGTListPtrVGTCell& out)
{
  if (CellMap* map = GetMap(q))
    if (VGTCell* parent = RZQMoFirstKeyOf(*map, cell))
      out.Append(parent);
}

// Unlike GetChild and GetParent, this replaces whatever the caller's list held.
void RZQMoDraftTracker::GetDeleted(VGTListPtrVGTCell& out) { out = m_deleted; }

bool RZQMoDraftTracker::AutoTest(const VGTUnicodeString& directory)
{
  // These adapters take the qualifier as an int and cast it back, so the shared face check can
  // call this class's getters.
  const auto children = [this](int q, VGTCell* cell, VGTListPtrVGTCell& out) { GetChild(Qualifier_e(q), cell, out); };
  const auto parents = [this](int q, VGTCell* cell, VGTListPtrVGTCell& out) { GetParent(Qualifier_e(q), cell, out); };
  return CheckFacePairs({{Created, "Created"}, {Modified, "Modified"}}, children, parents, "DraftTracker_AutoTest_",
                        directory);
}

bool RZQMoDraftTracker::AutoTest(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result,
                                 const VGTUnicodeString& directory)
{
  return RZQMoRunAndSelfTest<RZQMoDraftTracker>(journal, original, result, directory);
}
