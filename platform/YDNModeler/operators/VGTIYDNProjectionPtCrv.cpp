/*
 * Projects a point on a curve, either square to the curve or along a direction, and offers the
 * feet as a list to walk. DoRun picks the point and the range, collects feet with one of two
 * helpers, sorts them by distance and makes a point object for each. Limits and a replacement
 * point must be set before the run, since it reads them once. A run that finds no foot still
 * succeeds, with zero solutions.
 */
#include "VGTIYDNProjectionPtCrv.h"

#include <algorithm>

#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtCC.hxx>
#include <Extrema_POnCurv.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Line.hxx>

#include "VGTYDNGeometryOperators.hxx"
#include "VGTOCCTConvert.hxx"
#include "VGTSoftwareConfiguration.h"

namespace
{
// One candidate before its point object exists. The distance is from the projected point to the
// foot and is the key the feet are sorted by.
struct Foot
{
  double param;
  gp_Pnt point;
  double distance;
};

// The orthogonal feet of the point on the curve in [u1, u2]: the rule of
// the surface projection (VGTIsProjectionFoot), which OCCT's extrema on a
// curve already keep (they answer no end that is not a foot).
std::vector<Foot> NormalFeet(const gp_Pnt& point, const Handle(Geom_Curve)& curve, double u1, double u2,
                             double resolution)
{
  std::vector<Foot> feet;
  GeomAPI_ProjectPointOnCurve projection(point, curve, u1, u2);
  for (int i = 1; i <= projection.NbPoints(); ++i)
  {
    gp_Pnt on;
    gp_Vec tangent;
    // The tangent is evaluated again at each solution so that the foot test can compare it with
    // the vector from the curve to the point.
    curve->D1(projection.Parameter(i), on, tangent);
    if (VGTIsProjectionFoot(gp_Vec(on, point), {tangent}, resolution))
      feet.push_back({projection.Parameter(i), projection.Point(i), projection.Distance(i)});
  }
  return feet;
}

// The points of the curve in [u1, u2] that the line through the point along
// the direction meets within the resolution. The line is searched over the
// extent of the curve's box along it: OCCT's curve/curve extrema sample
// their ranges, and the line's own range is unbounded.
std::vector<Foot> FeetAlong(const gp_Pnt& point, const gp_Dir& direction, const Handle(Geom_Curve)& curve,
                            double u1, double u2, double resolution)
{
  std::vector<Foot> feet;
  Bnd_Box box;
  BndLib_Add3dCurve::Add(GeomAdaptor_Curve(curve, u1, u2), resolution, box);
  // Without a box there is no extent to bound the line with, so the answer is no feet.
  if (box.IsVoid())
    return feet;
  double x1 = 0.0, y1 = 0.0, z1 = 0.0, x2 = 0.0, y2 = 0.0, z2 = 0.0;
  box.Get(x1, y1, z1, x2, y2, z2);
  double t1 = 0.0, t2 = 0.0;
  bool first = true;
  for (double x : {x1, x2})
    for (double y : {y1, y2})
      for (double z : {z1, z2})
      {
        // The direction has unit length, so t is the signed length along the line to the corner's
        // projection. The box is convex, so the eight corners bound t for all of it. From the
        // origin along +X, a box from (2,-1,0) to (5,1,0) gives t1 = 2 and t2 = 5. Negative values
        // are kept: a curve behind the point is met too.
        const double t = gp_Vec(point, gp_Pnt(x, y, z)).Dot(gp_Vec(direction));
        t1 = first ? t : std::min(t1, t);
        t2 = first ? t : std::max(t2, t);
        first = false;
      }
  // Extrema_ExtCC itself: GeomAPI_ExtremaCurveCurve drops all but one of
  // several solutions at the same distance, as two meets at distance 0 are.
  const GeomAdaptor_Curve line(new Geom_Line(point, direction), t1 - resolution, t2 + resolution);
  const GeomAdaptor_Curve along(curve, u1, u2);
  Extrema_ExtCC extrema(line, along);
  // Parallel curves have no isolated closest pairs to list, whether they overlap or run apart.
  if (!extrema.IsDone() || extrema.IsParallel())
    return feet;
  for (int i = 1; i <= extrema.NbExt(); ++i)
  {
    // Extrema also include places where line and curve merely pass each other. Squares are
    // compared to save a root: with a resolution of 0.001 the bound is 0.000001, so a gap of
    // 0.0005 is a meet and one of 0.002 is not.
    if (extrema.SquareDistance(i) > resolution * resolution)
      continue;
    Extrema_POnCurv onLine, onCurve;
    extrema.Points(i, onLine, onCurve);
    const gp_Pnt foot = onCurve.Value();
    // The distance runs from the projected point to the foot; the gap between line and curve would
    // be near zero for every meet and could not order them.
    feet.push_back({onCurve.Parameter(), foot, point.Distance(foot)});
  }
  return feet;
}
}  // namespace

