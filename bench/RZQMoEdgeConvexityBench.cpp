// The convexity of every edge of a plate drilled with a 15 x 15 grid of
// holes (687 edges: 12 of the plate, two rims and a seam per hole), asked
// edge by edge through RZQMoEdge::GetConvexity, and through the store of
// RZQMoEdge::GetConvexityWithCache (its first and second pass), side by side
// with OCCT's analysis of the same shape (BRepOffset_Analyse, which finds
// the connection type of every edge).
#include <benchmark/benchmark.h>

#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepOffset_Analyse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include "RZQBenchPaired.h"
#include "RZQMoEdge.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTGeoFactory.h"
#include "VGTListPtrVGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
constexpr double Angle = 0.0087266463;

struct DrilledPlate
{
  TopoDS_Shape shape;
  VGTGeoFactory* factory = nullptr;
  VGTBody* body = nullptr;
  VGTSoftwareConfiguration* config = nullptr;
  std::vector<VGTEdge*> edges;

  DrilledPlate()
  {
    BRep_Builder builder;
    TopoDS_Compound holes;
    builder.MakeCompound(holes);
    for (int i = 0; i < 15; ++i)
      for (int j = 0; j < 15; ++j)
        builder.Add(holes, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10.0 * i + 10.0, 10.0 * j + 10.0, -1.0), gp::DZ()),
                                                    3.0, 12.0)
                               .Shape());
    shape = BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(160.0, 160.0, 10.0).Shape(), holes).Shape();
    factory = VGTCreateYDNContainer(0.001);
    body = VGTMakeBodyFromShape(factory, shape);
    config = VGTCreateSoftwareConfiguration();
    VGTListPtrVGTCell cells;
    body->GetAllCells(cells, 1);
    for (VGTCell* cell : cells)
      edges.push_back(static_cast<VGTEdge*>(cell));
  }
};

DrilledPlate& Plate()
{
  static DrilledPlate plate;
  return plate;
}

int Uncached(DrilledPlate& plate)
{
  int sum = 0;
  for (VGTEdge* edge : plate.edges)
    sum += RZQMoEdge::GetConvexity(edge, plate.body, plate.config);
  return sum;
}

int Cached(DrilledPlate& plate)
{
  int sum = 0;
  for (VGTEdge* edge : plate.edges)
    sum += RZQMoEdge::GetConvexityWithCache(plate.config, edge, plate.body);
  return sum;
}

void Analyse(DrilledPlate& plate)
{
  BRepOffset_Analyse analyse(plate.shape, Angle);
  benchmark::DoNotOptimize(analyse.IsDone());
}
}  // namespace

// The uncached pass against OCCT's analysis.
static void BM_Convexity_Uncached_vs_BRepOffsetAnalyse(benchmark::State& state)
{
  DrilledPlate& plate = Plate();
  RZQBench::RunPaired(
      state, [&] { benchmark::DoNotOptimize(Uncached(plate)); }, [&] { Analyse(plate); },
      static_cast<double>(plate.edges.size()));
}
BENCHMARK(BM_Convexity_Uncached_vs_BRepOffsetAnalyse)->Unit(benchmark::kMillisecond);

// The first pass through the store (emptied before it) against OCCT's
// analysis.
static void BM_Convexity_CachedFirstPass_vs_BRepOffsetAnalyse(benchmark::State& state)
{
  DrilledPlate& plate = Plate();
  RZQBench::RunPaired(
      state,
      [&] {
        RZQMoEdge::GetConvexityWithCache(nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(Cached(plate));
      },
      [&] { Analyse(plate); }, static_cast<double>(plate.edges.size()));
}
BENCHMARK(BM_Convexity_CachedFirstPass_vs_BRepOffsetAnalyse)->Unit(benchmark::kMillisecond);

// The second pass (every edge stored) against the uncached pass.
static void BM_Convexity_CachedSecondPass_vs_Uncached(benchmark::State& state)
{
  DrilledPlate& plate = Plate();
  RZQMoEdge::GetConvexityWithCache(nullptr, nullptr, nullptr);
  Cached(plate);
  RZQBench::RunPaired(
      state, [&] { benchmark::DoNotOptimize(Cached(plate)); }, [&] { benchmark::DoNotOptimize(Uncached(plate)); },
      static_cast<double>(plate.edges.size()));
  RZQMoEdge::GetConvexityWithCache(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_Convexity_CachedSecondPass_vs_Uncached)->Unit(benchmark::kMillisecond);
