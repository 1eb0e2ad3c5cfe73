// The tolerance of a modeler object asked through the tolerance provider
// (an interface query that makes an extension, the lookup, the extension's
// release) against the plain call on the container that it stands on.
#include <benchmark/benchmark.h>

#include "RZQIUtToleranceProvider.h"
#include "VGTIYDNContainer.h"
#include "VGTIYDNObject.h"
#include "VGTMetaClass.h"
#include "VGTTolerance.h"

namespace
{
class BenchContainer : public VGTIYDNContainer
{
  VGTDeclareClass(BenchContainer)
  BenchContainer() = default;
  const VGTTolerance* GetToleranceObject() const override { return &m_tolerance; }
  VGTIYDNContainer* GetContainer(int, int) const override { return nullptr; }

private:
  ~BenchContainer() override = default;
  VGTTolerance m_tolerance;
};

class BenchObject : public VGTIYDNObject
{
  VGTDeclareClass(BenchObject)
  explicit BenchObject(BenchContainer* container) : m_container(container) {}
  VGTIYDNContainer* GetContainer(int noReference, int kind) const override
  {
    if (kind != 8)
      return nullptr;
    if (noReference == 0)
      m_container->AddRef();
    return m_container;
  }

private:
  ~BenchObject() override = default;
  BenchContainer* m_container;
};
}  // namespace

VGTImplementClass(BenchContainer, VGTIYDNContainer, "VGTYDNObject", "Bench", IID_NULL)
VGTImplementClass(BenchObject, VGTIYDNObject, "VGTYDNObject", "Bench", IID_NULL)

static void BM_ToleranceProvider_ObjectInContainer(benchmark::State& state)
{
  BenchContainer* container = new BenchContainer;
  BenchObject* object = new BenchObject(container);
  for (auto _ : state)
  {
    const RZQIUtToleranceProvider_var provider(object);
    benchmark::DoNotOptimize(provider->GetTolerance());
  }
  object->Release();
  container->Release();
}
BENCHMARK(BM_ToleranceProvider_ObjectInContainer);

static void BM_PlainCall_ContainerOfObject(benchmark::State& state)
{
  BenchContainer* container = new BenchContainer;
  BenchObject* object = new BenchObject(container);
  for (auto _ : state)
  {
    VGTIYDNContainer* owner = object->GetContainer(0, 8);
    benchmark::DoNotOptimize(owner->GetToleranceObject());
    owner->Release();
  }
  object->Release();
  container->Release();
}
BENCHMARK(BM_PlainCall_ContainerOfObject);
