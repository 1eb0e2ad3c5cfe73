// Curves through points: CreateInterpolatingNurbsCurve (degree 5, in a
// factory, the curve removed again each time) against OCCT's own cubic
// interpolation GeomAPI_Interpolate through the same points, open and
// periodic, at 50 and 500 points on a helix.
#include <benchmark/benchmark.h>

#include <cmath>

#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include "RZQMoCurve.h"
#include "VGTMathSetOfPoints.h"
#include "VGTMathSetOfVectors.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
// n points on a helix of radius 10 and pitch 5, two turns; closed, n points
// on a circle of radius 10 with the first again at the end.
VGTMathSetOfPoints Helix(int n, bool closed)
{
  VGTMathSetOfPoints points;
  for (int i = 0; i < n; ++i)
  {
    const double a = (closed ? 2.0 : 4.0) * M_PI * i / (closed ? n - 1 : n);
    points.AddPoint(VGTMathPoint(10 * std::cos(a), 10 * std::sin(a), closed ? 0.0 : 5.0 * a / (2 * M_PI)));
  }
  if (closed)
    points.SetPoint(n - 1, points.GetPoint(0));
  return points;
}

void Library(benchmark::State& state, bool closed)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer();
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  const VGTMathSetOfPoints points = Helix(static_cast<int>(state.range(0)), closed);
  const VGTMathSetOfVectors none;
  const VGTRawCollint noIndices;
  for (auto _ : state)
  {
    VGTCurve* curve = nullptr;
    const long status = RZQMoCurve::CreateInterpolatingNurbsCurve(config, factory, points, closed, nullptr, none,
                                                                  noIndices, false, false, none, noIndices, false,
                                                                  curve);
    if (status != 0 || !curve)
      state.SkipWithError("no curve");
    benchmark::DoNotOptimize(curve);
    factory->Remove(curve, 0);
  }
  config->Release();
  VGTCloseYDNContainer(factory);
}

void Occt(benchmark::State& state, bool closed)
{
  const VGTMathSetOfPoints points = Helix(static_cast<int>(state.range(0)), closed);
  // OCCT's periodic form takes the closing point once.
  const int n = points.GetNumberOfPoints() - (closed ? 1 : 0);
  Handle(TColgp_HArray1OfPnt) poles = new TColgp_HArray1OfPnt(1, n);
  for (int i = 0; i < n; ++i)
  {
    const VGTMathPoint& p = points.GetPoint(i);
    poles->SetValue(i + 1, gp_Pnt(p.GetX(), p.GetY(), p.GetZ()));
  }
  for (auto _ : state)
  {
    GeomAPI_Interpolate interpolation(poles, closed, 1.0e-7);
    interpolation.Perform();
    if (!interpolation.IsDone())
      state.SkipWithError("no curve");
    benchmark::DoNotOptimize(interpolation.Curve());
  }
}

void BM_RZQMoCurve_CreateInterpolatingNurbsCurve(benchmark::State& state)
{
  Library(state, false);
}
void BM_GeomAPI_Interpolate(benchmark::State& state)
{
  Occt(state, false);
}
void BM_RZQMoCurve_CreateInterpolatingNurbsCurve_Closed(benchmark::State& state)
{
  Library(state, true);
}
void BM_GeomAPI_Interpolate_Periodic(benchmark::State& state)
{
  Occt(state, true);
}
}  // namespace

BENCHMARK(BM_RZQMoCurve_CreateInterpolatingNurbsCurve)->Arg(50)->Arg(500);
BENCHMARK(BM_GeomAPI_Interpolate)->Arg(50)->Arg(500);
BENCHMARK(BM_RZQMoCurve_CreateInterpolatingNurbsCurve_Closed)->Arg(50)->Arg(500);
BENCHMARK(BM_GeomAPI_Interpolate_Periodic)->Arg(50)->Arg(500);
