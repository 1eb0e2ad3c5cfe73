#include "VGTYDNTopShellFromClosedWire.h"

#include <memory>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakeFilling.hxx>
#include <BRepTools_History.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
// The closed wire that the body holds as its one domain (a lone closed
// edge as a wire of one edge); a null wire for anything else.
TopoDS_Wire ClosedWireOf(const TopoDS_Shape& shape)
{
  TopoDS_Shape only;
  int count = 0;
  for (TopoDS_Iterator it(shape); it.More(); it.Next(), ++count)
    only = it.Value();
  if (count != 1)
    return TopoDS_Wire();
  TopoDS_Wire wire;
  if (only.ShapeType() == TopAbs_WIRE)
    wire = TopoDS::Wire(only);
  else if (only.ShapeType() == TopAbs_EDGE)
  {
    BRepBuilderAPI_MakeWire made(TopoDS::Edge(only));
    if (!made.IsDone())
      return TopoDS_Wire();
    wire = made.Wire();
  }
  return !wire.IsNull() && BRep_Tool::IsClosed(wire) ? wire : TopoDS_Wire();
}

// The face on the wire's plane, else a surface fitted through its edges;
// null when OCCT makes neither.
std::unique_ptr<BRepBuilderAPI_MakeShape> MakeFace(const TopoDS_Wire& wire)
{
  auto planar = std::make_unique<BRepBuilderAPI_MakeFace>(wire, Standard_True);
  if (planar->IsDone())
    return planar;
  auto filling = std::make_unique<BRepOffsetAPI_MakeFilling>();
  for (BRepTools_WireExplorer it(wire); it.More(); it.Next())
    filling->Add(it.Current(), GeomAbs_C0, Standard_True);
  filling->Build();
  if (!filling->IsDone() || filling->Shape().IsNull())
    return nullptr;
  return filling;
}

// The history from the wire to the face: each wire edge and vertex
// generated its copy as the face holds it (kept, modified or rebuilt by the
// face builder), and each wire edge the face.
BRepTools_History WireToFace(const TopoDS_Wire& wire, BRepBuilderAPI_Copy& copy, BRepBuilderAPI_MakeShape& face)
{
  BRepTools_History history;
  TopTools_IndexedMapOfShape cells;
  TopExp::MapShapes(wire, TopAbs_EDGE, cells);
  TopExp::MapShapes(wire, TopAbs_VERTEX, cells);
  for (int i = 1; i <= cells.Extent(); ++i)
  {
    // OCCT refills the list object at its next query: copied at once.
    const TopTools_ListOfShape copies = copy.Modified(cells(i));
    for (const TopoDS_Shape& copied : copies)
    {
      TopTools_ListOfShape rebuilt = face.Modified(copied);
      if (rebuilt.IsEmpty())
        rebuilt = face.Generated(copied);
      if (rebuilt.IsEmpty())
        history.AddGenerated(cells(i), copied);
      for (const TopoDS_Shape& image : rebuilt)
        history.AddGenerated(cells(i), image);
    }
    if (cells(i).ShapeType() == TopAbs_EDGE)
      history.AddGenerated(cells(i), face.Shape());
  }
  return history;
}
}  // namespace

VGTYDNTopShellFromClosedWire::VGTYDNTopShellFromClosedWire(VGTGeoFactory* factory, VGTTopData* context,
                                                           VGTBody* wire)
  : VGTYDNOperator("VGTYDNTopShellFromClosedWire", factory, context, {wire}), m_wire(wire)
{
}

void VGTYDNTopShellFromClosedWire::DoRun()
{
  TopoDS_Shape input;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_wire, GetFactory(), input))
    Fail(wrong);
  const TopoDS_Wire wire = ClosedWireOf(input);
  if (wire.IsNull())
    Fail("the wire body does not hold one closed wire");
  BRepBuilderAPI_Copy copy(wire, Standard_True, Standard_False);
  if (!copy.IsDone())
    Fail("OCCT could not copy the wire");
  const std::unique_ptr<BRepBuilderAPI_MakeShape> face = MakeFace(TopoDS::Wire(copy.Shape()));
  if (!face)
    Fail("OCCT could not fill the wire");
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), face->Shape());
  if (!result)
    Fail("the shell could not be read into the factory");
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    const BRepTools_History history = WireToFace(wire, copy, *face);
    VGTYDNHistoryWriter::Write(journal, {m_wire}, result, &history);
  }
  SetResult(result);
}

VGTYDNTopShellFromClosedWire* VGTYDNCreateTopShellFromClosedWire(VGTGeoFactory* factory, VGTTopData* context,
                                                                 VGTBody* wire)
{
  if (!factory || factory->IsNull() || !wire || wire->IsNull())
    return nullptr;
  return new VGTYDNTopShellFromClosedWire(factory, context, wire);
}
