#include "RZQMoCurve.h"

#include "RZQMoYDNContainer.h"
#include "VGTCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "RZQMoFace.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTHQWTopSmartProject.h"
#include "VGTIYDNDistanceMinCrvCrv.h"
#include "VGTIYDNDistanceMinPtCrv.h"
#include "VGTIYDNProjectionPtCrv.h"
#include "VGTMathConstants.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTPoint.h"
#include "VGTSurface.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTYDNCurveIntersection.h"
#include "VGTYDNCurveSurfaceProjection.h"
#include "VGTYDNCurveTessellator.h"
#include "VGTYDNTopLayDown.h"
#include "VGTYDNTopWire.h"
#include "YDNTkCompatCtx.h"

bool RZQMoCurve::CreateMathCircle(const VGTMathPoint& p1, const VGTMathPoint& p2, const VGTMathPoint& p3,
                                  VGTMathCircle& circle)
{
  const RZQUtTolerance tol;
  const VGTMathVector a = p2 - p1, b = p3 - p2;
  if (!(a.SquareNorm() > tol.LengthTolSq() && b.SquareNorm() > tol.LengthTolSq()) || a.IsParallel(b))
    return false;
  const VGTMathDirection n(a ^ b);

  // The centre is where the perpendicular bisectors of the two chords meet.
  const VGTMathLine bisector1(p1 + a / 2.0, a ^ n);
  const VGTMathLine bisector2(p3 - b / 2.0, b ^ n);
  VGTMathPoint centre;
  if (!RZQMoGeometryUtilities::Intersect(bisector1, bisector2, centre, nullptr, 10.0 * tol.ModelResolution()))
    return false;
  const VGTMathVector toP1 = p1 - centre;
  const double r = toP1.Norm();
  const double r2 = p2.DistanceTo(centre);
  if (!(r > tol.ModelResolution() && std::fabs(r2 - r) < 0.1))
    return false;
  circle = VGTMathCircle(centre, toP1, n ^ toP1, r, 1.0, 0.0);
  return true;
}

VGTCircle* RZQMoCurve::CreateArc(VGTGeoFactory* factory, const VGTMathPoint& p1, const VGTMathPoint& p2,
                                 const VGTMathPoint& p3)
{
  VGTMathCircle circle;
  if (!factory || !CreateMathCircle(p1, p2, p3, circle))
    return nullptr;
  return CreateArc(factory, p3, circle);
}

VGTCircle* RZQMoCurve::CreateArc(VGTGeoFactory* factory, const VGTMathPoint& end, const VGTMathCircle& circle)
{
  if (!factory)
    return nullptr;
  const VGTMathDirection& d1 = circle.GetFirstDirection();
  const VGTMathDirection& d2 = circle.GetSecondDirection();
  const VGTMathPoint& centre = circle.GetCenter();
  const double sweep = d1.AngleTo(end - centre, d1 ^ d2) * VGTDegreeToRadian;
  // An angle against a length: the bound is the model resolution's number.
  if (!(sweep > 10.0 * RZQUtTolerance().ModelResolution()))
    return nullptr;
  return factory->CreateCircle(circle.GetRadius(), VGTMathPlane(centre, d1, d2), 0.0, sweep);
}

VGTMathVector RZQMoCurve::EvalCurvature(const VGTCurve* curve, const VGTCrvParam& param)
{
  VGTMathVector curvature(0.0, 0.0, 1.0);
  if (!curve)
    return curvature;
  const bool evaluated = YDNTkCompatCtx::Run([&] {
    VGTMathVector d1, d2;
    curve->Eval(param, VGTCrvEvalCommand::EvalUpToSecondDerivative, nullptr, &d1, &d2);
    const double s = d1.SquareNorm();
    // Divided by s twice rather than by s^2, which underflows sooner.
    if (s != 0.0)
      curvature = ((d1 ^ d2) ^ d1) / s / s;
  });
  return evaluated ? curvature : VGTMathVector(0.0, 0.0, 0.0);
}

VGTCrvParam RZQMoCurve::CurveInterpolateParameter(const VGTCurve* curve, double fraction)
{
  VGTCrvParam param;
  if (!curve || curve->IsNull())
    return param;
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  const double low = limits.GetLow().GetParam(), high = limits.GetHigh().GetParam();
  curve->CreateParam(low + (high - low) * fraction, param);
  return param;
}

