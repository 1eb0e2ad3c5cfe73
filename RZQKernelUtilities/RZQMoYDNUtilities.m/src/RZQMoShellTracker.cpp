/*
 * Relates the faces and edges of an original body to the faces of a result body. The journal
 * handlers fill the inward, outward, modified and gap maps, and set aside created faces that come
 * without a source. Run then calls ProcessGapFaces, which gives such a face the nearest original
 * edge it can find. That search leaves out neighbours that are inward or outward faces, so it has
 * to wait until the whole journal has been read.
 */
#include "RZQMoShellTracker.h"

#include <cstdio>

#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoFeatureTrackerMaps.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopCellPositionQuery.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTString.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
VGTGeoFactory* FactoryOf(VGTBody* body)
{
  return body ? static_cast<VGTGeoFactory*>(body->GetContainer(1, 8)) : nullptr;
}

bool IsFace(VGTCell* cell)
{
  return cell && cell->IsATypeOf(VGTFaceType);
}
}  // namespace

RZQMoShellTracker::RZQMoShellTracker() = default;
RZQMoShellTracker::~RZQMoShellTracker() = default;

void RZQMoShellTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  if (!RunCommon(journal, original, result))
    return;
  if (m_created.Size() > 0)
    ProcessGapFaces(journal);
}

void RZQMoShellTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_inward.RemoveAll();
  m_outward.RemoveAll();
  m_gap.RemoveAll();
  m_modified.RemoveAll();
  m_created.RemoveAll();
}

unsigned char RZQMoShellTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  VGTCell* created = last.Size() == 1 ? RZQMoAsCell(last[1]) : nullptr;
  if (!IsFace(created))
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  // A face created from nothing has no known source yet; it waits in m_created for
  // ProcessGapFaces.
  if (first.Size() == 0)
  {
    m_created.Append(created);
    return 1;
  }
  VGTCell* parent = RZQMoAsCell(first[1]);
  if (!parent)
    return 0;
  if (parent->IsATypeOf(VGTFaceType))
  {
    // Number 1 or no info at all means inward, any other number outward: an item with number 2
    // goes to m_outward.
    const VGTYDNJournalInfo* info = item->GetAssociatedInfo();
    (info && info->GetNumber() != 1 ? m_outward : m_inward)[parent] = created;
  }
  else if (parent->IsATypeOf(VGTEdgeType))
    m_gap[created] = parent;
  return 1;
}

unsigned char RZQMoShellTracker::OnModification(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  if (first.Size() == 0 || last.Size() == 0 || !first[1] || !last[1])
    return 0;
  VGTCell* from = RZQMoAsCell(first[1]);
  VGTCell* to = RZQMoAsCell(last[1]);
  // Only face-to-face changes are stored; a change of another kind of object is accepted with 1
  // but leaves no trace.
  if (IsFace(from) && IsFace(to))
    m_modified[from] = to;
  return 1;
}

RZQMoShellTracker::CellMap* RZQMoShellTracker::GetMap(Qualifier_e q)
{
  // Gap faces have no map here because m_gap is keyed the other way, by result face. An unlisted
  // qualifier gives null, which GetChild and GetParent turn into a null cell.
  switch (q)
  {
    case Inward:
      return &m_inward;
    case Outward:
      return &m_outward;
    case Modified:
      return &m_modified;
    default:
      return nullptr;
  }
}

VGTCell* RZQMoShellTracker::GetChild(Qualifier_e q, VGTCell* cell)
{
  CellMap* map = GetMap(q);
  return map ? RZQMoValueOf(*map, cell) : nullptr;
}

VGTCell* RZQMoShellTracker::GetParent(Qualifier_e q, VGTCell* cell)
{
  CellMap* map = GetMap(q);
  return map ? RZQMoFirstKeyOf(*map, cell) : nullptr;
}

VGTCell* RZQMoShellTracker::GetChildGapFace(VGTCell* edge)
{
  // With the gap face as key, several gap faces can share one edge; this search by value then
  // returns just one of them.
  return RZQMoFirstKeyOf(m_gap, edge);
}

VGTCell* RZQMoShellTracker::GetParentGapFace(VGTCell* face)
{
  return RZQMoValueOf(m_gap, face);
}

// Modified and gap faces are left out on purpose: ProcessGapFaces uses this list to recognise the
// neighbours it must skip.
void RZQMoShellTracker::GetOutput(VGTListPtrVGTCell& out)
{
  out.RemoveAll();
  for (CellMap* map : {&m_inward, &m_outward})
    for (CellMap::Iterator it = map->Begin(); it != map->End(); ++it)
      out.Append(it->second);
}

void RZQMoShellTracker::GetSmoothSourceEdges(VGTListPtrVGTEdge& edges)
{
  VGTBody* original = GetOriginal();
  // A list that already has edges is left as it is, so ProcessGapFaces can call this for one
  // boundary edge after another without adding the same edges again.
  if (!original || edges.Size() > 0)
    return;
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTListPtrVGTCell all;
  original->GetAllCells(all, 1);
  for (VGTCell* cell : all)
    if (RZQMoEdge::GetConvexity(static_cast<VGTEdge*>(cell), original, config, nullptr) == 0)
      edges.Append(static_cast<VGTEdge*>(cell));
  // With no smooth edge in the body, all its edges become candidates, so the list stays empty only
  // for a body without edges.
  if (edges.Size() == 0)
    for (VGTCell* cell : all)
      edges.Append(static_cast<VGTEdge*>(cell));
  edges.RemoveDuplicates();
  config->Release();
}

