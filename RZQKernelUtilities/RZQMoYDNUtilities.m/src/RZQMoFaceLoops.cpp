// The loops of a face: outer and inner loops, the outer loop walked edge by
// edge with the vertex and the direction of each edge, a loop's edges walked
// or read from its stored order, and the vertex of a set of faces nearest
// to a point.

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "RZQMoEdge.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQMoFace.h"
#include "RZQMoVertex.h"
#include "VGTEdge.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTMathPoint.h"
#include "VGTPoint.h"
#include "VGTShell.h"

namespace
{
constexpr double kContinuityAngle = 0.0087266463;  // 0.5 degree, in radians

bool IsUnit(int orientation)
{
  return orientation == 1 || orientation == -1;
}

// Where GetLoopEdges and GetLoopEdgesFromData start: the face's shell in the
// body and its orientation `s` there (1 or -1), the loop's edge count `n`
// and its first edge with its orientation in the loop. Read answers false
// (E_FAIL) when a handle, the shell or the first edge is missing or `s` is
// not 1 or -1; true with `first` null for a loop without edges.
struct LoopWalkStart
{
  VGTShell* shell = nullptr;
  short s = 0;
  int n = 0;
  VGTEdge* first = nullptr;
  short firstOrientation = 0;

  bool Read(const VGTBody_var& body, const VGTFace_var& face, const VGTLoop_var& loop)
  {
    if (!body || !face || !loop)
      return false;
    shell = RZQMoFace::GetShell(face, body);
    if (!shell)
      return false;
    s = shell->GetOrientation(face);
    if (!IsUnit(s))
      return false;
    n = loop->GetNbEdges();
    if (n == 0)
      return true;
    first = loop->GetEdge(1, &firstOrientation);
    return first != nullptr;
  }
};
}  // namespace

bool RZQMoFace::GetFaceOuterAndInnerLoops(VGTFace* face, VGTLoop*& outer, VGTListPtrVGTDomain& inners)
{
  if (!face)
    return false;
  outer = nullptr;
  inners.RemoveAll();
  for (int i = 1; i <= face->GetNbDomains(); ++i)
  {
    VGTDomain* domain = face->GetDomain(i);
    if (!domain || !domain->IsATypeOf(VGTLoopType))
      continue;
    auto* loop = static_cast<VGTLoop*>(domain);
    const short position = face->GetLoopPosition(loop);
    if (position == 1)
      outer = loop;
    else if (position == -1)
      inners.Append(loop);
  }
  return true;
}

long RZQMoFace::GetFaceLoops(const VGTFace_var& face, VGTListPtrVGTDomain& loops)
{
  if (!face)
    return E_FAIL;
  VGTLoop* outer = nullptr;
  VGTListPtrVGTDomain inners;
  GetFaceOuterAndInnerLoops(face, outer, inners);
  if (!outer)
    return E_FAIL;
  loops.Append(outer);
  loops.Append(inners);
  return 0;
}

long RZQMoFace::GetFaceOuterLoop(VGTFace* face, VGTBody* body, VGTLoop*& loop, VGTListPtrVGTEdge& edges,
                                 VGTListPtrVGTVertex& vertices, VGTRawCollint& orientations)
{
  loop = nullptr;
  if (!face)
    return E_FAIL;
  short onSurface = 2;
  if (!face->GetSurface(&onSurface) || !IsUnit(onSurface))
    return E_FAIL;
  short s = 1;
  if (body)
    if (VGTShell* shell = RZQMoFace::GetShell(face, body))
    {
      s = shell->GetOrientation(face);
      if (!IsUnit(s))
        return E_FAIL;
    }
  VGTLoop* outer = nullptr;
  for (int i = 1; i <= face->GetNbDomains() && !outer; ++i)
  {
    VGTDomain* domain = face->GetDomain(i);
    if (domain && domain->IsATypeOf(VGTLoopType) && face->GetLoopPosition(static_cast<VGTLoop*>(domain)) == 1)
      outer = static_cast<VGTLoop*>(domain);
  }
  if (!outer)
    return E_FAIL;
  const int n = outer->GetNbCells();
  std::vector<VGTEdge*> stored;
  for (int i = 1; i <= n; ++i)
  {
    VGTCell* cell = outer->GetCell(i);
    if (!cell || !cell->IsATypeOf(VGTEdgeType))
      return E_FAIL;
    stored.push_back(static_cast<VGTEdge*>(cell));
  }
  // Seen from outside, the stored order runs counter-clockwise; the walk
  // runs it backwards for a face oriented with its shell.
  if (s == 1)
    std::reverse(stored.begin(), stored.end());
  VGTListPtrVGTEdge walkedEdges;
  VGTListPtrVGTVertex walkedVertices;
  VGTRawCollint walkedOrientations;
  VGTListPtrVGTCell ends;
  for (VGTEdge* edge : stored)
  {
    const short inLoop = outer->GetEdgeOrientation(edge);
    const short f = edge->GetSide(face);
    if (!IsUnit(inLoop) || !IsUnit(f))
      return E_FAIL;
    edge->GetAllCells(ends, 0);
    if (ends.Size() < 1 || ends.Size() > 2)
      return E_FAIL;
    if (ends.Size() == 2)
    {
      VGTVertex* start = nullptr;
      VGTVertex* end = nullptr;
      edge->GetVertices(start, end);
      if (!start || !end)
        return E_FAIL;
    }
    const bool forwards = (f == -1) == (s == 1);
    walkedEdges.Append(edge);
    walkedVertices.Append(static_cast<VGTVertex*>(forwards || ends.Size() == 1 ? ends[1] : ends[2]));
    walkedOrientations.Append(forwards ? 1 : -1);
  }
  edges.Append(walkedEdges);
  vertices.Append(walkedVertices);
  orientations.Append(walkedOrientations);
  loop = outer;
  return 0;
}

