/*
 * Chains the free edges of several bodies into wires and wraps the wires in one compound, which
 * becomes the result body. DoRun first gathers edges and end vertices, then connects edges by
 * shared vertices, and under option 1 connects the chains again by distance. That second step can
 * replace vertices and edges, so AddReplaced compares the gathered cells with the compound and
 * supplies the history the journal needs.
 */
#include "VGTYDNTopAssemble.h"

#include <BRepTools_History.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "VGTOCCTBridge.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNGeometryOperators.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
// The input edges and vertices that the joined wires no longer hold, each
// modified into the result's edge on the same curve over the same range,
// or the vertex that took its place.
void AddReplaced(BRepTools_History& history, const TopTools_IndexedMapOfShape& inputs, const TopoDS_Shape& result,
                 const TopTools_DataMapOfShapeShape& vertices)
{
  TopTools_IndexedMapOfShape edges, kept;
  TopExp::MapShapes(result, TopAbs_EDGE, edges);
  TopExp::MapShapes(result, TopAbs_VERTEX, kept);
  for (int i = 1; i <= inputs.Extent(); ++i)
  {
    const TopoDS_Shape& input = inputs(i);
    if (input.ShapeType() == TopAbs_VERTEX)
    {
      // A vertex still in the result needs no entry; a replaced one is looked up in the map that
      // the joining of wires filled.
      if (!kept.Contains(input) && vertices.IsBound(input))
        history.AddModified(input, vertices.Find(input));
      continue;
    }
    if (edges.Contains(input))
      continue;
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(input), first, last);
    for (int j = 1; j <= edges.Extent(); ++j)
    {
      double a = 0.0, b = 0.0;
      // The curve must be the same object and the range exactly equal, with no tolerance, because
      // edges may share a curve: for an input on [0, 5], an edge on [5, 9] of that curve is not
      // its replacement.
      if (!curve.IsNull() && BRep_Tool::Curve(TopoDS::Edge(edges(j)), a, b) == curve && a == first && b == last)
      {
        history.AddModified(input, edges(j));
        break;
      }
    }
  }
}
}  // namespace

VGTYDNTopAssemble::VGTYDNTopAssemble(VGTGeoFactory* factory, VGTTopData* context, const VGTListPtrVGTBody& bodies)
  : VGTYDNOperator("VGTYDNTopAssemble", factory, context, std::vector<VGTBody*>(bodies.begin(), bodies.end()))
{
  for (VGTBody* body : bodies)
    m_bodies.emplace_back(body);
}

void VGTYDNTopAssemble::SetOption(int option)
{
  // Fail raises before the assignment, so a refused value leaves the earlier option in force.
  if (option != 0 && option != 1)
    Fail("the option of the assemble operator is 0 or 1");
  m_option = option;
}

void VGTYDNTopAssemble::DoRun()
{
  // The edges that lie in no face, each once, as the first input that
  // holds it has it.
  TopTools_IndexedMapOfShape cells;
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape();
  for (const VGTBody_var& body : m_bodies)
  {
    const TopoDS_Shape shape = VGTShapeOf(body);
    if (shape.IsNull())
      Fail("an input body has been removed");
    if (VGTTopologyInternals::LiveImplOf<VGTBodyImpl>(body).factory != GetFactory())
      Fail("an input body lies in another factory");
    for (TopExp_Explorer edge(shape, TopAbs_EDGE, TopAbs_FACE); edge.More(); edge.Next())
    {
      // The explorer can meet an edge again in a second wire or body; a repeat would put the same
      // edge into the chains twice.
      if (cells.Contains(edge.Current()))
        continue;
      cells.Add(edge.Current());
      edges->Append(edge.Current());
      TopoDS_Vertex start, end;
      TopExp::Vertices(TopoDS::Edge(edge.Current()), start, end);
      // A closed edge gives the same vertex twice and the map keeps it once; an unbounded end
      // gives a null vertex, which is left out.
      for (const TopoDS_Shape& vertex : {start, end})
        if (!vertex.IsNull())
          cells.Add(vertex);
    }
  }
  if (edges->Length() == 0)
    Fail("the bodies hold no edge outside faces");

  const double resolution = GetFactory()->GetResolution();
  Handle(TopTools_HSequenceOfShape) wires = new TopTools_HSequenceOfShape();
  // With the shared flag true, edges connect by vertex identity, and ends that merely coincide
  // stay apart until the next step.
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, resolution, Standard_True, wires);
  TopTools_DataMapOfShapeShape vertices;
  // A single chain has no partner, so it passes through unchanged and the vertex map stays empty.
  if (m_option == 1 && wires->Length() > 1)
  {
    Handle(TopTools_HSequenceOfShape) joined = new TopTools_HSequenceOfShape();
    ShapeAnalysis_FreeBounds::ConnectWiresToWires(wires, resolution, Standard_False, joined, vertices);
    wires = joined;
  }
  if (wires.IsNull() || wires->Length() == 0)
    Fail("OCCT connects no wire");
  TopoDS_Compound compound;
  BRep_Builder builder;
  builder.MakeCompound(compound);
  for (int i = 1; i <= wires->Length(); ++i)
    builder.Add(compound, wires->Value(i));

  VGTBody* result = VGTTopologyInternals::OwnBody(GetFactory(), compound);
  if (!result)
    Fail("the result could not be read into the factory");
  BRepTools_History history;
  AddReplaced(history, cells, compound, vertices);
  VGTYDNHistoryWriter::Write(GetTopData().GetJournal(), std::vector<VGTBody*>(m_bodies.begin(), m_bodies.end()),
                             result, &history);
  SetResult(result);
}

VGTYDNTopAssemble* VGTYDNCreateTopAssemble(VGTGeoFactory* factory, VGTTopData* context,
                                           const VGTListPtrVGTBody& bodies)
{
  if (!VGTAreLiveBodies(factory, bodies))
    return nullptr;
  return new VGTYDNTopAssemble(factory, context, bodies);
}
