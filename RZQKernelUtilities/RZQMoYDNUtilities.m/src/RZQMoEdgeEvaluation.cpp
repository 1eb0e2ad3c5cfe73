// The edge as a piece of its curve: points, parameters, tangents,
// curvature, distances, projections, samples, tessellation, intersections,
// shape tests and the classification of a point against the edge.

#include "RZQMoEdge.h"
#include "RZQMoEdgeEvaluation.h"

#include <cmath>
#include <utility>
#include <vector>

#include "IUnknown.h"
#include "RZQMoCurve.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQMoVertex.h"
#include "RZQUtAssertFailure.h"
#include "RZQUtTolerance.h"
#include "VGTEdgeCurve.h"
#include "VGTGeometricType.h"
#include "VGTHQWCurveAffineSupport.h"
#include "VGTIYDNDistanceMinPtCrv.h"
#include "VGTMathCircle.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurface.h"
#include "VGTVertex.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The edge's curve, or null for a null edge.
VGTEdgeCurve* CurveOf(VGTEdge* edge)
{
  return edge ? edge->GetCurve() : nullptr;
}

// The edge's start and end parameters.
void LimitsOf(const VGTEdge* edge, VGTCrvParam& start, VGTCrvParam& end)
{
  edge->GetLimits(start, end);
}

// The curve parameter at the normalized position t of the edge.
VGTCrvParam ParamAt(const VGTEdge* edge, double t)
{
  VGTCrvParam start, end, param;
  LimitsOf(edge, start, end);
  param.SetParam(t, start, end);
  return param;
}

// The edge's range as limits, low end first.
VGTCrvLimits OrderedLimitsOf(const VGTEdge* edge)
{
  VGTCrvParam start, end;
  LimitsOf(edge, start, end);
  return VGTCrvLimits(start, end, 1);
}

// Runs the point-to-curve minimum distance on the edge's curve within
// `limits`; `read` gets the operator after its run. The operator's outcome.
template <class Read>
RZQMoOperatorProtocol::Outcome MinimumDistance(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTEdgeCurve* curve,
                                               const VGTMathPoint& point, const VGTCrvLimits& limits, Read&& read)
{
  return RZQMoOperatorProtocol::Run(
    [&] {
      return VGTYDNCreateDistanceMin(RZQMoOperatorProtocol::FactoryOf(edge), config, point, curve, VGTSkillValue1);
    },
    [&](VGTIYDNDistanceMinPtCrv& distance) {
      distance.SetLimits(limits);
      distance.Run();
      read(distance);
    });
}

// Where the shared end of two edges lies on each of them.
struct CommonEnd
{
  bool firstAtStart;
  bool secondAtStart;
};

CommonEnd FindCommonEnd(VGTEdge* edge1, VGTEdge* edge2)
{
  VGTVertex *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  edge1->GetVertices(a, b);
  edge2->GetVertices(c, d);
  if (b && b == c)
    return {false, true};
  if (b && b == d)
    return {false, false};
  if (a && a == c)
    return {true, true};
  if (a && a == d)
    return {true, false};
  // No shared vertex: the nearest pair of ends. A vertex without a point
  // stays at the origin, as the modeler would have it.
  VGTMathPoint pa, pb, pc, pd;
  RZQMoVertex::GetPoint(a, pa);
  RZQMoVertex::GetPoint(b, pb);
  RZQMoVertex::GetPoint(c, pc);
  RZQMoVertex::GetPoint(d, pd);
  const double ac = pa.SquareDistanceTo(pc), ad = pa.SquareDistanceTo(pd);
  const double bc = pb.SquareDistanceTo(pc), bd = pb.SquareDistanceTo(pd);
  if (ac < ad && ac < bc && ac < bd)
    return {true, true};
  if (ad < bc && ad < bd)
    return {true, false};
  return {false, bd > bc};
}
}  // namespace

bool RZQMoEdgeEvaluation::Frame(short orientation, const VGTMathVector& d1, const VGTMathVector& d2,
                                VGTMathVector* tangent, VGTMathVector* curvatureDirection, double* curvature)
{
  // Against the curve the edge runs with -d1; its second derivative is
  // d2 all the same (d/ds of -d1 taken along -s).
  const VGTMathVector first = orientation == -1 ? -d1 : d1;
  VGTMathVector unit = first;
  unit.Normalize();
  if (tangent)
    *tangent = unit;
  const VGTMathVector normal = d2 - (d2 * unit) * unit;
  if (curvatureDirection)
  {
    VGTMathVector direction = normal;
    direction.Normalize();
    *curvatureDirection = direction;
  }
  if (!curvature)
    return true;
  const double speed = first.SquareNorm();
  if (RZQUtTolerance().AbsoluteTolSq() > speed)
    return false;
  *curvature = normal.Norm() / speed;
  return true;
}

