// Edges among edges: ordering into chains, growth by shared vertices, the
// free ends of a chain, the connection of two edges, and the searches by
// geometry (the matching face edge, the nearest edge, the nearest boundary
// edges of two face sets).

#include "RZQMoEdge.h"

#include <cmath>
#include <deque>
#include <utility>

#include "RZQMoFace.h"
#include "RZQMoSurface.h"
#include "RZQUtNoScaleTolerance.h"
#include "RZQUtTolerance.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTVertex.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurParam.h"
#include "VGTVertex.h"

namespace
{
// The angle under which two edges go on smoothly at a vertex (0.5 degree).
constexpr double kTangentAngle = 0.0087266463;

// A chain being built: its edges with their orientations, and the vertices
// at its two free ends.
struct Chain
{
  // The number is 1 when the chain, going from front to back, passes the edge from its start to
  // its end, and -1 when it passes it the other way.
  std::deque<std::pair<VGTEdge*, int>> edges;
  VGTVertex* front = nullptr;
  VGTVertex* back = nullptr;

  // The first edge sets the direction of the chain, hence its orientation 1. With a null edge or
  // one without vertices both ends stay null, and Attach then refuses every other edge.
  void Start(VGTEdge* edge)
  {
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    if (edge)
      edge->GetVertices(start, end);
    edges.emplace_back(edge, 1);
    front = start;
    back = end;
  }

  // Puts the edge at the end of the chain it meets, the back end tried
  // first, its own start before its end; false when it meets neither.
  bool Attach(VGTEdge* edge)
  {
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    edge->GetVertices(start, end);
    // With a chain from v1 to v2, an edge from v3 to v2 meets the back by its end: it goes in with
    // -1 and the back moves to v3. Once a chain is closed, front and back are the same vertex and
    // the back takes the edge.
    if (back && back == start)
    {
      edges.emplace_back(edge, 1);
      back = end;
    }
    else if (back && back == end)
    {
      edges.emplace_back(edge, -1);
      back = start;
    }
    else if (front && front == start)
    {
      // At the front the signs turn round: an edge whose start touches the front leads away from
      // the chain, so it is passed from its end.
      edges.emplace_front(edge, -1);
      front = end;
    }
    else if (front && front == end)
    {
      edges.emplace_front(edge, 1);
      front = start;
    }
    else
      return false;
    return true;
  }

  // Takes the first edge of `rest` that attaches, scanning again from the
  // first after each one, until a scan attaches nothing.
  void Grow(VGTListPtrVGTEdge& rest)
  {
    for (int i = 1; i <= rest.Size();)
    {
      VGTEdge* candidate = rest[i];
      if (candidate && Attach(candidate))
      {
        rest.RemovePosition(i);
        // The new end may meet an edge that was passed over before, so the scan starts again. Each
        // restart has shortened the list by one, which bounds the loop.
        i = 1;
      }
      else
        ++i;
    }
  }

  void MoveInto(VGTListPtrVGTEdge& ordered, VGTRawCollint& orientations)
  {
    for (const auto& placed : edges)
    {
      ordered.Append(placed.first);
      orientations.Append(placed.second);
    }
    // Lets the caller build the next chain in the same object; front and back keep their old
    // values until Start sets them.
    edges.clear();
  }
};

// The vertices that the two edges share, the first edge's start tried
// first.
void SharedVertices(VGTEdge* edge1, VGTEdge* edge2, VGTListPtrVGTVertex& shared)
{
  VGTVertex* ends1[2] = {nullptr, nullptr};
  VGTVertex* ends2[2] = {nullptr, nullptr};
  edge1->GetVertices(ends1[0], ends1[1]);
  edge2->GetVertices(ends2[0], ends2[1]);
  // A closed edge gives one vertex as both its ends; the Locate test keeps it from being listed
  // twice.
  for (VGTVertex* vertex : ends1)
    if (vertex && (vertex == ends2[0] || vertex == ends2[1]) && !shared.Locate(vertex))
      shared.Append(vertex);
}

// The point of the edge's curve at its mid parameter; false without curve.
bool MidPoint(VGTEdge* edge, VGTMathPoint& point)
{
  return edge && RZQMoEdge::GetPoint(edge, 0.5, point);
}
}  // namespace

