/*
 * Turns the journal of an operation into lookups between input cells and the result faces made
 * from them. Run clears the old state, sets the bodies, has the journal processed, then places the
 * faces that came without a parent. OnCreation fills three maps keyed by input cell, two for faces
 * and one for edges, and sets parentless faces aside in m_sliverFaces. ProcessSliverFaces needs
 * those maps complete, since it finds the input faces of a sliver through its neighbours. The
 * queries and AutoTest only read what the last run left.
 */
#include "RZQMoThickenTracker.h"

#include <algorithm>
#include <vector>

#include "RZQMoCell.h"
#include "RZQMoTrackerCellMaps.h"
#include "VGTBody.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

RZQMoThickenTracker::RZQMoThickenTracker() = default;
RZQMoThickenTracker::RZQMoThickenTracker(const RZQMoThickenTracker& other) = default;
RZQMoThickenTracker& RZQMoThickenTracker::operator=(const RZQMoThickenTracker& other) = default;
RZQMoThickenTracker::~RZQMoThickenTracker() = default;

void RZQMoThickenTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  // A null argument leaves the tracker untouched, so the pairs of an earlier run can still be
  // read.
  if (!journal || !original || !result)
    return;
  Clear();
  // The bodies must be set before ProcessSliverFaces, which reads both and gives up without them.
  SetBodies(original, result);
  VGTYDNJournalList::Tass(journal);
  Process(journal);
  ProcessSliverFaces();
}

void RZQMoThickenTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_inward.RemoveAll();
  m_outward.RemoveAll();
  m_gap.RemoveAll();
  m_slivers.RemoveAll();
  m_sliverFaces.RemoveAll();
}

unsigned char RZQMoThickenTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  for (VGTGeometry* object : item->GetLastObjs())
  {
    // A null object ends the item with 0, but pairs already stored from earlier objects of the
    // item stay in the maps.
    if (!object)
      return 0;
    VGTCell* created = RZQMoAsCell(object);
    if (!created || !created->IsATypeOf(VGTFaceType))
      continue;
    if (first.Size() == 0)
    {
      m_sliverFaces.Append(static_cast<VGTFace*>(created));
      continue;
    }
    // Lists count from 1, and only the first parent of the item is used. The null test can follow
    // because the conversion accepts null.
    VGTCell* parent = RZQMoAsCell(first[1]);
    if (!first[1] || first[1] == object)
      return 0;
    if (!parent)
      continue;
    // Assignment overwrites: when two faces come from one edge, the later one is kept.
    if (parent->IsATypeOf(VGTEdgeType))
      m_gap[parent] = created;
    else if (parent->IsATypeOf(VGTFaceType))
    {
      const VGTYDNJournalInfo* info = item->GetAssociatedInfo();
      // An item without info counts as number 1 and goes inward; 2 goes outward, and other numbers
      // record nothing.
      const int number = info ? info->GetNumber() : 1;
      if (number == 2)
        m_outward[parent] = created;
      else if (number == 1)
        m_inward[parent] = created;
    }
  }
  return 1;
}

unsigned char RZQMoThickenTracker::OnModification(VGTYDNJournalItem* item)
{
  return item ? 1 : 0;
}

RZQMoThickenTracker::CellMap* RZQMoThickenTracker::GetMap(Qualifier_e q)
{
  switch (q)
  {
    case Inward:
      return &m_inward;
    case Outward:
      return &m_outward;
    case Gap:
      return &m_gap;
    default:
      return nullptr;
  }
}

VGTCell* RZQMoThickenTracker::GetChild(Qualifier_e q, VGTCell* cell)
{
  CellMap* map = GetMap(q);
  return map ? RZQMoValueOf(*map, cell) : nullptr;
}

// Searches the values one by one; if two input cells share a result cell, the first in key order
// is returned.
VGTCell* RZQMoThickenTracker::GetParent(Qualifier_e q, VGTCell* cell)
{
  CellMap* map = GetMap(q);
  return map ? RZQMoFirstKeyOf(*map, cell) : nullptr;
}

// m_slivers runs from sliver to input faces, so this looks through the lists for the input face
// and returns the first sliver that names it.
VGTCell* RZQMoThickenTracker::GetChildSliverFace(VGTCell* face)
{
  for (CellListMap::Iterator it = m_slivers.Begin(); it != m_slivers.End(); ++it)
    if (it->second.Locate(face))
      return it->first;
  return nullptr;
}

void RZQMoThickenTracker::GetParentSliverFace(VGTCell* sliver, VGTListPtrVGTCell& out)
{
  out.RemoveAll();
  if (VGTListPtrVGTCell* faces = FindMapValue(sliver, m_slivers))
    out = *faces;
}

