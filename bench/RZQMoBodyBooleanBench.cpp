// The library's boolean of two bodies with a journal, and with a journal
// and a tracker (RZQMoBody::Boolean: validation, the modeler's dynamic
// boolean operator, the result read into the factory, the journal written
// from OCCT's history, the boolean tracker filled from it) against the
// plain OCCT non-destructive fuse of the same shapes, for two boxes and for
// two plates drilled with a grid of holes.
//
// - OCCT's fuse runs serially and in its parallel mode, for the boxes and
//   for plates of 4 x 4, 8 x 8 and 15 x 15 holes: the operator switches to
//   the parallel mode from the size where it is faster.
// - The layer's own share (the result read into the factory and the journal
//   written, on one OCCT fuse made beforehand) is measured on its own, since
//   it is small against the fuse and the machine's noise.
// - For the same reason, BM_Paired_LibraryOverOCCT runs the library's call
//   and OCCT's fuse (in the mode the operator chose) in turn within each
//   iteration and reports the median of their per-iteration ratios (counter
//   "ratio"), which drifts in the machine's load do not bias.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopTools_ListOfShape.hxx>

#include "RZQMoBody.h"
#include "RZQMoBooleanTracker.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTYDNJournalList.h"

namespace
{
// A plate of 100 x 100 x 10 with a grid of n x n through holes of radius
// 1.5 (n * n + 6 faces), moved by the vector.
TopoDS_Shape DrilledPlate(int n, const gp_Vec& moved)
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(100.0, 100.0, 10.0).Shape();
  TopTools_ListOfShape holes;
  const double step = 100.0 / (n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      holes.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(i * step, j * step, -1.0), gp::DZ()), 1.5, 12.0).Shape());
  TopTools_ListOfShape arguments;
  arguments.Append(plate);
  BRepAlgoAPI_Cut drill;
  drill.SetArguments(arguments);
  drill.SetTools(holes);
  drill.Build();
  gp_Trsf move;
  move.SetTranslation(moved);
  return BRepBuilderAPI_Transform(drill.Shape(), move, true).Shape();
}

// The pairs of shapes fused, by the benchmark's argument n: for 0, two
// 10-cubes, the second moved by (5, 5, 5); otherwise two plates with n x n
// holes each (15 x 15: 231 faces), the second moved by half a grid step in
// x and y and by half its thickness in z, so that its holes pass between
// the first's and every hole wall crosses the other plate.
void MakeShapes(int n, TopoDS_Shape& first, TopoDS_Shape& second)
{
  if (n == 0)
  {
    first = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(10, 10, 10)).Shape();
    second = BRepPrimAPI_MakeBox(gp_Pnt(5, 5, 5), gp_Pnt(15, 15, 15)).Shape();
  }
  else
  {
    first = DrilledPlate(n, gp_Vec(0, 0, 0));
    second = DrilledPlate(n, gp_Vec(50.0 / (n + 1), 50.0 / (n + 1), 5.0));
  }
}

const char* NameOf(int n)
{
  return n == 0 ? "boxes" : "drilled plates";
}

// OCCT's plain non-destructive fuse.
void BuildFuse(BRepAlgoAPI_Fuse& fuse, const TopoDS_Shape& first, const TopoDS_Shape& second, bool parallel)
{
  TopTools_ListOfShape arguments, tools;
  arguments.Append(first);
  tools.Append(second);
  fuse.SetArguments(arguments);
  fuse.SetTools(tools);
  fuse.SetNonDestructive(Standard_True);
  fuse.SetRunParallel(parallel);
  fuse.Build();
}

void OcctFuse(benchmark::State& state, bool parallel)
{
  TopoDS_Shape first, second;
  MakeShapes(static_cast<int>(state.range(0)), first, second);
  for (auto _ : state)
  {
    BRepAlgoAPI_Fuse fuse;
    BuildFuse(fuse, first, second, parallel);
    benchmark::DoNotOptimize(fuse.Shape());
  }
  state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

// The shapes of the benchmark's argument as bodies of a factory of their
// own, with a configuration; labels the benchmark.
struct Operands
{
  explicit Operands(benchmark::State& state)
    : factory(VGTCreateYDNContainer(0.001)), config(VGTCreateSoftwareConfiguration())
  {
    MakeShapes(static_cast<int>(state.range(0)), firstShape, secondShape);
    first = VGTMakeBodyFromShape(factory, firstShape);
    second = VGTMakeBodyFromShape(factory, secondShape);
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
  }
  ~Operands()
  {
    config->Release();
    VGTCloseYDNContainer(factory);
  }

  TopoDS_Shape firstShape, secondShape;
  VGTGeoFactory* factory;
  VGTSoftwareConfiguration* config;
  VGTBody* first = nullptr;
  VGTBody* second = nullptr;
};

void LibraryUnion(benchmark::State& state, RZQMoBooleanTracker* tracker)
{
  Operands operands(state);
  VGTGeoFactory* factory = operands.factory;
  VGTSoftwareConfiguration* config = operands.config;
  VGTBody* first = operands.first;
  VGTBody* second = operands.second;
  for (auto _ : state)
  {
    state.PauseTiming();
    VGTYDNJournalList* journal = new VGTYDNJournalList(config);
    VGTTopData context(config, journal);
    journal->Release();
    state.ResumeTiming();

    VGTBody* result = RZQMoBody::Boolean(&context, first, second, VGTDynUnion, tracker);
    benchmark::DoNotOptimize(result);

    state.PauseTiming();
    factory->Remove(result, 1);
    context.SetJournal(nullptr);
    state.ResumeTiming();
  }
}
}  // namespace