unsigned char RZQMoEdge::Evaluate(VGTEdge* edge, double t, VGTMathPoint* point, VGTMathVector* tangent,
                                  VGTMathVector* curvatureDirection, double* curvature)
{
  if (!edge)
    return 0;
  const VGTCrvParam param = ParamAt(edge, t);
  short orientation = 2;
  VGTEdgeCurve* curve = edge->GetCurve(&orientation);
  if (!curve || (orientation != 1 && orientation != -1))
    return 0;
  VGTMathPoint at;
  VGTMathVector d1, d2;
  curve->Eval(param, VGTCrvEvalCommand::EvalUpToSecondDerivative, &at, &d1, &d2);
  if (point)
    *point = at;
  return RZQMoEdgeEvaluation::Frame(orientation, d1, d2, tangent, curvatureDirection, curvature) ? 1 : 0;
}

long RZQMoEdge::EvalTangentAtEnd(VGTEdge* edge, bool atStart, VGTMathVector& tangent)
{
  if (!edge)
    return E_FAIL;
  VGTCrvParam start, end;
  LimitsOf(edge, start, end);
  return edge->GetTangent(atStart ? start : end, tangent, 1) ? 0 : E_FAIL;
}

long RZQMoEdge::GetTangentsAtCommonEnd(VGTEdge* edge1, VGTEdge* edge2, VGTMathVector& t1, VGTMathVector& t2)
{
  if (!edge1 || !edge2)
    return E_FAIL;
  const CommonEnd end = FindCommonEnd(edge1, edge2);
  const long status = EvalTangentAtEnd(edge1, end.firstAtStart, t1);
  if (status != 0)
    return status;
  if (end.firstAtStart)
    t1 = -t1;
  const long second = EvalTangentAtEnd(edge2, end.secondAtStart, t2);
  if (second == 0 && !end.secondAtStart)
    t2 = -t2;
  return second;
}

VGTCrvParam RZQMoEdge::GetParameter(VGTEdge* edge, double t)
{
  if (!edge)
    return VGTCrvParam();
  return ParamAt(edge, t);
}

VGTCrvParam RZQMoEdge::GetParameter(VGTSoftwareConfiguration* config, VGTEdge* edge, const VGTMathPoint& point,
                                    double& t, double* distance)
{
  const RZQUtTolerance tol;
  t = 0.5;
  if (distance)
    *distance = tol.ModelSize();
  VGTEdgeCurve* curve = CurveOf(edge);
  if (!curve)
    return VGTCrvParam();

  // A curve that knows its points (not a spline, nor a kind of no
  // inversion) names the parameter of a point on it. It is asked through
  // the edge's curve, which shares the base curve's parameters and answers
  // a periodic curve's parameter in the period that starts at the edge's
  // start, so that a point on the edge gets a parameter within its range.
  VGTCrvParam param;
  bool answered = false;
  VGTCurve* base = curve->GetBaseCurve();
  if (base && !base->IsATypeOf(VGTNurbsCurveType) && !base->IsATypeOf(0x3800003) && !base->IsATypeOf(VGTPLineType))
    YDNTkCompatCtx::Run([&] { answered = curve->GetParam(point, param) == 1; });
  if (!answered)
  {
    VGTMathPoint foot;
    double found = 0.0;
    if (!RZQMoCurve::GetProjection(config, curve, point, foot, &found, nullptr, true, nullptr))
      return VGTCrvParam();
    curve->CreateParam(found, param);
  }

  VGTCrvParam start, end;
  LimitsOf(edge, start, end);
  const double range = end.GetParam() - start.GetParam();
  // A degenerate edge has no positions: its two parameters coincide.
  if (std::abs(range) < tol.AlmostZero())
    return VGTCrvParam();
  if (!VGTCrvLimits(start, end, 1).IsContaining(param))
  {
    const double toStart = point.SquareDistanceTo(curve->EvalPoint(start));
    const double toEnd = point.SquareDistanceTo(curve->EvalPoint(end));
    param = toEnd <= toStart ? end : start;
  }
  t = (param.GetParam() - start.GetParam()) / range;
  if (distance)
    *distance = curve->EvalPoint(param).DistanceTo(point);
  return param;
}

unsigned char RZQMoEdge::GetPoint(VGTEdge* edge, double t, VGTMathPoint& point)
{
  VGTEdgeCurve* curve = CurveOf(edge);
  if (!curve)
    return 0;
  point = curve->EvalPoint(ParamAt(edge, t));
  return 1;
}

