// The distance from a point to a body of a few hundred faces (a plate
// drilled with a 15 x 15 grid of holes: its 6 faces and a wall per hole)
// against the plain OCCT call it stands on: BRepExtrema_DistShapeShape
// between a vertex and the body's shape.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoDistance.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
TopoDS_Shape DrilledPlate()
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(150, 150, 10)).Shape();
  TopoDS_Compound drills;
  BRep_Builder builder;
  builder.MakeCompound(drills);
  for (int i = 0; i < 15; ++i)
    for (int j = 0; j < 15; ++j)
      builder.Add(drills, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5 + 10 * i, 5 + 10 * j, -1), gp::DZ()), 3.0, 12.0)
                            .Shape());
  return BRepAlgoAPI_Cut(plate, drills).Shape();
}

const TopoDS_Shape& Plate()
{
  static const TopoDS_Shape plate = DrilledPlate();
  return plate;
}

const gp_Pnt kPoint(72.0, 81.0, 25.0);
}  // namespace

static void BM_RZQMoDistance_MinPntBodyDistance(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTBody* body = VGTMakeBodyFromShape(factory, Plate());
  const VGTMathPoint point(kPoint.X(), kPoint.Y(), kPoint.Z());
  for (auto _ : state)
  {
    double distance = 0.0;
    double uv[2] = {0.0, 0.0};
    VGTMathPoint foot;
    VGTCell* cell = nullptr;
    benchmark::DoNotOptimize(RZQMoDistance::MinPntBodyDistance(config, body, point, distance, uv, &foot, cell));
    benchmark::DoNotOptimize(distance);
  }
  config->Release();
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_RZQMoDistance_MinPntBodyDistance)->Unit(benchmark::kMicrosecond);

static void BM_OCCT_DistShapeShape_VertexToBody(benchmark::State& state)
{
  const TopoDS_Shape& plate = Plate();
  for (auto _ : state)
  {
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(kPoint).Vertex(), plate);
    benchmark::DoNotOptimize(distance.Value());
  }
}
BENCHMARK(BM_OCCT_DistShapeShape_VertexToBody)->Unit(benchmark::kMicrosecond);