int RZQMoCurve::CurvatureAndNormal(const VGTMathVector& d1, const VGTMathVector& d2, double& curvature,
                                   VGTMathVector& normal, double eps)
{
  curvature = -1.0;
  normal = VGTMathVector(0.0, 0.0, 1.0);
  const double speed = d1.Norm();
  if (eps > speed)
    return 1;
  const VGTMathVector t = d1 / speed;
  const VGTMathVector m = d2 - t * (t * d2);
  normal = m;
  const double bend = m.Norm();
  if (eps > bend)
  {
    curvature = 0.0;
    return 0;
  }
  curvature = bend / (speed * speed);
  normal = m / bend;
  return 0;
}

int RZQMoCurve::IsGn(const VGTMathVector d1[2], const VGTMathVector d2[2], double scale, VGTMathVector* normal,
                     double* curvature, double angleTolerance)
{
  const VGTMathVector a = d1[0];
  VGTMathVector b = d1[1];
  if (a * b < 0.0)
    b = -b;
  if (!(angleTolerance > a.GetAngleTo(b)))
    return 0;

  const double eps = 1.0e-12;
  double k0 = 0.0, k1 = 0.0;
  VGTMathVector n0, n1;
  if (CurvatureAndNormal(a, d2[0], k0, n0, eps) != 0 || CurvatureAndNormal(b, d2[1], k1, n1, eps) != 0)
    return 1;
  const double d = n1 * n0;
  if (k1 * d * k0 < 0.0)
    return 1;
  if (k0 * scale <= 1.0 && k1 * scale <= 1.0)
  {
    // Both radii of curvature are at least the scale: both ends are flat.
    if (curvature)
      *curvature = 0.0;
    return 2;
  }
  if (d < 0.0 || !(k1 > 0.5 * k0) || !(2.0 * k0 > k1) || !n0.IsParallel(n1))
    return 1;
  if (curvature)
    *curvature = (k0 + k1) * 0.5;
  if (normal)
    *normal = n0;
  return 2;
}

unsigned char RZQMoCurve::GetTriangleSideLength(double side, double angle1, double angle2, double& side1,
                                                double& side2)
{
  side1 = side2 = -1.0;
  // Written as what must hold, so that a NaN input fails too.
  if (!(side > 0.0 && angle1 > 0.0 && angle2 > 0.0 && angle1 + angle2 < VGTPI))
    return 0;
  const double sum = std::sin(angle1 + angle2);
  if (sum == 0.0)
    return 0;
  side1 = side * std::sin(angle2) / sum;
  side2 = side * std::sin(angle1) / sum;
  return 1;
}

void RZQMoCurve::GetBoxExtentOnLine(const VGTMathPoint& origin, const VGTMathDirection& direction,
                                    const VGTMathBox& box, double extent[2])
{
  const VGTMathPoint& lo = box.GetLow();
  const VGTMathPoint& hi = box.GetHigh();
  const VGTMathPoint corners[8] = {
    {lo.GetX(), lo.GetY(), lo.GetZ()}, {hi.GetX(), lo.GetY(), lo.GetZ()}, {lo.GetX(), hi.GetY(), lo.GetZ()},
    {lo.GetX(), lo.GetY(), hi.GetZ()}, {lo.GetX(), hi.GetY(), hi.GetZ()}, {hi.GetX(), lo.GetY(), hi.GetZ()},
    {hi.GetX(), hi.GetY(), lo.GetZ()}, {hi.GetX(), hi.GetY(), hi.GetZ()},
  };
  extent[0] = extent[1] = (corners[0] - origin) * direction;
  for (int i = 1; i < 8; ++i)
  {
    const double s = (corners[i] - origin) * direction;
    if (s < extent[0])
      extent[0] = s;
    else if (s > extent[1])
      extent[1] = s;
  }
}

