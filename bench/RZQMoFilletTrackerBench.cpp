// Filleting the 12 edges of a box and the 16 edges of a plate with two
// holes (its 12 edges and the 4 rims of the holes) at radius 1: the
// modeler's advanced fillet with its journal, read into a body of the
// factory, and the fillet tracker run on that journal, side by side with
// OCCT's BRepFilletAPI_MakeFillet alone on the same shape (paired).
#include <benchmark/benchmark.h>

#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include "RZQBenchPaired.h"
#include "RZQMoFilletTracker.h"
#include "VGTBody.h"
#include "VGTDynFilletRibbon.h"
#include "VGTEdge.h"
#include "VGTGeoFactory.h"
#include "VGTHQWDynAdvancedFillet.h"
#include "VGTListPtrVGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"

namespace
{
constexpr double Radius = 1.0;

struct Solid
{
  TopoDS_Shape shape;
  std::vector<TopoDS_Edge> shapeEdges;
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTBody* body = nullptr;
  VGTListPtrVGTEdge edges;

  explicit Solid(const TopoDS_Shape& s) : shape(s), body(VGTMakeBodyFromShape(factory, s))
  {
    // Every edge but the seams of the holes' walls, which bound one face
    // twice.
    VGTListPtrVGTCell cells;
    body->GetAllCells(cells, 1);
    for (VGTCell* cell : cells)
    {
      auto* edge = static_cast<VGTEdge*>(cell);
      VGTListPtrVGTFace around;
      body->GetEdgeFaces(edge, around);
      if (around.Size() == 2 && around[1] == around[2])
        continue;
      edges.Append(edge);
      shapeEdges.push_back(TopoDS::Edge(VGTShapeOf(edge)));
    }
  }
  ~Solid()
  {
    config->Release();
    VGTCloseYDNContainer(factory);
  }

  void Ours()
  {
    VGTYDNJournalList* journal = new VGTYDNJournalList(config);
    VGTTopData context(config, journal);
    VGTHQWDynAdvancedFillet* op = VGTHQWCreateDynAdvancedFillet(factory, &context, body);
    VGTDynFilletRadius point(Radius);
    VGTListPtrVGTDynFilletRadius radii;
    radii.Append(&point);
    const VGTDynEdgeFilletRibbon ribbon(edges, radii, 1, VGTListPtrVGTEdge(), 0);
    op->AddRibbon(&ribbon);
    op->Run();
    VGTBody* result = op->GetResult();
    op->Release();
    RZQMoFilletTracker tracker;
    tracker.Run(journal, body, result);
    VGTListPtrVGTCell children;
    tracker.GetChildFaces(children);
    benchmark::DoNotOptimize(children.Size());
    journal->Release();
    factory->Remove(result, 1);
  }

  void Plain()
  {
    BRepFilletAPI_MakeFillet fillet(shape);
    for (const TopoDS_Edge& edge : shapeEdges)
      fillet.Add(Radius, edge);
    fillet.Build();
    benchmark::DoNotOptimize(fillet.Shape());
  }
};

Solid& Box()
{
  static Solid box(BRepPrimAPI_MakeBox(40.0, 30.0, 20.0).Shape());
  return box;
}

Solid& Plate()
{
  static Solid plate([] {
    TopoDS_Shape shape = BRepPrimAPI_MakeBox(100.0, 60.0, 10.0).Shape();
    for (double x : {30.0, 70.0})
      shape = BRepAlgoAPI_Cut(shape, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, 30.0, -1.0), gp::DZ()), 8.0, 12.0)
                                        .Shape())
                .Shape();
    return shape;
  }());
  return plate;
}

void BM_FilletBoxTwelveEdges(benchmark::State& state)
{
  Solid& box = Box();
  state.counters["edges"] = box.edges.Size();
  RZQBench::RunPaired(state, [&] { box.Ours(); }, [&] { box.Plain(); });
}

void BM_FilletPlateSixteenEdges(benchmark::State& state)
{
  Solid& plate = Plate();
  state.counters["edges"] = plate.edges.Size();
  RZQBench::RunPaired(state, [&] { plate.Ours(); }, [&] { plate.Plain(); });
}
}  // namespace

BENCHMARK(BM_FilletBoxTwelveEdges)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FilletPlateSixteenEdges)->Unit(benchmark::kMillisecond)->MinTime(3.0);
