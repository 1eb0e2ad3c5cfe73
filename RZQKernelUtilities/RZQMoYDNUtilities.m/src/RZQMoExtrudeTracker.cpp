/*
 * Sorts the cells that an extrusion or a revolution creates into top, bottom and lateral faces and
 * top, bottom, left and right laminar edges, each filed under the parent cell it came from. Run
 * hands the journal and the two bodies to RunCommon, and OnCreation classifies one creation item
 * by its number of parents, the types of parent and child, and the item's info number. The up-to
 * lists, the cut-flip faces and the revolve data steer that classification, so they must be set
 * before it takes place. GetCells, GetChild and GetParent read the same maps afterwards.
 */
#include "RZQMoExtrudeTracker.h"

#include <cstdio>

#include "RZQMoFace.h"
#include "RZQMoTrackerCellMaps.h"
#include "VGTBoundedCellsIterator.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopCellPositionQuery.h"
#include "VGTIYDNObject.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTMathPoint.h"
#include "VGTPoint.h"
#include "VGTShell.h"
#include "VGTSurLimits.h"
#include "VGTSurParam.h"
#include "VGTSurface.h"
#include "VGTVertex.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// Whether the top test of a straight extrusion compares the caps with the
// extrusion direction. Off: the caps of a straight extrusion are told by
// the operator's cap numbers and the up-to faces alone.
constexpr bool UseDirectionTopTest = false;

bool IsOfType(VGTGeometry* object, unsigned int type) { return object && object->IsATypeOf(type); }

int InfoNumberOf(VGTYDNJournalItem* item)
{
  const VGTYDNJournalInfo* info = item->GetAssociatedInfo();
  return info ? info->GetNumber() : -1;
}

// The first cell that the vertex bounds in the body (the bounded-cells
// iterator, removed again), if it is an edge; null otherwise.
VGTEdge* FirstBoundedEdge(VGTBody* body, VGTVertex* vertex)
{
  VGTBoundedCellsIterator* iterator = VGTCreateBoundedCellsIterator(body, vertex);
  if (!iterator)
    return nullptr;
  VGTTopology* first = iterator->Next();
  VGTRemove(iterator);
  return IsOfType(first, VGTEdgeType) ? static_cast<VGTEdge*>(first) : nullptr;
}

// The first cell filed under a key creates its list, and null is a valid key for cells without a
// parent cell.
void AppendUnder(RZQUtMap<VGTCell*, VGTListPtrVGTCell>& map, VGTCell* key, VGTCell* cell) { map[key].Append(cell); }
}  // namespace

RZQMoExtrudeTracker::RZQMoExtrudeTracker() = default;
RZQMoExtrudeTracker::RZQMoExtrudeTracker(const RZQMoExtrudeTracker& other) = default;
RZQMoExtrudeTracker& RZQMoExtrudeTracker::operator=(const RZQMoExtrudeTracker& other) = default;
RZQMoExtrudeTracker::~RZQMoExtrudeTracker() = default;

void RZQMoExtrudeTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  RunCommon(journal, original, result);
}

void RZQMoExtrudeTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  // These lines drop the results only; the up-to lists, the cut-flip faces and the revolve data
  // are settings and are not reset with them.
  m_topLaminarEdges.RemoveAll();
  m_bottomLaminarEdges.RemoveAll();
  m_bottomFaces.RemoveAll();
  m_topFaces.RemoveAll();
  m_lateralFaces.RemoveAll();
  m_leftLaminarEdges.RemoveAll();
  m_rightLaminarEdges.RemoveAll();
}

unsigned char RZQMoExtrudeTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  // Lists count from 1, so last[1] is the single result; an item with none or several is not
  // classified.
  if (last.Size() != 1)
    return 0;
  VGTGeometry* object = last[1];
  if (object && !object->GetContainer(1, 8))
    return 0;
  // A creation names a cell; anything else it names is classified as
  // nothing.
  VGTCell* created = RZQMoAsCell(object);
  const int info = InfoNumberOf(item);
  if (first.Size() == 0)
  {
    // With no parent to file it under, the face goes under the null key.
    if (IsOfType(created, VGTFaceType))
      AppendUnder(m_bottomFaces, nullptr, created);
    return 1;
  }
  if (!created)
    return 0;
  if (first.Size() == 1)
    return OnCreationFromOne(first[1], created, info);
  return OnCreationFromSeveral(first, created, info);
}