int RZQMoCurve::Save(VGTListPtrVGTCurve& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoCurve::Save(VGTCurve* object, const char* path)
{
  return RZQMoYDNContainer::SaveOne(object, path);
}

// ---- The curve put on bodies and faces.

namespace
{
// Removes a sheet that MakeSheet made: its shell, which only the sheet
// holds, goes with it, while the face stays with its body.
void RemoveSheet(VGTBody* sheet)
{
  if (VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(sheet))
    factory->Remove(sheet, 0);
}

// Removes a wire that MakeWireBody made for a lay-down or a projection,
// with the domain, edge and vertices made for it and, with flag 1, the
// geometry that the run read from them; what the result holds of them
// stays, and so does the curve, which the wire only borrows. A laid wire
// that a query throws away goes the same way.
void RemoveTemporaryWire(VGTBody* wire)
{
  if (VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(wire))
    factory->Remove(wire, 1);
}

// Runs a lay-down or a projection operator on a wire of the curve within
// the limits: the wire is made (MakeWireBody), the operator is created on it
// by `create(context, wire)` under a context with a fresh journal and run by
// `run(operator)`, which answers its result; the wire is removed again
// whatever the run gave, so the unlaid wire is never the result.
template <class Create, class RunOperator>
VGTBody* RunOnTemporaryWire(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& limits,
                            Create&& create, RunOperator&& run)
{
  VGTTopData wireContext(config);
  VGTBody* wire = RZQMoCurve::MakeWireBody(&wireContext, curve, limits, true);
  if (!wire)
    return nullptr;
  RZQMoOperatorProtocol::JournalledContext context(config);
  VGTBody* result = nullptr;
  RZQMoOperatorProtocol::Run([&] { return create(context.Get(), wire); },
                             [&](auto& op) { result = run(op); });
  RemoveTemporaryWire(wire);
  return result;
}

// The parameter on the curve of the point of a laid edge's start or end
// vertex, by the point's projection on the curve within its limits; false
// when it has none.
bool ParameterOnCurve(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTVertex* vertex, bool isEnd,
                      double& w)
{
  const VGTMathPoint point = vertex->GetPoint()->GetMathPoint();
  VGTMathPoint foot;
  if (!RZQMoCurve::GetProjection(config, curve, point, foot, &w, nullptr, true, nullptr))
    return false;
  // Where the ends of a closed curve meet, the point has two parameters. A
  // laid edge runs as the curve does: it can start there only at the low
  // end, and end there only at the high end.
  if (curve->IsClosed())
  {
    VGTCrvLimits limits;
    curve->GetLimits(limits);
    const double resolution = RZQMoOperatorProtocol::FactoryOf(curve)->GetResolution();
    if (curve->EvalPoint(limits.GetLow()).DistanceTo(point) <= resolution)
      w = (isEnd ? limits.GetHigh() : limits.GetLow()).GetParam();
  }
  return true;
}
} // namespace

VGTBody* RZQMoCurve::GetProjection(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& limits,
                                   VGTBody* body, VGTMathDirection* direction)
{
  if (!body || !curve || !config)
    return nullptr;
  return RunOnTemporaryWire(
    config, curve, limits,
    [&](VGTTopData* context, VGTBody* wire) {
      return VGTHQWCreateTopSmartProject(RZQMoOperatorProtocol::FactoryOf(curve), context, wire, body, direction);
    },
    [](VGTHQWTopSmartProject& projection) {
      projection.SetVisibleOnly(1);
      projection.SetLimitToFaces(1);
      projection.Run();
      return projection.GetResult(1);
    });
}

VGTBody* RZQMoCurve::LayDown(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTBody* support)
{
  if (!support || !curve)
    return nullptr;
  VGTCrvLimits limits;
  if (!YDNTkCompatCtx::Run([&] { curve->GetLimits(limits); }) || !config)
    return nullptr;
  return RunOnTemporaryWire(
    config, curve, limits,
    [&](VGTTopData* context, VGTBody* wire) {
      return VGTYDNCreateTopLayDown(RZQMoOperatorProtocol::FactoryOf(curve), context, wire, support);
    },
    [](VGTYDNTopLayDown& layDown) {
      layDown.Run();
      return layDown.GetResult(1);
    });
}

VGTBody* RZQMoCurve::LayDown(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTFace* face)
{
  if (!curve || !face)
    return nullptr;
  VGTBody* sheet = RZQMoFace::MakeSheet(face);
  VGTBody* result = sheet ? LayDown(config, curve, sheet) : nullptr;
  RemoveSheet(sheet);
  return result;
}

bool RZQMoCurve::CurveOnFaceRange(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTFace* face,
                                  VGTMathPoint& /*point*/, VGTCrvParam& low, VGTCrvParam& high)
{
  if (!config || !curve || !face)
    return false;
  VGTBody* laid = LayDown(config, curve, face);
  if (!laid)
    return false;

  bool ok = false;
  VGTCrvParam lowFound, highFound;
  const bool ran = YDNTkCompatCtx::Run([&] {
    VGTListPtrVGTCell edges;
    laid->GetAllCells(edges, 1);
    bool first = true;
    double lo = 0.0, hi = 0.0;
    for (int i = 1; i <= edges.Size(); ++i)
    {
      auto* edge = static_cast<VGTEdge*>(edges[i]);
      VGTVertex* start = nullptr;
      VGTVertex* end = nullptr;
      if (edge)
        edge->GetVertices(start, end);
      // An edge without both ends, or an end without its point, is passed
      // over.
      if (!start || !end || !start->GetPoint() || !end->GetPoint())
        continue;
      // Both ends must be placed on the curve, or the range is not known.
      double w0 = 0.0, w1 = 0.0;
      ok = ParameterOnCurve(config, curve, start, false, w0) && ParameterOnCurve(config, curve, end, true, w1);
      if (!ok)
        return;
      if (first)
      {
        lo = w0;
        hi = w1;
        first = false;
        continue;
      }
      const double d = hi - lo;
      if ((w0 - lo) * d < 0.0)
        lo = w0;
      if ((w1 - hi) * d > 0.0)
        hi = w1;
    }
    if (ok)
    {
      curve->CreateParam(lo, lowFound);
      curve->CreateParam(hi, highFound);
    }
  });
  // The laid body is a throw-away of this query: it goes with the cells and
  // geometry made for it, none of which anything else is built on.
  RemoveTemporaryWire(laid);
  if (!ran || !ok)
    return false;
  low = lowFound;
  high = highFound;
  return true;
}

namespace
{
// How the two point projections keep a foot.
enum class FootRule
{
  // Only a foot nearer than the bound (squared, 1.0e8); feet without a
  // point are skipped; the parameter is the foot's own value.
  Bounded,
  // The first foot always, later ones when strictly nearer; a foot
  // without a point ends the walk; the parameter goes through the curve's
  // conversion. The point is also handed to the operator.
  FirstTaken
};

unsigned char ProjectOnCurve(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTMathPoint& point,
                             VGTMathPoint& foot, double* parameter, VGTMathDirection* direction, bool useCurveLimits,
                             VGTCrvLimits* limits, FootRule rule)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(curve);
  if (!config || !factory)
    return 0;
  VGTPoint* input = factory->CreatePoint(point);
  if (!input)
    return 0;
  bool taken = false;
  VGTMathPoint bestFoot;
  double bestParam = 0.0;
  RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateProjection(factory, config, input, curve, direction, VGTSkillValue1); },
    [&](VGTIYDNProjectionPtCrv& projection) {
      if (useCurveLimits)
      {
        VGTCrvLimits own;
        curve->GetLimits(own);
        projection.SetLimits(own);
      }
      else if (limits)
        projection.SetLimits(*limits);
      if (rule == FootRule::FirstTaken)
        projection.SetPoint(point);
      projection.Run();
      projection.BeginningSolution();
      const double resolution = factory->GetResolution(0);
      double best = rule == FootRule::Bounded ? 1.0e8 : -1.0;
      while (projection.NextSolution())
      {
        VGTPoint* solution = projection.GetSolutionPoint();
        if (!solution)
        {
          if (rule == FootRule::FirstTaken)
            break;
          continue;
        }
        const VGTMathPoint at = solution->GetMathPoint();
        const double d2 = at.SquareDistanceTo(point);
        if (!(d2 < best || best < 0.0))
          continue;
        VGTCrvParam w;
        projection.GetParam(w);
        bestParam = rule == FootRule::Bounded ? w.GetParam() : curve->GetParam(w);
        bestFoot = at;
        best = d2;
        taken = true;
        if (d2 <= resolution * resolution)
          break;
      }
    });
  factory->Remove(input, 0);
  if (!taken)
    return 0;
  if (parameter)
    *parameter = bestParam;
  foot = bestFoot;
  return 1;
}
}  // namespace

