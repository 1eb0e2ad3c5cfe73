/*
 * Supports a fillet or chamfer from its input cells to its finished body. Cells are first matched
 * to the occurrences inside the body's shape, and edge tags are gathered for error texts. Build
 * must have succeeded before ReadResult, which takes the maker's shape, makes a body of it and,
 * for a journal, derives the history from the same maker. That history keeps only images that are
 * really present in the result.
 */
#include "VGTYDNBlendOperation.hxx"

#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTListPtrVGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace VGTYDNBlendOperation
{
TopoDS_Shape Occurrence(const TopTools_IndexedMapOfShape& cells, const VGTCell* cell)
{
  const TopoDS_Shape shape = VGTShapeOf(const_cast<VGTCell*>(cell));
  // The map compares shapes without their orientation and counts from 1, so 0 stands for absent.
  // FindKey hands back the shape stored in the map, with the orientation it has there, not the
  // cell's own.
  const int index = shape.IsNull() ? 0 : cells.FindIndex(shape);
  return index > 0 ? cells.FindKey(index) : TopoDS_Shape();
}

std::string EdgeTags(VGTBody* body, const std::vector<TopoDS_Shape>& edges)
{
  VGTListPtrVGTCell cells;
  body->GetAllCells(cells, 1);
  std::vector<int> tags;
  for (const TopoDS_Shape& edge : edges)
    for (VGTCell* cell : cells)
      if (VGTShapeOf(cell).IsSame(edge))
      {
        // An edge listed twice in the input would otherwise repeat its tag in the message.
        bool known = false;
        for (int tag : tags)
          known = known || tag == cell->GetTag();
        if (!known)
          tags.push_back(cell->GetTag());
      }
  std::string text = tags.size() == 1 ? "edge " : "edges ";
  for (std::size_t i = 0; i < tags.size(); ++i)
    text += (i ? ", " : "") + std::to_string(tags[i]);
  return text;
}

BRepTools_History History(const TopoDS_Shape& input, const TopoDS_Shape& result, BRepBuilderAPI_MakeShape& maker)
{
  BRepTools_History history;
  TopTools_IndexedMapOfShape resultCells;
  for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
    TopExp::MapShapes(result, kind, resultCells);
  // Unique ancestors: a seam edge, which lies twice on one face, lists that face once.
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndUniqueAncestors(input, TopAbs_EDGE, TopAbs_FACE, edgeFaces);

  for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
  {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(input, kind, cells);
    for (int i = 1; i <= cells.Extent(); ++i)
    {
      const TopoDS_Shape& cell = cells(i);
      // OCCT refills the list object at its next query: copied at once.
      const TopTools_ListOfShape modified = maker.Modified(cell);
      // An image missing from the result is dropped, and a cell reported as its own image counts
      // as unchanged, not modified.
      for (const TopoDS_Shape& image : modified)
        if (resultCells.Contains(image) && !image.IsSame(cell))
          history.AddModified(cell, image);
      const TopTools_ListOfShape generated = maker.Generated(cell);
      for (const TopoDS_Shape& blend : generated)
      {
        if (blend.ShapeType() != TopAbs_FACE || !resultCells.Contains(blend))
          continue;
        // A blend face stands between the faces its edge bounded: those
        // are what it is made from.
        if (kind == TopAbs_EDGE)
        {
          // An edge between faces A and B that yields blend F is recorded as A to F and B to F,
          // never as edge to F.
          if (const TopTools_ListOfShape* faces = edgeFaces.Seek(cell))
            for (const TopoDS_Shape& face : *faces)
              history.AddGenerated(face, blend);
        }
        else
          history.AddGenerated(cell, blend);
      }
    }
  }
  // The loops above cover faces, edges and vertices only, so solids are paired separately.
  VGTYDNBodyOperation::AddVolumes(input, result, history);
  return history;
}

bool Build(BRepFilletAPI_LocalOperation& maker)
{
  try
  {
    // Only OCCT's own failures become false; another exception passes through to the caller.
    maker.Build();
    return maker.IsDone() && !maker.Shape().IsNull();
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
}

VGTBody* ReadResult(VGTGeoFactory* factory, VGTYDNJournalList* journal, VGTBody* body, const TopoDS_Shape& input,
                    BRepFilletAPI_LocalOperation& maker)
{
  const TopoDS_Shape shape = maker.Shape();
  VGTBody* result = VGTTopologyInternals::OwnBody(factory, shape);
  if (result && journal)
  {
    // The maker is queried again here, so it must still hold its finished build.
    const BRepTools_History history = History(input, shape, maker);
    VGTYDNHistoryWriter::Write(journal, {body}, result, &history);
  }
  return result;
}
}  // namespace VGTYDNBlendOperation
