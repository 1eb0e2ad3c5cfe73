/*
 * Joins the mergeable faces and edges of a body, by one of two routes. DoRun passes a body with
 * faces through OCCT's unification and detects a change by counting cells; a body without faces
 * goes wire by wire through WireMerger, which finds runs of joinable edges and puts one edge in
 * place of each run. Both routes report through one flag, and a new body is built only when it is
 * set. The map of edges around each vertex spans the whole input, so it is filled before the first
 * wire is merged.
 */
#include "VGTYDNTopSimplify.h"

#include <cmath>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include "VGTOCCTBridge.h"
#include "VGTYDNBodyOperation.hxx"

namespace
{
// Merging the edges of a free wire: ShapeUpgrade_UnifySameDomain merges
// edges only between faces, so consecutive edges of a wire body on one
// line or circle are merged here.
class WireMerger
{
public:
  explicit WireMerger(double resolution) : m_resolution(resolution) {}

  // The wire with its runs of mergeable edges merged; `merged` is set when
  // any was.
  TopoDS_Wire Merge(const TopoDS_Wire& wire, const TopTools_IndexedDataMapOfShapeListOfShape& edgesOfVertex,
                    bool& merged)
  {
    // The explorer yields the edges in connection order, each oriented as the wire runs, so
    // neighbours in this list are neighbours on the wire.
    std::vector<TopoDS_Edge> edges;
    for (BRepTools_WireExplorer it(wire); it.More(); it.Next())
      edges.push_back(it.Current());
    const int n = static_cast<int>(edges.size());
    if (n < 2)
      return wire;
    // Either OCCT's own test or a shared first and last vertex makes the wire closed; only then is
    // the joint from edge n - 1 back to edge 0 tried.
    const bool closed = BRep_Tool::IsClosed(wire) || TopExp::FirstVertex(edges.front(), Standard_True)
                                                         .IsSame(TopExp::LastVertex(edges.back(), Standard_True));
    // Whether edge i and edge i + 1 join into one.
    auto joins = [&](int i) {
      const TopoDS_Edge& a = edges[i];
      const TopoDS_Edge& b = edges[(i + 1) % n];
      const TopoDS_Vertex shared = TopExp::LastVertex(a, Standard_True);
      // No third edge of the body may use the shared vertex: where three edges meet the count is
      // 3, and the vertex has to stay.
      if (!shared.IsSame(TopExp::FirstVertex(b, Standard_True)) || !edgesOfVertex.Contains(shared) ||
          edgesOfVertex.FindFromKey(shared).Extent() != 2)
        return false;
      return SameCurve(a, b);
    };
    // In a closed wire a run may cross the end of the list. With five edges where 4 and 0 lie on
    // one line, the joint before edge 0 merges and the one before edge 1 does not, so start
    // becomes 1 and the run of 4 and 0 is met whole at k = 3, j = 4.
    int start = 0;
    if (closed)
    {
      // Start after a joint that does not merge; none: one closed edge.
      start = -1;
      for (int i = 0; i < n && start < 0; ++i)
        if (!joins((i + n - 1) % n))
          start = i;
      if (start < 0)
      {
        merged = true;
        return ClosedEdge(edges.front());
      }
    }
    BRepBuilderAPI_MakeWire result;
    for (int k = 0; k < n;)
    {
      const int i = (start + k) % n;
      int j = k;
      while (j + 1 < n && joins((start + j) % n))
        ++j;
      if (j == k)
        result.Add(edges[i]);
      else
      {
        merged = true;
        const TopoDS_Vertex from = TopExp::FirstVertex(edges[i], Standard_True);
        const TopoDS_Vertex to = TopExp::LastVertex(edges[(start + j) % n], Standard_True);
        result.Add(Joined(edges[i], from, to));
      }
      k = j + 1;
    }
    return result.IsDone() ? result.Wire() : wire;
  }

private:
  bool SameCurve(const TopoDS_Edge& a, const TopoDS_Edge& b) const
  {
    BRepAdaptor_Curve ca(a), cb(b);
    if (ca.GetType() != cb.GetType())
      return false;
    // Directions are compared in radians, distances and radii within the resolution. IsParallel
    // also accepts opposite directions, so two edges match even if their lines are defined in
    // opposite senses.
    const double angle = 1.0e-9;
    if (ca.GetType() == GeomAbs_Line)
    {
      const gp_Lin la = ca.Line(), lb = cb.Line();
      return la.Direction().IsParallel(lb.Direction(), angle) && la.Distance(lb.Location()) <= m_resolution;
    }
    if (ca.GetType() == GeomAbs_Circle)
    {
      const gp_Circ ra = ca.Circle(), rb = cb.Circle();
      return ra.Axis().Direction().IsParallel(rb.Axis().Direction(), angle) &&
             ra.Location().Distance(rb.Location()) <= m_resolution &&
             std::fabs(ra.Radius() - rb.Radius()) <= m_resolution;
    }
    return false;
  }

