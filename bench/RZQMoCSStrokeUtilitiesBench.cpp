// The display strip of a 10 000-point pen stroke (redrawn whole at 120 Hz,
// it must cost under 0.8 us a point), in its two ribbon modes, side by side
// with the plain work it stands on: writing the four arrays of a ribbon of
// constant width from a std::vector of points. The per_point counter gives
// the time of one stroke point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "RZQMoCSStrokeUtilities.h"

namespace
{
constexpr int kPoints = 10000;

// A wavy pen stroke with samples 0.3 apart along x (more than the taper
// step, so that every sample gives a pair), one normal and one pressure per
// point.
struct PenStroke
{
  VGTListValVGTMathPoint points;
  VGTListValVGTMathVector normals;
  VGTRawColldouble pressures;

  PenStroke()
  {
    for (int i = 0; i < kPoints; ++i)
    {
      const double x = 0.3 * i;
      points.Append(VGTMathPoint(x, 5.0 * std::sin(0.01 * x), 0.0));
      normals.Append(VGTMathVector(0.0, 0.0, 1.0));
      pressures.Append(2.0 + 6.0 * (i % 100) / 100.0);
    }
  }
};

void PerPoint(benchmark::State& state)
{
  state.counters["per_point"] =
    benchmark::Counter(kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Release(unsigned int* indices, float* vertices, float* normals, float* colours)
{
  benchmark::DoNotOptimize(vertices);
  benchmark::ClobberMemory();
  delete[] indices;
  delete[] vertices;
  delete[] normals;
  delete[] colours;
}

void StrokeStrip(benchmark::State& state, bool roundTips)
{
  PenStroke stroke;
  const int colour = RZQMoCSStrokeUtilities::EncodeRGBA(20, 40, 200, 255);
  for (auto _ : state)
  {
    int count = 0;
    unsigned int* indices = nullptr;
    float *vertices = nullptr, *normals = nullptr, *colours = nullptr;
    VGTRawColldouble envelopePressures;
    RZQMoCSStrokeUtilities::CreateStrokeTriangularStrip(2.0, 3.0, stroke.points, stroke.normals, colour, count,
                                                        indices, vertices, normals, colours, 0.1, roundTips,
                                                        &stroke.pressures, &envelopePressures);
    Release(indices, vertices, normals, colours);
  }
  PerPoint(state);
}
}  // namespace

static void BM_StrokeStrip_Tapered(benchmark::State& state)
{
  StrokeStrip(state, false);
}
BENCHMARK(BM_StrokeStrip_Tapered);

static void BM_StrokeStrip_RoundTips(benchmark::State& state)
{
  StrokeStrip(state, true);
}
BENCHMARK(BM_StrokeStrip_RoundTips);

// The plain ribbon: each point offset by a fixed side, written with its
// index, normal and colour into arrays of the same sizes.
static void BM_PlainRibbon_StdVector(benchmark::State& state)
{
  std::vector<double> xyz;
  for (int i = 0; i < kPoints; ++i)
  {
    const double x = 0.3 * i;
    xyz.insert(xyz.end(), {x, 5.0 * std::sin(0.01 * x), 0.0});
  }
  for (auto _ : state)
  {
    const std::size_t count = 2 * kPoints;
    auto* indices = new unsigned int[count];
    auto* vertices = new float[3 * count];
    auto* normals = new float[3 * count];
    auto* colours = new float[4 * count];
    for (std::size_t v = 0; v < count; ++v)
    {
      const std::size_t p = 3 * (v / 2);
      const double side = (v % 2 == 0) ? -1.0 : 1.0;
      indices[v] = static_cast<unsigned int>(v);
      vertices[3 * v] = static_cast<float>(xyz[p]);
      vertices[3 * v + 1] = static_cast<float>(xyz[p + 1] + side);
      vertices[3 * v + 2] = static_cast<float>(xyz[p + 2]);
      normals[3 * v] = 0.0f;
      normals[3 * v + 1] = 0.0f;
      normals[3 * v + 2] = 1.0f;
      colours[4 * v] = 0.078125f;
      colours[4 * v + 1] = 0.15625f;
      colours[4 * v + 2] = 0.78125f;
      colours[4 * v + 3] = 0.984375f;
    }
    Release(indices, vertices, normals, colours);
  }
  PerPoint(state);
}
BENCHMARK(BM_PlainRibbon_StdVector);
