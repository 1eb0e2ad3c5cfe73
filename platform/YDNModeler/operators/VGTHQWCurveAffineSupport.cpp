/*
 * Finds the smallest flat space, from a point through a line and a plane to all of space, that
 * holds a set of curves within the factory's resolution. DoRun reduces each curve to a few points,
 * pools the points of all the curves and lets GProp_PEquation judge them together. Its answer is
 * kept as a dimension from 0 to 3, with the line or plane that belongs to it. The two getters read
 * that state, so they are of use only after a run.
 */
#include "VGTHQWCurveAffineSupport.h"

#include <utility>

#include <GProp_PEquation.hxx>
#include <Geom_Circle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include "VGTMathConstants.h"
#include "VGTOCCTConvert.hxx"
#include "VGTYDNGeometryOperators.hxx"

namespace
{
// A curve without data of its own is read by this many points, spread
// evenly over its limits.
constexpr int sSamples = 33;

// The control points of the spline's part in [low, high] (of the whole
// spline when the range is not inside its own): false for a curve of
// another kind.
template <class Spline>
bool AddPoles(const Handle(Geom_Curve)& curve, double low, double high, std::vector<gp_Pnt>& points)
{
  const Handle(Spline) spline = Handle(Spline)::DownCast(curve);
  if (spline.IsNull())
    return false;
  // Segment cuts the spline in place, so it works on a copy and the curve of the model stays
  // whole.
  const Handle(Spline) part = Handle(Spline)::DownCast(spline->Copy());
  // Poles outside the limits could lift the answer by a dimension: a spline that is straight
  // within its limits and bends only beyond them should count as a line. The poles of the cut part
  // are enough, since the curve lies in their convex hull.
  if (low < high && low >= spline->FirstParameter() && high <= spline->LastParameter())
    part->Segment(low, high);
  const TColgp_Array1OfPnt& poles = part->Poles();
  for (int i = poles.Lower(); i <= poles.Upper(); ++i)
    points.push_back(poles(i));
  return true;
}

// The points that span the curve's affine support, within [low, high].
void AddPoints(const Handle(Geom_Curve)& curve, double low, double high, std::vector<gp_Pnt>& points)
{
  Handle(Geom_Curve) carrier = curve;
  // Trims may be nested, and the tests of kind below need the curve underneath them all.
  while (Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(carrier))
    carrier = trimmed->BasisCurve();
  if (carrier->IsKind(STANDARD_TYPE(Geom_Line)))
  {
    points.push_back(carrier->Value(low));
    points.push_back(carrier->Value(high));
    return;
  }
  // The limits play no part here: a short arc lies in the same plane as its whole circle, and
  // three fixed points avoid the nearly straight samples a tiny arc would give.
  if (Handle(Geom_Conic) conic = Handle(Geom_Conic)::DownCast(carrier);
      !conic.IsNull() && (conic->IsKind(STANDARD_TYPE(Geom_Circle)) || conic->IsKind(STANDARD_TYPE(Geom_Ellipse))))
  {
    // The centre and the ends of the two axes span the conic's plane.
    points.push_back(conic->Location());
    points.push_back(conic->Value(0.0));
    points.push_back(conic->Value(VGTPIBY2));
    return;
  }
  // AddPoles cuts only when low is below high, so reversed limits are swapped first; the line
  // above gives the same two points in either order.
  if (high < low)
    std::swap(low, high);
  if (AddPoles<Geom_BSplineCurve>(carrier, low, high, points) || AddPoles<Geom_BezierCurve>(carrier, low, high, points))
    return;
  // Both ends are included, hence the division by one less than the count: limits 0 and 8 give
  // steps of 0.25, the last point at 8.
  for (int i = 0; i < sSamples; ++i)
    points.push_back(curve->Value(low + (high - low) * i / (sSamples - 1)));
}
}  // namespace

// The base class gets an empty list of inputs; the curves are held in m_curves instead, and DoRun
// checks them itself. The count has to match the array, as the whole range is copied.
VGTHQWCurveAffineSupport::VGTHQWCurveAffineSupport(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                   VGTCurve* const* curves, int count)
  : VGTYDNOperator("VGTHQWCurveAffineSupport", factory, VGTContextOf(VGTTopData(config)), {}),
    m_curves(curves, curves + count)
{
}

bool VGTHQWCurveAffineSupport::GetLine(VGTMathLine& line) const
{
  if (m_dimension != 1)
    return false;
  // The caller's line is written only on success; on false it keeps its former value.
  line = m_line;
  return true;
}

bool VGTHQWCurveAffineSupport::GetPlane(VGTMathPlane& plane) const
{
  if (m_dimension != 2)
    return false;
  plane = m_plane;
  return true;
}

void VGTHQWCurveAffineSupport::DoRun()
{
  VGTGeoFactory* factory = GetFactory();
  std::vector<gp_Pnt> points;
  for (const VGTCurve_var& curve : m_curves)
  {
    // The curves were alive when the operator was created, but one may have been removed between
    // then and the run.
    if (!VGTIsAliveIn(curve, factory))
      Fail("one of its curves is removed");
    const auto& impl = static_cast<const VGTCurveImpl&>(*VGTGeometryAccess::Impl(curve));
    AddPoints(impl.curve, impl.limits.GetLow().GetParam(), impl.limits.GetHigh().GetParam(), points);
  }
  // The array cannot be empty: the create function asks for at least one curve, and each curve
  // adds two points or more.
  TColgp_Array1OfPnt array(1, static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i)
    array.SetValue(static_cast<int>(i) + 1, points[i]);
  const GProp_PEquation equation(array, factory->GetResolution());
  // The tests go from the smallest space up, and the first that holds decides. One circle gives 2,
  // two crossing lines give 2, and two skew lines fail all three tests and give 3.
  if (equation.IsPoint())
    m_dimension = 0;
  else if (equation.IsLinear())
  {
    m_dimension = 1;
    const gp_Lin line = equation.Line();
    m_line = VGTMathLine(VGTFromOCCT(line.Location()), VGTFromOCCT(line.Direction()));
  }
  else if (equation.IsPlanar())
  {
    m_dimension = 2;
    m_plane = VGTPlaneOf(equation.Plane().Position());
  }
  else
    m_dimension = 3;
}

VGTHQWCurveAffineSupport* VGTHQWCreateCurveAffineSupport(VGTGeoFactory* factory, VGTSoftwareConfiguration* config,
                                                         VGTCurve* const* curves, int count, VGTSkillValue /*skill*/)
{
  if (!factory || factory->IsNull() || !curves || count < 1)
    return nullptr;
  // One curve that is not alive in the factory refuses the whole set; no operator is made on the
  // remaining ones.
  for (int i = 0; i < count; ++i)
    if (!VGTIsAliveIn(curves[i], factory))
      return nullptr;
  return new VGTHQWCurveAffineSupport(factory, config, curves, count);
}
