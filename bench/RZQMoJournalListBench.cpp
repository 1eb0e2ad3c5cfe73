// The journal queries that walk a whole journal, per journal item, at two
// sizes of the same operation: the union of two plates drilled with a grid
// of n x n holes (n = 10 and n = 20, so the journal grows about fourfold),
// the second plate half a hole pitch aside and half a thickness up, so that
// the journal holds keeps, modifications, subdivisions, deletions and
// creations of faces, edges and vertices. Each query runs beside what it
// stands on:
//   GetNewCells      beside the plain walk of the journal that gathers the
//                    last objects into a std::vector;
//   FindMissingCells (its default path, ordered sets) beside the same steps
//                    on a std::set.
// The "per_item" counter is the time of one call divided by the journal's
// items.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoBody.h"
#include "RZQMoJournalIterator.h"
#include "RZQMoJournalList.h"
#include "RZQUtTraceTime.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// A plate of n x n cells of 10 x 10, 10 thick, with a hole of radius 2 at
// the centre of each cell.
TopoDS_Shape DrilledPlate(int n)
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(10.0 * n, 10.0 * n, 10)).Shape();
  BRep_Builder builder;
  TopoDS_Compound holes;
  builder.MakeCompound(holes);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      builder.Add(holes, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5 + 10 * i, 5 + 10 * j, -1), gp::DZ()), 2, 12).Shape());
  return BRepAlgoAPI_Cut(plate, holes).Shape();
}

struct Union
{
  explicit Union(int n)
    : factory(VGTCreateYDNContainer()), config(VGTCreateSoftwareConfiguration()), journal(new VGTYDNJournalList(config)),
      context(config, journal)
  {
    journal->Release();
    const TopoDS_Shape plate = DrilledPlate(n);
    gp_Trsf aside;
    aside.SetTranslation(gp_Vec(5, 5, 5));
    first = VGTMakeBodyFromShape(factory, plate);
    second = VGTMakeBodyFromShape(factory, BRepBuilderAPI_Transform(plate, aside, true).Shape());
    result = RZQMoBody::Boolean(&context, first, second, VGTDynUnion);
    inputs.Append(first);
    inputs.Append(second);
    RZQMoJournalIterator walk(journal);
    while (walk.Next())
      ++items;
  }
  ~Union()
  {
    config->Release();
    VGTCloseYDNContainer(factory);
  }
  VGTGeoFactory* factory;
  VGTSoftwareConfiguration* config;
  VGTYDNJournalList* journal;
  VGTTopData context;
  VGTBody* first = nullptr;
  VGTBody* second = nullptr;
  VGTBody* result = nullptr;
  VGTListPtrVGTBody inputs;
  double items = 0;
};

// One boolean per grid size for the whole run: it is not what is measured.
Union& TheUnion(int n)
{
  static std::map<int, std::unique_ptr<Union>> made;
  std::unique_ptr<Union>& u = made[n];
  if (!u)
    u = std::make_unique<Union>(n);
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

// The same steps on std::set: the result's faces, less the inputs' faces,
// less what the journal leaves as results.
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