// With `oneChain` every entry must join the chain begun at the first one; otherwise a new chain
// begins at the first edge left over, and the chains follow one another in the list with no mark
// between them. On failure `edges` stays as given, but `orientations` holds the values of the
// edges that were placed.
bool RZQMoEdge::GetOrderedEdges(VGTListPtrVGTEdge& edges, VGTRawCollint& orientations, VGTRawColldouble* lengths,
                                double* total, bool oneChain)
{
  if (total)
    *total = 0.0;
  orientations.RemoveAll();
  if (lengths)
    lengths->RemoveAll();
  if (edges.Size() == 0)
    return true;

  VGTListPtrVGTEdge rest(edges);
  VGTListPtrVGTEdge ordered;
  Chain chain;
  if (oneChain)
  {
    chain.Start(rest[1]);
    rest.RemovePosition(1);
    chain.Grow(rest);
    chain.MoveInto(ordered, orientations);
  }
  else
  {
    while (rest.Size() > 0)
    {
      VGTEdge* first = rest[1];
      rest.RemovePosition(1);
      // A null entry is dropped here, so the count below falls short and the call returns false.
      if (!first)
        continue;
      chain.Start(first);
      chain.Grow(rest);
      chain.MoveInto(ordered, orientations);
    }
  }
  if (ordered.Size() != edges.Size())
    return false;

  edges = ordered;
  // Lengths are measured only when both outputs are given; with just one, it stays cleared.
  if (lengths && total)
  {
    *total = 0.0;
    for (VGTEdge* edge : edges)
    {
      if (!edge)
        continue;
      const double length = edge->GetLength();
      lengths->Append(length);
      *total += length;
    }
  }
  return true;
}

// Grows `edges` through the vertices reached so far, whatever number of edges meet at one, so the
// result may branch. `candidates` itself is left unchanged.
void RZQMoEdge::GetConnected(VGTListPtrVGTEdge& edges, VGTListPtrVGTEdge& candidates)
{
  VGTListPtrVGTVertex reached;
  for (VGTEdge* edge : edges)
  {
    if (!edge)
      continue;
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    edge->GetVertices(start, end);
    reached.Append(start);
    reached.Append(end);
  }
  VGTListPtrVGTEdge grown(edges);
  for (int i = 1; i <= candidates.Size();)
  {
    VGTEdge* candidate = candidates[i];
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    if (candidate)
      candidate->GetVertices(start, end);
    VGTVertex* other = nullptr;
    bool connects = false;
    if (candidate && !grown.Locate(candidate))
    {
      if (start && reached.Locate(start))
      {
        connects = true;
        other = end;
      }
      else if (end && reached.Locate(end))
      {
        connects = true;
        other = start;
      }
    }
    if (connects)
    {
      grown.Append(candidate);
      reached.Append(other);
      // The vertex just reached may connect a candidate that was skipped earlier. Edges already in
      // `grown` no longer connect, so the restarts come to an end.
      i = 1;
    }
    else
      ++i;
  }
  edges = grown;
}

// Pairs off vertices: the first meeting lists a vertex and the next removes it. Edges v1-v2 and
// v2-v3 leave v1 and v3, the free ends.
bool RZQMoEdge::GetEndVertices(VGTListPtrVGTEdge& edges, VGTVertex*& first, VGTVertex*& second)
{
  VGTListPtrVGTVertex unpaired;
  VGTVertex* lastStart = nullptr;
  for (VGTEdge* edge : edges)
  {
    if (!edge)
      continue;
    VGTVertex* ends[2] = {nullptr, nullptr};
    edge->GetVertices(ends[0], ends[1]);
    for (VGTVertex* vertex : ends)
      if (!unpaired.RemoveValue(vertex))
        unpaired.Append(vertex);
    lastStart = ends[0];
  }
  if (unpaired.Size() == 2)
  {
    first = unpaired[1];
    second = unpaired[2];
    return first && second;
  }
  // With nothing left over the edges close up, and both results are the start of the last non-null
  // edge. Any other count, such as four for two separate chains, returns false.
  first = second = lastStart;
  return unpaired.Size() == 0 && lastStart;
}

bool RZQMoEdge::IsConnected(VGTEdge* edge1, VGTEdge* edge2, bool tangentOnly, VGTVertex*& vertex)
{
  vertex = nullptr;
  if (!edge1 || !edge2)
    return false;
  VGTListPtrVGTVertex shared;
  SharedVertices(edge1, edge2, shared);
  // Two edges can share both vertices, so when the first is not tangent the second still gets its
  // turn.
  for (VGTVertex* candidate : shared)
  {
    if (!tangentOnly || candidate->GetContinuity(edge1, edge2, kTangentAngle) == 2)
    {
      vertex = candidate;
      return true;
    }
  }
  return false;
}

