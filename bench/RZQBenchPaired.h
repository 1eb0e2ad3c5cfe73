#ifndef RZQBenchPaired_H
#define RZQBenchPaired_H

// Paired timing for a noisy machine: each iteration times the library's
// side and the plain side in turn (the order alternating from one iteration
// to the next), so that a drift in the machine's load falls on both. The
// counters are the medians over the iterations: "ratio" of the per-iteration
// ratios ours / plain, and "ours" and "plain", the per-item times in
// nanoseconds (items: the count given, 1 by default).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace RZQBench
{
inline double Median(std::vector<double> values)
{
  if (values.empty())
    return 0.0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

template <class Ours, class Plain>
void RunPaired(benchmark::State& state, Ours&& ours, Plain&& plain, double items = 1.0)
{
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios, oursTimes, plainTimes;
  for (auto _ : state)
  {
    double oursTime = 0.0, plainTime = 0.0;
    for (int turn = 0; turn < 2; ++turn)
    {
      const bool oursNow = (turn == 0) == (ratios.size() % 2 == 0);
      const Clock::time_point start = Clock::now();
      if (oursNow)
        ours();
      else
        plain();
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      (oursNow ? oursTime : plainTime) = elapsed;
    }
    ratios.push_back(oursTime / plainTime);
    oursTimes.push_back(oursTime * 1e9 / items);
    plainTimes.push_back(plainTime * 1e9 / items);
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["ours"] = Median(oursTimes);
  state.counters["plain"] = Median(plainTimes);
}

// The fixture of a size, built on first use and kept for the whole run, so
// that the benchmarks of one size share it and its making is not timed.
template <class Fixture>
Fixture& OncePerSize(int n)
{
  static std::map<int, std::unique_ptr<Fixture>> made;
  std::unique_ptr<Fixture>& slot = made[n];
  if (!slot)
    slot.reset(new Fixture(n));
  return *slot;
}
}  // namespace RZQBench

#endif
