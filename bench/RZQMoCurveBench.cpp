// The circle through three points and the bounded line meeting it stands
// on, against the calls beneath them: OCCT's own circle through three points
// and the modeler's line intersection.
#include <benchmark/benchmark.h>

#include <gce_MakeCirc.hxx>
#include <gp_Circ.hxx>

#include "RZQMoCurve.h"
#include "RZQMoGeometryUtilities.h"

static void BM_RZQMoCurve_CreateMathCircle(benchmark::State& state)
{
  // The three points lie in the plane z = 1, each at distance 5 from (0, 0, 1), so the circle
  // sought has radius 5 about that point. Three points in a line would define no circle.
  const VGTMathPoint p1(5, 0, 1), p2(0, 5, 1), p3(-4, -3, 1);
  for (auto _ : state)
  {
    VGTMathCircle circle;
    benchmark::DoNotOptimize(RZQMoCurve::CreateMathCircle(p1, p2, p3, circle));
    benchmark::DoNotOptimize(circle);
  }
}
BENCHMARK(BM_RZQMoCurve_CreateMathCircle);

static void BM_gceMakeCirc_ThreePoints(benchmark::State& state)
{
  const gp_Pnt p1(5, 0, 1), p2(0, 5, 1), p3(-4, -3, 1);
  for (auto _ : state)
  {
    const gce_MakeCirc make(p1, p2, p3);
    benchmark::DoNotOptimize(make.IsDone());
    // Value() raises an OCCT exception when no circle was built. These points are not in line, so
    // it can be read without branching on IsDone().
    benchmark::DoNotOptimize(make.Value());
  }
}
BENCHMARK(BM_gceMakeCirc_ThreePoints);

static void BM_RZQMoGeometryUtilities_Intersect(benchmark::State& state)
{
  // The lines cross at (1, 2, 0), halfway along the first and a quarter of the way along the
  // second. BM_VGTMathLine_Intersect takes the same pair and tolerance; change both together or
  // the times no longer compare.
  const VGTMathLine line1(VGTMathPoint(-1, 2, 0), VGTMathPoint(3, 2, 0));
  const VGTMathLine line2(VGTMathPoint(1, 0, 0), VGTMathPoint(1, 8, 0));
  for (auto _ : state)
  {
    VGTMathPoint point;
    double params[2];
    benchmark::DoNotOptimize(RZQMoGeometryUtilities::Intersect(line1, line2, point, params, 0.001));
    benchmark::DoNotOptimize(point);
  }
}
BENCHMARK(BM_RZQMoGeometryUtilities_Intersect);

static void BM_VGTMathLine_Intersect(benchmark::State& state)
{
  const VGTMathLine line1(VGTMathPoint(-1, 2, 0), VGTMathPoint(3, 2, 0));
  const VGTMathLine line2(VGTMathPoint(1, 0, 0), VGTMathPoint(1, 8, 0));
  for (auto _ : state)
  {
    double a = 0.0, b = 0.0;
    // The limits of 1e6 either way lie far beyond the crossing, so they do not cut it off.
    benchmark::DoNotOptimize(line1.Intersect(line2, -1e6, 1e6, -1e6, 1e6, 0.001, a, b));
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_VGTMathLine_Intersect);

// The curvature vector of a circle, inside its try context, against the
// evaluation of the derivatives it stands on.
namespace
{
struct CircleInFactory
{
  // Members are initialised in the order of their declaration, so factory must stay declared
  // before circle, which is created from it.
  CircleInFactory()
    : factory(VGTCreateYDNContainer()),
      circle(factory->CreateCircle(4.0, VGTMathPlane(VGTMathPoint(1, 2, 3), VGTMathVector(0, 0, 1)), 0.0, 3.0))
  {
  }
  ~CircleInFactory() { VGTCloseYDNContainer(factory); }
  VGTGeoFactory* factory;
  VGTCircle* circle;
};
}  // namespace

static void BM_RZQMoCurve_EvalCurvature(benchmark::State& state)
{
  const CircleInFactory fixture;
  // The parameter lies inside the circle's limits of 0.0 to 3.0. With radius 4 the curvature there
  // is 1/4 = 0.25, as it is anywhere on the circle.
  const VGTCrvParam param(1.0);
  for (auto _ : state)
    benchmark::DoNotOptimize(RZQMoCurve::EvalCurvature(fixture.circle, param));
}
BENCHMARK(BM_RZQMoCurve_EvalCurvature);

static void BM_VGTCurve_EvalDerivativesBesideCurvature(benchmark::State& state)
{
  const CircleInFactory fixture;
  const VGTCrvParam param(1.0);
  for (auto _ : state)
  {
    VGTMathVector d1, d2;
    // The first and second derivatives are enough to work out a curvature, so a null pointer is
    // passed instead of asking for the position.
    fixture.circle->Eval(param, VGTCrvEvalCommand::EvalUpToSecondDerivative, nullptr, &d1, &d2);
    benchmark::DoNotOptimize(d1);
    benchmark::DoNotOptimize(d2);
  }
}
BENCHMARK(BM_VGTCurve_EvalDerivativesBesideCurvature);