unsigned char RZQMoCurve::GetProjection(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTMathPoint& point,
                                        VGTMathPoint& foot, double* parameter, VGTMathDirection* direction,
                                        bool useCurveLimits, VGTCrvLimits* limits)
{
  return ProjectOnCurve(config, curve, point, foot, parameter, direction, useCurveLimits, limits, FootRule::Bounded);
}

unsigned char RZQMoCurve::GetProjectedPointOnCurve(VGTSoftwareConfiguration* config, VGTCurve* curve,
                                                   const VGTMathPoint& point, VGTMathPoint& foot, double* parameter,
                                                   VGTMathDirection* direction, bool useCurveLimits,
                                                   VGTCrvLimits* limits)
{
  return ProjectOnCurve(config, curve, point, foot, parameter, direction, useCurveLimits, limits,
                        FootRule::FirstTaken);
}

double RZQMoCurve::MinimumDistance(VGTCurve* curve1, VGTSoftwareConfiguration* config, VGTCurve* curve2,
                                   VGTCrvParam& w1, VGTCrvParam& w2, VGTMathPoint& p1, VGTMathPoint& p2, bool* ok)
{
  if (ok)
    *ok = false;
  if (!curve1 || !curve2 || !config)
    return 0.0;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(curve1);
  double distance = 0.0;
  RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateDistanceMin(factory, config, curve1, curve2, VGTSkillValue0); },
                             [&](VGTIYDNDistanceMinCrvCrv& minimum) {
                               distance = minimum.GetDistance();
                               minimum.GetParams(w1, w2);
                               p1 = curve1->EvalPoint(w1);
                               p2 = curve2->EvalPoint(w2);
                               if (ok)
                                 *ok = true;
                             });
  return distance;
}

