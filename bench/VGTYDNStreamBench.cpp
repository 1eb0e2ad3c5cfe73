// The modeler's stream files against the OCCT calls they stand on: saving a
// factory of 1000 curves and surfaces against BinTools writing the same
// shapes, loading it back (checks, OCCT's reader, the new factory) against
// BinTools reading them, and the checksum alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNStream.h"
#include "VGTYDNStreamFormat.hxx"

namespace
{
constexpr int kTriples = 333;

std::string BenchPath(const char* name)
{
  return "/tmp/VGTYDNStreamBench_" + std::to_string(::getpid()) + "_" + name;
}

// A factory of lines, circles and planes (kTriples of each), the compound
// of edges and faces over the same OCCT geometry, and the files of both.
struct Scene
{
  Scene() : factory(VGTCreateYDNContainer(0.001)), stream(BenchPath("scene.nydn")), shapes(BenchPath("scene.brep"))
  {
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (int i = 0; i < kTriples; ++i)
    {
      Handle(Geom_Line) line = new Geom_Line(gp_Pnt(i, 0, 0), gp_Dir(0, 1, 0));
      Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(0, i, 0), gp_Dir(0, 0, 1)), 1.0 + i);
      Handle(Geom_Plane) plane = new Geom_Plane(gp_Pnt(0, 0, i), gp_Dir(0, 0, 1));
      VGTMakeCurveFromGeom(factory, line);
      VGTMakeCurveFromGeom(factory, circle);
      VGTMakeSurfaceFromGeom(factory, plane);
      builder.Add(compound, BRepBuilderAPI_MakeEdge(line).Edge());
      builder.Add(compound, BRepBuilderAPI_MakeEdge(circle).Edge());
      builder.Add(compound, BRepBuilderAPI_MakeFace(plane, 1e-7).Face());
    }
    Save();
    std::ofstream file(shapes, std::ios::binary);
    BinTools::Write(compound, file, Standard_False, Standard_False, BinTools_FormatVersion_VERSION_4);
  }
  ~Scene()
  {
    VGTCloseYDNContainer(factory);
    std::remove(stream.c_str());
    std::remove(shapes.c_str());
  }

  void Save() const
  {
    VGTYDNStream file(stream.c_str(), VGTYDNStreamFileType, 0, nullptr);
    VGTSaveYDNContainer(&file, factory);
  }

  VGTGeoFactory* factory;
  std::string stream;
  std::string shapes;
  TopoDS_Compound compound;
};
}  // namespace

static void BM_VGTSaveYDNContainer(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
    scene.Save();
}
BENCHMARK(BM_VGTSaveYDNContainer)->Unit(benchmark::kMillisecond);

static void BM_BinTools_WriteFile(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
  {
    std::ofstream file(scene.shapes, std::ios::binary | std::ios::trunc);
    BinTools::Write(scene.compound, file, Standard_False, Standard_False, BinTools_FormatVersion_VERSION_4);
  }
}
BENCHMARK(BM_BinTools_WriteFile)->Unit(benchmark::kMillisecond);

static void BM_VGTLoadYDNContainer(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
  {
    VGTGeoFactory* loaded = VGTLoadYDNContainer(scene.stream.c_str());
    VGTCloseYDNContainer(loaded);
  }
}
BENCHMARK(BM_VGTLoadYDNContainer)->Unit(benchmark::kMillisecond);

static void BM_BinTools_ReadFile(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
  {
    std::ifstream file(scene.shapes, std::ios::binary);
    TopoDS_Shape shape;
    BinTools::Read(shape, file);
    benchmark::DoNotOptimize(shape);
  }
}
BENCHMARK(BM_BinTools_ReadFile)->Unit(benchmark::kMillisecond);

static void BM_VGTYDNStream_CheckBeforeOCCT(benchmark::State& state)
{
  Scene scene;
  std::ifstream file(scene.stream, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (auto _ : state)
    benchmark::DoNotOptimize(VGTYDNStreamFormat::Check(bytes.data(), bytes.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_VGTYDNStream_CheckBeforeOCCT)->Unit(benchmark::kMicrosecond);
