// Bringing an OCCT solid of about 1000 faces into a factory (interning its
// cells, building the body's adjacency maps) against the OCCT calls that
// build the same maps: the maps of sub-shapes per kind, and the maps of
// edges to faces and vertices to edges.
#include <benchmark/benchmark.h>

#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

#include "RZQBenchBodyMaps.h"
#include "RZQBenchSlab.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTShell.h"
#include "VGTOCCTBridge.h"

namespace
{
// A slab of 170 x 170 x 10 pierced by 16 x 16 square holes: 1030 faces
// (4 outer sides, 1024 hole walls, top and bottom), 3084 edges, 2056
// vertices, each edge between two faces.
const TopoDS_Shape& Solid()
{
  static const TopoDS_Shape solid = RZQBench::Slab(16);
  return solid;
}

TopoDS_Shape Holding(const TopoDS_Shape& shape)
{
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  builder.Add(compound, shape);
  return compound;
}
}  // namespace

// Into a new factory: every cell is made.
static void BM_VGTMakeBodyFromShape_NewCells(benchmark::State& state)
{
  const TopoDS_Shape& solid = Solid();
  for (auto _ : state)
  {
    state.PauseTiming();
    VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
    state.ResumeTiming();
    VGTBody* body = VGTMakeBodyFromShape(factory, solid);
    benchmark::DoNotOptimize(body);
    state.PauseTiming();
    VGTListPtrVGTCell cells;
    for (int dimension = 0; dimension <= 2; ++dimension)
    {
      body->GetAllCells(cells, dimension);
      state.counters[dimension == 0 ? "vertices" : (dimension == 1 ? "edges" : "faces")] = cells.Size();
    }
    VGTCloseYDNContainer(factory);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VGTMakeBodyFromShape_NewCells)->Unit(benchmark::kMicrosecond);

// A second body on the same solid, whose cells the factory holds already:
// the cells are found, the body's maps built anew.
static void BM_VGTMakeBodyFromShape_KnownCells(benchmark::State& state)
{
  const TopoDS_Shape& solid = Solid();
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTMakeBodyFromShape(factory, solid);
  for (auto _ : state)
  {
    state.PauseTiming();
    const TopoDS_Shape holder = Holding(solid);
    state.ResumeTiming();
    VGTBody* body = VGTMakeBodyFromShape(factory, holder);
    benchmark::DoNotOptimize(body);
    state.PauseTiming();
    factory->Remove(body, 0);
    state.ResumeTiming();
  }
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_VGTMakeBodyFromShape_KnownCells)->Unit(benchmark::kMicrosecond);

// The OCCT maps the body's completion stands for.
static void BM_TopExp_MapsOfTheSameShape(benchmark::State& state)
{
  const TopoDS_Shape& solid = Solid();
  for (auto _ : state)
    RZQBench::MapsOfBody(solid);
}
BENCHMARK(BM_TopExp_MapsOfTheSameShape)->Unit(benchmark::kMicrosecond);

// A sheet of all the solid's faces built face by face in the factory that
// holds them (new body, new shell, 1030 faces added, shell added,
// completion) ...
static void BM_VGTBody_BuildSheetOfEveryFace(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTBody* solid = VGTMakeBodyFromShape(factory, Solid());
  VGTListPtrVGTCell faces;
  solid->GetAllCells(faces, 2);
  for (auto _ : state)
  {
    VGTBody* sheet = factory->CreateBody(1, "Unknown");
    VGTShell* shell = sheet->CreateShell(3);
    for (int i = 1; i <= faces.Size(); ++i)
      shell->AddCell(faces[i], 1);
    sheet->AddDomain(shell, 3);
    sheet->Complete();
    benchmark::DoNotOptimize(sheet);
    state.PauseTiming();
    factory->Remove(sheet, 0);
    state.ResumeTiming();
  }
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_VGTBody_BuildSheetOfEveryFace)->Unit(benchmark::kMicrosecond);

// ... and in OCCT: the shell of the faces, and the maps completion stands for.
static void BM_OCCT_ShellOfEveryFaceAndItsMaps(benchmark::State& state)
{
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(Solid(), TopAbs_FACE, faces);
  for (auto _ : state)
  {
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (int i = 1; i <= faces.Extent(); ++i)
      builder.Add(shell, faces(i));
    RZQBench::MapsOfBody(Holding(shell));
  }
}
BENCHMARK(BM_OCCT_ShellOfEveryFaceAndItsMaps)->Unit(benchmark::kMicrosecond);