unsigned char RZQMoShellTracker::ProcessGapFaces(VGTYDNJournalList* journal)
{
  VGTBody* original = GetOriginal();
  VGTBody* result = GetResult();
  if (!original || !result || !journal)
    return 0;
  // A face listed twice would be searched twice for the same result.
  m_created.RemoveDuplicates();
  VGTGeoFactory* factory = FactoryOf(original);
  if (!factory)
    return 0;
  const double tolerance = factory->GetResolution();
  VGTListPtrVGTCell originalFaces, output;
  original->GetAllCells(originalFaces, 2);
  GetOutput(output);
  const SortedCells inOriginal(originalFaces);
  const SortedCells inOutput(output);
  // The index moves on only when a face is kept, since a removal shifts the next one into its
  // place: with A, B, C and no edge for B, C becomes item 2 and i stays 2.
  for (int i = 1; i <= m_created.Size();)
  {
    VGTCell* gap = m_created[i];
    if (!gap)
      return 0;
    // Starting at the model size means that an edge at that distance or farther is never taken.
    double best = factory->GetModelSize();
    VGTEdge* nearest = nullptr;
    // Declared outside the edge loop, so the candidates add up: a later boundary edge is also
    // compared with source edges gathered for earlier ones.
    VGTListPtrVGTEdge sources;
    VGTListPtrVGTCell edges;
    gap->GetAllCells(edges, 1);
    for (VGTCell* cell : edges)
    {
      auto* edge = static_cast<VGTEdge*>(cell);
      VGTCell* neighbour = RZQMoFace::GetManifoldFaceNeighbor(edge, static_cast<VGTFace*>(gap), result);
      if (!neighbour || inOutput.Holds(neighbour))
        continue;
      VGTListPtrVGTGeometry firsts;
      // The neighbour is traced back through the journal to its origin; without one it offers no
      // candidates and the next boundary edge is tried.
      journal->FindFirsts(neighbour, firsts, 0);
      if (firsts.Size() == 0)
        continue;
      if (!firsts[1])
        return 0;
      VGTCell* source = RZQMoAsCell(firsts[1]);
      if (IsFace(source))
      {
        // An original face offers its own edges as candidates. A source face outside the original
        // body has none to offer, so the smooth edges of the original stand in.
        if (inOriginal.Holds(source))
        {
          VGTListPtrVGTCell around;
          source->GetAllCells(around, 1);
          for (VGTCell* sourceEdge : around)
            sources.Append(static_cast<VGTEdge*>(sourceEdge));
        }
        else
          GetSmoothSourceEdges(sources);
      }
      double distance = 0.0;
      VGTEdge* candidate = RZQMoEdge::FindNearestEdgeToEdge(edge, sources, distance);
      if (candidate && distance < best)
      {
        best = distance;
        nearest = candidate;
      }
      // A distance below the resolution counts as coincident, so the remaining boundary edges need
      // no search.
      if (best < tolerance)
        break;
    }
    if (nearest)
    {
      m_gap[gap] = nearest;
      ++i;
    }
    else
      m_created.RemovePosition(i);
  }
  return 1;
}

unsigned char RZQMoShellTracker::AutoTest(const VGTUnicodeString& directory)
{
  VGTBody* original = GetOriginal();
  VGTBody* result = GetResult();
  if (!original || !result)
    return 0;
  const bool write = !directory.IsEmpty();
  VGTListPtrVGTCell originalFaces, resultFaces;
  original->GetAllCells(originalFaces, 2);
  result->GetAllCells(resultFaces, 2);
  const SortedCells inResult(resultFaces);
  const struct
  {
    Qualifier_e q;
    const char* label;
  } checks[] = {{Inward, "Inward"}, {Outward, "Outward"}};
  for (int i = 1; i <= originalFaces.Size(); ++i)
    for (const auto& check : checks)
    {
      VGTCell* child = GetChild(check.q, originalFaces[i]);
      if (!child)
        continue;
      // The lookup must work both ways: the child found for a face has to name that same face as
      // its parent.
      if (!IsFace(child) || !inResult.Holds(child) || GetParent(check.q, child) != originalFaces[i])
        return 0;
      if (write)
      {
        // The directory, the label and the index make the name as they
        // stand, without a separator.
        char name[32];
        std::snprintf(name, sizeof name, "%s%d.NYDN", check.label, i);
        const VGTString path = VGTString(directory.CastToCharPtr()) + name;
        VGTListPtrVGTFace pair;
        pair.Append(static_cast<VGTFace*>(originalFaces[i]));
        pair.Append(static_cast<VGTFace*>(child));
        RZQMoFace::Save(pair, path.CastToCharPtr());
      }
    }
  VGTListPtrVGTCell originalEdges;
  original->GetAllCells(originalEdges, 1);
  for (VGTCell* edge : originalEdges)
  {
    VGTCell* gap = GetChildGapFace(edge);
    if (!gap)
      continue;
    // A gap face must also have position 2 in the result body, besides being one of its faces and
    // leading back to the edge.
    if (!IsFace(gap) || !inResult.Holds(gap) || VGTHQWTopCellPositionQuery::GetCellPosition(result, gap) != 2 ||
        GetParentGapFace(gap) != edge)
      return 0;
  }
  VGTListPtrVGTCell output;
  GetOutput(output);
  // A run that recorded no inward or outward face fails, even though each missing child was merely
  // skipped above.
  if (output.Size() == 0)
    return 0;
  // The source edges of the gap-face search must exist: a body of any
  // number of edges passes (the smooth ones, or all when none is smooth).
  VGTListPtrVGTEdge sources;
  GetSmoothSourceEdges(sources);
  return sources.Size() > 0 ? 1 : 0;
}

unsigned char RZQMoShellTracker::AutoTest(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result,
                                          const VGTUnicodeString& directory)
{
  return RZQMoRunAndSelfTest<RZQMoShellTracker>(journal, original, result, directory) ? 1 : 0;
}
