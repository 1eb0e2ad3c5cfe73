// The ordered map with tracked iterators against the std::map it stands in
// for: insertion, lookup and an in-order walk over the same shuffled int
// keys, 10 000 and 1 000 000 entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "RZQUtMap.h"

namespace
{
// 0 .. n-1 in an order fixed by the seed.
const std::vector<int>& Keys(int n, unsigned seed)
{
  // References into a std::map survive later insertions, so a key list already handed out stays
  // valid when another size or seed is added.
  static std::map<std::pair<int, unsigned>, std::vector<int>> cache;
  std::vector<int>& keys = cache[{n, seed}];
  // An empty vector marks an entry that operator[] has just created; later calls with the same
  // size and seed reuse the filled one.
  if (keys.empty())
  {
    keys.resize(static_cast<std::size_t>(n));
    std::iota(keys.begin(), keys.end(), 0);
    std::mt19937 random(seed);
    std::shuffle(keys.begin(), keys.end(), random);
  }
  return keys;
}

// This type and WithStdMap offer the same static functions, so the benchmarks take either as a
// template argument and no virtual call enters the timings.
struct WithRZQUtMap
{
  using Map = RZQUtMap<int, int>;
  static void Insert(Map& map, int key) { map.Insert(key, key); }
  static int Find(Map& map, int key)
  {
    const Map::Iterator it = map.Find(key);
    // Stored values equal their keys and are never negative, so -1 can only mean a missing key.
    return it == map.End() ? -1 : it->second;
  }
  static long Walk(Map& map)
  {
    // For 1 000 000 entries the sum is 499 999 500 000, too large for a 32-bit int.
    long sum = 0;
    for (Map::Iterator it = map.Begin(); it != map.End(); ++it)
      sum += it->second;
    return sum;
  }
};

struct WithStdMap
{
  using Map = std::map<int, int>;
  static void Insert(Map& map, int key) { map.insert({key, key}); }
  static int Find(Map& map, int key)
  {
    const Map::iterator it = map.find(key);
    return it == map.end() ? -1 : it->second;
  }
  static long Walk(Map& map)
  {
    long sum = 0;
    for (Map::iterator it = map.begin(); it != map.end(); ++it)
      sum += it->second;
    return sum;
  }
};

template <class With>
void Fill(typename With::Map& map, const std::vector<int>& keys)
{
  for (int key : keys)
    With::Insert(map, key);
}
}  // namespace

template <class With>
static void BM_Insert(benchmark::State& state)
{
  const std::vector<int>& keys = Keys(static_cast<int>(state.range(0)), 1);
  for (auto _ : state)
  {
    // The map is on the heap so that its destruction can fall inside the paused stretch; a local
    // one would be destroyed after timing had resumed.
    auto* map = new typename With::Map;
    Fill<With>(*map, keys);
    benchmark::ClobberMemory();
    state.PauseTiming();
    delete map;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class With>
static void BM_Find(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  typename With::Map map;
  Fill<With>(map, Keys(n, 1));
  // Seed 2 orders the same keys differently from the insertion order of seed 1, so every probe is
  // found but not in the order it was inserted.
  const std::vector<int>& probes = Keys(n, 2);
  for (auto _ : state)
  {
    long sum = 0;
    for (int key : probes)
      sum += With::Find(map, key);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

template <class With>
static void BM_Walk(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  typename With::Map map;
  Fill<With>(map, Keys(n, 1));
  for (auto _ : state)
    benchmark::DoNotOptimize(With::Walk(map));
  // Counting n items per iteration makes the reported rate one per entry, comparable between the
  // two sizes.
  state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK_TEMPLATE(BM_Insert, WithRZQUtMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Insert, WithStdMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Find, WithRZQUtMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Find, WithStdMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Walk, WithRZQUtMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Walk, WithStdMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
