/*
 * Cuts the faces of two bodies with each other in OCCT and turns the section curves into a new
 * wire body. The factory function screens its arguments; the run then checks both bodies, maps
 * their cells, builds the section and joins its edges into wires. Each section edge is afterwards
 * looked up as a cell of the new body, which works because the joining keeps the edges. That cell
 * is tied to the faces it came from through the journal, and to the tool through the face's
 * tracking UUID.
 */
#include "VGTHQWTopIntersect.h"

#include <BRepAlgoAPI_Section.hxx>
#include <BRep_Builder.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopExp.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include "VGTCell.h"
#include "VGTCellTrackingUuid.hxx"
#include "VGTListPtrVGTGeometry.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTUuid.h"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNJournalList.h"

using namespace VGTTopologyInternals;

namespace
{
// The section edges joined into wires where they meet end to end (OCCT's
// section gives a compound of loose edges); the edges themselves are kept,
// so that the section's ancestor queries still know them.
TopoDS_Shape JoinedEdges(const TopoDS_Shape& section, double tolerance)
{
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
  TopTools_IndexedMapOfShape map;
  // The map holds an edge reached through several parents once, so no edge is handed to the wires
  // twice. Its indices run from 1 up to and including the extent.
  TopExp::MapShapes(section, TopAbs_EDGE, map);
  for (int i = 1; i <= map.Extent(); ++i)
    edges->Append(map(i));
  Handle(TopTools_HSequenceOfShape) wires;
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, tolerance, Standard_True, wires);
  TopoDS_Compound joined;
  BRep_Builder builder;
  builder.MakeCompound(joined);
  for (int i = 1; i <= wires->Length(); ++i)
    builder.Add(joined, wires->Value(i));
  return joined;
}

// The live face cell of the factory for a face of an input, or null.
VGTCell* FaceCell(const VGTGeoFactory* factory, const TopoDS_Shape& face)
{
  return static_cast<VGTCell*>(Find(factory, face, VGTShapeRole::Face));
}
}  // namespace

VGTHQWTopIntersect::VGTHQWTopIntersect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target, VGTBody* tool)
  : VGTYDNOperator("VGTHQWTopIntersect", factory, context, {target, tool}), m_target(target), m_tool(tool)
{
}

void VGTHQWTopIntersect::DoRun()
{
  TopoDS_Shape target, tool;
  for (const auto& [body, shape] : {std::pair<VGTBody*, TopoDS_Shape*>(m_target, &target), {m_tool, &tool}})
    if (const char* fault = VGTYDNBodyOperation::CheckInput(body, GetFactory(), *shape))
      Fail(fault);
  // The inputs' cells are mapped, so that the faces OCCT names are found.
  Map(m_target);
  Map(m_tool);

  // Standard_False holds the computation back until Build, so that the options set in between take
  // effect.
  BRepAlgoAPI_Section section(target, tool, Standard_False);
  section.ComputePCurveOn1(Standard_True);
  section.Approximation(Standard_True);
  section.SetNonDestructive(Standard_True);
  section.Build();
  if (!section.IsDone() || section.HasErrors())
    Fail("OCCT's section failed");
  const TopoDS_Shape edges = section.Shape();
  TopTools_IndexedMapOfShape sectionEdges;
  if (!edges.IsNull())
    TopExp::MapShapes(edges, TopAbs_EDGE, sectionEdges);
  // No common edge counts as a successful run with a null result, and nothing is written to the
  // journal.
  if (sectionEdges.IsEmpty())
  {
    SetResult(nullptr);
    return;
  }
  VGTBody* wire = OwnBody(GetFactory(), JoinedEdges(edges, GetFactory()->GetResolution()));
  if (!wire)
    Fail("the result could not be read into the factory");
  LiveImplOf<VGTBodyImpl>(wire).sectionTool = tool;

  VGTYDNJournalList* journal = GetTopData().GetJournal();
  // Walks the section's own edges, because the ancestor queries below are asked of the section. An
  // edge without a cell in the factory gets neither a journal item nor a UUID.
  for (int i = 1; i <= sectionEdges.Extent(); ++i)
  {
    const TopoDS_Shape& shape = sectionEdges(i);
    auto* edge = static_cast<VGTCell*>(Find(GetFactory(), shape, VGTShapeRole::Edge));
    if (!edge)
      continue;
    TopoDS_Shape onTarget, onTool;
    VGTListPtrVGTGeometry faces;
    // The target's face is appended before the tool's. Either may be missing, so a list of one can
    // hold the tool's face alone.
    if (section.HasAncestorFaceOn1(shape, onTarget))
      if (VGTCell* face = FaceCell(GetFactory(), onTarget))
        faces.Append(face);
    if (section.HasAncestorFaceOn2(shape, onTool))
      if (VGTCell* face = FaceCell(GetFactory(), onTool))
      {
        faces.Append(face);
        // Done whether or not there is a journal, since the UUID belongs to the edge itself.
        InheritTrackingUuid(edge, face);
      }
    if (journal)
      journal->ReportCreation(faces, edge);
  }
  SetResult(wire);
}

VGTHQWTopIntersect* VGTHQWCreateTopIntersect(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target,
                                             VGTBody* tool)
{
  if (!factory || factory->IsNull() || !target || target->IsNull() || !tool || tool->IsNull())
    return nullptr;
  return new VGTHQWTopIntersect(factory, context, target, tool);
}
