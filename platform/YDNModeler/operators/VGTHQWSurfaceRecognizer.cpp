/*
 * Decides whether the part of a surface bounded by a set of p-curves is flat, and keeps its plane
 * when it is. Samples of the curves span a parameter box, and the plane comes from the whole
 * surface if OCCT finds that planar, else from a fit through the boundary points and a grid over
 * the box. The plane is then turned to the surface's normal and stored with the answer. GetPlane
 * hands it out only once a run has found the surface flat.
 */
#include "VGTHQWSurfaceRecognizer.h"

#include <algorithm>

#include <GProp_PEquation.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include "VGTOCCTConvert.hxx"
#include "VGTYDNGeometryOperators.hxx"

namespace
{
// Each p-curve is read at this many points over its limits, and the
// parameter box inside the boundary as a grid of this many points a side.
constexpr int sCurveSamples = 17;
constexpr int sGridSamples = 9;
}  // namespace

// The two arrays are copied into vectors here, so the caller may release them once the operator
// exists. The factory is asked for its resolution, so it must not be null.
VGTHQWSurfaceRecognizer::VGTHQWSurfaceRecognizer(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                 VGTSurface* surface, int count, VGTPCurve* const* pcurves,
                                                 const VGTCrvLimits* limits, const VGTSurLimits& surfaceLimits,
                                                 double tolerance)
  : VGTYDNOperator("VGTHQWSurfaceRecognizer", factory, VGTContextOf(VGTTopData(config)), {}),
    m_surface(surface),
    m_pcurves(pcurves, pcurves + count),
    m_limits(limits, limits + count),
    m_surfaceLimits(surfaceLimits),
    m_tolerance(std::max(tolerance, factory->GetResolution()))
{
}

void VGTHQWSurfaceRecognizer::SetUp()
{
  VGTGeoFactory* factory = GetFactory();
  if (!VGTIsAliveIn(m_surface, factory))
    Fail("its surface is removed");
  for (const VGTPCurve_var& pcurve : m_pcurves)
    if (!VGTIsAliveIn(pcurve, factory))
      Fail("one of its p-curves is removed");
}

bool VGTHQWSurfaceRecognizer::GetPlane(VGTMathPlane& plane) const
{
  if (m_kind != 1)
    return false;
  plane = m_plane;
  return true;
}

