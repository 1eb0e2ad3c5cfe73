// Point projections and minimum distances through the modeler's operators
// against the OCCT calls they stand on: the projection of a point on a
// segment and on a sphere, the parameter of a point on a sphere, and the
// minimum distances from a point to a segment and between two skew
// segments.
#include <benchmark/benchmark.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax3.hxx>

#include "RZQMoCurve.h"
#include "RZQMoSurface.h"
#include "VGTGeoFactory.h"
#include "VGTLine.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
// Both segments are 10 long. The first runs along x; the other runs along y at height 5 and passes
// above the first one's midpoint. The sphere has radius 5 about the origin. Each benchmark makes
// its own Scene before its timed loop, so the setup is not measured.
struct Scene
{
  // Members are initialised in the order of their declaration, so factory has to stay declared
  // ahead of the segments and the sphere that are made from it.
  Scene()
    : factory(VGTCreateYDNContainer()), config(VGTCreateSoftwareConfiguration()),
      segment(factory->CreateLine({0, 0, 0}, {10, 0, 0})), other(factory->CreateLine({5, -5, 5}, {5, 5, 5})),
      sphere(VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(gp_Ax3(), 5.0)))
  {
  }
  ~Scene()
  {
    config->Release();
    VGTCloseYDNContainer(factory);
  }
  VGTGeoFactory* factory;
  VGTSoftwareConfiguration* config;
  VGTLine* segment;
  VGTLine* other;
  VGTSurface* sphere;
};
}  // namespace

// The point stands over the inside of the segment: its foot is (4, 0, 0), at distance 3.
static void BM_RZQMoCurve_GetProjection_Segment(benchmark::State& state)
{
  Scene scene;
  VGTMathPoint foot;
  double w = 0.0;
  for (auto _ : state)
    benchmark::DoNotOptimize(
      RZQMoCurve::GetProjection(scene.config, scene.segment, {4, 3, 0}, foot, &w, nullptr, true, nullptr));
}
BENCHMARK(BM_RZQMoCurve_GetProjection_Segment);

static void BM_GeomAPI_ProjectPointOnCurve_Segment(benchmark::State& state)
{
  Scene scene;
  Handle(Geom_Curve) curve = VGTGeomCurveOf(scene.segment);
  for (auto _ : state)
  {
    // The range 0 to 10 limits the line to the segment's length. Parameter(1) may be read only
    // when a perpendicular foot was found, hence the test of NbPoints; here the foot is at
    // parameter 4.
    GeomAPI_ProjectPointOnCurve projection(gp_Pnt(4, 3, 0), curve, 0.0, 10.0);
    benchmark::DoNotOptimize(projection.NbPoints() ? projection.Parameter(1) : 0.0);
  }
}
BENCHMARK(BM_GeomAPI_ProjectPointOnCurve_Segment);

static void BM_RZQMoSurface_GetProjection_Sphere(benchmark::State& state)
{
  Scene scene;
  VGTSurParam uv;
  for (auto _ : state)
    benchmark::DoNotOptimize(RZQMoSurface::GetProjection(scene.sphere, scene.config, {3, 1, 7}, uv, nullptr));
}
BENCHMARK(BM_RZQMoSurface_GetProjection_Sphere);

static void BM_GeomAPI_ProjectPointOnSurf_Sphere(benchmark::State& state)
{
  Scene scene;
  Handle(Geom_Surface) surface = VGTGeomSurfaceOf(scene.sphere);
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  surface->Bounds(u1, u2, v1, v2);
  for (auto _ : state)
  {
    // The constructor does the projecting and NbPoints only reads the count, so the object is
    // built anew in each iteration.
    GeomAPI_ProjectPointOnSurf projection(gp_Pnt(3, 1, 7), surface, u1, u2, v1, v2);
    benchmark::DoNotOptimize(projection.NbPoints());
  }
}
BENCHMARK(BM_GeomAPI_ProjectPointOnSurf_Sphere);

static void BM_RZQMoSurface_GetParameter_Sphere(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
    benchmark::DoNotOptimize(RZQMoSurface::GetParameter(scene.sphere, scene.config, {3, 1, 7}));
}
BENCHMARK(BM_RZQMoSurface_GetParameter_Sphere);

// The point lies past the segment's end, so the nearest point is the end (10, 0, 0) and not a
// perpendicular foot: offsets of 3 and 4 give a distance of 5.
static void BM_RZQMoCurve_MinimumDistance_PointSegment(benchmark::State& state)
{
  Scene scene;
  VGTCrvParam w;
  VGTMathPoint foot;
  for (auto _ : state)
    benchmark::DoNotOptimize(RZQMoCurve::MinimumDistance(scene.segment, scene.config, {13, 4, 0}, w, foot));
}
BENCHMARK(BM_RZQMoCurve_MinimumDistance_PointSegment);

static void BM_BRepExtrema_DistShapeShape_PointSegment(benchmark::State& state)
{
  Scene scene;
  // The edge and vertex are built outside the loop, so only the distance search is timed. That
  // search also considers the edge's end vertices, which this point needs.
  const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(VGTGeomCurveOf(scene.segment), 0.0, 10.0);
  const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(13, 4, 0));
  for (auto _ : state)
  {
    BRepExtrema_DistShapeShape distance(vertex, edge);
    benchmark::DoNotOptimize(distance.Value());
  }
}
BENCHMARK(BM_BRepExtrema_DistShapeShape_PointSegment);

// The nearest points are the two midpoints, (5, 0, 0) and (5, 0, 5), at distance 5, so no end
// point decides the result.
static void BM_RZQMoCurve_MinimumDistance_TwoSegments(benchmark::State& state)
{
  Scene scene;
  VGTCrvParam w1, w2;
  VGTMathPoint p1, p2;
  for (auto _ : state)
    benchmark::DoNotOptimize(
      RZQMoCurve::MinimumDistance(scene.segment, scene.config, scene.other, w1, w2, p1, p2, nullptr));
}
BENCHMARK(BM_RZQMoCurve_MinimumDistance_TwoSegments);

static void BM_BRepExtrema_DistShapeShape_TwoSegments(benchmark::State& state)
{
  Scene scene;
  const TopoDS_Edge first = BRepBuilderAPI_MakeEdge(VGTGeomCurveOf(scene.segment), 0.0, 10.0);
  const TopoDS_Edge second = BRepBuilderAPI_MakeEdge(VGTGeomCurveOf(scene.other), 0.0, 10.0);
  for (auto _ : state)
  {
    BRepExtrema_DistShapeShape distance(first, second);
    benchmark::DoNotOptimize(distance.Value());
  }
}
BENCHMARK(BM_BRepExtrema_DistShapeShape_TwoSegments);
