#include "VGTYDNCurveIntersection.h"

#include <algorithm>
#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <IntCurveSurface_IntersectionPoint.hxx>
#include <IntTools_CommonPrt.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <TopoDS_Edge.hxx>

#include "VGTGeoFactory.h"
#include "VGTGeometryError.h"
#include "VGTGeometryImpl.hxx"
#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTPoint.h"

namespace
{
// An overlap shorter than this many resolutions counts as one point: OCCT
// reports a touching as a short range along which the curves stay within
// its tolerance.
constexpr double OverlapResolutions = 10.0;

bool IsLive(const VGTGeometry* object)
{
  return VGTGeometryAccess::LiveImpl(object) != nullptr;
}

// The curve's current limits as two numbers.
void RangeOf(const VGTCurve* curve, double& low, double& high)
{
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  low = limits.GetLow().GetParam();
  high = limits.GetHigh().GetParam();
  if (high < low)
    std::swap(low, high);
}

// A curve seen by OCCT within its current limits.
struct LimitedCurve
{
  explicit LimitedCurve(const VGTCurve* curve) : geometry(VGTGeomCurveOf(curve))
  {
    RangeOf(curve, low, high);
    isLine = GeomAdaptor_Curve(geometry).GetType() == GeomAbs_Line;
  }

  // The distance from the point to the curve within its limits, and the
  // parameter of the nearest point there (an end of the limits when no foot
  // is nearer).
  double Project(const gp_Pnt& point, double& w) const
  {
    double best = geometry->Value(low).Distance(point);
    w = low;
    const double atHigh = geometry->Value(high).Distance(point);
    if (atHigh < best)
    {
      best = atHigh;
      w = high;
    }
    GeomAPI_ProjectPointOnCurve feet(point, geometry, low, high);
    if (feet.NbPoints() > 0 && feet.LowerDistance() < best)
    {
      best = feet.LowerDistance();
      w = feet.LowerDistanceParameter();
    }
    return best;
  }

  // A parameter OCCT gives on the curve's edge, within the limits: OCCT
  // moves the range of an edge on a periodic curve into its own period.
  double InLimits(double w) const
  {
    if (!geometry->IsPeriodic())
      return w;
    const double period = geometry->Period();
    const double moved = ElCLib::InPeriod(w, low, low + period);
    // The high end of a whole turn stays the high end.
    if (high - low >= period * (1.0 - 1.0e-12))
      return moved - low < 1.0e-12 * period && std::fabs(w - high) < std::fabs(w - moved) ? high : moved;
    // Limits of less than a turn: the turn of w nearest to them.
    return moved > high && moved - high > low - (moved - period) ? moved - period : moved;
  }

  Handle(Geom_Curve) geometry;
  double low = 0.0;
  double high = 0.0;
  bool isLine = false;
};

TopoDS_Edge EdgeOf(const LimitedCurve& curve)
{
  BRepBuilderAPI_MakeEdge made(curve.geometry, curve.low, curve.high);
  if (!made.IsDone())
    VGTGeometryError::Raise("curve intersection: the curve's limits make no edge", __FILE__, __LINE__);
  return made.Edge();
}

// Whether the point is already among the points (within the resolution).
bool IsKnown(const std::vector<gp_Pnt>& known, const gp_Pnt& point, double resolution)
{
  return std::any_of(known.begin(), known.end(),
                     [&](const gp_Pnt& other) { return other.Distance(point) <= resolution; });
}
}  // namespace

void VGTYDNIntersectionEnd::GetParam(const VGTCurve* curve, VGTCrvParam& param) const
{
  if (curve && curve == m_first)
    param.SetParam(m_onFirst);
  else if (curve && curve == m_second)
    param.SetParam(m_onSecond);
  else
    VGTGeometryError::Raise("intersection: the curve is not one of the intersected curves", __FILE__, __LINE__);
}

void VGTYDNCurveCurveIntersection::GetParamOnCurve(const VGTCurve* curve, VGTCrvParam& param) const
{
  if (m_point < 1 || m_point > GetNumberOfPoints())
    VGTGeometryError::Raise("curve intersection: no current point", __FILE__, __LINE__);
  m_points[static_cast<std::size_t>(m_point - 1)].GetParam(curve, param);
}

const VGTYDNCurveCurveIntersection::Overlap& VGTYDNCurveCurveIntersection::CurrentOverlap() const
{
  if (m_overlap < 1 || m_overlap > GetNumberOfCurves())
    VGTGeometryError::Raise("curve intersection: no current overlap", __FILE__, __LINE__);
  return m_overlaps[static_cast<std::size_t>(m_overlap - 1)];
}

const VGTYDNIntersectionEnd* VGTYDNCurveCurveIntersection::GetStartPoint() const
{
  const Overlap& overlap = CurrentOverlap();
  return overlap.hasStart ? &overlap.start : nullptr;
}

const VGTYDNIntersectionEnd* VGTYDNCurveCurveIntersection::GetEndPoint() const
{
  const Overlap& overlap = CurrentOverlap();
  return overlap.hasEnd ? &overlap.end : nullptr;
}

