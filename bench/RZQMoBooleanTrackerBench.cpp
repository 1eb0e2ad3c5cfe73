// The boolean tracker's run against the journal walk it stands on, and
// OCCT's fuse for scale, on the journal of a real union: a plate drilled with a grid of 10 x 10 holes
// (a few hundred faces) united with a second plate through it, so that
// the journal holds keeps, modifications and subdivisions of faces, edges
// and vertices.
//
// The queries and the self-test are timed on unions of drilled plates of
// four sizes (n x n holes, n = 10, 20, 30, 40: about 100 to 1 600 faces a
// plate) with a plate across each, paired with plain lookups in a std::map
// (see RZQBenchPaired.h): the cost per face ("ours", in ns) must stay flat
// as the faces grow.
#include <benchmark/benchmark.h>

#include <map>
#include <set>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQBenchPaired.h"
#include "RZQBenchUnion.h"
#include "RZQMoBooleanTracker.h"
#include "RZQMoJournalIterator.h"
#include "VGTBody.h"
#include "VGTUnicodeString.h"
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

// The union with n x n holes and a tracker run on it and completed with
// the kept cells, made once a size.
struct TrackedUnion
{
  explicit TrackedUnion(int n)
    : made(RZQBenchDrilledPlate(n), BRepPrimAPI_MakeBox(gp_Pnt(-5, 40, 2), gp_Pnt(10.0 * n + 5, 60, 8)).Shape())
  {
    tracker.Run(made.journal, made.first, made.second, made.result);
    // Kept cells as their own images, as the application completes the
    // maps: every kept face then has a modification entry both ways.
    tracker.AddUnchangedToModify();
    made.result->GetAllCells(resultFaces, 2);
    made.first->GetAllCells(inputFaces, 2);
    originalFaces = inputFaces.Size();
    VGTListPtrVGTCell secondFaces;
    made.second->GetAllCells(secondFaces, 2);
    inputFaces.Append(secondFaces);
    // The plain side: for each qualifier a std::map of every cell of the
    // three bodies (the tracker's maps hold at most as many).
    for (VGTBody* body : {made.first, made.second, made.result})
      for (int dimension = 0; dimension <= 2; ++dimension)
      {
        VGTListPtrVGTCell cells;
        body->GetAllCells(cells, dimension);
        for (VGTCell* cell : cells)
          for (std::map<VGTCell*, VGTCell*>& map : plain)
            map[cell] = cell;
      }
  }
  RZQBenchUnion made;
  RZQMoBooleanTracker tracker;
  VGTListPtrVGTCell resultFaces;
  VGTListPtrVGTCell inputFaces;
  int originalFaces = 0;
  std::map<VGTCell*, VGTCell*> plain[6];
};


const RZQMoBooleanTracker::Qualifier_e AllQualifiers[] = {
  RZQMoBooleanTracker::Absorbed, RZQMoBooleanTracker::Subdivided,       RZQMoBooleanTracker::Created,
  RZQMoBooleanTracker::Modified, RZQMoBooleanTracker::ModifiedReversed, RZQMoBooleanTracker::SubdividedReversed};

// The plain side of a query walk: a lookup in the std::map of the
// qualifier for each query.
void PlainLookups(TrackedUnion& u)
{
  long found = 0;
  for (const VGTListPtrVGTCell* faces : {&u.resultFaces, &u.inputFaces})
    for (VGTCell* face : *faces)
      for (const std::map<VGTCell*, VGTCell*>& map : u.plain)
        found += map.count(face);
  benchmark::DoNotOptimize(found);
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

// The parent of every result face and the children of every input face,
// under each of the six qualifiers, against one lookup a query in a
// std::map of all the cells of the three bodies; per face of the result
// and of the operands.
static void BM_RZQMoBooleanTracker_Paired_Queries(benchmark::State& state)
{
  TrackedUnion& u = RZQBench::OncePerSize<TrackedUnion>(static_cast<int>(state.range(0)));
  RZQBench::RunPaired(
    state,
    [&u] {
      long found = 0;
      for (VGTCell* face : u.resultFaces)
        for (RZQMoBooleanTracker::Qualifier_e q : AllQualifiers)
        {
          VGTListPtrVGTCell parents;
          u.tracker.GetParent(q, face, parents);
          found += parents.Size();
        }
      for (VGTCell* face : u.inputFaces)
        for (RZQMoBooleanTracker::Qualifier_e q : AllQualifiers)
        {
          VGTListPtrVGTCell children;
          u.tracker.GetChild(q, face, children);
          found += children.Size();
        }
      benchmark::DoNotOptimize(found);
    },
    [&u] { PlainLookups(u); }, u.resultFaces.Size() + u.inputFaces.Size());
  state.counters["faces"] = u.resultFaces.Size() + u.inputFaces.Size();
}
BENCHMARK(BM_RZQMoBooleanTracker_Paired_Queries)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

// The member self-test (no files written), against the plain work it
// needs at least: the faces of both bodies taken, the result's put in a
// std::set and each original face looked up in two std::maps of all the
// cells; per
// face of the original and the result.
static void BM_RZQMoBooleanTracker_Paired_AutoTest(benchmark::State& state)
{
  TrackedUnion& u = RZQBench::OncePerSize<TrackedUnion>(static_cast<int>(state.range(0)));
  const VGTUnicodeString noDirectory;
  RZQBench::RunPaired(
    state, [&] { benchmark::DoNotOptimize(u.tracker.AutoTest(noDirectory)); },
    [&u] {
      VGTListPtrVGTCell originalFaces, resultFaces;
      u.made.first->GetAllCells(originalFaces, 2);
      u.made.result->GetAllCells(resultFaces, 2);
      const std::set<VGTCell*> result(resultFaces.begin(), resultFaces.end());
      long found = 0;
      for (VGTCell* face : originalFaces)
        found += u.plain[2].count(face) + u.plain[3].count(face) + result.count(face);
      benchmark::DoNotOptimize(found);
    },
    u.resultFaces.Size() + u.originalFaces);
}
BENCHMARK(BM_RZQMoBooleanTracker_Paired_AutoTest)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

BENCHMARK(JournalWalk);
BENCHMARK(TrackerRun);
BENCHMARK(OcctFuse)->Unit(benchmark::kMillisecond);
