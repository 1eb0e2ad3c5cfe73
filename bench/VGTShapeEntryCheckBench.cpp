// The cost of the entry check: bringing OCCT solids of about 1000 faces
// into a new factory through the bridge (checked) against the same without
// the check (as the modeler's own operators bring their results in), and
// the check alone against the plain OCCT shape check it stands on. Run the
// pairs interleaved: --benchmark_repetitions=10 with
// --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <cmath>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>

#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTShapeEntryCheck.hxx"

namespace
{
// Two solids of about 1000 faces, by the benchmark's argument:
// 0: a prism 10 high over a regular 1000-gon of radius 100: 1002 faces of
//    one wire each;
// 1: a plate of 170 x 170 x 10 with 16 x 16 square holes of side 5: 1030
//    faces, two of them with 257 wires (OCCT's check compares the wires of
//    a face pairwise).
const TopoDS_Shape& Solid(int which)
{
  static const TopoDS_Shape prism = [] {
    BRepBuilderAPI_MakePolygon polygon;
    for (int i = 0; i < 1000; ++i)
      polygon.Add(gp_Pnt(100.0 * std::cos(2.0 * M_PI * i / 1000), 100.0 * std::sin(2.0 * M_PI * i / 1000), 0.0));
    polygon.Close();
    return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True).Face(), gp_Vec(0, 0, 10))
      .Shape();
  }();
  static const TopoDS_Shape plate = [] {
    const auto square = [](double x, double y, double side) {
      BRepBuilderAPI_MakePolygon outline;
      for (const gp_Pnt& corner : {gp_Pnt(x, y, 0), gp_Pnt(x + side, y, 0), gp_Pnt(x + side, y + side, 0),
                                   gp_Pnt(x, y + side, 0)})
        outline.Add(corner);
      outline.Close();
      return outline.Wire();
    };
    BRepBuilderAPI_MakeFace face(square(0.0, 0.0, 170.0), Standard_True);
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 16; ++j)
        face.Add(TopoDS::Wire(square(5.0 + 10.0 * i, 5.0 + 10.0 * j, 5.0).Reversed()));
    return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, 10)).Shape();
  }();
  return which == 0 ? prism : plate;
}
}  // namespace

// The bridge: the entry check, then the body.
static void BM_BringIn_Checked(benchmark::State& state)
{
  const TopoDS_Shape& plate = Solid(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
    benchmark::DoNotOptimize(VGTMakeBodyFromShape(factory, plate));
    state.PauseTiming();
    VGTCloseYDNContainer(factory);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BringIn_Checked)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The body alone, as an operator's result comes in.
static void BM_BringIn_Unchecked(benchmark::State& state)
{
  const TopoDS_Shape& plate = Solid(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
    benchmark::DoNotOptimize(VGTTopologyInternals::OwnBody(factory, plate));
    state.PauseTiming();
    VGTCloseYDNContainer(factory);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BringIn_Unchecked)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The entry check alone.
static void BM_EntryCheck(benchmark::State& state)
{
  const TopoDS_Shape& plate = Solid(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(VGTShapeEntry::Check(plate, 1.0e10));
}
BENCHMARK(BM_EntryCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// OCCT's shape check alone, which the entry check stands on.
static void BM_OCCTShapeCheck(benchmark::State& state)
{
  const TopoDS_Shape& plate = Solid(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(BRepCheck_Analyzer(plate).IsValid());
}
BENCHMARK(BM_OCCTShapeCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// OCCT's shape check in its parallel mode, on OCCT's thread pool.
static void BM_OCCTShapeCheckParallel(benchmark::State& state)
{
  const TopoDS_Shape& plate = Solid(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(BRepCheck_Analyzer(plate, Standard_True, Standard_True).IsValid());
}
BENCHMARK(BM_OCCTShapeCheckParallel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
