// The cost of the body checker that RZQMoBody::CheckBody runs, on a plate
// of 150 x 150 x 10 drilled with a 15 x 15 grid of holes of radius 2 (907
// faces): the checks that OCCT's shape check covers (1 and 2, and with 31
// the shell and orientation test on top) against BRepCheck_Analyzer alone,
// and the self-interference check (33) against BOPAlgo_ArgumentAnalyzer
// alone, paired in one run (RZQBenchPaired.h).
#include <benchmark/benchmark.h>

#include <BOPAlgo_ArgumentAnalyzer.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include "RZQBenchPaired.h"
#include "VGTGeoFactory.h"
#include "VGTIYDNBodyChecker.h"
#include "VGTIYDNBodyChecker.hxx"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"

namespace
{
TopoDS_Shape DrilledPlate()
{
  BRepBuilderAPI_MakePolygon outline(gp_Pnt(0, 0, 0), gp_Pnt(150, 0, 0), gp_Pnt(150, 150, 0), gp_Pnt(0, 150, 0),
                                     Standard_True);
  BRepBuilderAPI_MakeFace face(outline.Wire(), Standard_True);
  for (int i = 0; i < 15; ++i)
    for (int j = 0; j < 15; ++j)
    {
      const gp_Circ circle(gp_Ax2(gp_Pnt(5.0 + 10.0 * i, 5.0 + 10.0 * j, 0), gp_Dir(0, 0, 1)), 2.0);
      const TopoDS_Wire hole = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
      face.Add(TopoDS::Wire(hole.Reversed()));
    }
  return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, 10)).Shape();
}

struct Plate
{
  Plate() : factory(VGTCreateYDNContainer()), shape(DrilledPlate()), body(VGTMakeBodyFromShape(factory, shape)) {}
  ~Plate() { VGTCloseYDNContainer(factory); }
  VGTGeoFactory* factory;
  TopoDS_Shape shape;
  VGTBody* body;
};

Plate& ThePlate()
{
  static Plate plate;
  return plate;
}

int RunChecker(const Plate& plate, std::initializer_list<int> codes)
{
  VGTTopData context;
  VGTIYDNBodyChecker* checker = VGTIYDNBodyChecker::Create(plate.factory, &context, plate.body);
  VGTRawCollint list;
  for (int code : codes)
    list.Append(code);
  checker->SetMode(VGTYDNBodyCheckFull);
  checker->SetChecks(list);
  const int answer = checker->Check();
  checker->Release();
  return answer;
}
}  // namespace

// Checks 1 and 2: OCCT's shape check, its statuses split by code.
static void BM_Checker_TopologyGeometry_vs_BRepCheck(benchmark::State& state)
{
  const Plate& plate = ThePlate();
  RZQBench::RunPaired(
    state, [&] { benchmark::DoNotOptimize(RunChecker(plate, {1, 2})); },
    [&] { benchmark::DoNotOptimize(BRepCheck_Analyzer(plate.shape).IsValid()); });
}
BENCHMARK(BM_Checker_TopologyGeometry_vs_BRepCheck)->Unit(benchmark::kMillisecond)->Iterations(20);

// Checks 1, 2 and 31: the shell and orientation test on top.
static void BM_Checker_TopologyGeometryShells_vs_BRepCheck(benchmark::State& state)
{
  const Plate& plate = ThePlate();
  RZQBench::RunPaired(
    state, [&] { benchmark::DoNotOptimize(RunChecker(plate, {1, 2, 31})); },
    [&] { benchmark::DoNotOptimize(BRepCheck_Analyzer(plate.shape).IsValid()); });
}
BENCHMARK(BM_Checker_TopologyGeometryShells_vs_BRepCheck)->Unit(benchmark::kMillisecond)->Iterations(20);

// Check 33 against OCCT's argument analyzer in the same self-interference
// mode.
static void BM_Checker_SelfInterference_vs_ArgumentAnalyzer(benchmark::State& state)
{
  const Plate& plate = ThePlate();
  RZQBench::RunPaired(
    state, [&] { benchmark::DoNotOptimize(RunChecker(plate, {33})); },
    [&] {
      BOPAlgo_ArgumentAnalyzer analyzer;
      VGTSetUpSelfInterferenceAnalyzer(analyzer, plate.shape, false);
      analyzer.Perform();
      benchmark::DoNotOptimize(analyzer.HasFaulty());
    });
}
BENCHMARK(BM_Checker_SelfInterference_vs_ArgumentAnalyzer)->Unit(benchmark::kMillisecond)->Iterations(5);
