// Face sets and boundaries as bodies grow: the cost per face must stay flat.
//
// - RZQMoFace::SeperateIntoFaceSets on bodies of 100 and of 400 disjoint
//   boxes (600 and 2400 faces), side by side with OCCT's walk of the same
//   shells (TopExp_Explorer over shells, then faces, into vectors).
// - RZQMoFace::GetBoundaryEdges of the top face of a plate drilled with
//   4 x 4 and with 16 x 16 holes together with the holes' walls (17 and 257
//   faces, a boundary of 4 + 16 and 4 + 256 edges that grows with them), side
//   by side with OCCT's edge-to-face map of the same faces
//   (TopExp::MapShapesAndAncestors, the edges met once).
// - RZQMoFace::ExtractOneConnectedFaceGroup on the same plates' faces.
// The counters give nanoseconds per face.
#include <benchmark/benchmark.h>

#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include "RZQBenchPaired.h"
#include "RZQMoFace.h"
#include "VGTBody.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTSurface.h"
#include "VGTSysSimpleHashTable.h"

namespace
{
struct Boxes
{
  TopoDS_Shape shape;
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTBody* body = nullptr;
  int faces = 0;

  explicit Boxes(int n)
  {
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (int i = 0; i < n; ++i)
      builder.Add(all, BRepPrimAPI_MakeBox(gp_Pnt(20.0 * (i % 20), 20.0 * (i / 20), 0.0), 10.0, 10.0, 10.0).Shape());
    shape = all;
    body = VGTMakeBodyFromShape(factory, shape);
    faces = 6 * n;
  }
};

// A plate (10 x k) square drilled with k x k holes: its top face and the
// holes' walls.
struct DrilledPlate
{
  TopoDS_Shape shape;
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTBody* body = nullptr;
  VGTListPtrVGTFace set;
  std::vector<TopoDS_Shape> setShapes;

  explicit DrilledPlate(int k)
  {
    BRep_Builder builder;
    TopoDS_Compound holes;
    builder.MakeCompound(holes);
    for (int i = 0; i < k; ++i)
      for (int j = 0; j < k; ++j)
        builder.Add(holes, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10.0 * i + 5.0, 10.0 * j + 5.0, -1.0), gp::DZ()),
                                                    2.0, 12.0)
                               .Shape());
    shape = BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(10.0 * k, 10.0 * k, 10.0).Shape(), holes).Shape();
    body = VGTMakeBodyFromShape(factory, shape);
    VGTListPtrVGTCell faces;
    body->GetAllCells(faces, 2);
    for (VGTCell* cell : faces)
    {
      auto* face = static_cast<VGTFace*>(cell);
      const bool wall = face->GetSurface()->IsATypeOf(VGTCylinderType);
      VGTMathBox box;
      face->GetBoundingBox(box);
      const bool top = !wall && box.GetCenter().GetZ() > 9.999;
      if (wall || top)
      {
        set.Append(face);
        setShapes.push_back(VGTShapeOf(face));
      }
    }
  }
};

std::size_t OcctShellFaces(const TopoDS_Shape& shape)
{
  std::vector<std::vector<TopoDS_Shape>> sets;
  for (TopExp_Explorer shells(shape, TopAbs_SHELL); shells.More(); shells.Next())
  {
    sets.emplace_back();
    for (TopExp_Explorer faces(shells.Current(), TopAbs_FACE); faces.More(); faces.Next())
      sets.back().push_back(faces.Current());
  }
  return sets.size();
}

int OcctBoundary(const std::vector<TopoDS_Shape>& faces)
{
  BRep_Builder builder;
  TopoDS_Compound all;
  builder.MakeCompound(all);
  for (const TopoDS_Shape& face : faces)
    builder.Add(all, face);
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(all, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  int boundary = 0;
  for (int i = 1; i <= edgeFaces.Extent(); ++i)
    boundary += edgeFaces(i).Extent() % 2;
  return boundary;
}
}  // namespace

static void BM_SeperateIntoFaceSets_vs_TopExpExplorer(benchmark::State& state)
{
  Boxes& boxes = RZQBench::OncePerSize<Boxes>(static_cast<int>(state.range(0)));
  RZQBench::RunPaired(
      state,
      [&] {
        VGTSysSimpleHashTable sets, shells;
        RZQMoFace::SeperateIntoFaceSets(boxes.body, sets, shells);
        benchmark::DoNotOptimize(sets.Size());
        for (int i = 0; i < sets.Size(); ++i)
          delete static_cast<VGTSysSimpleHashTable*>(sets.Get(i));
      },
      [&] { benchmark::DoNotOptimize(OcctShellFaces(boxes.shape)); }, boxes.faces);
}
BENCHMARK(BM_SeperateIntoFaceSets_vs_TopExpExplorer)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

static void BM_GetBoundaryEdges_vs_MapShapesAndAncestors(benchmark::State& state)
{
  DrilledPlate& plate = RZQBench::OncePerSize<DrilledPlate>(static_cast<int>(state.range(0)));
  RZQBench::RunPaired(
      state,
      [&] {
        VGTListPtrVGTEdge boundary;
        RZQMoFace::GetBoundaryEdges(plate.set, boundary);
        benchmark::DoNotOptimize(boundary.Size());
      },
      [&] { benchmark::DoNotOptimize(OcctBoundary(plate.setShapes)); }, plate.set.Size());
}
BENCHMARK(BM_GetBoundaryEdges_vs_MapShapesAndAncestors)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

static void BM_ExtractOneConnectedFaceGroup_vs_MapShapesAndAncestors(benchmark::State& state)
{
  DrilledPlate& plate = RZQBench::OncePerSize<DrilledPlate>(static_cast<int>(state.range(0)));
  RZQBench::RunPaired(
      state,
      [&] {
        VGTListPtrVGTFace work = plate.set, group;
        VGTRawCollint orientations;
        RZQMoFace::ExtractOneConnectedFaceGroup(plate.body, work, group, orientations);
        benchmark::DoNotOptimize(group.Size());
      },
      [&] { benchmark::DoNotOptimize(OcctBoundary(plate.setShapes)); }, plate.set.Size());
}
BENCHMARK(BM_ExtractOneConnectedFaceGroup_vs_MapShapesAndAncestors)
  ->Arg(4)
  ->Arg(16)
  ->Unit(benchmark::kMicrosecond);
