#include "VGTHQWTopSmartProject.h"

#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgo_NormalProjection.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepProj_Projection.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Lin.hxx>

#include <utility>
#include <vector>

#include "VGTOCCTConvert.hxx"
#include "VGTYDNCurveOnBodyOperatorImpl.hxx"

namespace
{
// Whether the edge runs along the direction at its ends and its middle.
bool RunsAlong(const TopoDS_Edge& edge, const gp_Dir& direction, double angularTolerance)
{
  const BRepAdaptor_Curve curve(edge);
  for (const double t : {0.0, 0.5, 1.0})
  {
    gp_Pnt point;
    gp_Vec tangent;
    curve.D1(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * t, point, tangent);
    if (tangent.Magnitude() <= gp::Resolution() || !tangent.IsParallel(gp_Vec(direction), angularTolerance))
      return false;
  }
  return true;
}

gp_Pnt MiddleOf(const TopoDS_Edge& edge)
{
  const BRepAdaptor_Curve curve(edge);
  return curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
}

// The way from a projected point back to the curve: to the nearest point of
// the path, or, along a direction, the part of that along the direction.
// Null when OCCT finds no nearest point.
gp_Vec WayBack(const gp_Pnt& point, const TopoDS_Shape& path, const gp_Dir* direction)
{
  BRepExtrema_DistShapeShape nearest(BRepBuilderAPI_MakeVertex(point).Vertex(), path);
  if (!nearest.IsDone() || nearest.NbSolution() < 1)
    return gp_Vec(0.0, 0.0, 0.0);
  const gp_Vec way(point, nearest.PointOnShape2(1));
  if (!direction)
    return way;
  return gp_Vec(*direction) * way.Dot(gp_Vec(*direction));
}

// Whether the way from the point, short of both its ends by `margin`,
// crosses a face the intersector holds.
bool Crosses(IntCurvesFace_ShapeIntersector& faces, const gp_Pnt& point, const gp_Vec& way, double margin)
{
  const double length = way.Magnitude();
  if (length <= 2.0 * margin)
    return false;
  faces.Perform(gp_Lin(point, gp_Dir(way)), margin, length - margin);
  return faces.IsDone() && faces.NbPnt() > 0;
}
} // namespace

VGTHQWTopSmartProject::VGTHQWTopSmartProject(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                             VGTBody* body, const VGTMathDirection* direction)
  : VGTYDNCurveOnBodyOperator("VGTHQWTopSmartProject", factory, context, wire, body), m_directed(direction != nullptr)
{
  if (direction)
    m_direction = *direction;
}

void VGTHQWTopSmartProject::DoRun()
{
  const TopoDS_Compound path = VGTYDNCurveOnBodyAccess::Path(*this);
  const TopoDS_Compound faces = VGTYDNCurveOnBodyAccess::Faces(*this);
  const double resolution = GetFactory()->GetResolution();
  const gp_Dir direction(VGTToOCCT(m_direction));

  // Each projected edge with the edge of the path it is the image of.
  std::vector<std::pair<TopoDS_Edge, TopoDS_Shape>> projected;
  if (m_directed)
  {
    // Edge by edge: the edges of a wire body need not connect.
    for (TopoDS_Iterator it(path); it.More(); it.Next())
    {
      BRepBuilderAPI_MakeWire wire(TopoDS::Edge(it.Value()));
      if (!wire.IsDone())
        continue;
      BRepProj_Projection projection(wire.Wire(), faces, direction);
      if (!projection.IsDone())
        continue;
      for (TopExp_Explorer edges(projection.Shape(), TopAbs_EDGE); edges.More(); edges.Next())
        projected.emplace_back(TopoDS::Edge(edges.Current()), it.Value());
    }
  }
  else
  {
    BRepAlgo_NormalProjection projection(faces);
    for (TopoDS_Iterator it(path); it.More(); it.Next())
      projection.Add(it.Value());
    projection.SetLimit(m_limitToFaces);
    projection.Compute3d(true);
    projection.Build();
    if (!projection.IsDone())
      Fail("OCCT could not project the curve normally onto the faces");
    // Every edge of the projection has its ancestor in OCCT's map.
    for (TopExp_Explorer edges(projection.Projection(), TopAbs_EDGE); edges.More(); edges.Next())
    {
      const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
      projected.emplace_back(edge, projection.Ancestor(edge));
    }
  }

  IntCurvesFace_ShapeIntersector hits;
  if (m_visibleOnly)
    hits.Load(faces, resolution);
  const double angularTolerance = GetFactory()->GetResolution(1);
  BRep_Builder builder;
  TopoDS_Compound kept;
  builder.MakeCompound(kept);
  BRepTools_History history;
  for (const auto& [edge, source] : projected)
  {
    if (BRep_Tool::Degenerated(edge) || (m_directed && RunsAlong(edge, direction, angularTolerance)))
      continue;
    if (m_visibleOnly)
    {
      const gp_Pnt middle = MiddleOf(edge);
      if (Crosses(hits, middle, WayBack(middle, path, m_directed ? &direction : nullptr), 10.0 * resolution))
        continue;
    }
    builder.Add(kept, edge);
    history.AddGenerated(source, edge);
  }
  VGTYDNCurveOnBodyAccess::SetEdgesResult(*this, kept, "the curve projects onto none of the body's faces", &history);
}

VGTHQWTopSmartProject* VGTHQWCreateTopSmartProject(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                                   VGTBody* body, const VGTMathDirection* direction)
{
  if (!VGTYDNCurveOnBodyOperator::AreLive(factory, wire, body))
    return nullptr;
  return new VGTHQWTopSmartProject(factory, context, wire, body, direction);
}