double RZQMoCurve::MinimumDistance(VGTCurve* curve, VGTSoftwareConfiguration* config, const VGTMathPoint& point,
                                   VGTCrvParam& w, VGTMathPoint& foot)
{
  if (!curve || !config)
    return 0.0;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(curve);
  double distance = 0.0;
  RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateDistanceMin(factory, config, point, curve, VGTSkillValue0); },
                             [&](VGTIYDNDistanceMinPtCrv& minimum) {
                               distance = minimum.GetDistance();
                               minimum.GetParam(w);
                               foot = curve->EvalPoint(w);
                             });
  return distance;
}

namespace
{
double ParamOn(const VGTYDNIntersectionEnd& end, const VGTCurve* curve)
{
  VGTCrvParam param;
  end.GetParam(curve, param);
  return param.GetParam();
}

// Walks the intersection of the two curves: `point(w1, w2)` for each point
// where they meet, then, with `overlaps`, `overlap(start, end)` for each
// piece where they run together (null for an end it does not have); the
// walk stops when `overlap` answers false.
template <class Point, class Overlap>
RZQMoOperatorProtocol::Outcome WalkIntersection(VGTSoftwareConfiguration* config, VGTCurve* curve1, VGTCurve* curve2, bool overlaps,
                      Point&& point, Overlap&& overlap)
{
  return RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateIntersection(RZQMoOperatorProtocol::FactoryOf(curve1), config, curve1, curve2, 0); },
    [&](VGTYDNCurveCurveIntersection& intersection) {
      VGTCrvParam w1, w2;
      intersection.BeginningPoint();
      while (intersection.NextPoint())
      {
        intersection.GetParamOnCurve(curve1, w1);
        intersection.GetParamOnCurve(curve2, w2);
        point(w1.GetParam(), w2.GetParam());
      }
      if (!overlaps)
        return;
      intersection.BeginningCurve();
      while (intersection.NextCurve())
        if (!overlap(intersection.GetStartPoint(), intersection.GetEndPoint()))
          return;
    });
}