VGTEdge* RZQMoEdge::MatchedEdge(VGTEdge* edge, VGTFace* face)
{
  if (!edge || !face)
    return nullptr;
  VGTListPtrVGTCell faceEdges;
  face->GetAllCells(faceEdges, 1);
  if (faceEdges.Locate(edge))
    return edge;
  if (!face->GetContainer(1, 8))
    return nullptr;
  VGTSurface* surface = face->GetSurface();
  if (!surface)
    return nullptr;

  // The same tolerance serves for the tessellation and for both distance tests below.
  const float tolerance = static_cast<float>(10.0 * RZQUtTolerance().ModelResolution());
  float* points = nullptr;
  const int count = GetTessellation(edge, points, tolerance);
  VGTEdge* matched = nullptr;
  if (count >= 2)
  {
    VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
    auto pointAt = [points](int i) {
      // Coordinates lie three to a point, counted from 0: point 2 is at 6, 7 and 8.
      return VGTMathPoint(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    };
    // A single point off the surface rules out every edge of the face, so the search through them
    // is skipped.
    bool onSurface = true;
    for (int i = 0; i < count && onSurface; ++i)
    {
      VGTSurParam param;
      onSurface = std::sqrt(RZQMoSurface::GetDistanceSquared(surface, config, pointAt(i), param)) < tolerance;
    }
    for (int e = 1; onSurface && !matched && e <= faceEdges.Size(); ++e)
    {
      VGTEdge* candidate = static_cast<VGTEdge*>(faceEdges[e]);
      // Only the points of `edge` are measured, so a candidate that runs on beyond it matches too.
      // The first match wins.
      bool along = true;
      for (int i = 0; i < count && along; ++i)
      {
        VGTCrvParam param;
        along = Distance(config, candidate, pointAt(i), param, nullptr) <= tolerance;
      }
      if (along)
        matched = candidate;
    }
    config->Release();
  }
  delete[] points;
  return matched;
}

// Measures between mid-parameter points, not the smallest gap between the curves. `distance` is
// left untouched when `edge` has no such point, and is the tolerance object's infinity when no
// candidate has one.
VGTEdge* RZQMoEdge::FindNearestEdgeToEdge(VGTEdge* edge, VGTListPtrVGTEdge& candidates, double& distance)
{
  VGTMathPoint middle;
  if (!MidPoint(edge, middle))
    return nullptr;
  const RZQUtTolerance tolerances;
  distance = tolerances.Infinity();
  VGTEdge* nearest = nullptr;
  for (VGTEdge* candidate : candidates)
  {
    VGTMathPoint other;
    if (!MidPoint(candidate, other))
      continue;
    const double between = middle.DistanceTo(other);
    if (between < distance)
    {
      distance = between;
      nearest = candidate;
      if (distance < tolerances.ModelResolution())
        break;
    }
  }
  return nearest;
}

// Compares mid-parameter points of the two boundaries and returns an edge of the first set only.
VGTEdge* RZQMoEdge::GetNearestEdges(VGTListPtrVGTFace& faces1, VGTListPtrVGTFace& faces2)
{
  if (faces1.Size() == 0 || faces2.Size() == 0)
    return nullptr;
  VGTListPtrVGTEdge boundary1, boundary2;
  RZQMoFace::GetBoundaryEdges(faces1, boundary1);
  RZQMoFace::GetBoundaryEdges(faces2, boundary2);
  std::deque<VGTMathPoint> targets;
  for (int i = boundary2.Size(); i >= 1; --i)
  {
    VGTMathPoint point;
    if (MidPoint(boundary2[i], point))
      targets.push_back(point);
  }
  double best = RZQUtNoScaleTolerance().DoubleMaxVal();
  VGTEdge* nearest = nullptr;
  for (int i = boundary1.Size(); i >= 1; --i)
  {
    VGTMathPoint point;
    if (!MidPoint(boundary1[i], point))
      continue;
    for (const VGTMathPoint& target : targets)
    {
      const double squared = point.SquareDistanceTo(target);
      // Squares rank the same as distances. On a tie the edge met first stays, which is the later
      // one in `boundary1`, as the loop runs backwards.
      if (squared < best)
      {
        best = squared;
        nearest = boundary1[i];
      }
    }
  }
  return nearest;
}
