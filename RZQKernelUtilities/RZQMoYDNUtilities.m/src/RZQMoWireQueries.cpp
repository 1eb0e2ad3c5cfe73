#include "RZQMoWire.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RZQMoBody.h"
#include "RZQMoCurve.h"
#include "RZQMoDefaultConfigHolder.h"
#include "RZQMoEdge.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTCrvParam.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTGeoFactory.h"
#include "VGTHQWLengthFromBodyOnWire.h"
#include "VGTHQWWireIntersectionChecker.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTPoint.h"
#include "VGTVertex.h"
#include "VGTWire.h"

namespace
{
// The wire of a body of exactly one domain, that domain being a wire; null
// otherwise.
VGTWire* OnlyWire(VGTBody* body)
{
  if (!body || body->GetNbDomains() != 1)
    return nullptr;
  VGTDomain* domain = body->GetDomain(1);
  if (!domain || !domain->IsATypeOf(VGTWireType))
    return nullptr;
  return static_cast<VGTWire*>(domain);
}

// The resolution of the body's factory; false without a factory.
bool FactoryResolution(VGTBody* body, double& resolution)
{
  VGTGeoFactory_var factory(body->GetContainer(1, 8));
  if (!factory)
    return false;
  resolution = factory->GetResolution(0);
  return true;
}

// The point of a vertex; the origin for a vertex without one.
VGTMathPoint PointOf(VGTVertex* vertex)
{
  VGTPoint* point = vertex ? vertex->GetPoint() : nullptr;
  return point ? point->GetMathPoint() : VGTMathPoint();
}

// The edges of the body, in the body's order; false when one is null.
bool BodyEdges(VGTBody* body, std::vector<VGTEdge*>& edges)
{
  VGTListPtrVGTCell cells;
  body->GetAllCells(cells, 1);
  edges.clear();
  for (VGTCell* cell : cells)
  {
    if (!cell || !cell->IsATypeOf(VGTEdgeType))
      return false;
    edges.push_back(static_cast<VGTEdge*>(cell));
  }
  return true;
}

// The sum of the lengths of the body's edges: 0 when the body is not a
// wire or holds a null edge.
double EdgeLengthSum(VGTBody* body)
{
  std::vector<VGTEdge*> edges;
  if (!RZQMoBody::IsWire(body) || !BodyEdges(body, edges))
    return 0.0;
  double length = 0.0;
  for (VGTEdge* edge : edges)
    length += edge->GetLength();
  return length;
}

// One step of a walk along a wire: the edge, and whether it is run from its
// start vertex to its end vertex.
struct WalkedEdge
{
  VGTEdge* edge;
  bool forward;
};

// The body's edges walked from `start`: the next edge is the first of those
// left that has an end at the current vertex, run forwards when it starts
// there; its other end becomes the current vertex. The walk stops when no
// edge left has an end at the current vertex.
std::vector<WalkedEdge> WalkFrom(VGTBody* body, VGTVertex* start)
{
  std::vector<WalkedEdge> walk;
  std::vector<VGTEdge*> left;
  if (!BodyEdges(body, left))
    return walk;
  VGTVertex* current = start;
  for (bool found = true; found && !left.empty();)
  {
    found = false;
    for (auto it = left.begin(); it != left.end(); ++it)
    {
      VGTVertex *first = nullptr, *last = nullptr;
      (*it)->GetVertices(first, last);
      if (first != current && last != current)
        continue;
      const bool forward = first == current;
      walk.push_back({*it, forward});
      current = forward ? last : first;
      left.erase(it);
      found = true;
      break;
    }
  }
  return walk;
}

// The parameter of the edge at `fraction` of its range, counted from the
// end it is walked from.
VGTCrvParam ParameterAlong(VGTEdge* edge, bool forward, double fraction)
{
  VGTCrvParam low, high;
  edge->GetLimits(low, high);
  const double a = low.GetParam(), b = high.GetParam();
  VGTCrvParam param;
  param.SetParam(forward ? a + fraction * (b - a) : b - fraction * (b - a));
  return param;
}

// The unit tangent of the edge leaving the vertex at its start (atStart)
// or its end: the curve's direction at the start, the reverse at the end.
bool TangentLeaving(VGTEdge* edge, bool atStart, VGTMathVector& tangent)
{
  VGTEdgeCurve* curve = edge->GetCurve();
  if (!curve)
    return false;
  VGTCrvParam low, high;
  edge->GetLimits(low, high);
  VGTMathVector d = curve->EvalFirstDeriv(atStart ? low : high);
  if (!atStart)
    d = -d;
  if (!d.Normalize())
    return false;
  tangent = d;
  return true;
}

// The tangent continuity of two edges at the ends of the first: for the
// first edge's start (c1) and end (c2), -1 when the second edge does not
// meet it there, 1 when it meets it and goes on tangentially (the tangents
// leaving the shared vertex are opposite within half a degree), else 0. An
// edge compared with itself meets nothing (`same` set). Vertices match by
// identity with `byVertex`, else by location within the model resolution.
// A local stand-in for the edges' continuity query, which the convexity
// and continuity work provides.
void EdgeContinuity(VGTEdge* a, VGTEdge* b, int& c1, int& c2, bool& same, bool byVertex)
{
  c1 = c2 = -1;
  same = a == b;
  if (same)
    return;
  constexpr double kAngle = 0.00872665;
  const double resolutionSq = RZQUtTolerance().ModelResolutionSq();
  VGTVertex* aEnds[2] = {nullptr, nullptr};
  VGTVertex* bEnds[2] = {nullptr, nullptr};
  a->GetVertices(aEnds[0], aEnds[1]);
  b->GetVertices(bEnds[0], bEnds[1]);
  for (int i = 0; i < 2; ++i)
  {
    int& c = i == 0 ? c1 : c2;
    if (!aEnds[i])
      continue;
    for (int j = 0; j < 2 && c == -1; ++j)
    {
      if (!bEnds[j])
        continue;
      const bool meet = byVertex ? aEnds[i] == bEnds[j]
                                 : PointOf(aEnds[i]).SquareDistanceTo(PointOf(bEnds[j])) < resolutionSq;
      if (!meet)
        continue;
      VGTMathVector ta, tb;
      c = TangentLeaving(a, i == 0, ta) && TangentLeaving(b, j == 0, tb) && ta.AngleTo(-tb) <= kAngle ? 1 : 0;
    }
  }
}
// Whether the edges lie in one plane (RZQMoEdge::ArePlanar). Collinear
// straight edges lie in many planes: a line is asked for, so that they
// count as planar.
bool EdgesArePlanar(VGTSoftwareConfiguration* config, const std::vector<VGTEdge*>& edges)
{
  VGTListPtrVGTEdge list;
  for (VGTEdge* edge : edges)
    list.Append(edge);
  VGTMathPlane plane;
  VGTMathLine line;
  return RZQMoEdge::ArePlanar(config, list, &plane, &line) != 0;
}

// The edges of the wire in its order.
std::vector<VGTEdge*> WireEdges(VGTWire* wire)
{
  std::vector<VGTEdge*> edges;
  for (int i = 1; i <= wire->GetNbCells(); ++i)
  {
    VGTCell* cell = wire->GetCell(i);
    if (cell && cell->IsATypeOf(VGTEdgeType))
      edges.push_back(static_cast<VGTEdge*>(cell));
  }
  return edges;
}
} // namespace