// Slivers are not part of the output, and a face stored under two keys appears twice.
void RZQMoThickenTracker::GetOutput(VGTListPtrVGTCell& out)
{
  out.RemoveAll();
  for (CellMap* map : {&m_inward, &m_outward, &m_gap})
    for (CellMap::Iterator it = map->Begin(); it != map->End(); ++it)
      out.Append(it->second);
}

unsigned char RZQMoThickenTracker::ProcessSliverFaces()
{
  VGTBody* result = GetResult();
  if (!GetOriginal() || !result)
    return 0;
  if (m_sliverFaces.Size() == 0)
    return 1;
  // The side faces, in key order of their maps, with their qualifier.
  const auto valuesOf = [](CellMap& map) {
    VGTListPtrVGTCell values;
    for (CellMap::Iterator it = map.Begin(); it != map.End(); ++it)
      values.Append(it->second);
    return values;
  };
  // These lists stay fixed during the loop, so a position found in one can stand for the face.
  const VGTListPtrVGTCell inward = valuesOf(m_inward);
  const VGTListPtrVGTCell outward = valuesOf(m_outward);
  for (VGTFace* sliver : m_sliverFaces)
  {
    if (!sliver)
      return 0;
    VGTListPtrVGTCell vertices;
    sliver->GetAllCells(vertices, 0);
    // The first vertex at which two side faces of one kind meet the sliver
    // places it between their input faces.
    const auto placeBetween = [&](const VGTListPtrVGTCell& side, Qualifier_e q) {
      for (VGTCell* vertex : vertices)
      {
        VGTListPtrVGTCell around;
        RZQMoCell::GetFacesContainingCell(vertex, around, result);
        around.RemoveValue(sliver);
        std::vector<int> positions;
        for (VGTCell* face : around)
        {
          const int position = side.Locate(face);
          // Position 0 means the face is not on this side. Positions 3, 0, 3, 5 leave 3 and 5, two
          // distinct faces.
          if (position && std::find(positions.begin(), positions.end(), position) == positions.end())
            positions.push_back(position);
        }
        if (positions.size() < 2)
          continue;
        VGTListPtrVGTCell& between = m_slivers[sliver];
        between.Append(GetParent(q, side[positions[0]]));
        between.Append(GetParent(q, side[positions[1]]));
        return true;
      }
      return false;
    };
    // The outward side is tried only when the inward one gives no pair; a sliver that fits neither
    // gets no entry, and the answer is still 1.
    if (!placeBetween(inward, Inward))
      placeBetween(outward, Outward);
  }
  return 1;
}

unsigned char RZQMoThickenTracker::AutoTest(const VGTUnicodeString& directory)
{
  VGTBody* original = GetOriginal();
  VGTBody* result = GetResult();
  if (!original || !result)
    return 0;
  RZQMoOperatorTracker::AutoTest();
  const bool write = !directory.IsEmpty();
  VGTListPtrVGTCell resultFaces;
  result->GetAllCells(resultFaces, 2);
  const SortedCells inResult(resultFaces);
  const struct
  {
    Qualifier_e q;
    const char* label;
    // Gap parents are edges, hence dimension 1; the other two maps are keyed by faces, dimension
    // 2.
    int dimension;
  } checks[] = {{Inward, "Inward", 2}, {Outward, "Outward", 2}, {Gap, "Gap", 1}};
  for (const auto& check : checks)
  {
    VGTListPtrVGTCell parents;
    original->GetAllCells(parents, check.dimension);
    for (int i = 1; i <= parents.Size(); ++i)
    {
      VGTCell* child = GetChild(check.q, parents[i]);
      // An input cell without a child is no failure.
      if (!child)
        continue;
      if (!child->IsATypeOf(VGTFaceType) || !inResult.Holds(child))
        return 0;
      if (write)
      {
        VGTListPtrVGTCell saved;
        saved.Append(child);
        SaveAutoTestCells(AutoTestFileName(directory, "ThickenTracker_AutoTest_", check.label, i), parents[i],
                          saved);
      }
    }
  }
  VGTListPtrVGTCell originalFaces;
  original->GetAllCells(originalFaces, 2);
  const SortedCells inOriginal(originalFaces);
  for (VGTCell* face : resultFaces)
  {
    VGTListPtrVGTCell between;
    // For a face that is no placed sliver the list comes back empty and the inner loop checks
    // nothing.
    GetParentSliverFace(face, between);
    for (VGTCell* input : between)
      if (!input || !input->IsATypeOf(VGTFaceType) || !inOriginal.Holds(input) || !GetChildSliverFace(input))
        return 0;
  }
  VGTListPtrVGTCell output;
  GetOutput(output);
  // A run that recorded no pair fails even when no check above did.
  return output.Size() > 0 ? 1 : 0;
}
