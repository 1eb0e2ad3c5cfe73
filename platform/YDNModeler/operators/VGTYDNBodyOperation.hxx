#ifndef VGTYDNBodyOperation_HXX
#define VGTYDNBodyOperation_HXX

// Platform-internal: what the operators on one body (draft, offset, hole,
// reflect line) share: the check of their input
// body, and the reading of a cell's image in OCCT's result.

#include <BRepTools_History.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>

class VGTBody;
class VGTGeoFactory;

namespace VGTYDNBodyOperation
{
// The shape of the input body into `shape`; null when it may be operated
// on, else what is wrong with it (for the operator's Fail): a removed body
// or one of another factory.
const char* CheckInput(VGTBody* body, const VGTGeoFactory* factory, TopoDS_Shape& shape);

// The shapes of `reported` (OCCT's Modified or Generated list of one input
// shape, copied) that are sub-shapes of the result of the kind of `cells`
// (the result's map of that kind), appended to `images` unless there.
void AppendImages(const TopTools_ListOfShape& reported, const TopTools_IndexedMapOfShape& cells,
                  TopTools_ListOfShape& images);

// For an operation that keeps the body's volumes as they are in number (a
// draft, an offset): the i-th solid of the input modified into the i-th
// solid of the result, when both have as many; nothing otherwise.
void AddVolumes(const TopoDS_Shape& input, const TopoDS_Shape& result, BRepTools_History& history);
}  // namespace VGTYDNBodyOperation

#endif
