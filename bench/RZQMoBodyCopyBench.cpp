// Bodies made from bodies, each against the plain OCCT call it stands on:
// the combination of two cubes (the domains shared into a new body, which
// is completed) paired (see RZQBenchPaired.h) with the same work in OCCT,
// the compound of the two solids and the maps of the body's completion
// (the library's side includes removing the combination again); the clone of a cylinder (OCCT's copy,
// then the copy read into the factory with its cells) against
// BRepBuilderAPI_Copy; the image of a cylinder by a rotation against
// BRepBuilderAPI_Transform with copied geometry.
#include <benchmark/benchmark.h>

#include <cmath>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "RZQBenchBodyMaps.h"
#include "RZQBenchPaired.h"
#include "RZQMoBody.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTMathTransformation.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

namespace
{
TopoDS_Shape CubeAt(double x)
{
  return BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 10.0, 10.0, 10.0).Shape();
}

// Runs `make` on each iteration and removes what it made, outside the time.
template <class Make>
void TimeAndRemove(benchmark::State& state, VGTGeoFactory* factory, Make&& make)
{
  for (auto _ : state)
  {
    VGTBody* made = make();
    benchmark::DoNotOptimize(made);
    state.PauseTiming();
    factory->Remove(made, 1);
    state.ResumeTiming();
  }
}
}  // namespace

static void BM_RZQMoBody_Paired_Combine(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTListPtrVGTBody cubes;
  cubes.Append(VGTMakeBodyFromShape(factory, CubeAt(0.0)));
  cubes.Append(VGTMakeBodyFromShape(factory, CubeAt(20.0)));
  const TopoDS_Shape first = VGTShapeOf(cubes[1]), second = VGTShapeOf(cubes[2]);
  RZQBench::RunPaired(
    state,
    [&] {
      VGTBody* combined = RZQMoBody::Combine(nullptr, cubes);
      benchmark::DoNotOptimize(combined);
      factory->Remove(combined, 1);
    },
    [&] {
      BRep_Builder builder;
      TopoDS_Compound compound;
      builder.MakeCompound(compound);
      builder.Add(compound, first);
      builder.Add(compound, second);
      RZQBench::MapsOfBody(compound);
    });
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_RZQMoBody_Paired_Combine);

static void BM_RZQMoBody_Clone(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTBody* body = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape());
  TimeAndRemove(state, factory, [&] { return RZQMoBody::Clone(body, nullptr, nullptr, 21); });
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_RZQMoBody_Clone);

static void BM_OCCT_BRepBuilderAPI_Copy(benchmark::State& state)
{
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape();
  for (auto _ : state)
  {
    BRepBuilderAPI_Copy copier(cylinder, Standard_True, Standard_False);
    benchmark::DoNotOptimize(copier.Shape());
  }
}
BENCHMARK(BM_OCCT_BRepBuilderAPI_Copy);

static void BM_RZQMoBody_TransformBody(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTBody* body = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape());
  const VGTMathTransformation turned(M_PI / 3, VGTMathLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0)));
  TimeAndRemove(state, factory, [&] { return RZQMoBody::TransformBody(config, body, &turned, nullptr); });
  config->Release();
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_RZQMoBody_TransformBody);

static void BM_OCCT_BRepBuilderAPI_Transform_Rotation(benchmark::State& state)
{
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape();
  gp_Trsf turned;
  turned.SetRotation(gp::OX(), M_PI / 3);
  for (auto _ : state)
  {
    BRepBuilderAPI_Transform transform(cylinder, turned, Standard_True);
    benchmark::DoNotOptimize(transform.Shape());
  }
}
BENCHMARK(BM_OCCT_BRepBuilderAPI_Transform_Rotation);
