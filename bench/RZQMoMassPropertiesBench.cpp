// The mass properties of a plate drilled with a 15 x 15 grid of holes: the
// library's measurement of the body (cell statistics, the mass-properties
// operator's volume, surface and linear properties, the body type) paired
// (see RZQBenchPaired.h) with OCCT's BRepGProp volume, surface and linear
// properties of the same shape, which is the work it stands on.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include "RZQBenchPaired.h"
#include "RZQMoMassProperties.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"

namespace
{
// A plate of 160 x 160 x 10 with 225 holes of radius 3 on a pitch of 10.
TopoDS_Shape DrilledPlate()
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(160.0, 160.0, 10.0).Shape();
  TopoDS_Compound holes;
  BRep_Builder builder;
  builder.MakeCompound(holes);
  for (int i = 0; i < 15; ++i)
    for (int j = 0; j < 15; ++j)
      builder.Add(holes, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10.0 + 10.0 * i, 10.0 + 10.0 * j, -1.0),
                                                         gp_Dir(0, 0, 1)),
                                                  3.0, 12.0)
                             .Shape());
  return BRepAlgoAPI_Cut(plate, holes).Shape();
}
}  // namespace

static void BM_RZQMoMassProperties_Paired_DrilledPlate(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  const TopoDS_Shape shape = DrilledPlate();
  VGTBody* body = VGTMakeBodyFromShape(factory, shape);
  const VGTBody_var held(body);
  RZQBench::RunPaired(
      state,
      [&] {
        const RZQMoMassProperties properties(held, 1.0);
        benchmark::DoNotOptimize(properties.GetVolume());
      },
      [&] {
        GProp_GProps volume, surface, linear;
        BRepGProp::VolumeProperties(shape, volume, Standard_True);
        BRepGProp::SurfaceProperties(shape, surface, Standard_True);
        BRepGProp::LinearProperties(shape, linear, Standard_True);
        benchmark::DoNotOptimize(volume.Mass() + surface.Mass() + linear.Mass());
      });
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_RZQMoMassProperties_Paired_DrilledPlate)->Unit(benchmark::kMillisecond)->Iterations(40);