unsigned char RZQMoEdge::GetPoints(VGTEdge* edge, VGTMathPoint& start, VGTMathPoint& end)
{
  VGTEdgeCurve* curve = CurveOf(edge);
  if (!curve)
    return 0;
  VGTCrvParam low, high;
  LimitsOf(edge, low, high);
  start = curve->EvalPoint(low);
  end = curve->EvalPoint(high);
  return 1;
}

int RZQMoEdge::SquareDistanceFromEnd(double t, VGTEdge* edge, double distances[2])
{
  distances[0] = distances[1] = 0.0;
  VGTMathPoint start, end, at;
  if (!GetPoints(edge, start, end) || !GetPoint(edge, t, at))
    return 1;
  distances[0] = start.SquareDistanceTo(at);
  distances[1] = end.SquareDistanceTo(at);
  return 0;
}

long RZQMoEdge::GetSamplePointsOnEdge(VGTEdge* edge, const int& count, VGTListValVGTMathPoint& points)
{
  if (!edge)
    return 0;
  VGTEdgeCurve* curve = edge->GetCurve();
  if (!curve)
  {
    RZQUtAssertFailure(false, "FALSE", "", "RZQMoEdge", __LINE__);
    return E_FAIL;
  }
  const int n = count <= 2 ? 2 : count;
  for (int i = 0; i < n; ++i)
    points.Append(curve->EvalPoint(ParamAt(edge, static_cast<double>(i) / (n - 1))));
  return 0;
}

int RZQMoEdge::GetTessellation(VGTEdge* edge, float*& points, float step)
{
  points = nullptr;
  VGTEdgeCurve* curve = CurveOf(edge);
  if (!curve)
    return 0;
  return RZQMoCurve::GetTessellation(curve, OrderedLimitsOf(edge), points, step);
}

double RZQMoEdge::Distance(VGTSoftwareConfiguration* config, VGTEdge* edge, const VGTMathPoint& point,
                           VGTCrvParam& parameter, VGTMathPoint* nearest)
{
  double result = RZQUtTolerance().Infinity();
  VGTEdgeCurve* curve = CurveOf(edge);
  if (!config || !curve)
    return result;
  MinimumDistance(config, edge, curve, point, OrderedLimitsOf(edge), [&](VGTIYDNDistanceMinPtCrv& distance) {
    const double found = distance.GetDistance();
    VGTCrvParam at;
    distance.GetParam(at);
    VGTMathPoint foot;
    distance.GetPoint(foot);
    result = found;
    parameter = at;
    if (nearest)
      *nearest = foot;
  });
  return result;
}

unsigned char RZQMoEdge::GetProjection(VGTSoftwareConfiguration* config, VGTEdge* edge, const VGTMathPoint& point,
                                       VGTMathPoint& foot, double* parameter, VGTMathDirection* direction,
                                       bool withinEdge, VGTCrvLimits* limits)
{
  VGTEdgeCurve* curve = CurveOf(edge);
  if (!curve)
    return 0;
  VGTCrvLimits range;
  if (withinEdge)
  {
    range = OrderedLimitsOf(edge);
    limits = &range;
  }
  return RZQMoCurve::GetProjection(config, curve, point, foot, parameter, direction, false, limits);
}

short RZQMoEdge::EdgePointInside(VGTSoftwareConfiguration* config, VGTEdge* edge, const VGTMathPoint& point,
                                 VGTTopology** cell, double* parameter, double tolerance)
{
  if (cell)
    *cell = nullptr;
  VGTEdgeCurve* curve = CurveOf(edge);
  if (!config || !curve)
    return 10;
  const RZQUtTolerance tol;
  if (tolerance < tol.AlmostZero())
    tolerance = tol.ModelResolution();

  // The nearest point on the whole 3-D curve: a point just beyond an end
  // finds its foot there, not at the end.
  double distance = 100.0, at = 0.0;
  VGTCrvLimits own;
  bool limited = false;
  YDNTkCompatCtx::Run([&] {
    if (VGTCurve* reference = curve->GetReferenceCurve())
    {
      reference->GetMaxLimits(own);
      limited = true;
    }
  });
  if (!limited)
    curve->GetMaxLimits(own);
  MinimumDistance(config, edge, curve, point, own, [&](VGTIYDNDistanceMinPtCrv& minimum) {
    distance = minimum.GetDistance();
    VGTCrvParam foot;
    minimum.GetParam(foot);
    at = foot.GetParam();
  });
  if (!(tolerance > distance))
    return 10;

  VGTCrvParam start, end;
  LimitsOf(edge, start, end);
  VGTVertex *first = nullptr, *last = nullptr;
  if (cell)
    edge->GetVertices(first, last);
  double min = start.GetParam(), max = end.GetParam();
  if (max < min)
  {
    std::swap(min, max);
    std::swap(first, last);
  }
  const double lo = min - tolerance, hi = max + tolerance;
  if (at < lo || at > hi)
    return 10;
  if (parameter)
    *parameter = at;
  // Within [lo, hi], a parameter less than a tolerance from lo lies before
  // min, one less than a tolerance from hi beyond max: compared with min and
  // max themselves, so that rounding in lo + tolerance cannot move a
  // parameter exactly at an end off the edge.
  VGTTopology* found = edge;
  short code = -1;
  if (at < min)
  {
    found = first;
    code = 2;
  }
  else if (at > max)
  {
    found = last;
    code = 2;
  }
  if (cell)
    *cell = found;
  return code;
}