long RZQMoFace::GetLoopEdges(const VGTBody_var& body, const VGTFace_var& face, const VGTLoop_var& loop,
                             VGTListPtrVGTEdge& edges, VGTRawCollint& orientations)
{
  LoopWalkStart start;
  if (!start.Read(body, face, loop))
    return E_FAIL;
  if (start.n == 0)
    return 0;
  VGTListPtrVGTEdge walked;
  VGTRawCollint walkedOrientations;
  std::unordered_set<const VGTEdge*> listed;
  long status = 0;
  bool fallBack = false;
  for (VGTEdge* edge = start.first; edge;)
  {
    const short f = edge->GetSide(face);
    if (!IsUnit(f))
    {
      status = E_FAIL;
      break;
    }
    walked.Append(edge);
    walkedOrientations.Append((f == 1) != (start.s == 1) ? 1 : -1);
    listed.insert(edge);
    VGTEdge* next = RZQMoEdge::GetNextInLoop(edge, face, body, start.shell, true);
    if (!next || next == start.first)
      break;
    if (listed.count(next) || walked.Size() >= start.n)
    {
      // The walk comes back on itself away from its start (a seam run
      // twice, a loop the walk cannot follow): read the stored order.
      fallBack = true;
      break;
    }
    edge = next;
  }
  if (fallBack)
  {
    walked.RemoveAll();
    walkedOrientations.RemoveAll();
    GetLoopEdgesFromData(body, face, loop, walked, walkedOrientations);
  }
  if (start.n > 0 && walked.Size() == start.n && walkedOrientations.Size() == start.n)
  {
    edges.Append(walked);
    orientations.Append(walkedOrientations);
    return status;
  }
  return E_FAIL;
}

long RZQMoFace::GetLoopEdgesFromData(const VGTBody_var& body, const VGTFace_var& face, const VGTLoop_var& loop,
                                     VGTListPtrVGTEdge& edges, VGTRawCollint& orientations)
{
  LoopWalkStart start;
  if (!start.Read(body, face, loop))
    return E_FAIL;
  if (start.n == 0)
    return 0;
  VGTListPtrVGTEdge read;
  VGTRawCollint readOrientations;
  VGTEdge* next = RZQMoEdge::GetNextInLoop(start.first, face, body, start.shell, true);
  VGTEdge* second = loop->GetEdge(2);
  VGTEdge* last = loop->GetEdge(start.n);
  long status = 0;
  bool forwards = false;
  if (start.n <= 2 || second == last)
  {
    // The next edge cannot tell the two directions apart: the walk runs the
    // stored order forwards when the face is reversed in its shell.
    forwards = start.s == -1;
    status = next ? 0 : E_FAIL;
  }
  else if (next && next == second)
    forwards = true;
  else if (!next || next != last)
    status = E_FAIL;
  if (status == 0)
  {
    read.Append(start.first);
    readOrientations.Append(forwards ? start.firstOrientation : -start.firstOrientation);
    for (int k = 2; k <= start.n; ++k)
    {
      short orientation = 0;
      VGTEdge* edge = loop->GetEdge(forwards ? k : start.n + 2 - k, &orientation);
      if (!edge)
        continue;
      read.Append(edge);
      readOrientations.Append(forwards ? orientation : -orientation);
    }
  }
  edges.Append(read);
  orientations.Append(readOrientations);
  return status;
}

VGTVertex_var RZQMoFace::HitVertex(const VGTBody_var& body, const VGTListPtrVGTFace& faces, const VGTMathPoint& point)
{
  if (faces.Size() == 0 || !body)
    return VGTVertex_var();
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  if (!factory)
    return VGTVertex_var();
  std::vector<VGTVertex*> vertices;
  std::unordered_set<const VGTCell*> seenVertices, faceEdges;
  VGTListPtrVGTCell cells;
  for (VGTFace* face : faces)
  {
    if (!face)
      continue;
    face->GetAllCells(cells, 0);
    for (VGTCell* cell : cells)
      if (seenVertices.insert(cell).second)
        vertices.push_back(static_cast<VGTVertex*>(cell));
    face->GetAllCells(cells, 1);
    faceEdges.insert(cells.begin(), cells.end());
  }
  const double reach = 2.0 * factory->GetResolution();
  double best = 1e10;
  VGTVertex* nearest = nullptr;
  for (VGTVertex* vertex : vertices)
  {
    VGTMathPoint at;
    if (!RZQMoVertex::GetPoint(vertex, at))
      continue;
    const double distance = at.SquareDistanceTo(point);
    if (distance <= best)
    {
      best = distance;
      nearest = vertex;
    }
  }
  if (nearest && best > reach * reach)
  {
    // Far from every vertex: a vertex where two of the faces' edges go on
    // tangentially is no corner to hit.
    VGTListPtrVGTEdge around, listed;
    RZQMoVertex::GetEdges(nearest, body, around, false);
    for (VGTEdge* edge : around)
      if (faceEdges.count(edge))
        listed.Append(edge);
    if (listed.Size() == 2 && nearest->GetContinuity(listed[1], listed[2], kContinuityAngle) == 2)
      return VGTVertex_var();
  }
  return VGTVertex_var(nearest);
}
