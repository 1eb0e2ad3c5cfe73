// The modeler's stream files against the OCCT calls they stand on, paired
// (see RZQBenchPaired.h):
// - a factory of 1000 curves and surfaces saved, against the same work in
//   OCCT: the carrier edges and faces built from the same geometry and
//   BinTools writing them to a file (the library's side also encodes the
//   records and the checksum); loaded back (checks, OCCT's reader, the new
//   factory, closed again) against BinTools reading the shapes' file;
// - a body of a slab with n x n square holes (262 to 16 390 faces, see
//   RZQBenchSlab.h) saved, against BinTools writing its shape to a file,
//   and loaded, against BinTools reading that file: the ratio's growth with
//   the faces is the library's share growing faster than OCCT's;
// - the checksum alone.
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

#include "RZQBenchPaired.h"
#include "RZQBenchSlab.h"
#include "VGTBody.h"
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
// A factory and the files of a scene: the factory's stream file and the
// file of its shapes written by BinTools, both removed with the scene.
struct Files
{
  explicit Files(const std::string& name)
    : factory(VGTCreateYDNContainer(0.001)), stream(BenchPath((name + ".nydn").c_str())),
      shapes(BenchPath((name + ".brep").c_str()))
  {
  }
  ~Files()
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
  void WriteShapes(const TopoDS_Shape& shape) const
  {
    std::ofstream file(shapes, std::ios::binary | std::ios::trunc);
    BinTools::Write(shape, file, Standard_False, Standard_False, BinTools_FormatVersion_VERSION_4);
  }

  VGTGeoFactory* factory;
  std::string stream;
  std::string shapes;
};

// A factory of lines, circles and planes (kTriples of each).
struct Scene : Files
{
  Scene() : Files("scene")
  {
    for (int i = 0; i < kTriples; ++i)
    {
      lines.push_back(new Geom_Line(gp_Pnt(i, 0, 0), gp_Dir(0, 1, 0)));
      circles.push_back(new Geom_Circle(gp_Ax2(gp_Pnt(0, i, 0), gp_Dir(0, 0, 1)), 1.0 + i));
      planes.push_back(new Geom_Plane(gp_Pnt(0, 0, i), gp_Dir(0, 0, 1)));
      VGTMakeCurveFromGeom(factory, lines.back());
      VGTMakeCurveFromGeom(factory, circles.back());
      VGTMakeSurfaceFromGeom(factory, planes.back());
    }
    Save();
    BuildAndWriteShapes();
  }

  // OCCT's side of the save: the carrier edges and faces of the same
  // geometry over its natural bounds (the factory's limits are at its
  // infinity, which the save carries as OCCT's) and BinTools writing them.
  void BuildAndWriteShapes() const
  {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (int i = 0; i < kTriples; ++i)
    {
      builder.Add(compound, BRepBuilderAPI_MakeEdge(lines[i]).Edge());
      builder.Add(compound, BRepBuilderAPI_MakeEdge(circles[i]).Edge());
      builder.Add(compound, BRepBuilderAPI_MakeFace(planes[i], 1e-7).Face());
    }
    WriteShapes(compound);
  }

  std::vector<Handle(Geom_Line)> lines;
  std::vector<Handle(Geom_Circle)> circles;
  std::vector<Handle(Geom_Plane)> planes;
};

// A factory holding the slab of n x n holes as a body.
struct SlabScene : Files
{
  explicit SlabScene(int n) : Files("slab" + std::to_string(n)), shape(RZQBench::Slab(n))
  {
    body = VGTMakeBodyFromShape(factory, shape);
    Save();
    WriteShapes(shape);
  }
  int Faces() const
  {
    VGTListPtrVGTCell faces;
    body->GetAllCells(faces, 2);
    return faces.Size();
  }

  TopoDS_Shape shape;
  VGTBody* body = nullptr;
};

void ReadShapes(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  TopoDS_Shape shape;
  BinTools::Read(shape, file);
  benchmark::DoNotOptimize(shape);
}

void LoadAndClose(const std::string& path)
{
  VGTCloseYDNContainer(VGTLoadYDNContainer(path.c_str()));
}
}  // namespace

static void BM_VGTYDNStream_Paired_SaveCurvesAndSurfaces(benchmark::State& state)
{
  Scene scene;
  RZQBench::RunPaired(state, [&scene] { scene.Save(); }, [&scene] { scene.BuildAndWriteShapes(); });
}
BENCHMARK(BM_VGTYDNStream_Paired_SaveCurvesAndSurfaces)->Unit(benchmark::kMillisecond);

static void BM_VGTYDNStream_Paired_LoadCurvesAndSurfaces(benchmark::State& state)
{
  Scene scene;
  RZQBench::RunPaired(state, [&scene] { LoadAndClose(scene.stream); }, [&scene] { ReadShapes(scene.shapes); });
}
BENCHMARK(BM_VGTYDNStream_Paired_LoadCurvesAndSurfaces)->Unit(benchmark::kMillisecond);

// Per face ("ours" and "plain" in ns a face).
static void BM_VGTYDNStream_Paired_SaveSlab(benchmark::State& state)
{
  SlabScene& scene = RZQBench::OncePerSize<SlabScene>(static_cast<int>(state.range(0)));
  RZQBench::RunPaired(state, [&scene] { scene.Save(); }, [&scene] { scene.WriteShapes(scene.shape); }, scene.Faces());
  state.counters["faces"] = scene.Faces();
}
BENCHMARK(BM_VGTYDNStream_Paired_SaveSlab)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

static void BM_VGTYDNStream_Paired_LoadSlab(benchmark::State& state)
{
  SlabScene& scene = RZQBench::OncePerSize<SlabScene>(static_cast<int>(state.range(0)));
  RZQBench::RunPaired(
    state, [&scene] { LoadAndClose(scene.stream); }, [&scene] { ReadShapes(scene.shapes); }, scene.Faces());
  state.counters["faces"] = scene.Faces();
}
BENCHMARK(BM_VGTYDNStream_Paired_LoadSlab)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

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
