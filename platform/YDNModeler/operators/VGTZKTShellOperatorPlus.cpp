#include "VGTZKTShellOperatorPlus.h"

#include <cmath>

#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <TopTools_ListOfShape.hxx>

#include "VGTFace.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNThickening.hxx"

namespace
{
// The history of a shell, keyed by the input's cells: a face not opened
// generated its face on its own surface and its offset face, an opened face
// was modified into its rim; an edge or a vertex was modified into its image
// on the body's own faces and generated what OCCT says (pipes, spheres,
// edges).
BRepTools_History ShellHistory(const VGTYDNThickening::Copy& copy, const TopoDS_Shape& result,
                               BRepOffsetAPI_MakeThickSolid& thick, const TopTools_IndexedMapOfShape& opened,
                               TopTools_IndexedMapOfShape& own, TopTools_IndexedMapOfShape& offset)
{
  BRepTools_History history;
  const TopTools_IndexedMapOfShape resultCells = VGTYDNThickening::CellsOf(result);
  const TopTools_IndexedMapOfShape inputCells = VGTYDNThickening::CellsOf(copy.input);
  for (int i = 1; i <= inputCells.Extent(); ++i)
  {
    const TopoDS_Shape& cell = inputCells(i);
    const TopoDS_Shape copied = copy.CopyOf(cell);
    if (copied.IsNull())
      continue;
    const bool face = cell.ShapeType() == TopAbs_FACE;
    // OCCT refills the list object at its next query: copied at once.
    TopTools_ListOfShape generated, modified;
    const TopTools_ListOfShape reportedGenerated = thick.Generated(copied);
    VGTYDNBodyOperation::AppendImages(reportedGenerated, resultCells, generated);
    const TopTools_ListOfShape reportedModified = thick.Modified(copied);
    VGTYDNBodyOperation::AppendImages(reportedModified, resultCells, modified);
    if (face && opened.Contains(copied))
    {
      for (const TopoDS_Shape& rim : modified)
        history.AddModified(cell, rim);
      continue;
    }
    if (resultCells.Contains(copied))
    {
      if (face)
      {
        history.AddGenerated(cell, copied);
        own.Add(copied);
      }
      else
        history.AddModified(cell, copied);
    }
    for (const TopoDS_Shape& image : generated)
    {
      history.AddGenerated(cell, image);
      if (face && image.ShapeType() == TopAbs_FACE)
        offset.Add(image);
    }
  }
  VGTYDNBodyOperation::AddVolumes(copy.input, result, history);
  return history;
}
}  // namespace

VGTZKTShellOperatorPlus::VGTZKTShellOperatorPlus(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                                 double first, double second)
  : VGTYDNOperator("VGTZKTShellOperatorPlus", factory, context, {body}), m_body(body), m_first(first),
    m_second(second)
{
}

void VGTZKTShellOperatorPlus::SetFacesToOpen(const VGTListPtrVGTFace& faces, bool removeSelfIntersections)
{
  m_open = faces;
  m_selfIntersections = removeSelfIntersections;
}

void VGTZKTShellOperatorPlus::DoRun()
{
  TopoDS_Shape input;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), input))
    Fail(wrong);
  const VGTYDNThickening::Copy copy(input);
  TopTools_ListOfShape toOpen;
  TopTools_IndexedMapOfShape opened;
  for (VGTFace* face : m_open)
  {
    const TopoDS_Shape copied = copy.CopyOf(VGTShapeOf(face));
    if (!face || copied.IsNull())
      Fail("a face to open is not a face of the body");
    if (opened.Add(copied) > toOpen.Extent())
      toOpen.Append(copied);
  }
  // The wall lies on the body's own faces and at the offset that is not 0.
  const double offset = m_first != 0.0 ? m_first : m_second;
  BRepOffsetAPI_MakeThickSolid thick;
  // OCCT's confusion tolerance between the offset faces: well below the
  // factory's resolution.
  thick.MakeThickSolidByJoin(copy.shape, toOpen, offset, 1.0e-7, BRepOffset_Skin, Standard_False,
                             m_selfIntersections ? Standard_True : Standard_False, GeomAbs_Arc);
  if (!thick.IsDone() || thick.Shape().IsNull())
    Fail("OCCT's thick solid failed");
  const TopoDS_Shape shape = thick.Shape();
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), shape);
  if (!result)
    Fail("the result could not be read into the factory");
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    TopTools_IndexedMapOfShape own, offsetFaces;
    const BRepTools_History history = ShellHistory(copy, shape, thick, opened, own, offsetFaces);
    // Hollowed inwards, the offset faces line the inside of the wall.
    const bool inwards = offset < 0.0;
    VGTYDNThickening::WriteJournal(journal, m_body, result, history, inwards ? offsetFaces : own,
                                   inwards ? own : offsetFaces);
  }
  SetResult(result);
}

VGTZKTShellOperatorPlus* VGTZKTCreateShellOperatorPlus(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body,
                                                       double first, double second)
{
  if (!factory || factory->IsNull() || !body || body->IsNull())
    return nullptr;
  if (!std::isfinite(first) || !std::isfinite(second) || (first == 0.0) == (second == 0.0))
    return nullptr;
  if (!(std::fabs(first + second) > factory->GetResolution()))
    return nullptr;
  return new VGTZKTShellOperatorPlus(factory, context, body, first, second);
}