template <class Real>
int Tessellate(VGTCurve* curve, const VGTCrvLimits& limits, Real*& points, double step)
{
  points = nullptr;
  if (!curve)
    return 0;
  std::unique_ptr<Real[]> made;
  int count = 0;
  const RZQMoOperatorProtocol::Outcome outcome = RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateCurveTessellator(step, VGTPI * 0.25); },
    [&](VGTYDNCurveTessellator& tessellator) {
      tessellator.AddCurve(curve, limits);
      tessellator.Run();
      const Real* computed = nullptr;
      int n = 0;
      tessellator.GetTessellation(curve, n, computed);
      made.reset(new Real[static_cast<std::size_t>(3 * n)]);
      std::copy(computed, computed + 3 * n, made.get());
      count = n;
    });
  if (outcome == RZQMoOperatorProtocol::Ran && made)
  {
    points = made.release();
    return count;
  }
  // No tessellation: the two ends of the limits, low end first, like any
  // tessellation. A curve that cannot even be evaluated (removed) gives
  // nothing.
  VGTMathPoint low, high;
  if (!YDNTkCompatCtx::Run([&] {
        low = curve->EvalPoint(limits.GetLow());
        high = curve->EvalPoint(limits.GetHigh());
      }))
    return 0;
  points = new Real[6]{static_cast<Real>(low.GetX()),  static_cast<Real>(low.GetY()),  static_cast<Real>(low.GetZ()),
                       static_cast<Real>(high.GetX()), static_cast<Real>(high.GetY()), static_cast<Real>(high.GetZ())};
  return 2;
}
}  // namespace

void RZQMoCurve::GetProjectionOnSurface(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTSurface* surface,
                                        const VGTCrvLimits& limits, VGTListPtrVGTCurve& curves)
{
  if (!config || !curve || !surface)
    return;
  RZQMoOperatorProtocol::Run(
    [&] {
      VGTSurLimits surfaceLimits;
      surface->GetLimits(surfaceLimits);
      return VGTYDNCreateProjection(RZQMoOperatorProtocol::FactoryOf(curve), config, curve, limits, surface,
                                    surfaceLimits, nullptr, 0);
    },
    [&](VGTYDNCurveSurfaceProjection& projection) {
      if (projection.GetNumberOfCurves() < 1)
        return;
      projection.BeginningCurve();
      while (projection.NextCurve())
        if (VGTCurve* projected = projection.GetCurve())
          curves.Append(projected);
    });
}

int RZQMoCurve::Intersect(VGTCurve* curve1, VGTSoftwareConfiguration* config, VGTCurve* curve2,
                          VGTRawColldouble& params1, VGTRawColldouble* params2, bool withOverlaps)
{
  if (!curve1)
    return 0;
  const int size1 = params1.Size(), size2 = params2 ? params2->Size() : 0;
  bool endMissing = false;
  const RZQMoOperatorProtocol::Outcome outcome = WalkIntersection(
    config, curve1, curve2, withOverlaps,
    [&](double w1, double w2) {
      params1.Append(w1);
      if (params2)
        params2->Append(w2);
    },
    [&](const VGTYDNIntersectionEnd* start, const VGTYDNIntersectionEnd* end) {
      if (!start || !end)
      {
        endMissing = true;
        return false;
      }
      params1.Append(ParamOn(*start, curve1));
      params1.Append(ParamOn(*end, curve1));
      if (params2)
      {
        params2->Append(ParamOn(*start, curve2));
        params2->Append(ParamOn(*end, curve2));
      }
      return true;
    });
  if (outcome == RZQMoOperatorProtocol::NotMade)
    return 0;
  if (endMissing)
  {
    // An overlap without an end has no answer: nothing of this call stays.
    params1.Resize(size1);
    if (params2)
      params2->Resize(size2);
    return 0;
  }
  return params1.Size();
}

int RZQMoCurve::Intersect(VGTSoftwareConfiguration* config, VGTCurve* curve1, VGTCurve* curve2,
                          VGTRawColldouble& params1, VGTRawColldouble& params2)
{
  params1.RemoveAll();
  params2.RemoveAll();
  if (!curve1)
    return 0;
  WalkIntersection(
    config, curve1, curve2, true,
    [&](double w1, double w2) {
      params1.Append(w1);
      params2.Append(w2);
    },
    [&](const VGTYDNIntersectionEnd* start, const VGTYDNIntersectionEnd* end) {
      for (const VGTYDNIntersectionEnd* present : {start, end})
      {
        if (!present)
          continue;
        params1.Append(ParamOn(*present, curve1));
        params2.Append(ParamOn(*present, curve2));
      }
      return true;
    });
  return params1.Size() + params2.Size();
}