int RZQMoEdge::Intersect(VGTEdge* edge, VGTCurve* curve, VGTRawColldouble& parameters)
{
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTEdgeCurve* edgeCurve = CurveOf(edge);
  if (edgeCurve && curve)
  {
    VGTRawColldouble found;
    RZQMoCurve::Intersect(config, curve, edgeCurve, found);
    for (int i = 1; i <= found.Size(); ++i)
      parameters.Append(found[i]);
  }
  config->Release();
  return parameters.Size();
}

int RZQMoEdge::Intersect(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTSurface* surface,
                         VGTListValVGTMathPoint& points, VGTRawColldouble* parameters)
{
  points.RemoveAll();
  VGTEdgeCurve* curve = CurveOf(edge);
  if (!curve)
    return 0;
  VGTRawColldouble found;
  RZQMoCurve::Intersect(config, curve, OrderedLimitsOf(edge), surface, found);
  for (int i = 1; i <= found.Size(); ++i)
  {
    VGTCrvParam param;
    curve->CreateParam(found[i], param);
    points.Append(curve->EvalPoint(param));
    if (parameters)
      parameters->Append(found[i]);
  }
  return points.Size();
}

unsigned char RZQMoEdge::IsLinear(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTMathLine* line)
{
  if (!edge)
    return 0;
  return RZQMoCurve::IsLinear(config, edge->GetCurve(), line);
}

bool RZQMoEdge::IsCircular(const VGTEdge_var& edge, VGTMathCircle* circle)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(edge);
  if (!factory)
    return false;
  VGTMathPoint centre(0, 0, 0);
  VGTMathVector normal(0, 0, 0);
  double radius = -1.0;
  VGTMathDirection first(1, 0, 0), second(1, 0, 0);
  const unsigned char answer = RZQMoCurve::CurveIsCircular(edge->GetCurve(), &centre, &normal, &radius, &first,
                                                           &second, nullptr, nullptr, factory->GetResolution(0),
                                                           nullptr);
  if (circle)
    circle->Set(centre, first, second, radius, 1.0, 0.0);
  // Some recognisers answer 1 without computing the circle (its radius
  // then reads -1): such an answer gives no circle to use.
  return answer == 1 && radius > 0.0;
}

unsigned char RZQMoEdge::ArePlanar(VGTSoftwareConfiguration* config, const VGTListPtrVGTEdge& edges,
                                   VGTMathPlane* plane, VGTMathLine* line)
{
  if (!config || edges.Size() == 0)
    return 0;
  VGTEdge* firstEdge = edges[1];
  VGTEdgeCurve* firstCurve = CurveOf(firstEdge);
  if (!firstCurve)
    return 0;
  // A single line or conic is planar. The kind is that of the edge's 3-D
  // curve: the edge's curve itself is of the edge-curve kind.
  if (edges.Size() == 1)
  {
    VGTCurve* reference = firstCurve->GetReferenceCurve();
    if (reference && (reference->IsATypeOf(VGTLineType) || reference->IsATypeOf(VGTConicType)))
      return 1;
  }
  std::vector<VGTCurve*> curves;
  for (int i = 1; i <= edges.Size(); ++i)
  {
    if (!edges[i])
      return 0;
    if (VGTEdgeCurve* curve = edges[i]->GetCurve())
      curves.push_back(curve);
  }
  if (curves.empty())
    return 0;
  unsigned char planar = 0;
  RZQMoOperatorProtocol::Run(
    [&] {
      return VGTHQWCreateCurveAffineSupport(RZQMoOperatorProtocol::FactoryOf(firstEdge), config, curves.data(),
                                            static_cast<int>(curves.size()), VGTSkillValue0);
    },
    [&](VGTHQWCurveAffineSupport& support) {
      support.Run();
      switch (support.GetDimension())
      {
        case 2:
          if (plane)
            support.GetPlane(*plane);
          planar = 1;
          break;
        case 1:
          if (line)
          {
            support.GetLine(*line);
            planar = 1;
          }
          break;
        default:
          break;
      }
    });
  return planar;
}
