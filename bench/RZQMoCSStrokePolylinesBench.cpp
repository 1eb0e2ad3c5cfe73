// The polyline tools of the pen strokes on strokes of 1 000 and 10 000
// points, each side by side with the plain work it stands on:
// - GetNearestPoint against a minimum search over a std::vector of points;
// - PolylinePlaneIntersect against OCCT's line-plane intersection
//   (IntAna_IntConicQuad) on every segment whose ends lie on either side;
// - PolylineIntersect of a 10-segment chain with the long stroke (its
//   all-pairs loop) against OCCT's line-line extrema (Extrema_ExtElC) on
//   every pair.
// The per_point counter gives the time per point of the long stroke; run
// with --benchmark_repetitions and --benchmark_enable_random_interleaving
// for paired figures.
#include <benchmark/benchmark.h>

#include <Extrema_ExtElC.hxx>
#include <IntAna_IntConicQuad.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <limits>
#include <vector>

#include "RZQMoCSStrokeUtilities.h"
#include "VGTMathConstants.h"

namespace
{
// A wavy stroke along x, 0.05 apart, crossing y = 0 every 63 points or so.
VGTListValVGTMathPoint WavyStroke(int size)
{
  VGTListValVGTMathPoint points(size);
  for (int i = 0; i < size; ++i)
    points.Append(VGTMathPoint(0.05 * i, std::sin(0.05 * i), 0.0));
  return points;
}

std::vector<gp_Pnt> Plain(const VGTListValVGTMathPoint& points)
{
  std::vector<gp_Pnt> plain;
  plain.reserve(static_cast<std::size_t>(points.Size()));
  for (const VGTMathPoint& p : points)
    plain.emplace_back(p.GetX(), p.GetY(), p.GetZ());
  return plain;
}

// Ten segments zigzagging across the whole length of the stroke.
VGTListValVGTMathPoint Zigzag(double length)
{
  VGTListValVGTMathPoint points;
  for (int k = 0; k <= 10; ++k)
    points.Append(VGTMathPoint(length * k / 10.0, k % 2 == 0 ? -2.0 : 2.0, 0.0));
  return points;
}

void PerPoint(benchmark::State& state)
{
  state.counters["per_point"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

// The plane y = 0, square to y.
const VGTMathPlane kPlane(VGTMathO, VGTMathVector(1, 0, 0), VGTMathVector(0, 0, -1));
}  // namespace

static void BM_GetNearestPoint(benchmark::State& state)
{
  VGTListValVGTMathPoint points = WavyStroke(static_cast<int>(state.range(0)));
  const VGTMathPoint p(20.0, 3.0, 1.0);
  for (auto _ : state)
  {
    double distance = 0.0;
    benchmark::DoNotOptimize(RZQMoCSStrokeUtilities::GetNearestPoint(points, p, &distance));
    benchmark::DoNotOptimize(distance);
  }
  PerPoint(state);
}
BENCHMARK(BM_GetNearestPoint)->Arg(1000)->Arg(10000);

static void BM_PlainNearest_StdVector(benchmark::State& state)
{
  const std::vector<gp_Pnt> points = Plain(WavyStroke(static_cast<int>(state.range(0))));
  const gp_Pnt p(20.0, 3.0, 1.0);
  for (auto _ : state)
  {
    std::size_t best = 0;
    double bestSq = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < points.size(); ++k)
    {
      const double squareDistance = points[k].SquareDistance(p);
      if (squareDistance < bestSq)
      {
        bestSq = squareDistance;
        best = k;
      }
    }
    benchmark::DoNotOptimize(best);
    benchmark::DoNotOptimize(bestSq);
  }
  PerPoint(state);
}
BENCHMARK(BM_PlainNearest_StdVector)->Arg(1000)->Arg(10000);

static void BM_PolylinePlaneIntersect(benchmark::State& state)
{
  const VGTListValVGTMathPoint points = WavyStroke(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    VGTRawColldouble uv;
    benchmark::DoNotOptimize(RZQMoCSStrokeUtilities::PolylinePlaneIntersect(points, kPlane, uv));
    benchmark::DoNotOptimize(uv.Size());
  }
  PerPoint(state);
}
BENCHMARK(BM_PolylinePlaneIntersect)->Arg(1000)->Arg(10000);

static void BM_PlainPlaneCrossings_OCCT(benchmark::State& state)
{
  const std::vector<gp_Pnt> points = Plain(WavyStroke(static_cast<int>(state.range(0))));
  const gp_Pln plane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
  for (auto _ : state)
  {
    std::vector<double> uv;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
    {
      const gp_Pnt& a = points[k];
      const gp_Pnt& b = points[k + 1];
      if ((a.Y() > 0.0) == (b.Y() > 0.0))
        continue;
      const IntAna_IntConicQuad meeting(gp_Lin(a, gp_Dir(gp_Vec(a, b))), plane, VGTMathAngularTolerance,
                                        VGTMathDefaultTolerance);
      if (meeting.IsDone() && !meeting.IsParallel() && meeting.NbPoints() == 1)
      {
        uv.push_back(meeting.Point(1).X());
        uv.push_back(-meeting.Point(1).Z());
      }
    }
    benchmark::DoNotOptimize(uv.data());
  }
  PerPoint(state);
}
BENCHMARK(BM_PlainPlaneCrossings_OCCT)->Arg(1000)->Arg(10000);

static void BM_PolylineIntersect_TenSegments(benchmark::State& state)
{
  VGTListValVGTMathPoint stroke = WavyStroke(static_cast<int>(state.range(0)));
  VGTListValVGTMathPoint chain = Zigzag(0.05 * static_cast<double>(state.range(0)));
  for (auto _ : state)
  {
    VGTRawColldouble firstParams, secondParams;
    benchmark::DoNotOptimize(
      RZQMoCSStrokeUtilities::PolylineIntersect(chain, stroke, &firstParams, &secondParams, 1e-3));
    benchmark::DoNotOptimize(firstParams.Size());
  }
  PerPoint(state);
}
BENCHMARK(BM_PolylineIntersect_TenSegments)->Arg(1000)->Arg(10000);

static void BM_PlainLineExtrema_OCCT(benchmark::State& state)
{
  const std::vector<gp_Pnt> stroke = Plain(WavyStroke(static_cast<int>(state.range(0))));
  const std::vector<gp_Pnt> chain = Plain(Zigzag(0.05 * static_cast<double>(state.range(0))));
  for (auto _ : state)
  {
    int crossings = 0;
    for (std::size_t j = 0; j + 1 < stroke.size(); ++j)
    {
      const gp_Lin second(stroke[j], gp_Dir(gp_Vec(stroke[j], stroke[j + 1])));
      const double secondLength = stroke[j].Distance(stroke[j + 1]);
      for (std::size_t i = 0; i + 1 < chain.size(); ++i)
      {
        const gp_Lin first(chain[i], gp_Dir(gp_Vec(chain[i], chain[i + 1])));
        const Extrema_ExtElC extrema(first, second, VGTMathAngularTolerance);
        if (!extrema.IsDone() || extrema.IsParallel())
          continue;
        Extrema_POnCurv onFirst, onSecond;
        extrema.Points(1, onFirst, onSecond);
        const double a = onFirst.Parameter() / chain[i].Distance(chain[i + 1]);
        const double b = onSecond.Parameter() / secondLength;
        if (a >= 0.0 && a <= 1.0 && b >= 0.0 && b <= 1.0 && extrema.SquareDistance(1) < 1e-6)
          ++crossings;
      }
    }
    benchmark::DoNotOptimize(crossings);
  }
  PerPoint(state);
}
BENCHMARK(BM_PlainLineExtrema_OCCT)->Arg(1000)->Arg(10000);
