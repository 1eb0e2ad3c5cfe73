#ifndef VGTYDNThickening_HXX
#define VGTYDNThickening_HXX

// Platform-internal: what the shell operator (VGTZKTShellOperatorPlus) and
// the thick-surface operator (VGTHQWThickSurface) share. Both run OCCT's
// thick solid on a copy of their input, because OCCT keeps the faces it is
// given as one side of the wall: run on the input itself, a result face
// would be an input face and an item would name its own parent. The copy's
// cells are mapped back to the input's, so that the journal speaks of the
// input body's cells.

#include <BRepTools_History.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

class VGTBody;
class VGTYDNJournalList;

namespace VGTYDNThickening
{
// A copy of the input's shape (BRepBuilderAPI_Copy, geometry copied too),
// with each face, edge and vertex of the input mapped to its copy and back.
struct Copy
{
  explicit Copy(const TopoDS_Shape& input);
  TopoDS_Shape input;
  TopoDS_Shape shape;
  TopTools_DataMapOfShapeShape toCopy;    // input cell -> its copy
  TopTools_DataMapOfShapeShape toInput;   // copy cell -> the input cell
  // The copy of an input cell; null when it has none.
  TopoDS_Shape CopyOf(const TopoDS_Shape& cell) const;
};

// The faces, edges and vertices of the shape in one map.
TopTools_IndexedMapOfShape CellsOf(const TopoDS_Shape& shape);

// Writes the journal of the run through the history writer, then numbers
// the creation items of the wall's sides: info 1 for a face of `inner`, 2
// for one of `outer` (the numbering of a sweep's caps, which it shares).
void WriteJournal(VGTYDNJournalList* journal, VGTBody* input, VGTBody* result, const BRepTools_History& history,
                  const TopTools_IndexedMapOfShape& inner, const TopTools_IndexedMapOfShape& outer);
}  // namespace VGTYDNThickening

#endif
