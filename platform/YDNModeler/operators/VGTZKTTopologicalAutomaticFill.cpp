#include "VGTZKTTopologicalAutomaticFill.h"

#include <memory>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakeFilling.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTShapeEntryCheck.hxx"

namespace
{
// The closed wire that the body holds as its one domain (a lone closed
// edge taken as a wire of one edge); a null shape when the body holds
// anything else.
TopoDS_Wire ClosedWireOf(VGTBody* body)
{
  const TopoDS_Shape shape = VGTShapeOf(body);
  if (shape.IsNull())
    return TopoDS_Wire();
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
  else
    return TopoDS_Wire();
  return BRep_Tool::IsClosed(wire) ? wire : TopoDS_Wire();
}

// What each edge and vertex of the wire became in the face: its copy, as
// the face builder kept, modified or rebuilt it.
void AddCopies(BRepTools_History& history, const TopoDS_Wire& wire, BRepBuilderAPI_Copy& copy,
               BRepBuilderAPI_MakeShape& face)
{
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
}

// The face on the plane of a planar wire; null when the wire lies in none.
std::unique_ptr<BRepBuilderAPI_MakeShape> MakePlanarFace(const TopoDS_Wire& wire)
{
  auto face = std::make_unique<BRepBuilderAPI_MakeFace>(wire, Standard_True);
  if (!face->IsDone())
    return nullptr;
  return face;
}

// A surface fitted to the wire (OCCT's n-sided filling, each edge a bound
// the surface passes through), bounded by new edges on it; null when OCCT
// finds none.
std::unique_ptr<BRepBuilderAPI_MakeShape> MakeFilling(const TopoDS_Wire& wire)
{
  auto filling = std::make_unique<BRepOffsetAPI_MakeFilling>();
  for (BRepTools_WireExplorer it(wire); it.More(); it.Next())
    filling->Add(it.Current(), GeomAbs_C0, Standard_True);
  filling->Build();
  if (!filling->IsDone() || filling->Shape().IsNull())
    return nullptr;
  return filling;
}
}  // namespace

VGTZKTTopologicalAutomaticFill::VGTZKTTopologicalAutomaticFill(VGTGeoFactory* factory, VGTTopData* context,
                                                               const VGTListPtrVGTBody& wires,
                                                               const VGTListPtrVGTBody& supports)
  : VGTYDNOperator("VGTZKTTopologicalAutomaticFill", factory, context,
                   std::vector<VGTBody*>(wires.begin(), wires.end()))
{
  for (VGTBody* wire : wires)
    m_wires.emplace_back(wire);
  for (VGTBody* support : supports)
    m_supports.emplace_back(support);
}

void VGTZKTTopologicalAutomaticFill::SetBoundaryValue(int boundary, int value)
{
  m_boundaryValues[boundary] = value;
}

int VGTZKTTopologicalAutomaticFill::GetBoundaryValue(int boundary) const
{
  const auto found = m_boundaryValues.find(boundary);
  return found == m_boundaryValues.end() ? 0 : found->second;
}

void VGTZKTTopologicalAutomaticFill::DoRun()
{
  if (!m_supports.empty())
    Fail("this platform fills without support sheets");
  if (m_wires.size() != 1)
    Fail("this platform fills one wire at a time");
  const TopoDS_Wire wire = ClosedWireOf(m_wires.front());
  if (wire.IsNull())
    Fail("the wire body does not hold one closed wire");

  // MakeFace builds the face on the wire's own edges: it works on a copy.
  BRepBuilderAPI_Copy copy(wire, true, false);
  if (!copy.IsDone())
    Fail("OCCT could not copy the wire");
  const TopoDS_Wire copied = TopoDS::Wire(copy.Shape());
  std::unique_ptr<BRepBuilderAPI_MakeShape> face = MakePlanarFace(copied);
  if (!face)
    face = MakeFilling(copied);
  if (!face)
    Fail("OCCT could not fill the wire");
  VGTBody* result = VGTTopologyInternals::OwnBody(GetFactory(), face->Shape());
  if (!result)
    Fail("the sheet could not be read into the factory");

  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    BRepTools_History history;
    AddCopies(history, wire, copy, *face);
    VGTYDNHistoryWriter::Write(journal, {m_wires.front()}, result, &history);
  }
  SetResult(result);
}

VGTZKTTopologicalAutomaticFill* VGTZKTCreateTopologicalAutomaticFill(VGTGeoFactory* factory, VGTTopData* context,
                                                                      const VGTListPtrVGTBody& wires,
                                                                      const VGTListPtrVGTBody& supports,
                                                                      VGTTopologicalFillType type)
{
  if (!factory || factory->IsNull() || wires.Size() == 0 || type != VGTTopologicalFillBoundedByWires)
    return nullptr;
  for (const VGTListPtrVGTBody* list : {&wires, &supports})
    for (VGTBody* body : *list)
      if (!body || body->IsNull())
        return nullptr;
  return new VGTZKTTopologicalAutomaticFill(factory, context, wires, supports);
}