unsigned char RZQMoExtrudeTracker::OnCreationFromOne(VGTGeometry* parent, VGTCell* created, int info)
{
  VGTCell* key = RZQMoAsCell(parent);
  if (created->IsATypeOf(VGTFaceType))
  {
    if (IsOfType(key, VGTEdgeType))
    {
      // The map keeps one face per edge: a later creation from the same edge replaces the earlier
      // one.
      m_lateralFaces[key] = created;
      return 1;
    }
    if (!IsOfType(key, VGTFaceType))
      return 0;
    // The geometric test comes first, and its 1 or 0 overrides the info number; -1 means that it
    // could not decide.
    const int top = IsTopFace(static_cast<VGTFace*>(created));
    bool isTop = top == 1;
    if (top == -1)
    {
      // Numbers 1 and 2 already tell bottom from top, so the up-to lists are asked only for other
      // numbers. With info 7 and a key in the bottom list, info becomes 1 and the face is a
      // bottom; with a key in neither list it stays 7 and the face is a top, since only 1 means
      // bottom in the next step.
      if (m_upToBottomFaces.Locate(key) && info != 1 && info != 2)
        info = 1;
      else if (m_upToTopFaces.Locate(key) && info != 1 && info != 2)
        info = 2;
      isTop = info != 1;
    }
    // Faces made from the cut-flip body are kept out of both caps.
    if (!m_cutFlipFaces.Locate(key))
      AppendUnder(isTop ? m_topFaces : m_bottomFaces, key, created);
    return 0;
  }
  if (created->IsATypeOf(VGTEdgeType))
  {
    if (IsOfType(key, VGTEdgeType))
    {
      if (VGTHQWTopCellPositionQuery::GetCellPosition(GetOriginal(), key) != 0 ||
          VGTHQWTopCellPositionQuery::GetCellPosition(GetResult(), created) != 1)
        return 0;
      if (info == 1)
        m_bottomLaminarEdges[key] = created;
      else if (info == 2)
        m_topLaminarEdges[key] = created;
      return 1;
    }
    if (IsOfType(key, VGTVertexType) && VGTHQWTopCellPositionQuery::GetCellPosition(GetResult(), created) == 1)
    {
      VGTVertex* vertex = static_cast<VGTVertex*>(key);
      // The side is read from one edge of the original body: a vertex that starts it is left, one
      // that ends it is right. Where several edges meet at the vertex, the first cell the iterator
      // gives decides.
      VGTEdge* bounded = FirstBoundedEdge(GetOriginal(), vertex);
      if (!bounded)
        return 0;
      VGTVertex* start = nullptr;
      VGTVertex* end = nullptr;
      bounded->GetVertices(start, end);
      // On a closed edge the same vertex is start and end, and the order of these tests files it
      // as left.
      if (start == vertex)
        AppendUnder(m_leftLaminarEdges, key, created);
      else if (end == vertex)
        AppendUnder(m_rightLaminarEdges, key, created);
      else
        return 0;
      return 1;
    }
  }
  return 0;
}

unsigned char RZQMoExtrudeTracker::OnCreationFromSeveral(const VGTListPtrVGTGeometry& parents, VGTCell* created,
                                                         int info)
{
  if (created->IsATypeOf(VGTFaceType))
  {
    // The key is the first parent as it stands (a cell or not).
    VGTCell* key = static_cast<VGTCell*>(parents[1]);
    // A parent that is not a cell cannot be a key, so faces made from such parents share the null
    // key.
    if (parents[1] && !parents[1]->IsATypeOf(VGTCellType))
      key = nullptr;
    // Here only 2 means top and any other number, -1 included, means bottom, the reverse of the
    // default in OnCreationFromOne.
    AppendUnder(info == 2 ? m_topFaces : m_bottomFaces, key, created);
    return 1;
  }
  if (!created->IsATypeOf(VGTEdgeType))
    return 0;
  VGTCell* edge = nullptr;
  VGTGeometry* face = nullptr;
  // Until both an edge and a face or plane are known, a later parent replaces an earlier one of
  // its kind: edge A, edge B, face F give B and F.
  for (VGTGeometry* parent : parents)
  {
    if (IsOfType(parent, VGTEdgeType))
      edge = static_cast<VGTCell*>(parent);
    else if (IsOfType(parent, VGTFaceType) || IsOfType(parent, VGTPlaneType))
      face = parent;
    if (edge && face)
      break;
  }
  if (!edge || !face)
    return 0;
  // The up-to lists hold cells; a plane among the parents is compared by
  // address all the same.
  VGTCell* asListed = static_cast<VGTCell*>(face);
  // The face alone decides the side, without the info number; one that is in both lists counts as
  // bottom.
  if (m_upToBottomFaces.Locate(asListed))
    m_bottomLaminarEdges[edge] = created;
  else if (m_upToTopFaces.Locate(asListed))
    m_topLaminarEdges[edge] = created;
  else
    return 0;
  return 1;
}

