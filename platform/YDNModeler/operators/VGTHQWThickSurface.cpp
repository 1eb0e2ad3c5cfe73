/*
 * Thickens a sheet into a solid in two steps: a copy of the sheet is offset by the first distance,
 * then that side is thickened by the difference to the second. The solid is oriented and read into
 * the factory as a new body. Along the way a map from each sheet cell to its image on the first
 * side is kept. When there is a journal, that map and the OCCT builder are used to trace the
 * solid's faces, edges and vertices back to the sheet.
 */
#include "VGTHQWThickSurface.h"

#include <cmath>

#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNThickening.hxx"

namespace
{
// The first solid of the shape, oriented; null when it holds none.
TopoDS_Shape OrientedSolid(const TopoDS_Shape& shape)
{
  TopExp_Explorer solids(shape, TopAbs_SOLID);
  if (!solids.More())
    return TopoDS_Shape();
  // Only the first solid found is used. OrientClosedSolid changes its argument in place, so the
  // local solid is what must be returned.
  TopoDS_Solid solid = TopoDS::Solid(solids.Current());
  BRepLib::OrientClosedSolid(solid);
  return solid;
}

// The history of a thickening, keyed by the sheet's cells. `first` maps a
// sheet cell to its image at the first offset (the copy itself when the
// first offset is 0), which the thick solid keeps as one side.
BRepTools_History ThickHistory(const VGTYDNThickening::Copy& copy, const TopTools_DataMapOfShapeShape& first,
                               const TopoDS_Shape& result, BRepOffsetAPI_MakeThickSolid& thick,
                               TopTools_IndexedMapOfShape& firstSide, TopTools_IndexedMapOfShape& secondSide)
{
  BRepTools_History history;
  const TopTools_IndexedMapOfShape resultCells = VGTYDNThickening::CellsOf(result);
  const TopTools_IndexedMapOfShape sheetCells = VGTYDNThickening::CellsOf(copy.input);
  TopTools_DataMapOfShapeShape sheetOf;  // image at the first offset -> sheet cell
  for (int i = 1; i <= sheetCells.Extent(); ++i)
  {
    const TopoDS_Shape& cell = sheetCells(i);
    const TopoDS_Shape* image = first.Seek(cell);
    // A sheet cell without an image, or whose image did not reach the result, gets no history and
    // cannot be matched to a wall later.
    if (!image || !resultCells.Contains(*image))
      continue;
    sheetOf.Bind(*image, cell);
    const bool face = cell.ShapeType() == TopAbs_FACE;
    // A sheet face ends up as two sides, so both are recorded as generated from it, while an edge
    // or vertex counts as modified into its image on the first side.
    if (face)
    {
      history.AddGenerated(cell, *image);
      firstSide.Add(*image);
    }
    else
      history.AddModified(cell, *image);
    TopTools_ListOfShape generated;
    // The thick solid was built from the first side, so the builder is asked about the image and
    // not about the sheet cell; its answers are then credited to the sheet cell.
    const TopTools_ListOfShape reported = thick.Generated(*image);
    VGTYDNBodyOperation::AppendImages(reported, resultCells, generated);
    for (const TopoDS_Shape& opposite : generated)
    {
      history.AddGenerated(cell, opposite);
      if (face && opposite.ShapeType() == TopAbs_FACE)
        secondSide.Add(opposite);
    }
  }
  // A wall stands on the sheet edge that it shares with the first side.
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(result, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  // Both side sets must be complete before this loop, because a wall is recognised as a face in
  // neither of them. A sheet of one four-sided face gives a solid of six faces: one on each side
  // and four walls, one for each sheet edge.
  for (TopExp_Explorer faces(result, TopAbs_FACE); faces.More(); faces.Next())
  {
    const TopoDS_Shape& wall = faces.Current();
    if (firstSide.Contains(wall) || secondSide.Contains(wall))
      continue;
    for (TopExp_Explorer edges(wall, TopAbs_EDGE); edges.More(); edges.Next())
    {
      // The map compares shapes without regard to orientation, so an edge is found even when the
      // wall uses it reversed. Edges on the second side are not in the map, and the first match
      // ends the search, so a wall is recorded once.
      const TopoDS_Shape* sheetEdge = sheetOf.Seek(edges.Current());
      if (sheetEdge)
      {
        history.AddGenerated(*sheetEdge, wall);
        break;
      }
    }
  }
  return history;
}
}  // namespace

VGTHQWThickSurface::VGTHQWThickSurface(VGTGeoFactory* factory, VGTTopData* context, VGTBody* sheet, double first,
                                       double second)
  : VGTYDNOperator("VGTHQWThickSurface", factory, context, {sheet}), m_sheet(sheet), m_first(first),
    m_second(second)
{
}

void VGTHQWThickSurface::DoRun()
{
  TopoDS_Shape input;
  // CheckInput returns a message when the sheet is unusable and null when it is fine, and it fills
  // in the shape to work on.
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_sheet, GetFactory(), input))
    Fail(wrong);
  const VGTYDNThickening::Copy copy(input);
  // Each sheet cell's image at the first offset.
  TopTools_DataMapOfShapeShape first;
  TopoDS_Shape side = copy.shape;
  if (m_first != 0.0)
  {
    BRepOffsetAPI_MakeOffsetShape offset;
    offset.PerformBySimple(copy.shape, m_first);
    if (!offset.IsDone() || offset.Shape().IsNull())
      Fail("OCCT's simple offset failed");
    side = offset.Shape();
    // The offset was run on the copy, so it is asked about the copied cell, but the image is
    // stored under the original sheet cell, which is the key ThickHistory looks up.
    for (TopTools_DataMapOfShapeShape::Iterator it(copy.toCopy); it.More(); it.Next())
    {
      const TopTools_ListOfShape images = offset.Generated(it.Value());
      if (!images.IsEmpty())
        first.Bind(it.Key(), images.First());
    }
  }
  else
    for (TopTools_DataMapOfShapeShape::Iterator it(copy.toCopy); it.More(); it.Next())
      first.Bind(it.Key(), it.Value());
  BRepOffsetAPI_MakeThickSolid thick;
  // The thickness is signed. Offsets 2 and 5 start from the side at 2 and add 3; offsets 5 and 2
  // start from the side at 5 and go back by 3.
  thick.MakeThickSolidBySimple(side, m_second - m_first);
  if (!thick.IsDone() || thick.Shape().IsNull())
    Fail("OCCT's simple thick solid failed");
  const TopoDS_Shape shape = OrientedSolid(thick.Shape());
  if (shape.IsNull())
    Fail("OCCT's simple thick solid gave no solid");
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), shape);
  if (!result)
    Fail("the result could not be read into the factory");
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    TopTools_IndexedMapOfShape firstSide, secondSide;
    // This call also fills the two side sets, so it has to come before WriteJournal, and the
    // builder must still exist when it runs.
    const BRepTools_History history = ThickHistory(copy, first, shape, thick, firstSide, secondSide);
    // The side at the smaller offset is passed first. With offsets 5 and 2 the first side lies at
    // 5, so the two sets are swapped.
    const bool firstIsInner = m_first < m_second;
    VGTYDNThickening::WriteJournal(journal, m_sheet, result, history, firstIsInner ? firstSide : secondSide,
                                   firstIsInner ? secondSide : firstSide);
  }
  SetResult(result);
}

VGTHQWThickSurface* VGTHQWCreateThickSurface(VGTTopData* context, VGTBody* sheet, double first, double second,
                                             int /*mode*/)
{
  if (!sheet || sheet->IsNull())
    return nullptr;
  VGTGeoFactory* factory = static_cast<VGTGeoFactory*>(sheet->GetContainer(1, 8));
  if (!factory || factory->IsNull())
    return nullptr;
  // Written as a negated "greater than", the test also turns away equal offsets: with a resolution
  // of 0.001, offsets 1 and 1.0005 give null.
  if (!std::isfinite(first) || !std::isfinite(second) || !(std::fabs(second - first) > factory->GetResolution()))
    return nullptr;
  return new VGTHQWThickSurface(factory, context, sheet, first, second);
}
