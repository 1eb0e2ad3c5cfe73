// The tolerance of a modeler object asked through the tolerance provider
// (an interface query that makes an extension, the lookup, the extension's
// release) against the plain call on the container that it stands on. The
// object is a line of a real factory.
#include <benchmark/benchmark.h>

#include "RZQIUtToleranceProvider.h"
#include "VGTGeoFactory.h"
#include "VGTLine.h"
#include "VGTMathPoint.h"
#include "VGTTolerance.h"

static void BM_ToleranceProvider_ObjectInContainer(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  for (auto _ : state)
  {
    const RZQIUtToleranceProvider_var provider(line);
    benchmark::DoNotOptimize(provider->GetTolerance());
  }
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_ToleranceProvider_ObjectInContainer);

static void BM_PlainCall_ContainerOfObject(benchmark::State& state)
{
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  for (auto _ : state)
  {
    VGTIYDNContainer* owner = line->GetContainer(0, 8);
    benchmark::DoNotOptimize(owner->GetToleranceObject());
    owner->Release();
  }
  VGTCloseYDNContainer(factory);
}
BENCHMARK(BM_PlainCall_ContainerOfObject);
