// The modeler's curves and surfaces against the OCCT calls they stand on:
// evaluating a circle with its derivatives, the first derivatives of a
// cylinder, inverting a point on a cylinder, and finding the modeler object
// of an OCCT curve the factory knows.
#include <benchmark/benchmark.h>

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>

#include "VGTCurve.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTSurface.h"

namespace
{
constexpr int kSamples = 1000;

// A factory holding a circle and a cylinder made in OCCT, and the modeler
// objects that stand for them.
struct Scene
{
  Scene()
    : factory(VGTCreateYDNContainer(0.001)),
      occtCircle(new Geom_Circle(gp_Ax2(), 2.0)),
      occtCylinder(new Geom_CylindricalSurface(gp_Ax3(), 4.0)),
      circle(VGTMakeCurveFromGeom(factory, occtCircle)),
      cylinder(VGTMakeSurfaceFromGeom(factory, occtCylinder))
  {
  }
  ~Scene() { VGTCloseYDNContainer(factory); }

  VGTGeoFactory* factory;
  Handle(Geom_Circle) occtCircle;
  Handle(Geom_CylindricalSurface) occtCylinder;
  VGTCurve* circle;
  VGTSurface* cylinder;
};
}  // namespace

static void BM_VGTCurve_EvalUpToSecondDerivative(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
  {
    VGTMathPoint p;
    VGTMathVector d1, d2;
    for (int i = 0; i < kSamples; ++i)
      scene.circle->Eval(VGTCrvParam(i * 0.001), VGTCrvEvalCommand::EvalUpToSecondDerivative, &p, &d1, &d2);
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(d2);
  }
}
BENCHMARK(BM_VGTCurve_EvalUpToSecondDerivative);

static void BM_GeomCurve_D2(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
  {
    gp_Pnt p;
    gp_Vec d1, d2;
    for (int i = 0; i < kSamples; ++i)
      scene.occtCircle->D2(i * 0.001, p, d1, d2);
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(d2);
  }
}
BENCHMARK(BM_GeomCurve_D2);

static void BM_VGTSurface_EvalFirstDeriv(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
  {
    VGTMathVector du, dv;
    for (int i = 0; i < kSamples; ++i)
      scene.cylinder->EvalFirstDeriv(VGTSurParam(i * 0.001, i * 0.002), du, dv);
    benchmark::DoNotOptimize(du);
  }
}
BENCHMARK(BM_VGTSurface_EvalFirstDeriv);

static void BM_GeomSurface_D1(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
  {
    gp_Pnt p;
    gp_Vec du, dv;
    for (int i = 0; i < kSamples; ++i)
      scene.occtCylinder->D1(i * 0.001, i * 0.002, p, du, dv);
    benchmark::DoNotOptimize(du);
  }
}
BENCHMARK(BM_GeomSurface_D1);

static void BM_VGTSurface_GetParam(benchmark::State& state)
{
  Scene scene;
  const VGTMathPoint point(1.0, 5.0, 2.0);
  for (auto _ : state)
  {
    VGTSurParam param;
    benchmark::DoNotOptimize(scene.cylinder->GetParam(point, param));
  }
}
BENCHMARK(BM_VGTSurface_GetParam);

static void BM_GeomAPI_ProjectPointOnSurf(benchmark::State& state)
{
  Scene scene;
  const gp_Pnt point(1.0, 5.0, 2.0);
  for (auto _ : state)
  {
    GeomAPI_ProjectPointOnSurf projection(point, scene.occtCylinder, 0.0, 2 * M_PI, -1.0e10, 1.0e10);
    double u = 0.0, v = 0.0;
    projection.LowerDistanceParameters(u, v);
    benchmark::DoNotOptimize(u);
  }
}
BENCHMARK(BM_GeomAPI_ProjectPointOnSurf);

// The bridge's lookup of a known OCCT curve, in a factory of 1000 objects.
static void BM_VGTMakeCurveFromGeom_Known(benchmark::State& state)
{
  Scene scene;
  for (int i = 0; i < kSamples; ++i)
    VGTMakeCurveFromGeom(scene.factory, new Geom_Circle(gp_Ax2(), 1.0 + i));
  for (auto _ : state)
    benchmark::DoNotOptimize(VGTMakeCurveFromGeom(scene.factory, scene.occtCircle));
}
BENCHMARK(BM_VGTMakeCurveFromGeom_Known);