void VGTHQWSurfaceRecognizer::DoRun()
{
  SetUp();
  const auto& impl = static_cast<const VGTSurfaceImpl&>(*VGTGeometryAccess::Impl(m_surface));

  // The boundary in the parameter plane: its points and their box.
  std::vector<VGTSurParam> boundary;
  for (std::size_t i = 0; i < m_pcurves.size(); ++i)
  {
    const double low = m_limits[i].GetLow().GetParam();
    const double high = m_limits[i].GetHigh().GetParam();
    // Both ends are included, with 16 equal steps between the 17 points: limits 2 to 10 give 2 at
    // k = 0, 6 at k = 8 and 10 at k = 16.
    for (int k = 0; k < sCurveSamples; ++k)
      boundary.push_back(m_pcurves[i]->EvalSurParam(VGTCrvParam(low + (high - low) * k / (sCurveSamples - 1))));
  }
  double lowU, lowV, highU, highV;
  m_surfaceLimits.GetExtremities(lowU, lowV, highU, highV);
  // Starting each side at the opposite limit and clipping afterwards keeps the box from turning
  // inside out. With U limits 0 to 10 and samples from 12 to 15, the low side stays at 10 and the
  // high side goes to 15, then back to 10: a box of zero width.
  double boxLowU = highU, boxLowV = highV, boxHighU = lowU, boxHighV = lowV;
  for (const VGTSurParam& uv : boundary)
  {
    boxLowU = std::min(boxLowU, uv.GetParamU());
    boxHighU = std::max(boxHighU, uv.GetParamU());
    boxLowV = std::min(boxLowV, uv.GetParamV());
    boxHighV = std::max(boxHighV, uv.GetParamV());
  }
  boxLowU = std::max(boxLowU, lowU);
  boxLowV = std::max(boxLowV, lowV);
  boxHighU = std::min(boxHighU, highU);
  boxHighV = std::min(boxHighV, highV);

  gp_Pln plane;
  const GeomLib_IsPlanarSurface whole(impl.surface, m_tolerance);
  if (whole.IsPlanar())
    plane = whole.Plan();
  else
  {
    // OCCT answers for the whole surface only: the part inside the face is
    // asked of the boundary and of the box it spans.
    std::vector<gp_Pnt> points;
    // The boundary points are evaluated where the curves run; only the grid's box is clipped to
    // the surface limits.
    for (const VGTSurParam& uv : boundary)
      points.push_back(VGTToOCCT(m_surface->EvalPoint(uv)));
    if (boxLowU <= boxHighU && boxLowV <= boxHighV)
      for (int i = 0; i < sGridSamples; ++i)
        for (int j = 0; j < sGridSamples; ++j)
        {
          const double u = boxLowU + (boxHighU - boxLowU) * i / (sGridSamples - 1);
          const double v = boxLowV + (boxHighV - boxLowV) * j / (sGridSamples - 1);
          points.push_back(VGTToOCCT(m_surface->EvalPoint(VGTSurParam(u, v))));
        }
    // Four curves give 68 boundary points, and the grid adds 81, so 149 in all. The array counts
    // from 1, hence the shift by one when it is filled.
    TColgp_Array1OfPnt array(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
      array.SetValue(static_cast<int>(i) + 1, points[i]);
    const GProp_PEquation equation(array, m_tolerance);
    // GProp_PEquation classes points on one line or at one spot as linear or as a point, not as
    // planar, so such a degenerate patch answers 0 too.
    if (!equation.IsPlanar())
    {
      m_kind = 0;
      return;
    }
    plane = equation.Plane();
  }

  // The normal goes to the side of the surface's normal inside the face:
  // at the middle of the box, else at the first boundary point where the
  // surface is not singular.
  std::vector<VGTSurParam> probes{VGTSurParam((boxLowU + boxHighU) * 0.5, (boxLowV + boxHighV) * 0.5)};
  probes.insert(probes.end(), boundary.begin(), boundary.end());
  gp_Ax3 frame = plane.Position();
  for (const VGTSurParam& uv : probes)
  {
    const gp_Vec normal = VGTToOCCT(m_surface->EvalNormal(uv));
    // A normal of practically no length has no side to compare, so the next probe is tried. If no
    // probe has a usable normal, the frame stays as it was found.
    if (normal.Magnitude() <= gp::Resolution())
      continue;
    // Reversing Y keeps the origin, X and the main direction but turns X cross Y round: X (1,0,0)
    // with Y (0,1,0) gives (0,0,1), and with Y (0,-1,0) it gives (0,0,-1).
    if (normal.Dot(gp_Vec(frame.Direction())) < 0.0)
      frame.YReverse();
    break;
  }
  m_plane = VGTPlaneOf(frame);
  m_kind = 1;
}

VGTHQWSurfaceRecognizer* VGTHQWCreateSurfaceRecognizer(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                       VGTSurface* surface, int count, VGTPCurve* const* pcurves,
                                                       const VGTCrvLimits* limits, const VGTSurLimits& surfaceLimits,
                                                       double tolerance, double /*angularResolution*/)
{
  // The count and the array pointers are tested before the loop reads them. Passing here does not
  // spare the run its own check, since an object can be removed between creation and run.
  if (!VGTAreAliveIn(factory, {surface}) || count < 1 || !pcurves || !limits)
    return nullptr;
  for (int i = 0; i < count; ++i)
    if (!VGTIsAliveIn(pcurves[i], factory))
      return nullptr;
  return new VGTHQWSurfaceRecognizer(factory, config, surface, count, pcurves, limits, surfaceLimits, tolerance);
}
