#ifndef VGTYDNBlendOperation_HXX
#define VGTYDNBlendOperation_HXX

// Platform-internal: what the fillet and chamfer operators share: the
// body's own occurrences of the cells they are given, the naming of edges
// in their errors, and the history of a blend as the journal tells it.

#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepFilletAPI_LocalOperation.hxx>
#include <BRepTools_History.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

class VGTBody;
class VGTCell;
class VGTGeoFactory;
class VGTYDNJournalList;

namespace VGTYDNBlendOperation
{
// The body's own occurrence of the cell (OCCT finds sub-shapes by it) among
// the cells of its kind; a null shape when the body does not hold it.
TopoDS_Shape Occurrence(const TopTools_IndexedMapOfShape& cells, const VGTCell* cell);
// "edges 12, 17": the tags of the body's edges among the shapes, in their
// order, each once ("edge 12" for one).
std::string EdgeTags(VGTBody* body, const std::vector<TopoDS_Shape>& edges);
// The history of a blend of `input` into `result` by `maker`: OCCT's
// modified cells as they are, each blend face generated from the faces its
// edge bounds in the input, each corner face from its vertex, and the i-th
// solid modified into the i-th.
BRepTools_History History(const TopoDS_Shape& input, const TopoDS_Shape& result, BRepBuilderAPI_MakeShape& maker);
// Builds the blend: false when OCCT could not (not done, no shape, or an
// OCCT failure on the way).
bool Build(BRepFilletAPI_LocalOperation& maker);
// The built blend read into the factory as a new body (as the modeler's
// own shape, without the entry check of shapes from outside), its journal written
// into `journal` (when there is one) through the history writer; null when
// the result cannot be read.
VGTBody* ReadResult(VGTGeoFactory* factory, VGTYDNJournalList* journal, VGTBody* body, const TopoDS_Shape& input,
                    BRepFilletAPI_LocalOperation& maker);
}  // namespace VGTYDNBlendOperation

#endif
