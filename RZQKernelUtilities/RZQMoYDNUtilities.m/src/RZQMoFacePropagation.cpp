// Face propagation and nearest edges: sets of faces grown across the edges
// of a body, and the nearest boundary edges of two face sets.
//
// Every walk keeps its own work list (a queue or a stack of frames) and a
// visited set, so its stack depth does not grow with the number of faces.

#include <cmath>
#include <deque>
#include <unordered_set>
#include <vector>

#include "RZQMoCell.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoSurface.h"
#include "RZQUtTolerance.h"

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTRawCollVGTLONG32.h"
#include "VGTTopData.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The angle under which the convexity query takes two faces as meeting
// tangentially (0.5 degree).
constexpr double TangencyAngularTolerance = 0.0087266463;

// The edges of a face, in the face's order (loop by loop).
std::vector<VGTEdge*> EdgesOf(VGTFace* face)
{
  VGTListPtrVGTCell cells;
  face->GetAllCells(cells, 1);
  std::vector<VGTEdge*> edges;
  edges.reserve(static_cast<std::size_t>(cells.Size()));
  for (VGTCell* cell : cells)
    edges.push_back(static_cast<VGTEdge*>(cell));
  return edges;
}

// Whether the face's surface is, or is built on, a plane.
bool IsOnPlane(VGTFace* face)
{
  return RZQMoSurface::ToVGTPlane(face->GetSurface()) != nullptr;
}

// The smooth group of one face, appended to `faces`: breadth first over
// the edges met, each edge looked at once; a smooth edge (convexity code 0)
// brings in the faces it bounds that `faces` does not hold yet.
void GrowSmoothGroup(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face, VGTListPtrVGTFace& faces)
{
  std::unordered_set<VGTFace*> reached(faces.begin(), faces.end());
  faces.Append(face);
  reached.insert(face);

  // The work list, and every edge that has ever been in it: an edge that
  // is or was in the list is not queued again.
  std::deque<VGTEdge*> work;
  std::unordered_set<VGTEdge*> queued;
  const auto enqueueEdgesOf = [&](VGTFace* of) {
    for (VGTEdge* edge : EdgesOf(of))
      if (queued.insert(edge).second)
        work.push_back(edge);
  };
  enqueueEdgesOf(face);

  while (!work.empty())
  {
    VGTEdge* edge = work.front();
    if (edge && RZQMoEdge::GetConvexity(edge, body, config, nullptr) == 0)
    {
      VGTListPtrVGTFace around;
      body->GetEdgeFaces(edge, around);
      for (VGTFace* next : around)
      {
        // A seam gives its face twice: it is taken once.
        if (!next || !reached.insert(next).second)
          continue;
        enqueueEdgesOf(next);
        faces.Append(next);
      }
    }
    work.pop_front();
  }
}

// The faces of an edge in the body, when it bounds exactly two: the one
// that is not `from` (a seam's face itself), else null.
VGTFace* OtherFaceOfTwo(VGTEdge* edge, VGTFace* from, VGTBody* body)
{
  VGTListPtrVGTFace around;
  VGTRawCollVGTLONG32 sides;
  body->GetEdgeFaces(edge, around, &sides);
  if (around.Size() != 2)
    return nullptr;
  return around[1] == from ? around[2] : around[1];
}

// The walk of PropagateNonPlanarG2, depth first. One frame per face being
// expanded: the face's edges and the position of the next one to look at.
// A neighbour is entered as soon as its edge is met, before the face's
// later edges, as a recursive walk would.
void CollectNonPlanarSmoothFaces(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face,
                                 VGTListPtrVGTFace& out, std::unordered_set<VGTEdge*>& visitedEdges,
                                 std::unordered_set<VGTFace*>& visitedFaces)
{
  struct Frame
  {
    VGTFace* face;
    std::vector<VGTEdge*> edges;
    std::size_t next;
  };
  std::vector<Frame> stack;
  const auto enter = [&](VGTFace* entered) {
    out.Append(entered);
    visitedFaces.insert(entered);
    stack.push_back(Frame{entered, EdgesOf(entered), 0});
  };
  enter(face);

  while (!stack.empty())
  {
    Frame& frame = stack.back();
    if (frame.next == frame.edges.size())
    {
      stack.pop_back();
      continue;
    }
    VGTEdge* edge = frame.edges[frame.next++];
    VGTFace* current = frame.face;
    if (!edge || !visitedEdges.insert(edge).second)
      continue;
    // "Side 2" of the faces of the edge is read as: the edge bounds exactly
    // two faces of the body (the smooth flag then decides).
    VGTFace* neighbor = OtherFaceOfTwo(edge, current, body);
    if (!neighbor || visitedFaces.count(neighbor) || IsOnPlane(neighbor))
      continue;
    bool smooth = false;
    RZQMoEdge::GetConvexity(edge, body, config, &smooth);
    if (smooth)
      enter(neighbor);  // `frame` is not used after this: the stack may move.
  }
}

