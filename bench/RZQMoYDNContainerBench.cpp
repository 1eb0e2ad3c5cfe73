// A body copied into its factory with a translation through the library's
// copy (the body datumiser: OCCT's copying transformation, then the copy
// read into the factory) against the plain OCCT transformation it stands on.
#include <benchmark/benchmark.h>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>

#include "RZQMoYDNContainer.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTMathTransformation.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"

static void BM_RZQMoYDNContainer_CopyBody(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTBody* body = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape());
  VGTMathTransformation moved(VGTMathVector(20.0, 0.0, 0.0));
  for (auto _ : state)
  {
    VGTBody* copy = nullptr;
    RZQMoYDNContainer::CopyBody(factory, config, body, &moved, &copy);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    factory->Remove(copy, 1);
    state.ResumeTiming();
  }
  config->Release();
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_RZQMoYDNContainer_CopyBody);

static void BM_OCCT_BRepBuilderAPI_Transform_Copy(benchmark::State& state)
{
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape();
  gp_Trsf moved;
  moved.SetTranslation(gp_Vec(20.0, 0.0, 0.0));
  for (auto _ : state)
  {
    BRepBuilderAPI_Transform transform(cylinder, moved, true);
    benchmark::DoNotOptimize(transform.Shape());
  }
}
BENCHMARK(BM_OCCT_BRepBuilderAPI_Transform_Copy);