unsigned char RZQMoWire::GetWireBodyEndVertices(VGTBody* body, VGTVertex*& start, VGTVertex*& end,
                                                VGTMathVector* startTangent, VGTMathVector* endTangent)
{
  start = end = nullptr;
  VGTWire* wire = OnlyWire(body);
  if (!wire)
    return 0;
  start = end = wire->GetFirstVertex();
  if (wire->IsClosed())
    return 1;
  wire->GetExtremities(start, end, startTangent, endTangent);
  return 1;
}

unsigned char RZQMoWire::ComputeWireEndConditions(VGTBody* body, int order, double curvatures[2],
                                                  VGTMathPoint points[2], VGTMathVector vectors[2][2])
{
  if (!body || order < 0 || order > 2 || !RZQMoBody::IsWire(body))
    return 0;
  double resolution = 0.0;
  if (!FactoryResolution(body, resolution))
    return 0;
  const VGTCrvEvalCommand command = order == 0   ? VGTCrvEvalCommand::EvalOnlyPoint
                                    : order == 1 ? VGTCrvEvalCommand::EvalUpToFirstDerivative
                                                 : VGTCrvEvalCommand::EvalUpToSecondDerivative;
  VGTVertex* ends[2] = {nullptr, nullptr};
  if (!GetWireBodyEndVertices(body, ends[0], ends[1]) || !ends[0] || !ends[1] || ends[0] == ends[1])
    return 0;
  for (int k = 0; k < 2; ++k)
  {
    // The edges of the body at the end vertex (the vertex queries' edge
    // list is read from the body directly here).
    VGTListPtrVGTEdge edges;
    body->GetVertexEdges(ends[k], edges);
    if (edges.Size() != 1 || !edges[1])
      return 0;
    VGTEdge* edge = edges[1];
    VGTVertex *first = nullptr, *last = nullptr;
    edge->GetVertices(first, last);
    VGTCrvParam low, high;
    edge->GetLimits(low, high);
    const bool atStart = ends[k] == first;
    if (!atStart && ends[k] != last)
      return 0;
    short orientation = 0;
    VGTEdgeCurve* curve = edge->GetCurve(&orientation);
    if (!curve)
      return 0;
    VGTMathVector d1, d2;
    curve->Eval(atStart ? low : high, command, &points[k], &d1, &d2);
    if (order < 1)
      continue;
    // Turned away from the wire: against the curve at a start that runs
    // along it, and at an end that runs against it.
    VGTMathVector tangent = d1;
    if ((atStart && orientation == 1) || (!atStart && orientation == -1))
      tangent = -tangent;
    if (resolution * resolution > tangent.SquareNorm())
      return 0;
    tangent.Normalize();
    vectors[k][0] = tangent;
    if (order < 2)
      continue;
    double curvature = 0.0;
    VGTMathVector normal;
    if (RZQMoCurve::CurvatureAndNormal(d1, d2, curvature, normal, 1e-12) != 0)
      return 0;
    vectors[k][1] = normal;
    curvatures[k] = curvature;
  }
  return 1;
}