// Whether the two faces meet tangentially along the edge: the convexity
// query's sharpness (its first value) is 0 under 0.5 degree. A modeler
// error counts as not tangential.
bool MeetTangentially(VGTEdge* edge, VGTFace* face, VGTFace* other, VGTBody* body, VGTTopData* context)
{
  short sharpness = 1;
  short convexity = 0;
  const bool ran = YDNTkCompatCtx::Run([&] {
    edge->GetConvexity(context, body, face, other, sharpness, convexity, TangencyAngularTolerance);
  });
  return ran && sharpness == 0;
}

// A sample point of a boundary edge of the second set.
struct EdgeSample
{
  VGTEdge* edge;
  VGTCrvParam parameter;
  VGTMathPoint point;
};

// Five samples along each edge with a curve, from 0.1 percent of its range
// in from the start to 0.1 percent before its end.
std::vector<EdgeSample> SampleEdges(const VGTListPtrVGTEdge& edges)
{
  std::vector<EdgeSample> samples;
  for (VGTEdge* edge : edges)
  {
    VGTEdgeCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (!curve)
      continue;
    VGTCrvParam start, end;
    edge->GetLimits(start, end);
    const double length = end.GetParam() - start.GetParam();
    const double margin = 0.001 * length;
    for (int k = 0; k <= 4; ++k)
    {
      VGTCrvParam parameter;
      curve->CreateParam(start.GetParam() + margin + k * 0.25 * (length - 2.0 * margin), parameter);
      samples.push_back(EdgeSample{edge, parameter, curve->EvalPoint(parameter)});
    }
  }
  return samples;
}
}  // namespace

void RZQMoFace::Propagate(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face, VGTListPtrVGTFace& faces)
{
  if (!config || !body || !face)
    return;
  GrowSmoothGroup(config, body, face, faces);
}

void RZQMoFace::Propagate(VGTSoftwareConfiguration* config, VGTBody* body, VGTListPtrVGTFace& faces)
{
  // Without a body or a configuration no group can grow (not even its
  // seed): the list is left as it is rather than walked for ever.
  if (!config || !body)
    return;
  faces.RemoveNulls();
  faces.RemoveDuplicates();
  VGTListPtrVGTFace result;
  std::unordered_set<VGTFace*> grouped;
  for (VGTFace* seed : faces)
  {
    if (grouped.count(seed))
      continue;
    VGTListPtrVGTFace group;
    GrowSmoothGroup(config, body, seed, group);
    grouped.insert(group.begin(), group.end());
    result.Append(group);
  }
  faces = result;
}

void RZQMoFace::PropagateNonPlanarG2(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face,
                                     VGTListPtrVGTFace& faces)
{
  if (!config || !body || !face)
    return;
  std::unordered_set<VGTEdge*> visitedEdges;
  std::unordered_set<VGTFace*> visitedFaces;
  CollectNonPlanarSmoothFaces(config, body, face, faces, visitedEdges, visitedFaces);
}

