// The modeler's 1-based list against the std::vector it stands on: append
// and a search by value.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "VGTRawCollint.h"

// Both benchmarks rebuild a container of the values 0 to n - 1 in each timed iteration, so growth
// and destruction are measured along with one search.
static void BM_VGTRawCollint_AppendAndLocate(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    VGTRawCollint list;
    for (int i = 0; i < n; ++i)
      list.Append(i);
    benchmark::DoNotOptimize(list.Locate(n - 1));
  }
}
BENCHMARK(BM_VGTRawCollint_AppendAndLocate)->Arg(1000)->Arg(100000);

static void BM_StdVector_AppendAndFind(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    std::vector<int> list;
    for (int i = 0; i < n; ++i)
      list.push_back(i);
    // The wanted value sits last, so find passes 999 elements before its match when n is 1000.
    benchmark::DoNotOptimize(std::find(list.begin(), list.end(), n - 1));
  }
}
BENCHMARK(BM_StdVector_AppendAndFind)->Arg(1000)->Arg(100000);
