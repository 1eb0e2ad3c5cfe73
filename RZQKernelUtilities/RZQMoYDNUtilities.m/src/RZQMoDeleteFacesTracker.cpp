/*
 * Keeps a record of what deleting faces did to a body: maps from original cells to modified and
 * created ones, plus a list of deleted faces. Run does not read its journal; the records come in
 * through Insert and SetDeleted, after Run has cleared the old ones and stored the two bodies.
 * GetChild follows a map forwards and GetParent backwards. AutoTest then checks the records
 * against the cells of both bodies.
 */
#include "RZQMoDeleteFacesTracker.h"

#include <cstdio>

#include "RZQMoTrackerCellMaps.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTUnicodeString.h"

RZQMoDeleteFacesTracker::RZQMoDeleteFacesTracker() = default;
RZQMoDeleteFacesTracker::RZQMoDeleteFacesTracker(const RZQMoDeleteFacesTracker& other) = default;
RZQMoDeleteFacesTracker& RZQMoDeleteFacesTracker::operator=(const RZQMoDeleteFacesTracker& other) = default;
RZQMoDeleteFacesTracker::~RZQMoDeleteFacesTracker() = default;

void RZQMoDeleteFacesTracker::Run(VGTYDNJournalList*, VGTBody* original, VGTBody* result)
{
  // A null body returns before the clearing, so the earlier records and bodies stay as they were.
  if (!original || !result)
    return;
  Clear();
  SetBodies(original, result);
}

void RZQMoDeleteFacesTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_modified.RemoveAll();
  m_created.RemoveAll();
  m_deleted.RemoveAll();
}

void RZQMoDeleteFacesTracker::SetDeleted(const VGTListPtrVGTFace& faces)
{
  m_deleted = faces;
}

RZQMoDeleteFacesTracker::CellMap* RZQMoDeleteFacesTracker::GetMap(Qualifier_e q)
{
  switch (q)
  {
  case Modified:
    return &m_modified;
  case Created:
    return &m_created;
  default:
    return nullptr;
  }
}

void RZQMoDeleteFacesTracker::Insert(Qualifier_e q, VGTCell* key, VGTCell* value)
{
  CellMap* map = GetMap(q);
  // Null cells and qualifiers without a map are dropped silently; a second insert with the same
  // key replaces its value.
  if (map && key && value)
    (*map)[key] = value;
}

VGTCell* RZQMoDeleteFacesTracker::GetChild(Qualifier_e q, VGTCell* cell)
{
  CellMap* map = GetMap(q);
  return map ? RZQMoValueOf(*map, cell) : nullptr;
}

VGTCell* RZQMoDeleteFacesTracker::GetParent(Qualifier_e q, VGTCell* cell)
{
  CellMap* map = GetMap(q);
  // The maps are keyed by the original cell, so a parent is looked up by value.
  return map ? RZQMoFirstKeyOf(*map, cell) : nullptr;
}

namespace
{
// The self-test's file: the directory, the label, the index and ".NYDN",
// joined as they are (the caller's directory text ends as it likes).
VGTString FileName(const VGTUnicodeString& directory, const char* label, int index)
{
  char number[16];
  std::snprintf(number, sizeof number, "%d", index);
  // With directory "out/", label "Created" and index 3 this gives "out/Created3.NYDN"; with "out"
  // it gives "outCreated3.NYDN".
  return VGTString(directory.CastToCharPtr()) + label + number + ".NYDN";
}
}  // namespace

bool RZQMoDeleteFacesTracker::AutoTest(const VGTUnicodeString& directory)
{
  VGTBody* original = GetOriginal();
  VGTBody* result = GetResult();
  if (!original || !result)
    return false;
  VGTListPtrVGTCell originalEdges, originalFaces, resultFaces, resultEdges;
  original->GetAllCells(originalEdges, 1);
  original->GetAllCells(originalFaces, 2);
  result->GetAllCells(resultFaces, 2);
  result->GetAllCells(resultEdges, 1);

  // A deleted face must come from the original body and cannot also have a created or modified
  // successor.
  for (VGTFace* face : m_deleted)
    if (!originalFaces.Locate(face) || GetChild(Created, face) || GetChild(Modified, face))
      return false;

  const struct
  {
    Qualifier_e q;
    const char* label;
  } checks[] = {{Created, "Created"}, {Modified, "Modified"}};
  for (int i = 1; i <= originalFaces.Size(); ++i)
  {
    VGTCell* face = originalFaces[i];
    for (const auto& check : checks)
    {
      VGTCell* child = nullptr;
      const RZQMoPairCheck pair = RZQMoCheckPair(*GetMap(check.q), face, resultFaces, child);
      if (pair == RZQMoPairCheck::Fails)
        return false;
      // An empty directory runs the same checks but saves nothing.
      if (pair == RZQMoPairCheck::Holds && !directory.IsEmpty())
      {
        VGTListPtrVGTCell saved;
        saved.Append(child);
        SaveAutoTestCells(FileName(directory, check.label, i), face, saved);
      }
    }
  }

  for (VGTCell* edge : originalEdges)
  {
    VGTCell* child = RZQMoValueOf(m_modified, edge);
    // An edge without a modified successor passes; a successor must lie in the result body and
    // have a face count of exactly one there.
    if (child && (!resultEdges.Locate(child) || static_cast<VGTEdge*>(child)->GetFaceCount(result) != 1))
      return false;
  }
  return true;
}