// A null direction selects the orthogonal projection. A given one is copied, so the caller's
// object need not outlive this call.
VGTIYDNProjectionPtCrv::VGTIYDNProjectionPtCrv(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                               VGTPoint* point, VGTCurve* curve, const VGTMathDirection* direction)
  : VGTYDNOperator("VGTIYDNProjectionPtCrv", factory, VGTContextOf(VGTTopData(config)), {}),
    m_pointObject(point), m_curve(curve), m_alongDirection(direction != nullptr),
    m_direction(direction ? *direction : VGTMathDirection())
{
}

VGTIYDNProjectionPtCrv::~VGTIYDNProjectionPtCrv()
{
  for (Solution& solution : m_solutions)
    GetFactory()->Remove(solution.point, 0);
}

void VGTIYDNProjectionPtCrv::SetLimits(const VGTCrvLimits& limits)
{
  m_hasLimits = true;
  m_limits = VGTCrvLimits(limits.GetLow(), limits.GetHigh(), 1);
}

// Once this is set, the run no longer needs the point object to be alive.
void VGTIYDNProjectionPtCrv::SetPoint(const VGTMathPoint& point)
{
  m_hasPoint = true;
  m_point = point;
}

bool VGTIYDNProjectionPtCrv::NextSolution()
{
  return VGTNextSolution(m_current, GetNumberOfSolutions());
}

VGTPoint* VGTIYDNProjectionPtCrv::GetSolutionPoint() const
{
  // The index is -1 before the walk, so both ends of the range are tested before the list is read.
  return m_current >= 0 && m_current < GetNumberOfSolutions() ? static_cast<VGTPoint*>(m_solutions[m_current].point)
                                                              : nullptr;
}

void VGTIYDNProjectionPtCrv::GetParam(VGTCrvParam& param) const
{
  if (m_current >= 0 && m_current < GetNumberOfSolutions())
    param.SetParam(m_solutions[m_current].param);
}

void VGTIYDNProjectionPtCrv::DoRun()
{
  VGTGeoFactory* factory = GetFactory();
  if (!VGTIsAliveIn(m_curve, factory) || (!m_hasPoint && !VGTIsAliveIn(m_pointObject, factory)))
    Fail("its curve or its point object is removed");
  const auto& curve = static_cast<const VGTCurveImpl&>(*VGTGeometryAccess::Impl(m_curve));
  // The default is the maximal limits, not the current ones, so feet may lie outside the part of
  // the curve now in use.
  const VGTCrvLimits& limits = m_hasLimits ? m_limits : curve.maxLimits;
  const gp_Pnt point = VGTToOCCT(m_hasPoint ? m_point : m_pointObject->GetMathPoint());
  const double u1 = limits.GetLow().GetParam(), u2 = limits.GetHigh().GetParam();

  std::vector<Foot> feet =
    m_alongDirection
      ? FeetAlong(point, gp_Dir(VGTToOCCT(m_direction)), curve.curve, u1, u2, factory->GetResolution())
      : NormalFeet(point, curve.curve, u1, u2, factory->GetResolution());
  // The stable sort keeps equal distances in the order found: distances 3, 1, 3 at parameters 0.2,
  // 0.5, 0.8 come out as 0.5, 0.2, 0.8.
  std::stable_sort(feet.begin(), feet.end(), [](const Foot& a, const Foot& b) { return a.distance < b.distance; });
  for (const Foot& foot : feet)
  {
    VGTPoint* made = factory->CreatePoint(VGTFromOCCT(foot.point));
    if (!made)
      Fail("a solution point could not be made");
    // Each point is recorded as soon as it is made, so if a later one fails, the destructor still
    // removes those before it.
    m_solutions.push_back({made, foot.param});
  }
  // The walk starts before the first solution: NextSolution must be called before a point or
  // parameter is read.
  m_current = -1;
}

VGTIYDNProjectionPtCrv* VGTYDNCreateProjection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                               VGTPoint* point, VGTCurve* curve, const VGTMathDirection* direction,
                                               VGTSkillValue /*skill*/)
{
  if (!VGTAreAliveIn(factory, {point, curve}))
    return nullptr;
  return new VGTIYDNProjectionPtCrv(factory, config, point, curve, direction);
}