bool RZQMoWire::Connected(VGTBody* first, VGTBody* second)
{
  if (!RZQMoBody::IsWire(first) || !RZQMoBody::IsWire(second))
    return false;
  VGTVertex* ends[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
  GetWireBodyEndVertices(first, ends[0][0], ends[0][1]);
  GetWireBodyEndVertices(second, ends[1][0], ends[1][1]);
  for (auto& pair : ends)
    for (VGTVertex* vertex : pair)
      if (!vertex)
        return false;
  double resolution = 0.0;
  if (!FactoryResolution(first, resolution))
    return false;
  const double tolerance = 5.0 * resolution;
  for (VGTVertex* a : ends[0])
    for (VGTVertex* b : ends[1])
      if (PointOf(a).DistanceTo(PointOf(b)) < tolerance)
        return true;
  return false;
}

int RZQMoWire::CheckSelfIntersection(VGTSoftwareConfiguration* config, VGTBody* body)
{
  VGTGeoFactory* factory = body ? RZQMoOperatorProtocol::FactoryOf(body) : nullptr;
  if (!factory)
    return 0;
  RZQMoOperatorProtocol::JournalledContext context(config ? config : RZQMoDefaultConfigHolder::GetDefaultConfig());
  int answer = 0;
  // A modeler error leaves the answer at 0: no self-intersection found.
  RZQMoOperatorProtocol::Run([&] { return VGTHQWCreateWireIntersectionChecker(factory, context.Get(), body); },
                             [&](VGTHQWWireIntersectionChecker& checker) {
                               checker.SetFuzzyValue(0.0);
                               checker.SetNonDestructive();
                               checker.Run();
                               answer = checker.IsIntersecting();
                             });
  return answer != 0 ? 1 : 0;
}

unsigned char RZQMoWire::IsWireG1(VGTBody* body, unsigned char& tangentContinuous, bool matchByVertices)
{
  tangentContinuous = 0;
  unsigned char closed = 0;
  VGTWire* wire = body ? RZQMoBody::GetWire(body, &closed) : nullptr;
  if (!wire)
    return 0;
  const std::vector<VGTEdge*> edges = WireEdges(wire);
  tangentContinuous = 1;
  const std::size_t n = edges.size();
  const std::size_t pairs = closed ? n : (n > 0 ? n - 1 : 0);
  for (std::size_t i = 0; i < pairs; ++i)
  {
    int c1 = -1, c2 = -1;
    bool same = false;
    EdgeContinuity(edges[i], edges[(i + 1) % n], c1, c2, same, matchByVertices);
    bool passes;
    if (closed)
      passes = (c1 == -1 && c2 >= 1) || (c1 >= 1 && (c2 == -1 || c2 >= 1));
    else
      passes = same || (c1 == -1 && c2 >= 1) || (c2 == -1 && c1 >= 1);
    if (!passes)
    {
      tangentContinuous = 0;
      break;
    }
  }
  return 1;
}

double RZQMoWire::GetWireLength(VGTBody* body)
{
  return body ? EdgeLengthSum(body) : 0.0;
}

bool RZQMoWire::GetPoint(VGTBody* body, VGTVertex* start, double fraction, VGTMathPoint& point)
{
  VGTWire* wire = body ? RZQMoBody::GetWire(body) : nullptr;
  if (!wire)
    return false;
  if (!start)
  {
    VGTVertex* end = nullptr;
    wire->GetExtremities(start, end);
    if (!start)
      return false;
  }
  const double total = EdgeLengthSum(body);
  if (RZQUtTolerance().TessellationTol() > total)
    return false;
  const double target = fraction * total;
  // The bounds of each edge's interval take in the rounding of sums taken
  // in another order, so that the fraction 1 finds the far end.
  const double slack = 1e-12 * total;
  double sofar = 0.0;
  for (const WalkedEdge& step : WalkFrom(body, start))
  {
    VGTEdgeCurve* curve = step.edge->GetCurve();
    if (!curve)
      continue;
    const double length = step.edge->GetLength();
    if (target >= sofar - slack && target <= sofar + length + slack)
    {
      // An edge of no length holds only its start.
      const double local = length > 0.0 ? std::min(std::max((target - sofar) / length, 0.0), 1.0) : 0.0;
      point = curve->EvalPoint(ParameterAlong(step.edge, step.forward, local));
      return true;
    }
    sofar += length;
  }
  return false;
}

unsigned char RZQMoWire::GetLengthBetweenVertices(VGTTopData* topData, VGTBody* body, double& length,
                                                  VGTVertex* from, VGTVertex* to)
{
  VGTGeoFactory* factory = body ? RZQMoOperatorProtocol::FactoryOf(body) : nullptr;
  if (!factory)
    return 0;
  if (!from && !to)
  {
    length = EdgeLengthSum(body);
    return 1;
  }
  VGTWire* wire = OnlyWire(body);
  if (!wire)
    return 0;
  if (!from || !to)
  {
    VGTVertex *start = nullptr, *end = nullptr;
    wire->GetExtremities(start, end);
    from = from ? from : start;
    to = to ? to : end;
  }
  RZQMoOperatorProtocol::Context context(topData);
  bool measured = false;
  RZQMoOperatorProtocol::Run(
    [&] { return VGTHQWCreateLengthFromBodyOnWire(factory, context.Get(), from, to, wire, VGTSkillValue0); },
    [&](VGTHQWLengthFromBodyOnWire& op) {
      op.Run();
      length = op.GetLength();
      measured = true;
    });
  return measured ? 1 : 0;
}

unsigned char RZQMoWire::GetEdgeAtMaxDistance(VGTWire* wire, const VGTMathPoint& point, int samples,
                                              VGTEdge*& edge, double* position, VGTMathPoint* farthest)
{
  if (samples < 2 || !wire)
    return 0;
  const int count = wire->GetNbCells();
  const bool closed = wire->IsClosed();
  const double step = closed ? 1.0 / (samples - 1) : 1.0 / samples;
  double best = 0.0;
  for (int i = 1; i <= count; ++i)
  {
    short orientation = 0;
    VGTCell* cell = wire->GetCell(i, &orientation);
    if (!cell || !cell->IsATypeOf(VGTEdgeType) || (orientation != 1 && orientation != -1))
      return 0;
    VGTEdge* candidate = static_cast<VGTEdge*>(cell);
    // The kind test is asked of the edge's curve: an edge is never a
    // p-curve.
    VGTEdgeCurve* curve = candidate->GetCurve();
    if (!curve || curve->IsAKindOf("VGTPCurve"))
      return 0;
    VGTCrvParam low, high;
    candidate->GetLimits(low, high);
    const bool up = orientation >= 1;
    // On an open wire the last edge's far end, which no next edge starts
    // at, is sampled too.
    const int taken = !closed && i == count ? samples + 1 : samples;
    for (int k = 0; k < taken; ++k)
    {
      const double t = std::min(std::max(up ? k * step : 1.0 - k * step, 0.0), 1.0);
      VGTCrvParam param;
      param.SetParam(low.GetParam() + t * (high.GetParam() - low.GetParam()));
      const VGTMathPoint sample = curve->EvalPoint(param);
      const double d = sample.SquareDistanceTo(point);
      if (d > best)
      {
        best = d;
        edge = candidate;
        if (position)
          *position = t;
        if (farthest)
          *farthest = sample;
      }
    }
  }
  return 1;
}

unsigned char RZQMoWire::AdjacentEdgesAreInSamePlane(VGTSoftwareConfiguration* config, VGTBody* body,
                                                     unsigned char& allPlanar)
{
  allPlanar = 1;
  unsigned char closed = 0;
  VGTWire* wire = body && config ? RZQMoBody::GetWire(body, &closed) : nullptr;
  if (!wire)
    return 0;
  const std::vector<VGTEdge*> edges = WireEdges(wire);
  if (EdgesArePlanar(config, edges))
    return 1;
  const std::size_t n = edges.size();
  const std::size_t pairs = closed ? n : (n > 0 ? n - 1 : 0);
  for (std::size_t i = 0; i < pairs; ++i)
    if (!EdgesArePlanar(config, {edges[i], edges[(i + 1) % n]}))
    {
      allPlanar = 0;
      break;
    }
  return 1;
}

unsigned char RZQMoWire::GetPlanarityAtVertices(VGTSoftwareConfiguration* config, VGTBody* body,
                                                VGTListPtrVGTCell& vertices, VGTRawCollint& flags,
                                                VGTRawColldouble lengths[2], unsigned char* closed)
{
  if (!body)
    return 0;
  unsigned char isClosed = 0;
  VGTWire* wire = RZQMoBody::GetWire(body, &isClosed);
  if (closed)
    *closed = isClosed;
  if (!wire)
    return 0;
  wire->GetAllCells(vertices, 0);
  flags.RemoveAll();
  lengths[0].RemoveAll();
  lengths[1].RemoveAll();
  if (EdgesArePlanar(config, WireEdges(wire)))
  {
    for (int i = 1; i <= vertices.Size(); ++i)
      flags.Append(2);
    return 1;
  }
  for (VGTCell* cell : vertices)
  {
    if (!cell || !cell->IsATypeOf(VGTVertexType))
      continue;
    // The first two edges around the vertex in the body.
    VGTListPtrVGTEdge around;
    body->GetVertexEdges(static_cast<VGTVertex*>(cell), around);
    std::vector<VGTEdge*> edges;
    for (VGTEdge* edge : around)
      if (edge && edges.size() < 2)
        edges.push_back(edge);
    if (edges.empty())
    {
      flags.Append(0);
      continue;
    }
    flags.Append(EdgesArePlanar(config, edges) ? 1 : 0);
    for (std::size_t k = 0; k < 2; ++k)
      lengths[k].Append(k < edges.size() ? edges[k]->GetLength() : -1.0);
  }
  return 1;
}

double RZQMoWire::GetParameter(VGTSoftwareConfiguration* config, VGTBody* body, VGTVertex* start,
                               const VGTMathPoint& point, double& length, VGTEdge*& edge, VGTCrvParam& parameter,
                               double& distance)
{
  length = 0.0;
  edge = nullptr;
  VGTWire* wire = body ? RZQMoBody::GetWire(body) : nullptr;
  if (!wire || !config)
    return 0.5;
  if (!start)
  {
    VGTVertex* end = nullptr;
    wire->GetExtremities(start, end);
    if (!start)
    {
      VGTListPtrVGTCell vertices;
      body->GetAllCells(vertices, 0);
      if (vertices.Size() > 0 && vertices[1] && vertices[1]->IsATypeOf(VGTVertexType))
        start = static_cast<VGTVertex*>(vertices[1]);
    }
  }
  const RZQUtTolerance tolerance;
  double nearest = tolerance.Infinity();
  double position = 0.0;
  bool found = false;
  for (const WalkedEdge& step : WalkFrom(body, start))
  {
    const double edgeLength = step.edge->GetLength();
    VGTCrvParam foot;
    const double d = found ? tolerance.Infinity() : RZQMoEdge::Distance(config, step.edge, point, foot, nullptr);
    // An edge that cannot be measured answers Infinity and is passed over.
    if (d < tolerance.Infinity() && (!edge || d < nearest))
    {
      // The outputs follow the nearest edge, so that the fraction, the edge,
      // the foot and the distance all speak of one place.
      VGTCrvParam low, high;
      step.edge->GetLimits(low, high);
      const double range = high.GetParam() - low.GetParam();
      // An edge of no range holds its foot at its start.
      double t = range > 0.0 ? (foot.GetParam() - low.GetParam()) / range : 0.0;
      if (!step.forward)
        t = 1.0 - t;
      position = length + t * edgeLength;
      nearest = d;
      edge = step.edge;
      parameter = foot;
      found = d < tolerance.TessellationTol();
    }
    length += edgeLength;
  }
  distance = nearest;
  return length > tolerance.ModelResolution() ? position / length : 0.5;
}
