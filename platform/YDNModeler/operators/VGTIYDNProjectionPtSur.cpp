/*
 * Projects a point object on a surface, square to it or along a direction, and keeps each foot as
 * a surface parameter with its distance. DoRun chooses the box, lets one of two helpers append to
 * the solution list, and sorts it nearest first. No point objects are made, so the operator has
 * nothing to remove from the factory. Finding no foot is not a failure: the getters then answer
 * with fallback values.
 */
#include "VGTIYDNProjectionPtSur.h"

#include <algorithm>
#include <cmath>

#include <ElCLib.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Line.hxx>

#include "VGTOCCTConvert.hxx"
#include "VGTSoftwareConfiguration.h"
#include "VGTYDNGeometryOperators.hxx"

namespace
{
using Solutions = std::vector<std::pair<VGTSurParam, double>>;

// The orthogonal feet of the point on the surface in the box. OCCT's
// extrema on a bounded surface also answer the nearest points of the box's
// border, where the point is not square to the surface: they are left out.
void NormalFeet(const gp_Pnt& point, const Handle(Geom_Surface)& surface, double u1, double v1, double u2, double v2,
                double resolution, Solutions& feet)
{
  GeomAPI_ProjectPointOnSurf projection(point, surface, u1, u2, v1, v2);
  // A projection that did not finish counts as no feet; the run itself still succeeds.
  if (!projection.IsDone())
    return;
  for (int i = 1; i <= projection.NbPoints(); ++i)
  {
    double u = 0.0, v = 0.0;
    projection.Parameters(i, u, v);
    gp_Pnt on;
    gp_Vec du, dv;
    surface->D1(u, v, on, du, dv);
    // Both partial derivatives must be square to the vector from the surface to the point. On the
    // plane z = 0 with the box 0 to 1 in x and y, the point (3, 0.5, 2) has the border point (1,
    // 0.5, 0) nearest. The vector (2, 0, 2) has the product 2 with the x direction, so that point
    // is no foot.
    if (VGTIsProjectionFoot(gp_Vec(on, point), {du, dv}, resolution))
      feet.emplace_back(VGTSurParam(u, v), projection.Distance(i));
  }
}

// The value brought into [low, low + period) on a periodic direction.
double InPeriod(bool periodic, double period, double value, double low)
{
  return periodic ? ElCLib::InPeriod(value, low, low + period) : value;
}

// The points where the line through the point along the direction meets the
// surface in the box (within the resolution of its sides).
void FeetAlong(const gp_Pnt& point, const gp_Dir& direction, const Handle(Geom_Surface)& surface, double u1,
               double v1, double u2, double v2, double resolution, Solutions& feet)
{
  // The line is unbounded and the surface is taken whole, so meets on both sides of the point and
  // outside the box come back; the box is applied below.
  GeomAPI_IntCS intersection(new Geom_Line(point, direction), surface);
  if (!intersection.IsDone())
    return;
  for (int i = 1; i <= intersection.NbPoints(); ++i)
  {
    double u = 0.0, v = 0.0, w = 0.0;
    intersection.Parameters(i, u, v, w);
    // The intersection may report a parameter in another period than the box. With a period of
    // 6.283 and a box from -1 to 1, u = 5.783 becomes -0.5 and is kept; unshifted it would be
    // dropped. The period is asked for only on a periodic direction, because OCCT raises an
    // exception otherwise.
    u = InPeriod(surface->IsUPeriodic(), surface->IsUPeriodic() ? surface->UPeriod() : 0.0, u, u1);
    v = InPeriod(surface->IsVPeriodic(), surface->IsVPeriodic() ? surface->VPeriod() : 0.0, v, v1);
    if (u < u1 - resolution || u > u2 + resolution || v < v1 - resolution || v > v2 + resolution)
      continue;
    // The line starts at the point and its direction has unit length, so w is a signed distance. A
    // meet at w = -4 lies behind the point and counts as 4 away.
    feet.emplace_back(VGTSurParam(u, v), std::abs(w));
  }
}
}  // namespace

VGTIYDNProjectionPtSur::VGTIYDNProjectionPtSur(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                               VGTPoint* point, VGTSurface* surface,
                                               const VGTMathDirection* direction)
  : VGTYDNOperator("VGTIYDNProjectionPtSur", factory, VGTContextOf(VGTTopData(config)), {}), m_point(point),
    m_surface(surface), m_alongDirection(direction != nullptr),
    m_direction(direction ? *direction : VGTMathDirection())
{
}

void VGTIYDNProjectionPtSur::SetLimits(const VGTSurLimits& limits)
{
  m_hasLimits = true;
  m_limits = limits;
}

bool VGTIYDNProjectionPtSur::NextSolution()
{
  return VGTNextSolution(m_current, GetNumberOfSolutions());
}

double VGTIYDNProjectionPtSur::GetDistance() const
{
  if (m_current >= 0 && m_current < GetNumberOfSolutions())
    return m_solutions[m_current].second;
  // With no current solution the factory's infinite value is returned, so a caller that compares
  // distances sees it as farthest.
  return GetFactory()->GetInfinite();
}

void VGTIYDNProjectionPtSur::GetParam(VGTSurParam& param) const
{
  // With no current solution the parameter becomes the surface's reference parameter, or stays
  // untouched when the surface has been removed.
  if (m_current >= 0 && m_current < GetNumberOfSolutions())
    param = m_solutions[m_current].first;
  else if (VGTIsAliveIn(m_surface, GetFactory()))
    param = m_surface->GetParamReference();
}

void VGTIYDNProjectionPtSur::DoRun()
{
  VGTGeoFactory* factory = GetFactory();
  if (!VGTIsAliveIn(m_surface, factory) || !VGTIsAliveIn(m_point, factory))
    Fail("its surface or its point object is removed");
  const auto& surface = static_cast<const VGTSurfaceImpl&>(*VGTGeometryAccess::Impl(m_surface));
  double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
  (m_hasLimits ? m_limits : surface.maxLimits).GetExtremities(u1, v1, u2, v2);
  // The position is read at the run, so a point object moved after creation is projected from its
  // new place.
  const gp_Pnt point = VGTToOCCT(m_point->GetMathPoint());

  if (m_alongDirection)
    FeetAlong(point, gp_Dir(VGTToOCCT(m_direction)), surface.surface, u1, v1, u2, v2, factory->GetResolution(),
              m_solutions);
  else
    NormalFeet(point, surface.surface, u1, v1, u2, v2, factory->GetResolution(), m_solutions);
  // Equal distances stay in the order the helper found them.
  std::stable_sort(m_solutions.begin(), m_solutions.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  // The nearest solution is current right after the run, so GetDistance and GetParam can be read
  // without a call to NextSolution. When the list is empty, index 0 fails their range test and
  // they use their fallbacks.
  m_current = 0;
}

VGTIYDNProjectionPtSur* VGTYDNCreateProjection(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                               VGTPoint* point, const VGTSurface* surface,
                                               const VGTMathDirection* direction, VGTSkillValue /*skill*/)
{
  if (!VGTAreAliveIn(factory, {point, surface}))
    return nullptr;
  // The operator only reads the surface; its handle needs a plain pointer.
  return new VGTIYDNProjectionPtSur(factory, config, point, const_cast<VGTSurface*>(surface), direction);
}
