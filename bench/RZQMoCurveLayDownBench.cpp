// The curve laid down on a face, its range on the face and the one-face
// sheet they stand on, against the calls beneath them: OCCT's common of an
// edge with a face, and, paired (see RZQBenchPaired.h), the sheet against
// the same work in OCCT: the shell of the face in a compound and the maps
// of the sheet's completion. The library's side includes removing the sheet
// from the factory again (its factory is the modeler's; OCCT's side frees
// its shapes as they leave scope).
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Pln.hxx>

#include "RZQBenchBodyMaps.h"
#include "RZQBenchPaired.h"
#include "RZQMoCurve.h"
#include "RZQMoFace.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTLine.h"
#include "VGTListPtrVGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
TopoDS_Face Square()
{
  return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0.0, 10.0, 0.0, 10.0).Face();
}

// A factory holding the square face [0, 10]^2 and the line across it from
// (-5, 5, 0) to (15, 5, 0).
struct Scene
{
  Scene()
  {
    VGTBody* sheet = VGTMakeBodyFromShape(factory, Square());
    VGTListPtrVGTCell faces;
    sheet->GetAllCells(faces, 2);
    face = static_cast<VGTFace*>(faces[1]);
    line = factory->CreateLine(VGTMathPoint(-5, 5, 0), VGTMathPoint(15, 5, 0));
  }
  ~Scene()
  {
    config->Release();
    VGTCloseYDNContainer(factory);
  }
  VGTGeoFactory* factory = VGTCreateYDNContainer();
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTFace* face = nullptr;
  VGTLine* line = nullptr;
};
}  // namespace

static void BM_RZQMoCurve_LayDownOnFace(benchmark::State& state)
{
  Scene scene;
  for (auto _ : state)
  {
    VGTBody* laid = RZQMoCurve::LayDown(scene.config, scene.line, scene.face);
    benchmark::DoNotOptimize(laid);
    scene.factory->Remove(laid, 1);
  }
}
BENCHMARK(BM_RZQMoCurve_LayDownOnFace);

static void BM_RZQMoCurve_CurveOnFaceRange(benchmark::State& state)
{
  Scene scene;
  VGTMathPoint unused;
  for (auto _ : state)
  {
    VGTCrvParam low, high;
    benchmark::DoNotOptimize(RZQMoCurve::CurveOnFaceRange(scene.config, scene.line, scene.face, unused, low, high));
    benchmark::DoNotOptimize(high);
  }
}
BENCHMARK(BM_RZQMoCurve_CurveOnFaceRange);

static void BM_BRepAlgoAPI_Common_EdgeWithFace(benchmark::State& state)
{
  const TopoDS_Face face = Square();
  for (auto _ : state)
  {
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Pnt(-5, 5, 0), gp_Pnt(15, 5, 0)).Edge();
    BRepAlgoAPI_Common common;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(edge);
    tools.Append(face);
    common.SetArguments(arguments);
    common.SetTools(tools);
    common.SetFuzzyValue(0.001);
    common.SetNonDestructive(true);
    common.Build();
    benchmark::DoNotOptimize(common.Shape());
  }
}
BENCHMARK(BM_BRepAlgoAPI_Common_EdgeWithFace);

static void BM_RZQMoFace_Paired_MakeSheet(benchmark::State& state)
{
  Scene scene;
  const TopoDS_Face face = TopoDS::Face(VGTShapeOf(scene.face));
  RZQBench::RunPaired(
    state,
    [&scene] {
      VGTBody* sheet = RZQMoFace::MakeSheet(scene.face);
      benchmark::DoNotOptimize(sheet);
      scene.factory->Remove(sheet, 1);
    },
    [&face] {
      BRep_Builder builder;
      TopoDS_Shell shell;
      builder.MakeShell(shell);
      builder.Add(shell, face);
      TopoDS_Compound sheet;
      builder.MakeCompound(sheet);
      builder.Add(sheet, shell);
      RZQBench::MapsOfBody(sheet);
    });
}
BENCHMARK(BM_RZQMoFace_Paired_MakeSheet);