int RZQMoCurve::Intersect(VGTSoftwareConfiguration* config, VGTCurve* curve1, VGTCurve* curve2,
                          VGTRawColldouble& params)
{
  params.RemoveAll();
  if (!curve1)
    return 0;
  WalkIntersection(
    config, curve1, curve2, true, [&](double w1, double) { params.Append(w1); },
    [&](const VGTYDNIntersectionEnd* start, const VGTYDNIntersectionEnd* end) {
      for (const VGTYDNIntersectionEnd* present : {start, end})
        if (present)
          params.Append(ParamOn(*present, curve1));
      return true;
    });
  return params.Size();
}

int RZQMoCurve::Intersect(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& curveLimits,
                          VGTSurface* surface, const VGTSurLimits& surfaceLimits, VGTRawColldouble& curveParams,
                          VGTRawColldouble& surfaceParams)
{
  // Both lists start empty and grow together, so that they stay in step.
  curveParams.RemoveAll();
  surfaceParams.RemoveAll();
  if (!curve || !surface)
    return 0;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(curve);
  RZQMoOperatorProtocol::Run(
    [&] { return VGTYDNCreateIntersection(factory, config, curve, surface, 1); },
    [&](VGTYDNCurveSurfaceIntersection& intersection) {
      intersection.SetLimits(curveLimits);
      intersection.SetLimits(surfaceLimits);
      intersection.Run();
      if (intersection.GetNumberOfPoints() >= 1)
      {
        intersection.BeginningPoint();
        while (intersection.NextPoint())
        {
          VGTCrvParam w;
          VGTSurParam uv;
          intersection.GetParamOnCurve(w);
          intersection.GetParamOnSurface(uv);
          VGTPoint* point = intersection.GetPoint();
          if (!point)
            continue;
          factory->Remove(point, 0);
          curveParams.Append(w.GetParam());
          surfaceParams.Append(uv.GetParamU());
          surfaceParams.Append(uv.GetParamV());
        }
      }
      intersection.EndOfIteration();
    });
  return curveParams.Size();
}

int RZQMoCurve::Intersect(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& curveLimits,
                          VGTSurface* surface, VGTRawColldouble& params)
{
  if (!curve || !surface)
    return 0;
  VGTSurLimits surfaceLimits;
  if (!YDNTkCompatCtx::Run([&] { surface->GetLimits(surfaceLimits); }))
    return 0;
  VGTRawColldouble surfaceParams;
  return Intersect(config, curve, curveLimits, surface, surfaceLimits, params, surfaceParams);
}

int RZQMoCurve::GetTessellation(VGTCurve* curve, const VGTCrvLimits& limits, float*& points, float step)
{
  return Tessellate(curve, limits, points, static_cast<double>(step));
}

int RZQMoCurve::GetTessellation(VGTCurve* curve, const VGTCrvLimits& limits, double*& points, double step)
{
  return Tessellate(curve, limits, points, step);
}

VGTBody* RZQMoCurve::MakeWireBody(VGTTopData* topData, VGTCurve* curve, const VGTCrvLimits& limits,
                                  bool sameOrientation)
{
  if (!curve)
    return nullptr;
  VGTBody* result = nullptr;
  RZQMoOperatorProtocol::Run(
    [&] {
      VGTCrvLimits copied(limits);
      const short orientation = static_cast<short>(2 * static_cast<int>(sameOrientation) - 1);
      return VGTYDNCreateTopWire(RZQMoOperatorProtocol::FactoryOf(curve), topData, 1, &curve, &copied, &orientation);
    },
    [&](VGTYDNTopWire& wire) {
      wire.Run();
      result = wire.GetResult(1);
    });
  return result;
}

VGTBody* RZQMoCurve::MakeWireBody(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& limits)
{
  if (!config)
    return nullptr;
  VGTTopData topData(config);
  return MakeWireBody(&topData, curve, limits, true);
}