void RZQMoFace::GetContinuousFacesInBody(VGTFace* face, VGTTopData* context, VGTBody* body, VGTListPtrVGTCell& cells,
                                         VGTListPtrVGTCell* allowed, VGTListPtrVGTCell* excluded,
                                         VGTListPtrVGTEdge* stopEdges, bool checkContinuity)
{
  if (!face || !body)
    return;
  // Membership tables of the optional lists, so that a large body is not
  // walked in quadratic time.
  const std::unordered_set<VGTCell*> allowedSet =
    allowed ? std::unordered_set<VGTCell*>(allowed->begin(), allowed->end()) : std::unordered_set<VGTCell*>();
  const std::unordered_set<VGTCell*> excludedSet =
    excluded ? std::unordered_set<VGTCell*>(excluded->begin(), excluded->end()) : std::unordered_set<VGTCell*>();
  const std::unordered_set<VGTEdge*> stopSet =
    stopEdges ? std::unordered_set<VGTEdge*>(stopEdges->begin(), stopEdges->end()) : std::unordered_set<VGTEdge*>();

  cells.RemoveAll();
  cells.Append(face);
  std::unordered_set<VGTCell*> taken{face};
  for (int i = 1; i <= cells.Size(); ++i)
  {
    VGTFace* current = static_cast<VGTFace*>(cells[i]);
    for (VGTEdge* edge : EdgesOf(current))
    {
      if (stopSet.count(edge))
        continue;
      VGTCell* neighbor = RZQMoFace::GetManifoldFaceNeighbor(edge, current, body);
      if (!neighbor || (allowed && !allowedSet.count(neighbor)) || (excluded && excludedSet.count(neighbor)) ||
          taken.count(neighbor))
        continue;
      // "First value 2" of the convexity query is read as: the two faces
      // meet tangentially.
      if (checkContinuity && !MeetTangentially(edge, current, static_cast<VGTFace*>(neighbor), body, context))
        continue;
      cells.Append(neighbor);
      taken.insert(neighbor);
    }
  }
}

double RZQMoFace::EstimateNearestEdges(const VGTListPtrVGTFace& a, const VGTListPtrVGTFace& b, VGTEdge*& first,
                                       VGTEdge*& second, VGTMathPoint* points, VGTCrvParam* parameters)
{
  VGTListPtrVGTEdge boundaryA, boundaryB, shared;
  GetBoundaryEdges(a, boundaryA);
  GetBoundaryEdges(b, boundaryB);
  boundaryA.Intersection(boundaryB, shared);
  if (shared.Size() > 0)
  {
    VGTEdge* edge = shared[1];
    first = second = edge;
    VGTEdgeCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (curve)
    {
      const VGTCrvParam middle = RZQMoEdge::GetParameter(edge, 0.5);
      if (parameters)
        parameters[0] = parameters[1] = middle;
      if (points)
        points[0] = points[1] = curve->EvalPoint(middle);
    }
    return 0.0;
  }

  const std::vector<EdgeSample> samples = SampleEdges(boundaryB);
  const EdgeSample* nearest = nullptr;
  double best = RZQUtTolerance().Infinity();
  for (VGTEdge* edge : boundaryA)
  {
    VGTEdgeCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (!curve)
      continue;
    const VGTCrvParam middle = RZQMoEdge::GetParameter(edge, 0.5);
    const VGTMathPoint point = curve->EvalPoint(middle);
    for (const EdgeSample& sample : samples)
    {
      const double squared = point.SquareDistanceTo(sample.point);
      if (!(squared < best))
        continue;
      best = squared;
      nearest = &sample;
      first = edge;
      if (points)
        points[0] = point;
      if (parameters)
        parameters[0] = middle;
    }
  }
  if (!nearest)
    return RZQUtTolerance().Infinity();
  second = nearest->edge;
  if (points)
    points[1] = nearest->point;
  if (parameters)
    parameters[1] = nearest->parameter;
  return std::sqrt(best);
}

double RZQMoFace::EstimateNearestEdges(VGTFace* a, VGTFace* b, VGTEdge*& first, VGTEdge*& second,
                                       VGTMathPoint* points, VGTCrvParam* parameters)
{
  first = second = nullptr;
  if (!a)
    return RZQUtTolerance().Infinity();
  VGTListPtrVGTCell others, common;
  others.Append(b);
  if (RZQMoCell::GetFaceCommonEdges(a, others, &common))
  {
    first = second = static_cast<VGTEdge*>(common[1]);
    return 0.0;
  }
  VGTListPtrVGTFace setA, setB;
  setA.Append(a);
  setB.Append(b);
  return EstimateNearestEdges(setA, setB, first, second, points, parameters);
}
