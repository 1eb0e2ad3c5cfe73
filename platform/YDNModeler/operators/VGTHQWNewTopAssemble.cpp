#include "VGTHQWNewTopAssemble.h"

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepTools_History.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "VGTOCCTBridge.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNGeometryOperators.hxx"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTShapeEntryCheck.hxx"
#include "VGTNumberCheck.hxx"

namespace
{
// What the sewing made of the faces, edges and vertices of the inputs, as a
// history the writer reads: each sub-shape that the sewing replaced by
// other shapes of its kind is modified into them. (Sewing is not a
// BRepBuilderAPI_MakeShape: OCCT gives it no history object of its own.)
void AddSewnShapes(BRepTools_History& history, const BRepBuilderAPI_Sewing& sewing, const TopoDS_Shape& input)
{
  TopTools_IndexedMapOfShape cells;
  for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
    TopExp::MapShapes(input, kind, cells);
  for (int i = 1; i <= cells.Extent(); ++i)
  {
    const TopoDS_Shape& cell = cells(i);
    if (!sewing.IsModifiedSubShape(cell))
      continue;
    const TopoDS_Shape sewn = sewing.ModifiedSubShape(cell);
    if (sewn.IsNull())
      continue;
    // An edge cut at the vertices of its neighbours comes back as a
    // compound of its pieces.
    if (sewn.ShapeType() == cell.ShapeType())
    {
      if (!sewn.IsSame(cell))
        history.AddModified(cell, sewn);
      continue;
    }
    for (TopExp_Explorer it(sewn, cell.ShapeType()); it.More(); it.Next())
      if (!it.Current().IsSame(cell))
        history.AddModified(cell, it.Current());
  }
}
}  // namespace

VGTHQWNewTopAssemble::VGTHQWNewTopAssemble(VGTGeoFactory* factory, VGTTopData* context,
                                           const VGTListPtrVGTBody& bodies)
  : VGTYDNOperator("VGTHQWNewTopAssemble", factory, context, std::vector<VGTBody*>(bodies.begin(), bodies.end())),
    m_tolerance(factory->GetResolution())
{
  for (VGTBody* body : bodies)
    m_bodies.emplace_back(body);
}

void VGTHQWNewTopAssemble::SetTolerance(double tolerance)
{
  if (const std::string fault = VGTGeoFactoryInternals::ToleranceFault(GetFactory(), tolerance, "tolerance");
      !fault.empty())
    Fail(fault.c_str());
  m_tolerance = tolerance;
}

void VGTHQWNewTopAssemble::DoRun()
{
  BRepBuilderAPI_Sewing sewing(m_tolerance);
  sewing.SetNonManifoldMode(m_nonManifold);
  std::vector<TopoDS_Shape> inputs;
  for (const VGTBody_var& body : m_bodies)
  {
    const TopoDS_Shape shape = VGTShapeOf(body);
    if (shape.IsNull())
      Fail("an input body has been removed");
    if (VGTTopologyInternals::LiveImplOf<VGTBodyImpl>(body).factory != GetFactory())
      Fail("an input body lies in another factory");
    inputs.push_back(shape);
    sewing.Add(shape);
  }
  sewing.Perform();
  const TopoDS_Shape sewn = sewing.SewedShape();
  if (sewn.IsNull())
    Fail("OCCT's sewing gave nothing");
  VGTBody* result = VGTTopologyInternals::OwnBody(GetFactory(), sewn);
  if (!result)
    Fail("the result could not be read into the factory");

  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    BRepTools_History history;
    for (const TopoDS_Shape& input : inputs)
      AddSewnShapes(history, sewing, input);
    VGTYDNHistoryWriter::Write(journal, std::vector<VGTBody*>(m_bodies.begin(), m_bodies.end()), result, &history);
  }
  SetResult(result);
}

VGTHQWNewTopAssemble* VGTHQWCreateNewTopAssemble(VGTGeoFactory* factory, VGTTopData* context,
                                                 const VGTListPtrVGTBody& bodies)
{
  if (!VGTAreLiveBodies(factory, bodies))
    return nullptr;
  return new VGTHQWNewTopAssemble(factory, context, bodies);
}
