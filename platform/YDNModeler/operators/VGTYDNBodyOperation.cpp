/*
 * Checks an operator's input body and turns what OCCT reports about a change into images that
 * belong to the result. The functions keep no state and write through their reference parameters.
 */
#include "VGTYDNBodyOperation.hxx"

#include <TopExp.hxx>

#include "VGTBody.h"
#include "VGTOCCTBridge.h"
#include "VGTTopologyImpl.hxx"

namespace VGTYDNBodyOperation
{
const char* CheckInput(VGTBody* body, const VGTGeoFactory* factory, TopoDS_Shape& shape)
{
  shape = VGTShapeOf(body);
  if (shape.IsNull())
    return "the input body has been removed";
  if (VGTTopologyInternals::LiveImplOf<VGTBodyImpl>(body).factory != factory)
    return "the input body lies in another factory";
  return nullptr;
}

void AppendImages(const TopTools_ListOfShape& reported, const TopTools_IndexedMapOfShape& cells,
                  TopTools_ListOfShape& images)
{
  for (const TopoDS_Shape& shape : reported)
  {
    if (!cells.Contains(shape))
      continue;
    // IsSame ignores orientation, so one sub-shape reported both forward and reversed is appended
    // once.
    bool known = false;
    for (const TopoDS_Shape& image : images)
      known = known || image.IsSame(shape);
    if (!known)
      images.Append(shape);
  }
}

void AddVolumes(const TopoDS_Shape& input, const TopoDS_Shape& result, BRepTools_History& history)
{
  TopTools_IndexedMapOfShape before, after;
  TopExp::MapShapes(input, TopAbs_SOLID, before);
  TopExp::MapShapes(result, TopAbs_SOLID, after);
  // Solids are matched by position in the two maps alone; with 2 before and 3 after, no pairing
  // would be reliable, so none is recorded.
  if (before.Extent() != after.Extent())
    return;
  for (int i = 1; i <= before.Extent(); ++i)
    if (!before(i).IsSame(after(i)))
      history.AddModified(before(i), after(i));
}
}  // namespace VGTYDNBodyOperation
