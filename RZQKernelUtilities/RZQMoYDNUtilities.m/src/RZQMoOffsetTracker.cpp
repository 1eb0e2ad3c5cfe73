/*
 * Follows the cells of an offset operation through its journal, keeping created and modified cells
 * in two separate maps. OnCreation and OnModification fill the maps, and a Qualifier_e value picks
 * the one that GetChild and GetParent read. AutoTest then checks that each recorded child of an
 * original face leads back to that face.
 */
#include "RZQMoOffsetTracker.h"

#include "RZQMoFeatureTrackerMaps.h"
#include "VGTBody.h"
#include "VGTGeometricType.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"


RZQMoOffsetTracker::RZQMoOffsetTracker() = default;
RZQMoOffsetTracker::RZQMoOffsetTracker(const RZQMoOffsetTracker& other) = default;
RZQMoOffsetTracker& RZQMoOffsetTracker::operator=(const RZQMoOffsetTracker& other) = default;
RZQMoOffsetTracker::~RZQMoOffsetTracker() = default;

void RZQMoOffsetTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  RunCommon(journal, original, result);
}

void RZQMoOffsetTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_created.RemoveAll();
  m_modified.RemoveAll();
}

unsigned char RZQMoOffsetTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  // An item that created several objects, or none, is passed over without stopping the run.
  if (last.Size() != 1)
    return 1;
  VGTGeometry* child = last[1];
  for (VGTGeometry* first : item->GetFirstObjs())
  {
    // A null object answers 0 at once; pairs stored earlier from the same item stay in the map.
    if (!child || !first)
      return 0;
    VGTCell* from = RZQMoAsCell(first);
    VGTCell* to = RZQMoAsCell(child);
    if (!from || !to)
      continue;
    // Only two kinds of pair count: an edge made from a vertex or an edge, and a face made from a
    // face. An edge made from a face, for instance, is not recorded.
    const bool edgeFromVertexOrEdge =
      to->IsATypeOf(VGTEdgeType) && (from->IsATypeOf(VGTVertexType) || from->IsATypeOf(VGTEdgeType));
    const bool faceFromFace = to->IsATypeOf(VGTFaceType) && from->IsATypeOf(VGTFaceType);
    // Each first object gets its own entry. Firsts f1 and f2 with the single child g give f1 to g
    // and f2 to g, and GetParent can name only one of them for g.
    if (edgeFromVertexOrEdge || faceFromFace)
      m_created[from] = to;
  }
  return 1;
}

unsigned char RZQMoOffsetTracker::OnModification(VGTYDNJournalItem* item)
{
  return RZQMoRecordOneToOne(item, m_modified);
}

RZQMoOffsetTracker::CellMap* RZQMoOffsetTracker::GetMap(Qualifier_e q)
{
  switch (q)
  {
  case Created:
    return &m_created;
  case Modified:
    return &m_modified;
  // Any other qualifier has no map, and GetChild and GetParent then answer null.
  default:
    return nullptr;
  }
}

VGTCell* RZQMoOffsetTracker::GetChild(Qualifier_e q, VGTCell* cell)
{
  CellMap* map = GetMap(q);
  return map ? RZQMoValueOf(*map, cell) : nullptr;
}

VGTCell* RZQMoOffsetTracker::GetParent(Qualifier_e q, VGTCell* cell)
{
  CellMap* map = GetMap(q);
  return map ? RZQMoFirstKeyOf(*map, cell) : nullptr;
}

bool RZQMoOffsetTracker::AutoTest(const VGTUnicodeString& directory)
{
  VGTBody* original = GetOriginal();
  if (!original || !GetResult())
    return false;
  VGTListPtrVGTCell faces;
  original->GetAllCells(faces, 2);
  const struct
  {
    Qualifier_e q;
    const char* label;
  } checks[] = {{Created, "Created"}, {Modified, "Modified"}};
  for (int i = 1; i <= faces.Size(); ++i)
  {
    for (const auto& check : checks)
    {
      VGTCell* child = GetChild(check.q, faces[i]);
      // A face without a child under this qualifier is no failure; it may have one under the
      // other, under both or under neither.
      if (!child)
        continue;
      // The way back must end at the same face, so two original faces sharing one child under a
      // qualifier make the test fail.
      if (GetParent(check.q, child) != faces[i])
        return false;
      // Files are written only when a directory is given, and only for pairs that passed the check
      // above; the label and the face's index go into the name.
      if (!directory.IsEmpty())
      {
        VGTListPtrVGTCell saved;
        saved.Append(child);
        SaveAutoTestCells(AutoTestFileName(directory, "OffsetTracker_AutoTest_", check.label, i), faces[i], saved);
      }
    }
  }
  return true;
}

bool RZQMoOffsetTracker::AutoTest(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result,
                                  const VGTUnicodeString& directory)
{
  return RZQMoRunAndSelfTest<RZQMoOffsetTracker>(journal, original, result, directory);
}
