/*
 * Splits the edges of one body by another body's shape and makes a new body of the pieces. The run
 * checks both inputs, lets OCCT's splitter work without altering them, reads its output into the
 * factory and passes the splitter's own history to the journal writer. For example, an edge over
 * [0, 10] with a cutting vertex at 4 yields pieces over [0, 4] and [4, 10].
 */
#include "VGTYDNTopDisconnect.h"

#include <BRepAlgoAPI_Splitter.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

#include "VGTOCCTBridge.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNGeometryOperators.hxx"
#include "VGTYDNHistoryWriter.hxx"

VGTYDNTopDisconnect::VGTYDNTopDisconnect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                         VGTBody* cutter)
  : VGTYDNOperator("VGTYDNTopDisconnect", factory, context, {wire, cutter}), m_wire(wire), m_cutter(cutter)
{
}

void VGTYDNTopDisconnect::DoRun()
{
  // Repeats the creation check, since either body can be removed before Run.
  if (!VGTAreAliveIn(GetFactory(), {m_wire, m_cutter}))
    Fail("an input body has been removed or lies in another factory");
  const TopoDS_Shape wire = VGTShapeOf(m_wire);
  const TopoDS_Shape cutter = VGTShapeOf(m_cutter);
  if (!TopExp_Explorer(wire, TopAbs_EDGE).More())
    Fail("the wire body holds no edge");
  TopTools_ListOfShape objects, tools;
  objects.Append(wire);
  tools.Append(cutter);
  BRepAlgoAPI_Splitter splitter;
  splitter.SetArguments(objects);
  splitter.SetTools(tools);
  splitter.SetNonDestructive(Standard_True);
  splitter.SetFuzzyValue(GetFactory()->GetResolution());
  splitter.SetRunParallel(Standard_False);
  splitter.Build();
  if (!splitter.IsDone() || splitter.HasErrors())
    Fail("OCCT's splitter failed");
  const TopoDS_Shape split = splitter.Shape();
  // A finished build does not prove that edges came out, so the output is tested too.
  if (split.IsNull() || !TopExp_Explorer(split, TopAbs_EDGE).More())
    Fail("OCCT's splitter gave no edge");
  VGTBody* result = VGTTopologyInternals::OwnBody(GetFactory(), split);
  if (!result)
    Fail("the result could not be read into the factory");
  // Only the wire is passed as an input, because the result is made from its edges.
  VGTYDNHistoryWriter::Write(GetTopData().GetJournal(), {m_wire}, result, splitter.History().get());
  SetResult(result);
}

VGTYDNTopDisconnect* VGTYDNCreateTopDisconnect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                               VGTBody* cutter, int /*mode*/)
{
  if (!factory || factory->IsNull() || !VGTAreAliveIn(factory, {wire, cutter}))
    return nullptr;
  return new VGTYDNTopDisconnect(factory, context, wire, cutter);
}
