// RZQUtVector against std::vector, paired (see RZQBenchPaired.h), for
// vectors of ints of two sizes:
// - push: n PushBack calls on a new vector against n push_back calls (no
//   reserve on either side; RZQUtVector grows by half its capacity, the
//   standard library doubles);
// - indexed access: the sum through the checked RZQUtVector::At against the
//   checked std::vector::at;
// - iteration: the sum through a tracked iterator, with the end taken once
//   before the loop, against the same loop over std::vector's iterators;
// - iteration against End() each step: the same loop comparing with a fresh
//   End() at every step (each one a registered iterator), against
//   std::vector's end() at every step.
#include <benchmark/benchmark.h>

#include <vector>

#include "RZQBenchPaired.h"
#include "RZQUtVector.h"

namespace
{
struct Filled
{
  explicit Filled(int n)
  {
    for (int i = 0; i < n; ++i)
    {
      ours.PushBack(i);
      plain.push_back(i);
    }
  }
  RZQUtVector<int> ours;
  std::vector<int> plain;
};

RZQUtVector<int>::Iterator First(RZQUtVector<int>& v) { return v.Begin(); }
RZQUtVector<int>::Iterator Last(RZQUtVector<int>& v) { return v.End(); }
std::vector<int>::iterator First(std::vector<int>& v) { return v.begin(); }
std::vector<int>::iterator Last(std::vector<int>& v) { return v.end(); }

// The sum through the vector's iterators, comparing with a fresh end at
// every step or with one taken before the loop. Not inlined, so that each
// side's loop is compiled on its own whatever surrounds it.
template <bool EndEachStep, class Vector>
__attribute__((noinline)) long SumThrough(Vector& v)
{
  long sum = 0;
  if constexpr (EndEachStep)
  {
    for (auto it = First(v); it != Last(v); ++it)
      sum += *it;
  }
  else
  {
    const auto last = Last(v);
    for (auto it = First(v); it != last; ++it)
      sum += *it;
  }
  return sum;
}

template <bool EndEachStep>
void IteratePaired(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  Filled filled(n);
  RZQBench::RunPaired(
    state, [&] { benchmark::DoNotOptimize(SumThrough<EndEachStep>(filled.ours)); },
    [&] { benchmark::DoNotOptimize(SumThrough<EndEachStep>(filled.plain)); }, n);
}
}  // namespace

static void BM_RZQUtVector_Paired_PushBack(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  RZQBench::RunPaired(
    state,
    [n] {
      RZQUtVector<int> v;
      for (int i = 0; i < n; ++i)
        v.PushBack(i);
      benchmark::DoNotOptimize(v.Size());
    },
    [n] {
      std::vector<int> v;
      for (int i = 0; i < n; ++i)
        v.push_back(i);
      benchmark::DoNotOptimize(v.size());
    },
    n);
}
BENCHMARK(BM_RZQUtVector_Paired_PushBack)->Arg(1000)->Arg(100000);

static void BM_RZQUtVector_Paired_At(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  Filled filled(n);
  RZQBench::RunPaired(
    state,
    [&] {
      long sum = 0;
      for (int i = 0; i < n; ++i)
        sum += filled.ours.At(static_cast<std::size_t>(i));
      benchmark::DoNotOptimize(sum);
    },
    [&] {
      long sum = 0;
      for (int i = 0; i < n; ++i)
        sum += filled.plain.at(static_cast<std::size_t>(i));
      benchmark::DoNotOptimize(sum);
    },
    n);
}
BENCHMARK(BM_RZQUtVector_Paired_At)->Arg(1000)->Arg(100000);


static void BM_RZQUtVector_Paired_Iterate(benchmark::State& state)
{
  IteratePaired<false>(state);
}
BENCHMARK(BM_RZQUtVector_Paired_Iterate)->Arg(1000)->Arg(100000);

static void BM_RZQUtVector_Paired_IterateEndEachStep(benchmark::State& state)
{
  IteratePaired<true>(state);
}
BENCHMARK(BM_RZQUtVector_Paired_IterateEndEachStep)->Arg(1000)->Arg(100000);
