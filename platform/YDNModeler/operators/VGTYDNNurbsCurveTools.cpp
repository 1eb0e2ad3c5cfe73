#include "VGTYDNNurbsCurveTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <GeomConvert.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>

#include "VGTGeometricType.h"
#include "VGTGeometryError.h"
#include "VGTKnotVector.h"
#include "VGTMathSetOfPoints.h"
#include "VGTOCCTConvert.hxx"
#include "VGTYDNGeometryOperators.hxx"
#include "VGTOCCTBridge.h"

namespace
{
// What a knot's deviation is when it cannot be removed.
constexpr double kNoRemoval = 1.0e100;
// The samples of each span that a removal's deviation is measured at.
constexpr int kSamplesPerSpan = 16;

// A copy of the B-spline that the live curve stands for (a Bezier curve in
// its B-spline form); null for a removed curve or another kind.
Handle(Geom_BSplineCurve) BSplineCopyOf(const VGTCurve* curve)
{
  const Handle(Geom_Curve) geometry = VGTGeomCurveOf(curve);
  if (geometry.IsNull())
    return nullptr;
  if (Handle(Geom_BSplineCurve) bspline = Handle(Geom_BSplineCurve)::DownCast(geometry))
    return Handle(Geom_BSplineCurve)::DownCast(bspline->Copy());
  return GeomConvert::CurveToBSplineCurve(geometry);
}

void CurrentLimits(const VGTCurve* curve, double& low, double& high)
{
  VGTCrvLimits limits;
  curve->GetLimits(limits);
  low = limits.GetLow().GetParam();
  high = limits.GetHigh().GetParam();
}

// The B-spline cut to [w1, w2] (w1 below w2); itself when that is its whole
// range.
Handle(Geom_BSplineCurve) Segmented(const Handle(Geom_BSplineCurve)& bspline, double w1, double w2)
{
  Handle(Geom_BSplineCurve) piece = Handle(Geom_BSplineCurve)::DownCast(bspline->Copy());
  if (std::fabs(w1 - piece->FirstParameter()) > Precision::PConfusion() ||
      std::fabs(w2 - piece->LastParameter()) > Precision::PConfusion())
    piece->Segment(w1, w2);
  return piece;
}

// The piece of a closed curve from w1 across the closing point `high` to w2
// (low the start of the current limits): a periodic B-spline is cut once,
// past its period; any other is cut into [w1, high] and [low, w2], which are
// joined again.
Handle(Geom_BSplineCurve) AcrossClosingPoint(const Handle(Geom_BSplineCurve)& bspline, double w1, double w2,
                                             double low, double high, double resolution)
{
  if (bspline->IsPeriodic())
    return Segmented(bspline, w1, w2 + bspline->Period());
  const bool hasHead = high - w1 > Precision::PConfusion(), hasTail = w2 - low > Precision::PConfusion();
  if (!hasHead)
    return Segmented(bspline, low, w2);
  if (!hasTail)
    return Segmented(bspline, w1, high);
  GeomConvert_CompCurveToBSplineCurve join(Segmented(bspline, w1, high));
  if (!join.Add(Segmented(bspline, low, w2), resolution, Standard_True))
    VGTGeometryError::Raise("NURBS tools: the curve's ends do not meet", __FILE__, __LINE__);
  return join.BSplineCurve();
}

// The curve without one multiplicity of the knot; null when it cannot lose
// one. The removal is OCCT's; how far it moves the curve is measured by the
// caller.
Handle(Geom_BSplineCurve) WithoutKnot(const Handle(Geom_BSplineCurve)& bspline, int index)
{
  if (index <= 1 || index >= bspline->NbKnots())
    return nullptr;
  Handle(Geom_BSplineCurve) reduced = Handle(Geom_BSplineCurve)::DownCast(bspline->Copy());
  if (!reduced->RemoveKnot(index, bspline->Multiplicity(index) - 1, Precision::Infinite()))
    return nullptr;
  return reduced;
}
}  // namespace

void VGTYDNNurbsCurveTools::SetLimits(double w1, double w2)
{
  m_extract = true;
  m_w1 = w1;
  m_w2 = w2;
}

void VGTYDNNurbsCurveTools::GetDeviation(double& deviation, double& atKnot) const
{
  deviation = atKnot = kNoRemoval;
  if (m_knot == 0)
    return;
  VGTRunOCCT("NURBS tools", [&] {
    const Handle(Geom_BSplineCurve) bspline = BSplineCopyOf(m_curve);
    if (bspline.IsNull())
      return;
    const Handle(Geom_BSplineCurve) reduced = WithoutKnot(bspline, m_knot);
    if (reduced.IsNull())
      return;
    const int p = bspline->Degree();
    const int from = std::max(1, m_knot - p), to = std::min(bspline->NbKnots(), m_knot + p);
    double largest = 0.0;
    for (int i = from; i < to; ++i)
    {
      const double a = bspline->Knot(i), b = bspline->Knot(i + 1);
      for (int k = 0; k <= kSamplesPerSpan; ++k)
      {
        const double u = a + (b - a) * k / kSamplesPerSpan;
        largest = std::max(largest, bspline->Value(u).Distance(reduced->Value(u)));
      }
    }
    const double knot = bspline->Knot(m_knot);
    deviation = largest;
    atKnot = bspline->Value(knot).Distance(reduced->Value(knot));
  });
}

