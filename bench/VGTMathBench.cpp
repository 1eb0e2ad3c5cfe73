// The modeler's mathematics against the OCCT calls they stand on: applying
// a transformation to points, the distance between two lines, the angle
// between two vectors and the foot of a point on a plane.
#include <benchmark/benchmark.h>

#include <ElSLib.hxx>
#include <Extrema_ExtElC.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "VGTMathPlane.h"
#include "VGTMathTransformation.h"

namespace
{
// Benchmarks come in pairs that feed the same geometry to the modeler's mathematics and to OCCT,
// so an input changed on one side must change on the other. Fixed operands are built before the
// timed loop. The OCCT line extrema is built inside it, because its constructor does the
// computing.
constexpr int kPoints = 1000;
}  // namespace

static void BM_VGTMathTransformation_ApplyToPoints(benchmark::State& state)
{
  const VGTMathTransformation t = VGTMathTransformation(VGTMathVector(1, 2, 3)) *
                                  VGTMathTransformation(0.7, VGTMathLine(VGTMathPoint(1, 0, 0), VGTMathVector(1, 1, 1)));
  for (auto _ : state)
  {
    VGTMathPoint p(0.5, 0.25, 0.125);
    // Each result is the next input, so the 1000 applications form a dependent chain and one
    // iteration's time covers them all.
    for (int i = 0; i < kPoints; ++i)
      p = t * p;
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_VGTMathTransformation_ApplyToPoints);

static void BM_gpTrsf_ApplyToPoints(benchmark::State& state)
{
  gp_Trsf rotation, translation;
  rotation.SetRotation(gp_Ax1(gp_Pnt(1, 0, 0), gp_Dir(1, 1, 1)), 0.7);
  translation.SetTranslation(gp_Vec(1, 2, 3));
  // The right factor acts first: a point turns about the axis, then moves by (1, 2, 3).
  const gp_Trsf t = translation * rotation;
  for (auto _ : state)
  {
    gp_XYZ p(0.5, 0.25, 0.125);
    for (int i = 0; i < kPoints; ++i)
      t.Transforms(p);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_gpTrsf_ApplyToPoints);

static void BM_VGTMathLine_DistanceToLine(benchmark::State& state)
{
  const VGTMathLine a(VGTMathPoint(-2, 0, 0), VGTMathPoint(2, 0, 0));
  const VGTMathLine b(VGTMathPoint(0, -1, 5), VGTMathPoint(0, 3, 5));
  for (auto _ : state)
  {
    double u = 0.0, v = 0.0;
    int diagnostic = 0;
    benchmark::DoNotOptimize(a.DistanceTo(b, u, v, diagnostic));
    benchmark::DoNotOptimize(u);
  }
}
BENCHMARK(BM_VGTMathLine_DistanceToLine);

static void BM_ExtremaExtElC_LineLine(benchmark::State& state)
{
  const gp_Lin a(gp_Pnt(-2, 0, 0), gp_Dir(1, 0, 0));
  const gp_Lin b(gp_Pnt(0, -1, 5), gp_Dir(0, 1, 0));
  for (auto _ : state)
  {
    const Extrema_ExtElC extrema(a, b, VGTMathAngularTolerance);
    Extrema_POnCurv pa, pb;
    // Points needs lines that are not parallel. These cross at right angles 5 apart, so solution 1
    // has squared distance 25, at parameter 2 on a.
    extrema.Points(1, pa, pb);
    benchmark::DoNotOptimize(extrema.SquareDistance(1));
    benchmark::DoNotOptimize(pa.Parameter());
  }
}
BENCHMARK(BM_ExtremaExtElC_LineLine);

static void BM_VGTMathVector_AngleTo(benchmark::State& state)
{
  const VGTMathVector a(1, 2, 3), b(-3, 1, 2);
  for (auto _ : state)
    benchmark::DoNotOptimize(a.AngleTo(b, VGTMathK));
}
BENCHMARK(BM_VGTMathVector_AngleTo);

static void BM_gpVec_AngleWithRef(benchmark::State& state)
{
  // The reference k gives the angle its sign: a x b = (1, -11, 7) has a positive z, so the result
  // is +acos(5/14), about 1.21 radians.
  const gp_Vec a(1, 2, 3), b(-3, 1, 2), k(0, 0, 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(a.AngleWithRef(b, k));
}
BENCHMARK(BM_gpVec_AngleWithRef);

static void BM_VGTMathPlane_Project(benchmark::State& state)
{
  const VGTMathPlane plane(VGTMathPoint(1, 2, 3), VGTMathVector(1, 1, 0), VGTMathVector(0, 1, 1));
  for (auto _ : state)
    benchmark::DoNotOptimize(plane.Project(VGTMathPoint(4, 5, 6)));
}
BENCHMARK(BM_VGTMathPlane_Project);

static void BM_ElSLib_PlaneProject(benchmark::State& state)
{
  // The normal (1, 1, 0) x (0, 1, 1) = (1, -1, 1) is perpendicular to the x direction, which
  // therefore stays as given.
  const gp_Pln plane(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(gp_Vec(1, 1, 0).Crossed(gp_Vec(0, 1, 1))), gp_Dir(1, 1, 0)));
  for (auto _ : state)
  {
    double u = 0.0, v = 0.0;
    // Parameters drops the offset along the normal and Value rebuilds the point, so (4, 5, 6)
    // lands on (3, 6, 5).
    ElSLib::Parameters(plane, gp_Pnt(4, 5, 6), u, v);
    benchmark::DoNotOptimize(ElSLib::Value(u, v, plane));
  }
}
BENCHMARK(BM_ElSLib_PlaneProject);
