/*
 * Duplicates a shape and pairs its faces, edges and vertices with their duplicates in both
 * directions, while the journal is handed on to the sweep's writer.
 */
#include "VGTYDNThickening.hxx"

#include <BRepBuilderAPI_Copy.hxx>
#include <TopExp.hxx>

#include "VGTHQWTopSweep.hxx"

namespace VGTYDNThickening
{
Copy::Copy(const TopoDS_Shape& in) : input(in)
{
  BRepBuilderAPI_Copy copier(input, Standard_True);
  shape = copier.Shape();
  const TopTools_IndexedMapOfShape cells = CellsOf(input);
  for (int i = 1; i <= cells.Extent(); ++i)
  {
    const TopTools_ListOfShape& images = copier.Modified(cells(i));
    // A cell without an image stays unbound, which is what makes CopyOf give a null shape for it.
    if (images.IsEmpty())
      continue;
    const TopoDS_Shape image = images.First();
    toCopy.Bind(cells(i), image);
    toInput.Bind(image, cells(i));
  }
}

TopoDS_Shape Copy::CopyOf(const TopoDS_Shape& cell) const
{
  const TopoDS_Shape* image = toCopy.Seek(cell);
  return image ? *image : TopoDS_Shape();
}

TopTools_IndexedMapOfShape CellsOf(const TopoDS_Shape& shape)
{
  TopTools_IndexedMapOfShape cells;
  // Faces take the lowest indices, then edges, then vertices, and a cell that several parents
  // share is entered once.
  for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
    TopExp::MapShapes(shape, kind, cells);
  return cells;
}

void WriteJournal(VGTYDNJournalList* journal, VGTBody* input, VGTBody* result, const BRepTools_History& history,
                  const TopTools_IndexedMapOfShape& inner, const TopTools_IndexedMapOfShape& outer)
{
  VGTHQWTopSweep::WriteJournal(journal, input, result, history, inner, outer);
}
}  // namespace VGTYDNThickening
