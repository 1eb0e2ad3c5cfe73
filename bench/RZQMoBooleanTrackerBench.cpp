// The boolean tracker's run against the journal walk it stands on, and
// OCCT's fuse for scale, on the journal of a real union: a plate drilled with a grid of 10 x 10 holes
// (a few hundred faces) united with a second plate through it, so that
// the journal holds keeps, modifications and subdivisions of faces, edges
// and vertices.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQBenchUnion.h"
#include "RZQMoBooleanTracker.h"
#include "RZQMoJournalIterator.h"
#include "VGTYDNJournalItem.h"

namespace
{
using Union = RZQBenchUnion;

Union& TheUnion()
{
  // One boolean for the whole run: it is not what is measured.
  static Union made(RZQBenchDrilledPlate(10), BRepPrimAPI_MakeBox(gp_Pnt(-5, 40, 2), gp_Pnt(105, 60, 8)).Shape());
  return made;
}

void TrackerRun(benchmark::State& state)
{
  Union& u = TheUnion();
  RZQMoBooleanTracker tracker;
  for (auto _ : state)
  {
    tracker.Run(u.journal, u.first, u.second, u.result);
    benchmark::DoNotOptimize(tracker.GetResult());
  }
  state.counters["items"] = 0;
  RZQMoJournalIterator count(u.journal);
  while (count.Next())
    state.counters["items"] += 1;
}

// What the run stands on: the walk of the same journal, reading each item's
// type and objects.
void JournalWalk(benchmark::State& state)
{
  Union& u = TheUnion();
  for (auto _ : state)
  {
    long objects = 0;
    RZQMoJournalIterator iterator(u.journal);
    while (VGTYDNJournalItem* item = iterator.Next())
      objects += item->GetType() + item->GetFirstObjs().Size() + item->GetLastObjs().Size();
    benchmark::DoNotOptimize(objects);
  }
}

// For scale: OCCT's plain fuse of the same two solids, which every boolean
// with a tracker pays before the tracker runs.
void OcctFuse(benchmark::State& state)
{
  Union& u = TheUnion();
  const TopoDS_Shape first = VGTShapeOf(u.first);
  const TopoDS_Shape second = VGTShapeOf(u.second);
  for (auto _ : state)
  {
    BRepAlgoAPI_Fuse fuse(first, second);
    benchmark::DoNotOptimize(fuse.Shape());
  }
}
}  // namespace

BENCHMARK(JournalWalk);
BENCHMARK(TrackerRun);
BENCHMARK(OcctFuse)->Unit(benchmark::kMillisecond);