void VGTYDNCurveCurveIntersection::Compute(double resolution, double infinity)
{
  const LimitedCurve first(m_first), second(m_second);
  IntTools_EdgeEdge intersection(EdgeOf(first), EdgeOf(second));
  intersection.Perform();
  if (!intersection.IsDone())
    VGTGeometryError::Raise("curve intersection: OCCT could not intersect the curves", __FILE__, __LINE__);

  struct Found
  {
    double onFirst;
    double onSecond;
  };
  std::vector<Found> points;
  std::vector<std::pair<Found, Found>> overlaps;
  const IntTools_SequenceOfCommonPrts& parts = intersection.CommonParts();
  for (int i = 1; i <= parts.Length(); ++i)
  {
    const IntTools_CommonPrt& part = parts(i);
    // OCCT reports an overlap that covers neither edge whole as a "vertex"
    // with the overlap's ranges, and gives wrong ranges for lines that lie
    // on one another unless one holds the other the same way round: the
    // overlap is settled here from what lies on both curves among the ends
    // of OCCT's ranges and the ends of the two curves' limits (an overlap
    // ends where one of the curves ends or where they part).
    double range1Low = part.Range1().First(), range1High = part.Range1().Last();
    const double overlapLength = OverlapResolutions * resolution;
    const bool thin =
      part.Type() == TopAbs_VERTEX && !(first.isLine && second.isLine) &&
      first.geometry->Value(range1Low).Distance(first.geometry->Value(range1High)) <= overlapLength &&
      (part.Ranges2().Length() == 0 || second.geometry->Value(part.Ranges2()(1).First())
                                           .Distance(second.geometry->Value(part.Ranges2()(1).Last())) <= overlapLength);
    if (thin)
    {
      // A crossing or a touching: no overlap to settle.
      points.push_back({first.InLimits(part.VertexParameter1()), second.InLimits(part.VertexParameter2())});
      continue;
    }
    std::vector<gp_Pnt> candidates = {first.geometry->Value(range1Low), first.geometry->Value(range1High),
                                      first.geometry->Value(first.low), first.geometry->Value(first.high),
                                      second.geometry->Value(second.low), second.geometry->Value(second.high)};
    for (int j = 1; j <= part.Ranges2().Length(); ++j)
    {
      candidates.push_back(second.geometry->Value(part.Ranges2()(j).First()));
      candidates.push_back(second.geometry->Value(part.Ranges2()(j).Last()));
    }
    // Lines lie on one another along one stretch at most; other curves may
    // share several, each within OCCT's range of it.
    const double slack = 0.01 * (range1High - range1Low) + 1.0e-9 * (1.0 + std::fabs(range1High));
    range1Low = first.InLimits(range1Low);
    range1High = range1Low + (part.Range1().Last() - part.Range1().First());
    std::vector<Found> ends;
    for (const gp_Pnt& point : candidates)
    {
      Found end{};
      if (first.Project(point, end.onFirst) > resolution || second.Project(point, end.onSecond) > resolution)
        continue;
      if (!(first.isLine && second.isLine) && (end.onFirst < range1Low - slack || end.onFirst > range1High + slack))
        continue;
      ends.push_back(end);
    }
    const auto byFirst = [](const Found& a, const Found& b) { return a.onFirst < b.onFirst; };
    if (ends.size() >= 2)
    {
      const Found start = *std::min_element(ends.begin(), ends.end(), byFirst);
      const Found end = *std::max_element(ends.begin(), ends.end(), byFirst);
      // A closed curve may lie whole on the other: its ends are one point.
      if (first.geometry->Value(start.onFirst).Distance(first.geometry->Value(end.onFirst)) > overlapLength ||
          end.onFirst - start.onFirst > 0.5 * (first.high - first.low))
      {
        overlaps.emplace_back(start, end);
        continue;
      }
    }
    if (part.Type() == TopAbs_VERTEX)
      points.push_back({first.InLimits(part.VertexParameter1()), second.InLimits(part.VertexParameter2())});
    else if (!ends.empty())
      // A common range that shrinks to one point (segments in line meeting
      // end to end): the curves touch there.
      points.push_back(*std::min_element(ends.begin(), ends.end(), byFirst));
  }

  std::sort(points.begin(), points.end(), [](const Found& a, const Found& b) { return a.onFirst < b.onFirst; });
  std::vector<gp_Pnt> seen;
  for (const Found& found : points)
  {
    // A closed curve meets the other at its closing point at both of its
    // ends: one point.
    const gp_Pnt point = first.geometry->Value(found.onFirst);
    if (IsKnown(seen, point, resolution))
      continue;
    seen.push_back(point);
    m_points.emplace_back(m_first, found.onFirst, m_second, found.onSecond);
  }

  std::sort(overlaps.begin(), overlaps.end(),
            [](const auto& a, const auto& b) { return a.first.onFirst < b.first.onFirst; });
  const auto atInfinity = [&](const Found& end) {
    return std::fabs(end.onFirst) >= infinity * (1.0 - 1.0e-12) ||
           std::fabs(end.onSecond) >= infinity * (1.0 - 1.0e-12);
  };
  for (const auto& found : overlaps)
  {
    Overlap overlap{!atInfinity(found.first), !atInfinity(found.second),
                    VGTYDNIntersectionEnd(m_first, found.first.onFirst, m_second, found.first.onSecond),
                    VGTYDNIntersectionEnd(m_first, found.second.onFirst, m_second, found.second.onSecond)};
    m_overlaps.push_back(overlap);
  }
}