void RZQMoExtrudeTracker::SetUpToEntity(VGTFace* top, VGTFace* bottom)
{
  // Calls add to the lists, so faces from earlier calls stay in force.
  m_upToTopFaces.Append(top);
  m_upToBottomFaces.Append(bottom);
}

void RZQMoExtrudeTracker::SetUpToEntityList(VGTListPtrVGTCell& tops, VGTListPtrVGTCell& bottoms)
{
  m_upToTopFaces.Append(tops);
  m_upToBottomFaces.Append(bottoms);
}

void RZQMoExtrudeTracker::SetRevolveData(bool revolve, VGTMathLine* axis, VGTMathDirection* direction,
                                         VGTSoftwareConfiguration* configuration)
{
  // Direction and axis are copied, and a null one leaves the earlier value in place. A null
  // configuration is stored as such and makes the top test undecided.
  if (direction)
    m_direction = *direction;
  if (axis)
    m_axis = *axis;
  m_configuration = configuration;
  m_revolve = revolve;
}

void RZQMoExtrudeTracker::SetCutFlipBody(VGTBody* body)
{
  if (!body)
    return;
  VGTListPtrVGTCell faces;
  body->GetAllCells(faces, 2);
  m_cutFlipFaces.Append(faces);
}

RZQMoExtrudeTracker::CellMap* RZQMoExtrudeTracker::GetMap(Qualifier_e q)
{
  // A qualifier has its map here or in GetListMap, not in both; the readers below try one after
  // the other and take null as "not this kind".
  switch (q)
  {
    case LateralFaces:
      return &m_lateralFaces;
    case TopLaminarEdges:
      return &m_topLaminarEdges;
    case BottomLaminarEdges:
      return &m_bottomLaminarEdges;
    default:
      return nullptr;
  }
}

RZQMoExtrudeTracker::CellListMap* RZQMoExtrudeTracker::GetListMap(Qualifier_e q)
{
  switch (q)
  {
    case TopFaces:
      return &m_topFaces;
    case BottomFaces:
      return &m_bottomFaces;
    case RightLaminarEdges:
      return &m_rightLaminarEdges;
    case LeftLaminarEdges:
      return &m_leftLaminarEdges;
    default:
      return nullptr;
  }
}

int RZQMoExtrudeTracker::GetCells(Qualifier_e q, VGTListPtrVGTGeometry& out)
{
  // Counts map entries, not cells: one parent with three top faces appends three cells and returns
  // 1. The cells are added to whatever the list already holds.
  int entries = 0;
  if (CellMap* map = GetMap(q))
    for (CellMap::Iterator it = map->Begin(); it != map->End(); ++it, ++entries)
      out.Append(it->second);
  if (CellListMap* map = GetListMap(q))
    for (CellListMap::Iterator it = map->Begin(); it != map->End(); ++it, ++entries)
      for (VGTCell* cell : it->second)
        out.Append(cell);
  return entries;
}

int RZQMoExtrudeTracker::GetTopFaces(VGTListPtrVGTGeometry& out) { return GetCells(TopFaces, out); }
int RZQMoExtrudeTracker::GetBottomFaces(VGTListPtrVGTGeometry& out) { return GetCells(BottomFaces, out); }
int RZQMoExtrudeTracker::GetLateralFaces(VGTListPtrVGTGeometry& out) { return GetCells(LateralFaces, out); }
int RZQMoExtrudeTracker::GetTopLaminarEdges(VGTListPtrVGTGeometry& out) { return GetCells(TopLaminarEdges, out); }
int RZQMoExtrudeTracker::GetBottomLaminarEdges(VGTListPtrVGTGeometry& out)
{
  return GetCells(BottomLaminarEdges, out);
}
int RZQMoExtrudeTracker::GetRightLaminarEdges(VGTListPtrVGTGeometry& out)
{
  return GetCells(RightLaminarEdges, out);
}
int RZQMoExtrudeTracker::GetLeftLaminarEdges(VGTListPtrVGTGeometry& out) { return GetCells(LeftLaminarEdges, out); }

int RZQMoExtrudeTracker::GetEndFaces(VGTListPtrVGTGeometry& out)
{
  // Two statements fix the order, tops before bottoms; within a single sum the compiler could
  // evaluate either call first.
  const int tops = GetTopFaces(out);
  return tops + GetBottomFaces(out);
}

VGTCell* RZQMoExtrudeTracker::GetChild(Qualifier_e q, VGTCell* cell)
{
  if (CellMap* map = GetMap(q))
    return RZQMoValueOf(*map, cell);
  if (CellListMap* map = GetListMap(q))
  {
    VGTListPtrVGTCell* cells = FindMapValue(cell, *map);
    // The last cell of the list is the one filed most recently under this parent.
    return cells && cells->Size() > 0 ? (*cells)[cells->Size()] : nullptr;
  }
  return nullptr;
}

