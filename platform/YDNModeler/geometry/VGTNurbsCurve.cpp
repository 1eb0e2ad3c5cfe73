/*
 * Reads degree, knots, control points and weights from the OCCT curve behind the object. Each of
 * these queries goes through BSplineOf, which hands over a B-spline as it is and converts a Bezier
 * curve, so both kinds are answered alike. The converted form is not kept, so every query on a
 * Bezier curve converts it again.
 */
#include "VGTNurbsCurve.h"

#include <vector>

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>

#include "VGTGeometryImpl.hxx"
#include "VGTKnotVector.h"
#include "VGTMathSetOfPoints.h"
#include "VGTMetaClass.h"
#include "VGTOCCTConvert.hxx"

const IID IID_VGTNurbsCurve = {0x599e1d50, 0x037c, 0x4595, {0x9a, 0x3b, 0x7c, 0xf5, 0xae, 0xfc, 0xf9, 0x47}};

VGTImplementClass(VGTNurbsCurve, VGTCurve, "VGTYDNObject", "YDNModeler", IID_VGTNurbsCurve)

namespace
{
// The curve as a B-spline: itself, or the B-spline form of a Bezier curve.
Handle(Geom_BSplineCurve) BSplineOf(const VGTCurveImpl& impl)
{
  // DownCast gives a null handle for another kind of curve, which leads on to the conversion. A
  // B-spline comes back as the object's own geometry, not a copy, so callers must only read it.
  if (Handle(Geom_BSplineCurve) bspline = Handle(Geom_BSplineCurve)::DownCast(impl.curve))
    return bspline;
  return VGTRunOCCT("B-spline form", [&] { return GeomConvert::CurveToBSplineCurve(impl.curve); });
}
}  // namespace

unsigned int VGTNurbsCurve::GetTypeCode() const
{
  return VGTNurbsCurveType;
}

int VGTNurbsCurve::GetDegree() const
{
  return BSplineOf(CurveImpl())->Degree();
}

bool VGTNurbsCurve::IsRational() const
{
  return BSplineOf(CurveImpl())->IsRational();
}

bool VGTNurbsCurve::IsPeriodic() const
{
  return BSplineOf(CurveImpl())->IsPeriodic();
}

VGTKnotVector VGTNurbsCurve::GetKnotVector() const
{
  // Held in one handle so that a Bezier curve is converted once for the whole loop.
  const Handle(Geom_BSplineCurve) bspline = BSplineOf(CurveImpl());
  const int count = bspline->NbKnots();
  std::vector<double> knots(static_cast<std::size_t>(count));
  std::vector<int> multiplicities(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i)
  {
    // OCCT counts from 1 and the arrays from 0. Knots are distinct values with a multiplicity: a
    // cubic Bezier curve gives the knots 0 and 1, each with multiplicity 4.
    knots[static_cast<std::size_t>(i - 1)] = bspline->Knot(i);
    multiplicities[static_cast<std::size_t>(i - 1)] = bspline->Multiplicity(i);
  }
  return VGTKnotVector(bspline->Degree(), bspline->IsPeriodic(), count, knots.data(), multiplicities.data());
}

int VGTNurbsCurve::GetNumberOfControlPoints() const
{
  return BSplineOf(CurveImpl())->NbPoles();
}

void VGTNurbsCurve::GetControlPoints(VGTMathSetOfPoints& points, double* weights) const
{
  const Handle(Geom_BSplineCurve) bspline = BSplineOf(CurveImpl());
  const int count = bspline->NbPoles();
  points.SetNumberOfPoints(count);
  for (int i = 1; i <= count; ++i)
  {
    points.SetPoint(i - 1, VGTFromOCCT(bspline->Pole(i)));
    // The caller's array must have room for GetNumberOfControlPoints() values. For a curve that is
    // not rational OCCT answers 1 for each weight.
    if (weights)
      weights[i - 1] = bspline->Weight(i);
  }
}