VGTYDNCurveCurveIntersection* VGTYDNCreateIntersection(VGTGeoFactory* factory, VGTSoftwareConfiguration* /*config*/,
                                                       VGTCurve* first, VGTCurve* second, int /*skill*/)
{
  if (!factory || factory->IsNull() || !IsLive(first) || !IsLive(second))
    return nullptr;
  auto* intersection = new VGTYDNCurveCurveIntersection(first, second);
  try
  {
    VGTRunOCCT("curve intersection",
               [&] { intersection->Compute(factory->GetResolution(), factory->GetInfinite()); });
  }
  catch (...)
  {
    intersection->Release();
    throw;
  }
  return intersection;
}

VGTYDNCurveSurfaceIntersection::VGTYDNCurveSurfaceIntersection(VGTGeoFactory* factory, VGTCurve* curve,
                                                               VGTSurface* surface)
  : m_factory(factory), m_curve(curve), m_surface(surface)
{
  curve->GetLimits(m_curveLimits);
  surface->GetLimits(m_surfaceLimits);
}

void VGTYDNCurveSurfaceIntersection::Run()
{
  if (m_ran)
    VGTGeometryError::Raise("curve/surface intersection: the operator has run already", __FILE__, __LINE__);
  m_ran = true;
  const Handle(Geom_Curve) curve = VGTGeomCurveOf(m_curve);
  const Handle(Geom_Surface) surface = VGTGeomSurfaceOf(m_surface);
  if (curve.IsNull() || surface.IsNull() || m_factory->IsNull())
    VGTGeometryError::Raise("curve/surface intersection: an input is removed", __FILE__, __LINE__);
  double low = m_curveLimits.GetLow().GetParam(), high = m_curveLimits.GetHigh().GetParam();
  if (high < low)
    std::swap(low, high);
  double lowU = 0.0, lowV = 0.0, highU = 0.0, highV = 0.0;
  m_surfaceLimits.GetExtremities(lowU, lowV, highU, highV);
  const double resolution = m_factory->GetResolution();

  std::vector<Solution> found;
  VGTRunOCCT("curve/surface intersection", [&] {
    IntCurveSurface_HInter intersection;
    intersection.Perform(new GeomAdaptor_Curve(curve, low, high),
                         new GeomAdaptor_Surface(surface, std::min(lowU, highU), std::max(lowU, highU),
                                                 std::min(lowV, highV), std::max(lowV, highV)));
    if (!intersection.IsDone())
      VGTGeometryError::Raise("curve/surface intersection: OCCT could not intersect", __FILE__, __LINE__);
    for (int i = 1; i <= intersection.NbPoints(); ++i)
    {
      const IntCurveSurface_IntersectionPoint& point = intersection.Point(i);
      found.push_back({point.W(), point.U(), point.V()});
    }
  });
  // OCCT gives the points in no particular order.
  std::sort(found.begin(), found.end(), [](const Solution& a, const Solution& b) { return a.w < b.w; });
  std::vector<gp_Pnt> seen;
  for (const Solution& solution : found)
  {
    const gp_Pnt point = curve->Value(solution.w);
    if (IsKnown(seen, point, resolution))
      continue;
    seen.push_back(point);
    m_points.push_back(solution);
  }
}

const VGTYDNCurveSurfaceIntersection::Solution& VGTYDNCurveSurfaceIntersection::Current() const
{
  if (m_point < 1 || m_point > GetNumberOfPoints())
    VGTGeometryError::Raise("curve/surface intersection: no current point", __FILE__, __LINE__);
  return m_points[static_cast<std::size_t>(m_point - 1)];
}

VGTPoint* VGTYDNCurveSurfaceIntersection::GetPoint() const
{
  const Solution& solution = Current();
  return m_factory->CreatePoint(m_curve->EvalPoint(VGTCrvParam(solution.w)));
}

void VGTYDNCurveSurfaceIntersection::GetParamOnCurve(VGTCrvParam& param) const
{
  param.SetParam(Current().w);
}

void VGTYDNCurveSurfaceIntersection::GetParamOnSurface(VGTSurParam& param) const
{
  const Solution& solution = Current();
  param.SetParams(solution.u, solution.v);
}

void VGTYDNCurveSurfaceIntersection::EndOfIteration()
{
  m_points.clear();
  m_point = 0;
}

VGTYDNCurveSurfaceIntersection* VGTYDNCreateIntersection(VGTGeoFactory* factory,
                                                         VGTSoftwareConfiguration* /*config*/, VGTCurve* curve,
                                                         VGTSurface* surface, int /*skill*/)
{
  if (!factory || factory->IsNull() || !IsLive(curve) || !IsLive(surface))
    return nullptr;
  return new VGTYDNCurveSurfaceIntersection(factory, curve, surface);
}
