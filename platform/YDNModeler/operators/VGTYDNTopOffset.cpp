/*
 * Offsets a body's skin by a signed distance with OCCT and reads the outcome into the factory as a
 * new body. The run checks the input, offsets it and builds the body; only under a journal does it
 * go on to OffsetHistory, which asks the offset algorithm, still alive at that point, about the
 * input's cells and recasts the answers for the history writer.
 */
#include "VGTYDNTopOffset.h"

#include <cmath>

#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepTools_History.hxx>
#include <TopExp.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
// The history of an offset: a face's offset face as its modification (OCCT
// says generated), what OCCT generated from an edge or a vertex as
// generated.
BRepTools_History OffsetHistory(const TopoDS_Shape& input, const TopoDS_Shape& result,
                                BRepOffsetAPI_MakeOffsetShape& offset)
{
  BRepTools_History history;
  // Faces, edges and vertices of the result go into one map, against which the input's cells are
  // tested below.
  TopTools_IndexedMapOfShape resultCells;
  TopExp::MapShapes(result, TopAbs_FACE, resultCells);
  TopExp::MapShapes(result, TopAbs_EDGE, resultCells);
  TopExp::MapShapes(result, TopAbs_VERTEX, resultCells);
  for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
  {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(input, kind, cells);
    for (int i = 1; i <= cells.Extent(); ++i)
    {
      const TopoDS_Shape& cell = cells(i);
      // An input cell that is itself in the result has not changed and gets no entry.
      if (resultCells.Contains(cell))
        continue;
      // OCCT refills the list object at its next query: copied at once.
      TopTools_ListOfShape images;
      const TopTools_ListOfShape generated = offset.Generated(cell);
      VGTYDNBodyOperation::AppendImages(generated, resultCells, images);
      const TopTools_ListOfShape modified = offset.Modified(cell);
      VGTYDNBodyOperation::AppendImages(modified, resultCells, images);
      for (const TopoDS_Shape& image : images)
      {
        // For a box offset outwards, the six faces thus get modifications, while the rounding
        // faces that arise along its edges stay generated.
        if (kind == TopAbs_FACE && image.ShapeType() == TopAbs_FACE)
          history.AddModified(cell, image);
        else
          history.AddGenerated(cell, image);
      }
    }
  }
  VGTYDNBodyOperation::AddVolumes(input, result, history);
  return history;
}
}  // namespace

VGTYDNTopOffset::VGTYDNTopOffset(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, double distance)
  : VGTYDNOperator("VGTYDNTopOffset", factory, context, {body}), m_body(body), m_distance(distance)
{
}

void VGTYDNTopOffset::DoRun()
{
  TopoDS_Shape input;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), input))
    Fail(wrong);
  BRepOffsetAPI_MakeOffsetShape offset;
  // OCCT's confusion tolerance between the offset faces: well below the
  // factory's resolution.
  offset.PerformByJoin(input, m_distance, 1.0e-7, BRepOffset_Skin, Standard_False, Standard_False, GeomAbs_Arc);
  if (!offset.IsDone() || offset.Shape().IsNull())
    Fail("OCCT's offset failed");
  // The same shape feeds the body and the history, so both speak of identical cells.
  const TopoDS_Shape shape = offset.Shape();
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), shape);
  if (!result)
    Fail("the result could not be read into the factory");
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    const BRepTools_History history = OffsetHistory(input, shape, offset);
    VGTYDNHistoryWriter::Write(journal, {m_body}, result, &history);
  }
  SetResult(result);
}

VGTYDNTopOffset* VGTYDNCreateTopOffset(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, double distance)
{
  if (!factory || factory->IsNull() || !body || body->IsNull())
    return nullptr;
  // The size alone counts, so negative distances are allowed: with a resolution of 0.001, -5
  // passes while 0.0005 and -0.0005 give null.
  if (!std::isfinite(distance) || !(std::fabs(distance) > factory->GetResolution()))
    return nullptr;
  return new VGTYDNTopOffset(factory, context, body, distance);
}
