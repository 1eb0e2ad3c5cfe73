/*
 * Finds the point of a limited surface nearest to a given point, by one of two routes. Without a
 * start it projects over the whole limited range; with a start, or when the projection finds
 * nothing and the boundary flag is set, it uses ShapeAnalysis_Surface. Either route stores the
 * parameter and the distance together, so a query after EnsureRun reads a matching pair. A start
 * must be set before the first query, which triggers the run.
 */
#include "VGTIYDNDistanceMinPtSur.h"

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <gp_Pnt2d.hxx>

#include "VGTOCCTConvert.hxx"
#include "VGTSoftwareConfiguration.h"
#include "VGTYDNGeometryOperators.hxx"

VGTIYDNDistanceMinPtSur::VGTIYDNDistanceMinPtSur(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 const VGTMathPoint& point, VGTSurface* surface,
                                                 bool nearestOnBoundary)
  : VGTIYDNDistanceMin("VGTIYDNDistanceMinPtSur", factory, config), m_point(point), m_surface(surface),
    m_nearestOnBoundary(nearestOnBoundary)
{
}

// Only the parameter seeds the search; the distance is measured from the point given at creation.
void VGTIYDNDistanceMinPtSur::SetStartPoint(const VGTMathPoint& /*point*/, const VGTSurParam& param)
{
  m_hasStart = true;
  m_start = param;
}

void VGTIYDNDistanceMinPtSur::GetParam(VGTSurParam& param)
{
  EnsureRun();
  param = m_param;
}

void VGTIYDNDistanceMinPtSur::DoRun()
{
  if (!VGTIsAliveIn(m_surface, GetFactory()))
    Fail("its surface is removed");
  const auto& surface = static_cast<const VGTSurfaceImpl&>(*VGTGeometryAccess::Impl(m_surface));
  double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
  surface.limits.GetExtremities(u1, v1, u2, v2);
  const gp_Pnt point = VGTToOCCT(m_point);
  const double resolution = GetFactory()->GetResolution();
  double u = 0.0, v = 0.0;
  if (!m_hasStart)
  {
    // GetExtremities hands out u1, v1, u2, v2, but OCCT takes both u bounds before both v bounds.
    GeomAPI_ProjectPointOnSurf projection(point, surface.surface, u1, u2, v1, v2);
    // The lowest-distance calls raise an OCCT exception when there is no solution, so the count is
    // tested first.
    if (projection.IsDone() && projection.NbPoints() > 0)
    {
      projection.LowerDistanceParameters(u, v);
      m_param.SetParams(u, v);
      SetDistance(projection.LowerDistance());
      return;
    }
    // The flag matters only without a start: a started search never comes here.
    if (!m_nearestOnBoundary)
      Fail("OCCT found no foot of the point on the surface");
  }
  // Trimming gives the analysis the current limits as its bounds in place of the full surface.
  ShapeAnalysis_Surface analysis(new Geom_RectangularTrimmedSurface(surface.surface, u1, u2, v1, v2));
  m_start.GetParams(u, v);
  // Without a start, u and v hold just the default parameter and are not used.
  const gp_Pnt2d uv = m_hasStart ? analysis.NextValueOfUV(gp_Pnt2d(u, v), point, resolution)
                                 : analysis.ValueOfUV(point, resolution);
  m_param.SetParams(uv.X(), uv.Y());
  SetDistance(point.Distance(surface.surface->Value(uv.X(), uv.Y())));
}

VGTIYDNDistanceMinPtSur* VGTYDNCreateDistanceMin(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 const VGTMathPoint& point, VGTSurface* surface,
                                                 bool nearestOnBoundary, VGTSkillValue /*skill*/)
{
  if (!VGTAreAliveIn(factory, {surface}))
    return nullptr;
  return new VGTIYDNDistanceMinPtSur(factory, config, point, surface, nearestOnBoundary);
}
