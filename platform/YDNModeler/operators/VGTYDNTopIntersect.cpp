/*
 * Intersects two bodies with OCCT's section algorithm and turns the loose edges and points it
 * yields into a body. The run checks both inputs, sets up and builds the section, regroups its
 * cells through SectionBody, then reads them into the factory, writes the journal and sets the
 * result. The regrouping keeps the section's own edges and vertices, so that the section's history
 * still speaks of the cells in the result.
 */
#include "VGTYDNTopIntersect.h"

#include <sstream>
#include <string>

#include <BRepAlgoAPI_Section.hxx>
#include <BRep_Builder.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include "VGTOCCTBridge.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
// The section as the modeler gives it: its edges joined end to end into
// wires (through the vertices they share, so the edges stay the section's
// own), and its vertices that lie on no edge. A null shape when it holds
// nothing.
TopoDS_Shape SectionBody(const TopoDS_Shape& section)
{
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
  for (TopExp_Explorer it(section, TopAbs_EDGE); it.More(); it.Next())
    edges->Append(it.Current());
  // The vertices that bound an edge, collected so that the last loop can tell them from isolated
  // points.
  TopTools_IndexedMapOfShape onEdges;
  for (int i = 1; i <= edges->Length(); ++i)
    TopExp::MapShapes(edges->Value(i), TopAbs_VERTEX, onEdges);

  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  // A compound without children is still not a null shape, so emptiness is tracked apart.
  bool any = false;
  if (!edges->IsEmpty())
  {
    Handle(TopTools_HSequenceOfShape) wires;
    // Standard_True joins edges only where they share a vertex, not where their ends merely lie
    // close.
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, Precision::Confusion(), Standard_True, wires);
    for (int i = 1; !wires.IsNull() && i <= wires->Length(); ++i)
    {
      builder.Add(compound, wires->Value(i));
      any = true;
    }
  }
  TopTools_IndexedMapOfShape vertices;
  TopExp::MapShapes(section, TopAbs_VERTEX, vertices);
  // The map compares shapes regardless of orientation, so a vertex is recognised whichever way its
  // edge uses it.
  for (int i = 1; i <= vertices.Extent(); ++i)
    if (!onEdges.Contains(vertices(i)))
    {
      builder.Add(compound, vertices(i));
      any = true;
    }
  return any ? TopoDS_Shape(compound) : TopoDS_Shape();
}
}  // namespace

VGTYDNTopIntersect::VGTYDNTopIntersect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* first,
                                       VGTBody* second)
  : VGTYDNOperator("VGTYDNTopIntersect", factory, context, {first, second}), m_first(first), m_second(second)
{
}

void VGTYDNTopIntersect::DoRun()
{
  TopoDS_Shape first;
  TopoDS_Shape second;
  // Both checks run before the loop starts; when both inputs are at fault, the first one's fault
  // is reported.
  for (const char* fault : {VGTYDNBodyOperation::CheckInput(m_first, GetFactory(), first),
                            VGTYDNBodyOperation::CheckInput(m_second, GetFactory(), second)})
    if (fault)
      Fail(fault);

  // Standard_False puts off the computation, so the options below are in place before Build.
  BRepAlgoAPI_Section section(first, second, Standard_False);
  section.Approximation(Standard_True);
  section.ComputePCurveOn1(Standard_True);
  section.ComputePCurveOn2(Standard_True);
  section.SetNonDestructive(Standard_True);
  section.SetToFillHistory(GetTopData().GetJournal() != nullptr);
  section.Build();
  if (!section.IsDone() || section.HasErrors())
  {
    std::ostringstream report;
    section.DumpErrors(report);
    const std::string text = report.str();
    Fail(("OCCT's section failed" + (text.empty() ? std::string() : ": " + text)).c_str());
  }

  const TopoDS_Shape shape = SectionBody(section.Shape());
  VGTBody* result = nullptr;
  // A null shape means an empty section, not a failure: OwnBody is not called and the result stays
  // null.
  if (!shape.IsNull() && !(result = VGTTopologyInternals::OwnBody(GetFactory(), shape)))
    Fail("the result could not be read into the factory");
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
    VGTYDNHistoryWriter::Write(journal, {m_first, m_second}, result, section.History().get());
  SetResult(result);
}

VGTYDNTopIntersect* VGTYDNCreateTopIntersect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* first,
                                             VGTBody* second)
{
  if (!factory || factory->IsNull() || !first || first->IsNull() || !second || second->IsNull())
    return nullptr;
  return new VGTYDNTopIntersect(factory, context, first, second);
}
