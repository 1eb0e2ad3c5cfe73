/*
 * Tests whether the edges of a body interfere with each other, using OCCT's self-interference
 * checker. The run makes no new body: it leaves its answer in a member as 1 or 0. That member is
 * written only at the very end, so a run that fails earlier leaves it as it was.
 */
#include "VGTHQWWireIntersectionChecker.h"

#include <BOPAlgo_CheckerSI.hxx>
#include <BOPDS_DS.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNGeometryOperators.hxx"

VGTHQWWireIntersectionChecker::VGTHQWWireIntersectionChecker(VGTGeoFactory* factory, VGTTopData* context,
                                                             VGTBody* body)
  : VGTYDNOperator("VGTHQWWireIntersectionChecker", factory, context, {body}), m_body(body)
{
}

void VGTHQWWireIntersectionChecker::DoRun()
{
  TopoDS_Shape shape = VGTShapeOf(m_body);
  if (shape.IsNull())
    Fail("the body is not alive");
  // Without this test, a body with no edges could pass as one free of intersections.
  if (!TopExp_Explorer(shape, TopAbs_EDGE).More())
    Fail("the body holds no edge");
  // The copy duplicates the geometry (true) but not the triangulation (false), so the checker
  // works on shapes apart from the body's own.
  if (m_nonDestructive)
    shape = BRepBuilderAPI_Copy(shape, true, false).Shape();
  TopTools_ListOfShape arguments;
  arguments.Append(shape);
  BOPAlgo_CheckerSI checker;
  checker.SetArguments(arguments);
  checker.SetNonDestructive(m_nonDestructive);
  // The fuzzy value is an extra tolerance: a larger one also reports parts that merely come close.
  checker.SetFuzzyValue(m_fuzzy);
  checker.SetRunParallel(false);
  checker.Perform();
  if (checker.HasErrors())
    Fail("OCCT's self-interference check failed");
  // Any interference the check records is an intersection of the wire
  // with itself (shared vertices of neighbours are not interferences).
  m_intersecting = checker.DS().Interferences().Extent() > 0 ? 1 : 0;
}

VGTHQWWireIntersectionChecker* VGTHQWCreateWireIntersectionChecker(VGTGeoFactory* factory, VGTTopData* context,
                                                                   VGTBody* body)
{
  if (!factory || factory->IsNull() || !VGTIsAliveIn(body, factory))
    return nullptr;
  return new VGTHQWWireIntersectionChecker(factory, context, body);
}