  // One edge on the curve of `edge` from `from` to `to`, running the way
  // `edge` runs in its wire.
  TopoDS_Edge Joined(const TopoDS_Edge& edge, const TopoDS_Vertex& from, const TopoDS_Vertex& to) const
  {
    BRepAdaptor_Curve curve(edge);
    const gp_Pnt p = BRep_Tool::Pnt(from), q = BRep_Tool::Pnt(to);
    if (curve.GetType() == GeomAbs_Line)
      return BRepBuilderAPI_MakeEdge(p, q).Edge();
    // An arc through the first edge's middle point keeps the sense.
    const gp_Pnt middle = curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
    // Two points leave open which way round the circle to go. For quarter arcs from 0 to 90 and 90
    // to 180 degrees, the middle point lies at 45, which selects the half through 90.
    GC_MakeArcOfCircle arc(p, middle, q);
    if (!arc.IsDone())
      return edge;
    return BRepBuilderAPI_MakeEdge(arc.Value()).Edge();
  }

  // The whole circle of a closed run of arcs, from the first edge's start.
  TopoDS_Wire ClosedEdge(const TopoDS_Edge& edge) const
  {
    BRepAdaptor_Curve curve(edge);
    TopoDS_Wire wire;
    if (curve.GetType() != GeomAbs_Circle)
      return wire;
    gp_Circ circle = curve.Circle();
    // A reversed edge runs against its circle's parameter; turning the axis round makes the new
    // forward edge run the way the wire did.
    if (edge.Orientation() == TopAbs_REVERSED)
      circle.SetAxis(circle.Axis().Reversed());
    BRepBuilderAPI_MakeEdge whole(circle);
    return BRepBuilderAPI_MakeWire(whole.Edge()).Wire();
  }

  double m_resolution;
};
}  // namespace

VGTYDNTopSimplify::VGTYDNTopSimplify(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
  : VGTYDNOperator("VGTYDNTopSimplify", factory, context, {body}), m_body(body)
{
}

void VGTYDNTopSimplify::DoRun()
{
  TopoDS_Shape input;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), input))
    Fail(wrong);
  TopoDS_Shape simplified;
  bool merged = false;
  if (TopExp_Explorer faces(input, TopAbs_FACE); faces.More())
  {
    ShapeUpgrade_UnifySameDomain unify(input, Standard_True, Standard_True, Standard_False);
    unify.Build();
    simplified = unify.Shape();
    if (simplified.IsNull())
      Fail("OCCT's unification failed");
    TopTools_IndexedMapOfShape before, after;
    TopExp::MapShapes(input, TopAbs_EDGE, before);
    TopExp::MapShapes(simplified, TopAbs_EDGE, after);
    TopTools_IndexedMapOfShape facesBefore, facesAfter;
    TopExp::MapShapes(input, TopAbs_FACE, facesBefore);
    TopExp::MapShapes(simplified, TopAbs_FACE, facesAfter);
    // Merging lowers a count, so equal counts mean nothing was joined. A box with one face split
    // across has 7 faces and 15 edges before, 6 and 12 after.
    merged = after.Extent() != before.Extent() || facesAfter.Extent() != facesBefore.Extent();
  }
  else
  {
    TopTools_IndexedDataMapOfShapeListOfShape edgesOfVertex;
    TopExp::MapShapesAndUniqueAncestors(input, TopAbs_VERTEX, TopAbs_EDGE, edgesOfVertex);
    WireMerger merger(GetFactory()->GetResolution(0));
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (TopExp_Explorer it(input, TopAbs_WIRE); it.More(); it.Next())
      builder.Add(compound, merger.Merge(TopoDS::Wire(it.Current()), edgesOfVertex, merged));
    // Edges outside any wire are carried over unmerged.
    for (TopExp_Explorer it(input, TopAbs_EDGE, TopAbs_WIRE); it.More(); it.Next())
      builder.Add(compound, it.Current());
    simplified = compound;
  }
  if (!merged)
  {
    SetResult(m_body);
    return;
  }
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), simplified);
  if (!result)
    Fail("the result could not be read into the factory");
  SetResult(result);
}

VGTYDNTopSimplify* VGTYDNCreateTopSimplify(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
{
  if (!factory || factory->IsNull() || !body || body->IsNull())
    return nullptr;
  return new VGTYDNTopSimplify(factory, context, body);
}
