// The journal queries that walk a whole journal, per journal item, at two
// sizes of the same operation: the union of two plates drilled with a grid
// of n x n holes (n = 10 and n = 20, so the journal grows about fourfold),
// the second plate half a hole pitch aside and half a thickness up, so that
// the journal holds keeps, modifications, subdivisions, deletions and
// creations of faces, edges and vertices. Each query runs beside what it
// stands on:
//   GetNewCells      beside the plain walk of the journal that gathers the
//                    last objects into a std::vector;
//   FindMissingCells (its default path, the answer in an ordered set's
//                    order) beside the same answer found wholly with a
//                    std::set: the result's faces put in, the inputs' faces
//                    and the journal's results erased.
// The "per_item" counter is the time of one call divided by the journal's
// items.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <BRepBuilderAPI_Transform.hxx>

#include "RZQBenchUnion.h"
#include "RZQMoJournalIterator.h"
#include "RZQMoJournalList.h"
#include "RZQUtTraceTime.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTYDNJournalItem.h"

namespace
{
// The union of the drilled plate of grid n and the same plate moved by
// (5, 5, 5), with the inputs as a list and the count of its journal's items.
struct Union : RZQBenchUnion
{
  static TopoDS_Shape Aside(const TopoDS_Shape& plate)
  {
    gp_Trsf aside;
    aside.SetTranslation(gp_Vec(5, 5, 5));
    return BRepBuilderAPI_Transform(plate, aside, true).Shape();
  }
  explicit Union(const TopoDS_Shape& plate) : RZQBenchUnion(plate, Aside(plate))
  {
    inputs.Append(first);
    inputs.Append(second);
    RZQMoJournalIterator walk(journal);
    while (walk.Next())
      ++items;
  }
  VGTListPtrVGTBody inputs;
  double items = 0;
};

// One boolean per grid size for the whole run: it is not what is measured.
Union& TheUnion(int n)
{
  static std::map<int, std::unique_ptr<Union>> made;
  std::unique_ptr<Union>& u = made[n];
  if (!u)
    u = std::make_unique<Union>(RZQBenchDrilledPlate(n));
  return *u;
}

void Count(benchmark::State& state, const Union& u)
{
  state.counters["items"] = u.items;
  state.counters["per_item"] =
    benchmark::Counter(u.items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void GetNewCells(benchmark::State& state)
{
  Union& u = TheUnion(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    VGTListPtrVGTGeometry cells;
    RZQMoJournalList::GetNewCells(u.journal, cells);
    benchmark::DoNotOptimize(cells.Size());
  }
  Count(state, u);
}

void PlainWalkOfLastObjects(benchmark::State& state)
{
  Union& u = TheUnion(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    std::vector<VGTGeometry*> last;
    RZQMoJournalIterator walk(u.journal);
    while (VGTYDNJournalItem* item = walk.Next())
      for (VGTGeometry* object : item->GetLastObjs())
        last.push_back(object);
    benchmark::DoNotOptimize(last.data());
  }
  Count(state, u);
}

void FindMissingCells(benchmark::State& state)
{
  Union& u = TheUnion(static_cast<int>(state.range(0)));
  RZQUtTraceTime::SetFeatureSetPerformance(false);
  for (auto _ : state)
  {
    VGTListPtrVGTGeometry missing;
    RZQMoJournalList::FindMissingCells(u.journal, u.result, u.inputs, missing);
    benchmark::DoNotOptimize(missing.Size());
  }
  Count(state, u);
}

// The same answer wholly with std::set: the result's faces, less the
// inputs' faces, less what the journal leaves as results.
void StdSetMissingCells(benchmark::State& state)
{
  Union& u = TheUnion(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    std::set<VGTGeometry*> faces;
    VGTListPtrVGTCell cells;
    u.result->GetAllCells(cells, 2);
    for (VGTCell* face : cells)
      faces.insert(face);
    for (VGTBody* input : u.inputs)
    {
      input->GetAllCells(cells, 2);
      for (VGTCell* face : cells)
        faces.erase(face);
    }
    VGTListPtrVGTGeometry results;
    RZQMoJournalList::GetNewCells(u.journal, results);
    for (VGTGeometry* object : results)
      faces.erase(object);
    VGTListPtrVGTGeometry missing;
    for (VGTGeometry* face : faces)
      missing.Append(face);
    benchmark::DoNotOptimize(missing.Size());
  }
  Count(state, u);
}
}  // namespace

BENCHMARK(PlainWalkOfLastObjects)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(GetNewCells)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(StdSetMissingCells)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindMissingCells)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
