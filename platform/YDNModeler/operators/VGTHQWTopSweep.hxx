#ifndef VGTHQWTopSweep_HXX
#define VGTHQWTopSweep_HXX

// Platform-internal: what the prism and the revolution share: the check of
// the profile, OCCT's history of a sweep (BRepPrimAPI_MakePrism,
// BRepPrimAPI_MakeRevol) as the history writer reads it, and the cap
// numbers the writer's items get (see VGTIHQWTopExtrude).

#include <functional>

#include <BRepTools_History.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include "VGTBody.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace VGTHQWTopSweep
{
// The profile's shape into `shape`; null when it may be swept, else what is
// wrong with it (for the operator's Fail).
const char* CheckProfile(VGTBody* profile, const VGTGeoFactory* factory, TopoDS_Shape& shape);

// The history of a sweep of `profile`: each face, edge and vertex of the
// profile generated its images in the first cap and in the last cap
// (FirstShape, LastShape), and what OCCT generated from it (a face from an
// edge, an edge from a vertex) that the result holds. `swept` gives, for a
// cell of the profile, the shape the sweep was given for it (the profile
// may have been moved first). The caps' cells go to `first` and `last`.
template <class Sweep>
BRepTools_History SweepHistory(const TopoDS_Shape& profile, const TopoDS_Shape& result, Sweep& sweep,
                               const std::function<TopoDS_Shape(const TopoDS_Shape&)>& swept,
                               TopTools_IndexedMapOfShape& first, TopTools_IndexedMapOfShape& last)
{
  BRepTools_History history;
  TopTools_IndexedMapOfShape resultCells;
  for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
    TopExp::MapShapes(result, kind, resultCells);
  for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
  {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(profile, kind, cells);
    for (int i = 1; i <= cells.Extent(); ++i)
    {
      const TopoDS_Shape& cell = cells(i);
      const TopoDS_Shape moved = swept(cell);
      if (moved.IsNull())
        continue;
      TopTools_ListOfShape images;
      const TopoDS_Shape atFirst = sweep.FirstShape(moved);
      const TopoDS_Shape atLast = sweep.LastShape(moved);
      TopTools_ListOfShape caps;
      if (!atFirst.IsNull())
        caps.Append(atFirst);
      if (!atLast.IsNull())
        caps.Append(atLast);
      VGTYDNBodyOperation::AppendImages(caps, resultCells, images);
      // OCCT refills the list object at its next query: copied at once.
      const TopTools_ListOfShape generated = sweep.Generated(moved);
      VGTYDNBodyOperation::AppendImages(generated, resultCells, images);
      for (const TopoDS_Shape& image : images)
        history.AddGenerated(cell, image);
      if (!atFirst.IsNull() && resultCells.Contains(atFirst))
        first.Add(atFirst);
      if (!atLast.IsNull() && resultCells.Contains(atLast))
        last.Add(atLast);
    }
  }
  return history;
}

// Appends the sweep's items to the journal through the history writer,
// then gives each creation item it wrote whose cell is one of `first` the
// info 1, of `last` the info 2. A cell in both (the one cap of a full turn)
// takes 1.
void WriteJournal(VGTYDNJournalList* journal, VGTBody* profile, VGTBody* result, const BRepTools_History& history,
                  const TopTools_IndexedMapOfShape& first, const TopTools_IndexedMapOfShape& last);

// The sweep's result read into the factory (null when it could not be),
// and its journal written when one is given.
template <class Sweep>
VGTBody* MakeResult(VGTGeoFactory* factory, VGTYDNJournalList* journal, VGTBody* profile,
                    const TopoDS_Shape& profileShape, Sweep& sweep,
                    const std::function<TopoDS_Shape(const TopoDS_Shape&)>& swept)
{
  const TopoDS_Shape shape = sweep.Shape();
  VGTBody* result = VGTMakeBodyFromShape(factory, shape);
  if (result && journal)
  {
    TopTools_IndexedMapOfShape first, last;
    const BRepTools_History history = SweepHistory(profileShape, shape, sweep, swept, first, last);
    WriteJournal(journal, profile, result, history, first, last);
  }
  return result;
}
}  // namespace VGTHQWTopSweep

#endif
