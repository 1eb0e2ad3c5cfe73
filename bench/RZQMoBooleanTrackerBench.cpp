// The boolean tracker's run against the journal walk it stands on, and
// OCCT's fuse for scale, on the journal of a real union: a plate drilled with a grid of 10 x 10 holes
// (a few hundred faces) united with a second plate through it, so that
// the journal holds keeps, modifications and subdivisions of faces, edges
// and vertices.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoBody.h"
#include "RZQMoBooleanTracker.h"
#include "RZQMoJournalIterator.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
TopoDS_Shape DrilledPlate()
{
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(100, 100, 10)).Shape();
  BRep_Builder builder;
  TopoDS_Compound holes;
  builder.MakeCompound(holes);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j)
      builder.Add(holes, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5 + 10 * i, 5 + 10 * j, -1), gp::DZ()), 2, 12).Shape());
  return BRepAlgoAPI_Cut(plate, holes).Shape();
}

// The union of the drilled plate and a plate across it, with its journal.
struct Union
{
  Union()
    : factory(VGTCreateYDNContainer()), config(VGTCreateSoftwareConfiguration()), journal(new VGTYDNJournalList(config)),
      context(config, journal)
  {
    journal->Release();
    first = VGTMakeBodyFromShape(factory, DrilledPlate());
    second = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(-5, 40, 2), gp_Pnt(105, 60, 8)).Shape());
    result = RZQMoBody::Boolean(&context, first, second, VGTDynUnion);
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
};

Union& TheUnion()
{
  static Union made;  // one boolean for the whole run: it is not what is measured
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
