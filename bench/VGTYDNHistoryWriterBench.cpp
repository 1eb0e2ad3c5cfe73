// The journal written from OCCT's history of a copy of a slab with n x n
// square holes (262 to 16 390 faces, see RZQBenchSlab.h): one modification
// for each face, edge and vertex. Paired (see RZQBenchPaired.h) with what
// the writer stands on: OCCT's history asked for the images and the
// generated shapes of every sub-shape of the input, and each image looked up
// among the result's sub-shapes. Per face ("ours" and "plain" in ns a
// face): the cost per face must not grow with the faces.
#include <benchmark/benchmark.h>

#include <memory>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools_History.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>

#include "RZQBenchPaired.h"
#include "RZQBenchSlab.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTYDNJournalList.h"

namespace
{
struct CopiedSlab
{
  explicit CopiedSlab(int n)
    : factory(VGTCreateYDNContainer(0.001)), shape(RZQBench::Slab(n)), copier(shape, Standard_True, Standard_False)
  {
    arguments.Append(shape);
    history.reset(new BRepTools_History(arguments, copier));
    input = VGTMakeBodyFromShape(factory, shape);
    result = VGTMakeBodyFromShape(factory, copier.Shape());
    for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
      TopExp::MapShapes(shape, kind, inputShapes);
    VGTListPtrVGTCell cells;
    input->GetAllCells(cells, 2);
    faces = cells.Size();
  }
  ~CopiedSlab() { VGTCloseYDNContainer(factory); }

  VGTGeoFactory* factory;
  TopoDS_Shape shape;
  BRepBuilderAPI_Copy copier;
  TopTools_ListOfShape arguments;
  std::unique_ptr<BRepTools_History> history;
  VGTBody* input = nullptr;
  VGTBody* result = nullptr;
  TopTools_IndexedMapOfShape inputShapes;
  int faces = 0;
};
}  // namespace

static void BM_VGTYDNHistoryWriter_Paired_WriteCopy(benchmark::State& state)
{
  CopiedSlab& slab = RZQBench::OncePerSize<CopiedSlab>(static_cast<int>(state.range(0)));
  RZQBench::RunPaired(
    state,
    [&slab] {
      VGTYDNJournalList* journal = new VGTYDNJournalList;
      benchmark::DoNotOptimize(VGTYDNHistoryWriter::Write(journal, {slab.input}, slab.result, slab.history.get()));
      journal->Release();
    },
    [&slab] {
      TopTools_IndexedMapOfShape resultShapes;
      for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
        TopExp::MapShapes(slab.copier.Shape(), kind, resultShapes);
      long found = 0;
      for (int i = 1; i <= slab.inputShapes.Extent(); ++i)
      {
        const TopTools_ListOfShape modified = slab.history->Modified(slab.inputShapes(i));
        for (const TopoDS_Shape& image : modified)
          found += resultShapes.Contains(image);
        found += slab.history->Generated(slab.inputShapes(i)).Extent();
      }
      benchmark::DoNotOptimize(found);
    },
    slab.faces);
  state.counters["faces"] = slab.faces;
}
BENCHMARK(BM_VGTYDNHistoryWriter_Paired_WriteCopy)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
