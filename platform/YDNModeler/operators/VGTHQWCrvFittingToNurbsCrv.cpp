/*
 * Fits one B-spline to a stretch of a curve by sampling it and approximating the samples, more
 * densely on each further attempt. Run puts the limits in order, has the range cut at the curve's
 * knots or continuity breaks, and then repeats sampling, approximation and the optional deviation
 * check until one attempt is accepted. Settings take effect only when made before Run. The result
 * curve is made in the factory after an attempt has been accepted, so a run that raises leaves the
 * result null.
 */
#include "VGTHQWCrvFittingToNurbsCrv.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "VGTGeometryError.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNGeometryOperators.hxx"

namespace
{
// The most times the samples are doubled.
constexpr int kMostDoublings = 6;

// The span ends of the curve within [low, high]: its knots there for a
// B-spline, its intervals of C2 continuity otherwise.
std::vector<double> SpanEnds(const Handle(Geom_Curve)& curve, double low, double high)
{
  std::vector<double> ends{low};
  if (Handle(Geom_BSplineCurve) bspline = Handle(Geom_BSplineCurve)::DownCast(curve))
  {
    // The strict comparisons keep the two limits from being listed twice: knots 0, 1, 2, 3 with
    // the range 0.5 to 2 give 0.5, 1, 2.
    for (int i = 1; i <= bspline->NbKnots(); ++i)
      if (bspline->Knot(i) > low && bspline->Knot(i) < high)
        ends.push_back(bspline->Knot(i));
  }
  else
  {
    GeomAdaptor_Curve adaptor(curve, low, high);
    const int count = adaptor.NbIntervals(GeomAbs_C2);
    TColStd_Array1OfReal intervals(1, count + 1);
    adaptor.Intervals(intervals, GeomAbs_C2);
    // OCCT fills count + 1 bounds, of which the first and the last are the limits themselves, so
    // only those between are added.
    for (int i = 2; i <= count; ++i)
      ends.push_back(intervals(i));
  }
  ends.push_back(high);
  return ends;
}

// The parameters of `perSpan` samples a span, both ends included.
std::vector<double> SampleParameters(const std::vector<double>& ends, int perSpan)
{
  // Each span adds its samples without its start, which is already there as the end of the span
  // before: three ends with 10 samples a span give 1 + 2 * 10 = 21 parameters, none repeated.
  std::vector<double> u{ends.front()};
  for (std::size_t i = 1; i < ends.size(); ++i)
    for (int k = 1; k <= perSpan; ++k)
      u.push_back(ends[i - 1] + (ends[i] - ends[i - 1]) * k / perSpan);
  return u;
}

// How far the fit strays from the curve at the samples' mid parameters: at
// equal parameters when the fit has the curve's, else by projection.
double Deviation(const Handle(Geom_Curve)& curve, const Handle(Geom_BSplineCurve)& fit, const std::vector<double>& u,
                 bool sameParameters)
{
  double largest = 0.0;
  for (std::size_t i = 1; i < u.size(); ++i)
  {
    const double mid = 0.5 * (u[i - 1] + u[i]);
    const gp_Pnt p = curve->Value(mid);
    if (sameParameters)
      largest = std::max(largest, p.Distance(fit->Value(mid)));
    else
    {
      // A fit made on chord lengths has a parameter range of its own, so equal parameters would
      // compare unrelated points. When the projection finds no foot, the infinite distance makes
      // the attempt fail instead of passing unmeasured.
      GeomAPI_ProjectPointOnCurve projection(p, fit);
      largest = std::max(largest, projection.NbPoints() > 0 ? projection.LowerDistance() : HUGE_VAL);
    }
  }
  return largest;
}
}  // namespace

void VGTHQWCrvFittingToNurbsCrv::Run()
{
  if (m_ran)
    VGTGeometryError::Raise("curve fitting: the operator has run already", __FILE__, __LINE__);
  // Set ahead of the checks below, so a run that raises uses the operator up as well.
  m_ran = true;
  const Handle(Geom_Curve) curve = VGTGeomCurveOf(m_curve);
  if (curve.IsNull() || !VGTAreAliveIn(m_factory, {m_curve}))
    VGTGeometryError::Raise("curve fitting: the curve is removed", __FILE__, __LINE__);
  // The limits may come in either order: 5 and 2 are read as low 2 and high 5.
  const double low = std::min(m_limits.GetLow().GetParam(), m_limits.GetHigh().GetParam());
  const double high = std::max(m_limits.GetLow().GetParam(), m_limits.GetHigh().GetParam());
  // Written as a negation so that a limit that is not a number is refused along with an empty
  // range.
  if (!(high > low))
    VGTGeometryError::Raise("curve fitting: the limits span nothing", __FILE__, __LINE__);

  const Handle(Geom_BSplineCurve) fit = VGTRunOCCT("curve fitting", [&]() -> Handle(Geom_BSplineCurve) {
    const std::vector<double> ends = SpanEnds(curve, low, high);
    const GeomAbs_Shape continuity = m_c2 ? GeomAbs_C2 : GeomAbs_C1;
    // There are seven attempts at most: with 10 samples a span they use 10, 20, 40 and so on up to
    // 640.
    for (int doubling = 0; doubling <= kMostDoublings; ++doubling)
    {
      const std::vector<double> u = SampleParameters(ends, m_samples << doubling);
      const int count = static_cast<int>(u.size());
      TColgp_Array1OfPnt points(1, count);
      TColStd_Array1OfReal parameters(1, count);
      for (int i = 1; i <= count; ++i)
      {
        points.SetValue(i, curve->Value(u[static_cast<std::size_t>(i - 1)]));
        parameters.SetValue(i, u[static_cast<std::size_t>(i - 1)]);
      }
      GeomAPI_PointsToBSpline approximation;
      if (m_curveParameters)
        approximation.Init(points, parameters, 3, 8, continuity, m_tolerance);
      else
        approximation.Init(points, Approx_ChordLength, 3, 8, continuity, m_tolerance);
      // An approximation that does not finish moves on to denser samples too, whether or not the
      // deviation check is on.
      if (!approximation.IsDone())
        continue;
      const Handle(Geom_BSplineCurve)& candidate = approximation.Curve();
      // Without the check the first finished approximation is taken as it is.
      if (!m_check || Deviation(curve, candidate, u, m_curveParameters) <= m_tolerance)
        return candidate;
    }
    // Null stands for all attempts used up; the error is raised after the OCCT call has returned.
    return nullptr;
  });
  if (fit.IsNull())
    VGTGeometryError::Raise("curve fitting: no fit within the tolerance", __FILE__, __LINE__);
  m_result = VGTMakeCurveFromGeom(m_factory, fit);
}

VGTHQWCrvFittingToNurbsCrv* VGTHQWCreateCrvFittingToNurbsCrv(VGTGeoFactory* factory, VGTSoftwareConfiguration*,
                                                             VGTCurve* curve, const VGTCrvLimits& limits,
                                                             double tolerance, int curveParameters, int)
{
  // The negated comparison also refuses a tolerance that is not a number, and isfinite refuses
  // infinity, which would accept any fit.
  if (!VGTAreAliveIn(factory, {curve}) || !(tolerance > 0.0) || !std::isfinite(tolerance))
    return nullptr;
  return new VGTHQWCrvFittingToNurbsCrv(factory, curve, limits, tolerance, curveParameters != 0);
}