VGTCell* RZQMoExtrudeTracker::GetParent(Qualifier_e q, VGTCell* cell)
{
  if (CellMap* map = GetMap(q))
    return RZQMoFirstKeyOf(*map, cell);
  // The first entry in map order whose list holds the cell wins. A null answer means either that
  // the cell is not filed or that it is filed under the null key.
  if (CellListMap* map = GetListMap(q))
    for (CellListMap::Iterator it = map->Begin(); it != map->End(); ++it)
      if (it->second.Locate(cell))
        return it->first;
  return nullptr;
}

int RZQMoExtrudeTracker::IsTopFace(VGTFace* face)
{
  // Without a result body or a configuration there is nothing to measure, and the -1 below sends
  // OnCreationFromOne back to the info number and the up-to lists.
  if (m_revolve && m_configuration && GetResult())
    return IsTopFace(m_configuration, GetResult(), face, nullptr, &m_axis);
  if (UseDirectionTopTest && !m_revolve && m_configuration && GetResult())
    return IsTopFace(m_configuration, GetResult(), face, &m_direction, nullptr);
  return -1;
}

int RZQMoExtrudeTracker::IsTopFace(VGTSoftwareConfiguration* configuration, VGTBody* body, VGTFace* face,
                                   VGTMathDirection* direction, VGTMathLine* axis)
{
  if (!configuration || !body || !face || (!direction && !axis))
    return -1;
  // No shell of the face in the body: no outward side to compare.
  if (!body->GetFaceShell(face, nullptr))
    return -1;
  bool found = false;
  const VGTMathPoint point = RZQMoFace::FindFacePoint(configuration, face, &found);
  if (!found)
    return -1;
  const VGTMathVector normal = RZQMoFace::GetNormalOutward(body, face);
  if (axis)
  {
    // The face is a top when its outward normal points the way a positive turn about the axis
    // moves the point. For a Z axis, the point (2, 0, 0) and the normal (0, 1, 0), r is (1, 0, 0),
    // the cross product is (0, 0, 1) and its dot with Z is 1, so the answer is 1; the opposite
    // normal gives 0.
    VGTMathVector r = point - axis->Project(point);
    // A point on the axis has no radial direction, so a fixed unit vector takes its place.
    if (!r.Normalize())
      r = VGTMathVector(1.0, 0.0, 0.0);
    return r.Cross(normal).Dot(axis->GetDirection()) > 0.0 ? 1 : 0;
  }
  // A normal at right angles to the direction gives 0 and is not a top.
  return normal.Dot(*direction) > 0.0 ? 1 : 0;
}

unsigned char RZQMoExtrudeTracker::HasCommonEdge(VGTCell* cell, const VGTListPtrVGTCell& cells)
{
  if (!cell)
    return 0;
  VGTListPtrVGTCell edges;
  cell->GetAllCells(edges, 1);
  VGTListPtrVGTCell otherEdges;
  // Edges are matched by identity, so two separate edges along the same curve are not common.
  for (VGTCell* edge : edges)
    for (VGTCell* other : cells)
    {
      if (!other)
        return 0;
      other->GetAllCells(otherEdges, 1);
      if (otherEdges.Locate(edge))
        return 1;
    }
  return 0;
}

bool RZQMoExtrudeTracker::IsYDNObjectDeleted(VGTIYDNObject* object)
{
  // Null is not reported as deleted; only an existing object without its container is.
  return object && !object->GetContainer(1, 8);
}

void RZQMoExtrudeTracker::DumpVertex(VGTVertex* vertex, char* prefix)
{
  if (!vertex)
  {
    std::printf("%s<null vertex>\n", prefix);
    return;
  }
  // A vertex without a point is printed with these -1 values.
  double x = -1.0, y = -1.0, z = -1.0;
  if (VGTPoint* point = vertex->GetPoint())
    point->GetCoord(x, y, z);
  std::printf("%sV (%f, %f, %f)\n", prefix, x, y, z);
}

void RZQMoExtrudeTracker::DumpEdge(VGTEdge* edge, char* prefix)
{
  if (!edge)
  {
    std::printf("%s<null edge>\n", prefix);
    std::fflush(stdout);
    return;
  }
  std::printf("%sEdge\n", prefix);
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  edge->GetVertices(start, end);
  // DumpVertex takes a non-const prefix, so the labels are local arrays instead of string
  // literals.
  char startLabel[] = "  Start: ";
  char endLabel[] = "  End: ";
  DumpVertex(start, startLabel);
  DumpVertex(end, endLabel);
  std::fflush(stdout);
}
