// The curve intersections and the tessellation, against the OCCT calls
// beneath them: IntTools_EdgeEdge for two curves, IntCurveSurface_HInter for
// a curve and a surface, GCPnts_TangentialDeflection for the polyline.
#include <benchmark/benchmark.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include "RZQMoCurve.h"
#include "VGTGeoFactory.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurface.h"

namespace
{
// A factory with a line across a circle of radius 5 and a sphere of radius
// 5, both about the origin.
struct Scene
{
  // The factory comes first in declaration order because the line, the circle and the sphere are
  // created from it. The line runs 20 long through the centre, so it meets both the circle and the
  // sphere at x = -5 and x = 5.
  Scene()
    : factory(VGTCreateYDNContainer(0.001)), config(VGTCreateSoftwareConfiguration()),
      line(factory->CreateLine({-10, 0, 0}, {10, 0, 0})),
      circle(factory->CreateCircle(5.0, VGTMathPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.0, 2.0 * VGTPI)),
      sphere(VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(gp_Ax3(), 5.0)))
  {
  }
  // The curves and the sphere are not removed one by one; closing their factory ends their use.
  // The configuration comes from its own create call and is released separately.
  ~Scene()
  {
    config->Release();
    VGTCloseYDNContainer(factory);
  }
  VGTGeoFactory* factory;
  VGTSoftwareConfiguration* config;
  VGTCurve* line;
  VGTCurve* circle;
  VGTSurface* sphere;
};
}  // namespace

static void BM_RZQMoCurve_IntersectCurves(benchmark::State& state)
{
  Scene scene;
  VGTRawColldouble params1, params2;
  for (auto _ : state)
    benchmark::DoNotOptimize(RZQMoCurve::Intersect(scene.config, scene.line, scene.circle, params1, params2));
}
BENCHMARK(BM_RZQMoCurve_IntersectCurves);

static void BM_IntToolsEdgeEdge_LineCircle(benchmark::State& state)
{
  const Handle(Geom_Line) line = new Geom_Line(gp_Pnt(-10, 0, 0), gp_Dir(1, 0, 0));
  const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(), 5.0);
  for (auto _ : state)
  {
    // Both edges are built inside the loop, so their construction counts in the time. The line's
    // range 0 to 20 runs from x = -10 to x = 10, and the crossings fall at 5 and 15 on it, at pi
    // and at the closing point 0 = 2 pi on the circle.
    IntTools_EdgeEdge intersection(BRepBuilderAPI_MakeEdge(line, 0, 20), BRepBuilderAPI_MakeEdge(circle, 0, 2 * M_PI));
    intersection.Perform();
    benchmark::DoNotOptimize(intersection.CommonParts().Length());
  }
}
BENCHMARK(BM_IntToolsEdgeEdge_LineCircle);

static void BM_RZQMoCurve_IntersectSurface(benchmark::State& state)
{
  Scene scene;
  VGTRawColldouble params;
  // The range 0 to 20 matches the one given to the line's adaptor in
  // BM_IntCurveSurfaceHInter_LineSphere; keep the two equal for a fair comparison.
  const VGTCrvLimits limits(VGTCrvParam(0), VGTCrvParam(20));
  for (auto _ : state)
    benchmark::DoNotOptimize(RZQMoCurve::Intersect(scene.config, scene.line, limits, scene.sphere, params));
}
BENCHMARK(BM_RZQMoCurve_IntersectSurface);

static void BM_IntCurveSurfaceHInter_LineSphere(benchmark::State& state)
{
  const Handle(Geom_Line) line = new Geom_Line(gp_Pnt(-10, 0, 0), gp_Dir(1, 0, 0));
  const Handle(Geom_SphericalSurface) sphere = new Geom_SphericalSurface(gp_Ax3(), 5.0);
  for (auto _ : state)
  {
    IntCurveSurface_HInter intersection;
    // The ranges cover the full sphere, u once round and v from pole to pole, so both crossings
    // count, at 5 and 15 on the line. The adaptors are made anew on each pass and are part of the
    // time.
    intersection.Perform(new GeomAdaptor_Curve(line, 0, 20),
                         new GeomAdaptor_Surface(sphere, 0, 2 * M_PI, -M_PI / 2, M_PI / 2));
    benchmark::DoNotOptimize(intersection.NbPoints());
  }
}
BENCHMARK(BM_IntCurveSurfaceHInter_LineSphere);

static void BM_RZQMoCurve_GetTessellation(benchmark::State& state)
{
  Scene scene;
  const VGTCrvLimits limits(VGTCrvParam(0), VGTCrvParam(2 * VGTPI));
  for (auto _ : state)
  {
    double* points = nullptr;
    benchmark::DoNotOptimize(RZQMoCurve::GetTessellation(scene.circle, limits, points, 0.01));
    // The caller owns the array of points, so it is freed on each pass, within the time. Starting
    // from a null pointer keeps this valid even if no array was handed back.
    delete[] points;
  }
}
BENCHMARK(BM_RZQMoCurve_GetTessellation);

static void BM_GCPntsTangentialDeflection_Circle(benchmark::State& state)
{
  const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(), 5.0);
  for (auto _ : state)
  {
    GeomAdaptor_Curve adaptor(circle, 0, 2 * M_PI);
    // The chord limit of 0.01, the same figure as in BM_RZQMoCurve_GetTessellation, decides the
    // count here: on radius 5 it allows steps of 2 acos(1 - 0.01 / 5), about 0.126 radians, so
    // some 50 chords, well under the angular limit of pi / 4.
    GCPnts_TangentialDeflection polyline(adaptor, 0, 2 * M_PI, M_PI / 4, 0.01, 2);
    benchmark::DoNotOptimize(polyline.NbPoints());
  }
}
BENCHMARK(BM_GCPntsTangentialDeflection_Circle);
