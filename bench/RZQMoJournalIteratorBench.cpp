// The depth-first journal walk against the list's own walk it stands on:
// handing out every item of a flat journal of 1 000 and 100 000 items, and
// of the same items spread over sub-lists of 100.
#include <benchmark/benchmark.h>

#include "RZQMoJournalIterator.h"
#include "VGTGeoFactory.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTPoint.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// A journal of `items` creations of one point from another, in sub-lists of
// `perList` items (0: all at the top level).
struct Journal
{
  Journal(int items, int perList) : factory(VGTCreateYDNContainer()), list(new VGTYDNJournalList)
  {
    VGTListPtrVGTGeometry parents;
    parents.Append(factory->CreatePoint(0, 0, 0));
    VGTGeometry* made = factory->CreatePoint(1, 0, 0);
    VGTYDNJournalList* into = list;
    for (int i = 0; i < items; ++i)
    {
      if (perList && i % perList == 0)
      {
        into = new VGTYDNJournalList(nullptr, list);
        into->Release();
      }
      into->ReportCreation(parents, made);
    }
  }
  ~Journal()
  {
    list->Release();
    VGTCloseYDNContainer(factory);
  }
  VGTGeoFactory* factory;
  VGTYDNJournalList* list;
};

void IteratorWalk(benchmark::State& state)
{
  const Journal journal(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state)
  {
    RZQMoJournalIterator iterator(journal.list);
    long count = 0;
    VGTYDNJournalList* owner = nullptr;
    while (iterator.Next(owner))
      ++count;
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ListWalk(benchmark::State& state)
{
  const Journal journal(static_cast<int>(state.range(0)), 0);
  for (auto _ : state)
  {
    long count = 0;
    for (VGTYDNJournal* e = journal.list->Next(nullptr); e; e = journal.list->Next(e))
      count += e->CastToReportItem() != nullptr;
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
}  // namespace

BENCHMARK(IteratorWalk)->Args({1000, 0})->Args({100000, 0})->Args({1000, 100})->Args({100000, 100});
BENCHMARK(ListWalk)->Arg(1000)->Arg(100000);