int VGTYDNNurbsCurveTools::Run()
{
  if (m_ran || (!m_extract && !m_reverse && m_knot == 0))
    return 1;
  m_ran = true;
  Handle(Geom_BSplineCurve) bspline = BSplineCopyOf(m_curve);
  if (bspline.IsNull() || !VGTAreAliveIn(m_factory, {m_curve}))
    VGTGeometryError::Raise("NURBS tools: the curve is removed", __FILE__, __LINE__);
  double low = 0.0, high = 0.0;
  CurrentLimits(m_curve, low, high);
  const double resolution = m_factory->GetResolution();
  const double tolerance = Precision::PConfusion();

  const bool done = VGTRunOCCT("NURBS tools", [&] {
    // The curve as it is used: within its current limits.
    Handle(Geom_BSplineCurve) work = Segmented(bspline, low, high);
    if (m_extract)
    {
      const bool inside = m_w1 >= low - tolerance && m_w1 <= high + tolerance && m_w2 >= low - tolerance &&
                          m_w2 <= high + tolerance;
      if (!inside)
        return false;
      const double w1 = std::clamp(m_w1, low, high), w2 = std::clamp(m_w2, low, high);
      if (w2 - w1 > tolerance)
        work = Segmented(work, w1, w2);
      else if (m_curve->IsClosed())
        work = AcrossClosingPoint(work, w1, w2, low, high, resolution);
      else
        return false;
    }
    if (m_reverse)
      work->Reverse();
    if (m_knot != 0)
    {
      work = WithoutKnot(work, m_knot);
      if (work.IsNull())
        return false;
    }
    bspline = work;
    return true;
  });
  if (!done)
    return 2;
  m_result = VGTMakeCurveFromGeom(m_factory, bspline);
  return m_result ? 0 : 2;
}

VGTYDNNurbsCurveTools* VGTYDNCreateNurbsCurveTools(VGTGeoFactory* factory, VGTSoftwareConfiguration*, VGTCurve* curve)
{
  if (!VGTAreAliveIn(factory, {curve}) || !curve->IsATypeOf(VGTNurbsCurveType))
    return nullptr;
  return new VGTYDNNurbsCurveTools(factory, curve);
}

bool VGTYDNConcatenateNurbsCurves(const VGTListPtrVGTCurve& curves, VGTMathSetOfPoints*& points, double*& weights,
                                  VGTKnotVector*& knots)
{
  points = nullptr;
  weights = nullptr;
  knots = nullptr;
  if (curves.Size() == 0 || !curves[1])
    return false;
  const auto* factory = static_cast<const VGTGeoFactory*>(curves[1]->GetContainer(1, 8));
  if (!factory)
    return false;
  const double resolution = factory->GetResolution();
  Handle(Geom_BSplineCurve) joined;
  const bool done = VGTRunOCCT("NURBS concatenation", [&] {
    GeomConvert_CompCurveToBSplineCurve join;
    for (int i = 1; i <= curves.Size(); ++i)
    {
      const Handle(Geom_Curve) geometry = VGTGeomCurveOf(curves[i]);
      if (geometry.IsNull())
        return false;
      double low = 0.0, high = 0.0;
      CurrentLimits(curves[i], low, high);
      const Handle(Geom_BSplineCurve) piece =
        GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(geometry, low, high));
      // OCCT would turn a curve round to make it meet: the order and the
      // directions are the caller's.
      const Handle(Geom_BSplineCurve) sofar = join.BSplineCurve();
      if (!sofar.IsNull() && sofar->EndPoint().Distance(piece->StartPoint()) > resolution)
        return false;
      // The highest multiplicity at the meeting knot: OCCT lowers nothing.
      if (!join.Add(piece, resolution, Standard_True, Standard_True, Geom_BSplineCurve::MaxDegree()))
        return false;
    }
    joined = join.BSplineCurve();
    return !joined.IsNull();
  });
  if (!done)
    return false;

  const int count = joined->NbPoles(), knotCount = joined->NbKnots();
  points = new VGTMathSetOfPoints(count);
  weights = new double[static_cast<std::size_t>(count)];
  for (int i = 1; i <= count; ++i)
  {
    points->SetPoint(i - 1, VGTFromOCCT(joined->Pole(i)));
    weights[i - 1] = joined->Weight(i);
  }
  std::vector<double> values(static_cast<std::size_t>(knotCount));
  std::vector<int> multiplicities(static_cast<std::size_t>(knotCount));
  for (int i = 1; i <= knotCount; ++i)
  {
    values[static_cast<std::size_t>(i - 1)] = joined->Knot(i);
    multiplicities[static_cast<std::size_t>(i - 1)] = joined->Multiplicity(i);
  }
  knots = new VGTKnotVector(joined->Degree(), joined->IsPeriodic(), knotCount, values.data(), multiplicities.data());
  return true;
}