static void BM_RZQMoBody_Boolean_Union_WithJournal(benchmark::State& state)
{
  LibraryUnion(state, nullptr);
}
BENCHMARK(BM_RZQMoBody_Boolean_Union_WithJournal)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond);

static void BM_RZQMoBody_Boolean_Union_WithJournalAndTracker(benchmark::State& state)
{
  RZQMoBooleanTracker tracker;
  LibraryUnion(state, &tracker);
}
BENCHMARK(BM_RZQMoBody_Boolean_Union_WithJournalAndTracker)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond);

static void BM_OCCT_Fuse_NonDestructive(benchmark::State& state)
{
  OcctFuse(state, false);
}
BENCHMARK(BM_OCCT_Fuse_NonDestructive)->Arg(0)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

static void BM_OCCT_Fuse_NonDestructive_Parallel(benchmark::State& state)
{
  OcctFuse(state, true);
}
BENCHMARK(BM_OCCT_Fuse_NonDestructive_Parallel)->Arg(0)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

static void BM_Layer_ReadResultAndWriteJournal(benchmark::State& state)
{
  Operands operands(state);
  VGTGeoFactory* factory = operands.factory;
  VGTBody* first = operands.first;
  VGTBody* second = operands.second;
  BRepAlgoAPI_Fuse fuse;
  BuildFuse(fuse, VGTShapeOf(first), VGTShapeOf(second), false);
  for (auto _ : state)
  {
    VGTYDNJournalList* journal = new VGTYDNJournalList;
    VGTBody* result = VGTMakeBodyFromShape(factory, fuse.Shape());
    benchmark::DoNotOptimize(VGTYDNHistoryWriter::Write(journal, {first, second}, result, fuse.History().get()));
    journal->Release();
    factory->Remove(result, 1);
  }
}
BENCHMARK(BM_Layer_ReadResultAndWriteJournal)->Arg(0)->Arg(15)->Unit(benchmark::kMillisecond);

// Arguments: the shapes (see MakeShapes), and 1 for a tracker, 0 for none.
static void BM_Paired_LibraryOverOCCT(benchmark::State& state)
{
  Operands operands(state);
  VGTGeoFactory* factory = operands.factory;
  VGTSoftwareConfiguration* config = operands.config;
  VGTBody* first = operands.first;
  VGTBody* second = operands.second;
  // The library runs OCCT's parallel mode from 100 faces: the plain fuse
  // beside it runs in the same mode.
  const bool parallel = state.range(0) != 0;
  RZQMoBooleanTracker tracker;
  std::vector<double> ratios;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state)
  {
    VGTYDNJournalList* journal = new VGTYDNJournalList(config);
    VGTTopData context(config, journal);
    journal->Release();
    double library = 0.0, occt = 0.0;
    for (int turn = 0; turn < 2; ++turn)
    {
      const Clock::time_point start = Clock::now();
      if ((turn == 0) == (ratios.size() % 2 == 0))
      {
        VGTBody* result = RZQMoBody::Boolean(&context, first, second, VGTDynUnion, state.range(1) ? &tracker : nullptr);
        library = std::chrono::duration<double>(Clock::now() - start).count();
        factory->Remove(result, 1);
      }
      else
      {
        {
          BRepAlgoAPI_Fuse fuse;
          BuildFuse(fuse, operands.firstShape, operands.secondShape, parallel);
          benchmark::DoNotOptimize(fuse.Shape());
        }  // the fuse's own clean-up is OCCT's share too
        occt = std::chrono::duration<double>(Clock::now() - start).count();
      }
    }
    ratios.push_back(library / occt);
  }
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_Paired_LibraryOverOCCT)->Args({0, 1})->Args({0, 0})->Args({15, 1})->Unit(benchmark::kMillisecond);
