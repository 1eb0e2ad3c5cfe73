#include "VGTYDNTopParallel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Surface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "VGTLaw.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNBodyOperation.hxx"

namespace
{
// A face of the support, with the surface its geodesics are walked on.
struct SupportFace
{
  TopoDS_Face face;
  Handle(Geom_Surface) surface;
  double sign = 1.0;  // -1 for a face reversed in its body: its outward normal is against the surface's
  std::shared_ptr<GeomAPI_ProjectPointOnSurf> projector;  // OCCT's projector is not copied
};

// A point of the wire with its unit tangent along the wire and the length
// walked along the wire up to it.
struct WirePoint
{
  gp_Pnt point;
  gp_Vec tangent;
  double abscissa = 0.0;
};

// One edge of the wire in wire order: its sample points.
using EdgeSamples = std::vector<WirePoint>;

// A piece of the parallel between two joints: fitted curve and the part of
// it that is kept.
struct Piece
{
  std::vector<gp_Pnt> points;
  Handle(Geom_BSplineCurve) curve;
  double first = 0.0;
  double last = 0.0;
};

class ParallelBuilder
{
public:
  ParallelBuilder(const TopoDS_Shape& support, double resolution, int side, VGTLaw* law, const char*& failure)
    : m_resolution(resolution), m_side(side), m_law(law), m_failure(failure)
  {
    for (TopExp_Explorer it(support, TopAbs_FACE); it.More(); it.Next())
    {
      SupportFace face;
      face.face = TopoDS::Face(it.Current());
      face.surface = BRep_Tool::Surface(face.face);
      if (face.surface.IsNull())
        continue;
      face.sign = face.face.Orientation() == TopAbs_REVERSED ? -1.0 : 1.0;
      double u1, u2, v1, v2;
      face.surface->Bounds(u1, u2, v1, v2);
      face.projector = std::make_shared<GeomAPI_ProjectPointOnSurf>();
      face.projector->Init(face.surface, u1, u2, v1, v2);
      m_faces.push_back(face);
    }
  }

  bool HasFaces() const { return !m_faces.empty(); }

  // The wire's edges in wire order, sampled.
  bool Sample(const TopoDS_Wire& wire, std::vector<EdgeSamples>& edges, bool& closed)
  {
    double abscissa = 0.0;
    for (BRepTools_WireExplorer it(wire); it.More(); it.Next())
    {
      const TopoDS_Edge& edge = it.Current();
      if (BRep_Tool::Degenerated(edge))
        continue;
      BRepAdaptor_Curve curve(edge);
      const double length = GCPnts_AbscissaPoint::Length(curve);
      if (!(length > m_resolution))
        continue;
      const bool reversed = edge.Orientation() == TopAbs_REVERSED;
      const double first = curve.FirstParameter();
      const double last = curve.LastParameter();
      // Lines need few samples; curves about one every twentieth of their
      // length, and at least 32.
      const int count = curve.GetType() == GeomAbs_Line ? 8 : std::clamp(static_cast<int>(length / 0.25), 32, 400);
      EdgeSamples samples;
      for (int k = 0; k <= count; ++k)
      {
        const double fraction = static_cast<double>(k) / count;
        const double t = reversed ? last - fraction * (last - first) : first + fraction * (last - first);
        WirePoint sample;
        gp_Vec derivative;
        curve.D1(t, sample.point, derivative);
        if (reversed)
          derivative.Reverse();
        if (derivative.Magnitude() < 1.0e-12)
          return Failed("the wire has an edge without tangent");
        sample.tangent = derivative.Normalized();
        sample.abscissa = abscissa + fraction * length;
        samples.push_back(sample);
      }
      abscissa += length;
      edges.push_back(samples);
    }
    if (edges.empty())
      return Failed("the wire has no edge longer than the resolution");
    closed = edges.front().front().point.Distance(edges.back().back().point) <= m_resolution;
    return true;
  }

  // The parallel of the sampled wire, as a wire.
  bool Build(const std::vector<EdgeSamples>& edges, bool closed, TopoDS_Shape& result)
  {
    const int n = static_cast<int>(edges.size());
    std::vector<Piece> pieces;
    // Per edge, the parallel points, and the directions and normals at its
    // two ends, for the corners.
    std::vector<gp_Vec> startDirection(n), endDirection(n), startNormal(n);
    std::vector<double> startDistance(n), endDistance(n);
    for (int i = 0; i < n; ++i)
    {
      Piece piece;
      for (std::size_t k = 0; k < edges[i].size(); ++k)
      {
        const WirePoint& sample = edges[i][k];
        gp_Vec normal, direction;
        double distance = 0.0;
        gp_Pnt parallel;
        if (!Offset(sample, normal, direction, distance, parallel))
          return false;
        if (k == 0)
        {
          startDirection[i] = direction;
          startNormal[i] = normal;
          startDistance[i] = distance;
        }
        endDirection[i] = direction;
        endDistance[i] = distance;
        piece.points.push_back(parallel);
      }
      pieces.push_back(piece);
    }

    // The corners: a joint between the end of edge i and the start of the
    // next (the closing one of a closed wire too).
    std::vector<Piece> all;
    std::vector<int> concaveAfter;  // index into `all` of a piece whose end meets the next at an inner corner
    const int joints = closed ? n : n - 1;
    for (int i = 0; i < n; ++i)
    {
      all.push_back(pieces[i]);
      if (i >= joints)
        break;
      const int next = (i + 1) % n;
      // The next piece is still to be copied, but for the closing joint.
      gp_Pnt& a = all.back().points.back();
      gp_Pnt& b = next == 0 ? all.front().points.front() : pieces[next].points.front();
      if (a.Distance(b) <= 10.0 * m_resolution)
      {
        // A tangent joint: the two parallels meet; one point for both.
        const gp_Pnt middle((a.XYZ() + b.XYZ()) * 0.5);
        a = middle;
        b = middle;
        continue;
      }
      const WirePoint& corner = edges[i].back();
      const gp_Vec& normal = startNormal[next];
      const gp_Vec turn = edges[i].back().tangent.Crossed(edges[next].front().tangent);
      const double sideSign = startDistance[next] >= 0.0 ? m_side : -m_side;
      const bool inner = (turn.Dot(normal) > 0.0) == (sideSign > 0.0);
      if (inner)
      {
        concaveAfter.push_back(static_cast<int>(all.size()) - 1);
        continue;
      }
      // The outer side: the arc of the points at the distance from the
      // corner, turning from the one edge's direction to the next's.
      const double angle = endDirection[i].AngleWithRef(startDirection[next], normal);
      const int count = std::max(4, static_cast<int>(std::ceil(std::fabs(angle) / (M_PI / 32.0))));
      Piece arc;
      arc.points.push_back(a);
      for (int k = 1; k < count; ++k)
      {
        gp_Vec direction = endDirection[i].Rotated(gp_Ax1(corner.point, gp_Dir(normal)), angle * k / count);
        gp_Pnt walked;
        SupportFace* face = Nearest(corner.point);
        if (!face || !Walk(*face, corner.point, direction, std::fabs(endDistance[i]), walked))
          return false;
        arc.points.push_back(walked);
      }
      arc.points.push_back(b);
      all.push_back(arc);
    }

    for (Piece& piece : all)
      if (!Fit(piece))
        return false;
    for (int index : concaveAfter)
    {
      Piece& before = all[index];
      Piece& after = all[(index + 1) % all.size()];
      if (!Cut(before, after))
        return false;
    }
    return Assemble(all, closed, result);
  }

  bool Failed(const char* what)
  {
    m_failure = what;
    return false;
  }

private:
  // The face of the support nearest to the point.
  SupportFace* Nearest(const gp_Pnt& point)
  {
    if (m_faces.size() == 1)
      return &m_faces.front();
    SupportFace* nearest = nullptr;
    double best = 0.0;
    const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(point);
    for (SupportFace& face : m_faces)
    {
      BRepExtrema_DistShapeShape distance(vertex, face.face);
      if (!distance.IsDone())
        continue;
      if (!nearest || distance.Value() < best)
      {
        nearest = &face;
        best = distance.Value();
      }
    }
    return nearest;
  }

  // The point of the face's surface nearest to `point`, with the face's
  // outward normal there.
  bool Project(SupportFace& face, const gp_Pnt& point, gp_Pnt& onSurface, gp_Vec& normal)
  {
    face.projector->Perform(point);
    if (!face.projector->IsDone() || face.projector->NbPoints() == 0)
      return Failed("a point of the parallel does not project onto the support");
    double u = 0.0, v = 0.0;
    face.projector->LowerDistanceParameters(u, v);
    GeomLProp_SLProps properties(face.surface, u, v, 1, 1.0e-9);
    if (!properties.IsNormalDefined())
      return Failed("the support has no normal at a point of the parallel");
    onSurface = properties.Value();
    normal = gp_Vec(properties.Normal()) * face.sign;
    return true;
  }

  // Walks the geodesic of the face's surface from `start` along the unit
  // tangent `direction` over `length`: short steps along the tangent plane,
  // each projected back onto the surface, the direction carried along as
  // the last step's chord laid into the new tangent plane.
  bool Walk(SupportFace& face, const gp_Pnt& start, gp_Vec direction, double length, gp_Pnt& end)
  {
    const int steps = std::max(16, static_cast<int>(std::ceil(length / 0.05)));
    const double step = length / steps;
    gp_Pnt here = start;
    double walked = 0.0;
    for (int guard = 0; walked < length - 1.0e-12; ++guard)
    {
      if (guard > 4 * steps + 16)
        return Failed("a geodesic of the support could not be walked");
      const double ahead = std::min(step, length - walked);
      gp_Pnt there;
      gp_Vec normal;
      if (!Project(face, here.Translated(direction * ahead), there, normal))
        return false;
      gp_Vec chord(here, there);
      const double moved = chord.Magnitude();
      if (moved < 1.0e-3 * ahead)
        return Failed("a geodesic of the support could not be walked");
      walked += moved;
      chord -= normal * chord.Dot(normal);
      if (chord.Magnitude() < 1.0e-12)
        return Failed("a geodesic of the support could not be walked");
      direction = chord.Normalized();
      here = there;
    }
    end = here;
    return true;
  }

  // The parallel point of one wire sample, with the support's normal, the
  // direction the geodesic leaves in and the signed distance.
  bool Offset(const WirePoint& sample, gp_Vec& normal, gp_Vec& direction, double& distance, gp_Pnt& parallel)
  {
    SupportFace* face = Nearest(sample.point);
    if (!face)
      return Failed("the support has no face");
    gp_Pnt foot;
    if (!Project(*face, sample.point, foot, normal))
      return false;
    distance = m_law->Evaluate(sample.abscissa);
    const double side = distance >= 0.0 ? m_side : -m_side;
    direction = normal.Crossed(sample.tangent) * side;
    if (direction.Magnitude() < 1.0e-9)
      return Failed("the wire runs along the support's normal");
    direction.Normalize();
    return Walk(*face, foot, direction, std::fabs(distance), parallel);
  }

  // The curve through the piece's points.
  bool Fit(Piece& piece)
  {
    if (piece.points.size() < 2)
      return Failed("a piece of the parallel has fewer than two points");
    TColgp_Array1OfPnt points(1, static_cast<int>(piece.points.size()));
    for (std::size_t k = 0; k < piece.points.size(); ++k)
      points.SetValue(static_cast<int>(k) + 1, piece.points[k]);
    const int degree = piece.points.size() < 4 ? 1 : 3;
    GeomAPI_PointsToBSpline fit(points, degree, 8, GeomAbs_C2, 0.01 * m_resolution);
    if (!fit.IsDone() || fit.Curve().IsNull())
      return Failed("the parallel's points could not be fitted");
    piece.curve = fit.Curve();
    piece.first = piece.curve->FirstParameter();
    piece.last = piece.curve->LastParameter();
    return true;
  }

  // Cuts two pieces that cross at an inner corner where they cross.
  bool Cut(Piece& before, Piece& after)
  {
    GeomAPI_ExtremaCurveCurve crossing(before.curve, after.curve, before.first, before.last, after.first,
                                       after.last);
    const gp_Pnt near((before.curve->Value(before.last).XYZ() + after.curve->Value(after.first).XYZ()) * 0.5);
    int chosen = 0;
    double best = 0.0;
    for (int k = 1; k <= crossing.NbExtrema(); ++k)
    {
      if (crossing.Distance(k) > m_resolution)
        continue;
      gp_Pnt p, q;
      crossing.Points(k, p, q);
      if (!chosen || p.Distance(near) < best)
      {
        chosen = k;
        best = p.Distance(near);
      }
    }
    if (!chosen)
      return Failed("the parallels of two edges do not cross at an inner corner");
    double u = 0.0, v = 0.0;
    crossing.Parameters(chosen, u, v);
    if (!(u - before.first > 1.0e-9) || !(after.last - v > 1.0e-9))
      return Failed("an inner corner takes up a whole piece of the parallel");
    before.last = u;
    after.first = v;
    return true;
  }

  // The wire of the pieces, each joint one vertex.
  bool Assemble(const std::vector<Piece>& pieces, bool closed, TopoDS_Shape& result)
  {
    const int n = static_cast<int>(pieces.size());
    BRep_Builder builder;
    std::vector<TopoDS_Vertex> joints;
    auto vertexAt = [&](const gp_Pnt& p, const gp_Pnt& q) {
      TopoDS_Vertex vertex;
      builder.MakeVertex(vertex, gp_Pnt((p.XYZ() + q.XYZ()) * 0.5), std::max(1.0e-7, 0.6 * p.Distance(q)));
      return vertex;
    };
    // Joint k is the start of piece k.
    for (int k = 0; k < n; ++k)
    {
      const gp_Pnt start = pieces[k].curve->Value(pieces[k].first);
      if (k == 0 && !closed)
        joints.push_back(vertexAt(start, start));
      else
      {
        const Piece& before = pieces[(k + n - 1) % n];
        joints.push_back(vertexAt(before.curve->Value(before.last), start));
      }
    }
    TopoDS_Vertex last = closed ? joints.front() : TopoDS_Vertex();
    if (!closed)
    {
      const gp_Pnt end = pieces.back().curve->Value(pieces.back().last);
      last = vertexAt(end, end);
    }
    BRepBuilderAPI_MakeWire wire;
    for (int k = 0; k < n; ++k)
    {
      const TopoDS_Vertex& to = k + 1 < n ? joints[k + 1] : last;
      BRepBuilderAPI_MakeEdge edge(pieces[k].curve, joints[k], to, pieces[k].first, pieces[k].last);
      if (!edge.IsDone())
        return Failed("an edge of the parallel could not be made");
      wire.Add(edge.Edge());
      if (!wire.IsDone())
        return Failed("the parallel's edges do not make a wire");
    }
    result = wire.Wire();
    return true;
  }

  double m_resolution;
  int m_side;
  VGTLaw* m_law;
  const char*& m_failure;
  std::vector<SupportFace> m_faces;
};

// Whether every edge of the shape lies on the support, within the
// resolution at 16 points each.
bool LiesOn(const TopoDS_Shape& shape, const TopoDS_Shape& support, double resolution)
{
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
  {
    BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
    for (int k = 0; k <= 16; ++k)
    {
      const double t = curve.FirstParameter() + k * (curve.LastParameter() - curve.FirstParameter()) / 16;
      BRepExtrema_DistShapeShape away(BRepBuilderAPI_MakeVertex(curve.Value(t)).Vertex(), support);
      if (!away.IsDone() || away.Value() > resolution)
        return false;
    }
  }
  return true;
}

// The single wire of a wire body's shape; null when it has another number
// of wires, or faces.
TopoDS_Wire OnlyWire(const TopoDS_Shape& shape)
{
  TopoDS_Wire wire;
  int count = 0;
  for (TopExp_Explorer it(shape, TopAbs_WIRE); it.More(); it.Next(), ++count)
    wire = TopoDS::Wire(it.Current());
  TopExp_Explorer faces(shape, TopAbs_FACE);
  if (count != 1 || faces.More())
    return TopoDS_Wire();
  return wire;
}

// The offset of a closed wire in a planar face of the support by OCCT's
// planar offset, when the wire lies in that plane and the law is constant
// along it; a null shape when the case is not planar.
TopoDS_Shape PlanarParallel(const TopoDS_Wire& wire, const std::vector<EdgeSamples>& edges, const TopoDS_Shape& support,
                            double resolution, int side, VGTLaw* law)
{
  const WirePoint& probe = edges.front()[edges.front().size() / 2];
  TopoDS_Face plane;
  double nearest = 0.0;
  const TopoDS_Vertex at = BRepBuilderAPI_MakeVertex(probe.point);
  for (TopExp_Explorer it(support, TopAbs_FACE); it.More(); it.Next())
  {
    BRepExtrema_DistShapeShape distance(at, it.Current());
    if (distance.IsDone() && (plane.IsNull() || distance.Value() < nearest))
    {
      plane = TopoDS::Face(it.Current());
      nearest = distance.Value();
    }
  }
  if (plane.IsNull())
    return TopoDS_Shape();
  BRepAdaptor_Surface surface(plane, Standard_False);
  if (surface.GetType() != GeomAbs_Plane)
    return TopoDS_Shape();
  const gp_Pln pln = surface.Plane();
  for (const EdgeSamples& samples : edges)
    for (const WirePoint& sample : samples)
      if (pln.Distance(sample.point) > resolution)
        return TopoDS_Shape();
  const double total = edges.back().back().abscissa;
  const double distance = law->Evaluate(0.0);
  if (std::fabs(law->Evaluate(total) - distance) > resolution || std::fabs(law->Evaluate(0.5 * total) - distance) > resolution)
    return TopoDS_Shape();
  gp_Vec normal(pln.Axis().Direction());
  if (plane.Orientation() == TopAbs_REVERSED)
    normal.Reverse();
  const double sideSign = distance >= 0.0 ? side : -side;
  const gp_Vec away = normal.Crossed(probe.tangent).Normalized() * sideSign;
  const gp_Pnt expected = probe.point.Translated(away * std::fabs(distance));

  BRepBuilderAPI_MakeFace spine(pln, wire, Standard_True);
  if (!spine.IsDone())
    return TopoDS_Shape();
  for (const double offset : {std::fabs(distance), -std::fabs(distance)})
  {
    BRepOffsetAPI_MakeOffset parallel(spine.Face(), GeomAbs_Arc);
    parallel.Perform(offset);
    if (!parallel.IsDone() || parallel.Shape().IsNull())
      continue;
    BRepExtrema_DistShapeShape check(BRepBuilderAPI_MakeVertex(expected).Vertex(), parallel.Shape());
    if (check.IsDone() && check.Value() <= resolution)
      return parallel.Shape();
  }
  return TopoDS_Shape();
}
}  // namespace

VGTYDNTopParallel::VGTYDNTopParallel(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                     VGTYDNExtrapolParallelTool* tool)
  : VGTYDNOperator("VGTYDNTopParallel", factory, context, {wire, tool->GetSupport()}), m_wire(wire), m_tool(tool)
{
}

void VGTYDNTopParallel::DoRun()
{
  TopoDS_Shape wireShape;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_wire, GetFactory(), wireShape))
    Fail(wrong);
  TopoDS_Shape support;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_tool->GetSupport(), GetFactory(), support))
    Fail(wrong);
  const TopoDS_Wire wire = OnlyWire(wireShape);
  if (wire.IsNull())
    Fail("the wire body is not one wire");
  VGTYDNTopGeodesicDistanceTool* distance = m_tool->GetDistanceTool();
  VGTLaw* law = distance->GetLaw();
  if (!law || law->IsNull())
    Fail("the distance's law has been removed");
  const double resolution = GetFactory()->GetResolution(0);

  const char* failure = nullptr;
  ParallelBuilder builder(support, resolution, distance->GetSide(), law, failure);
  if (!builder.HasFaces())
    Fail("the support has no face");
  std::vector<EdgeSamples> edges;
  bool closed = false;
  if (!builder.Sample(wire, edges, closed))
    Fail(failure);
  for (const EdgeSamples& samples : edges)
    for (const WirePoint& sample : samples)
      if (!(std::fabs(law->Evaluate(sample.abscissa)) > resolution))
        Fail("the distance is not above the resolution");

  TopoDS_Shape parallel;
  if (closed)
    parallel = PlanarParallel(wire, edges, support, resolution, distance->GetSide(), law);
  if (parallel.IsNull() && !builder.Build(edges, closed, parallel))
    Fail(failure);
  if (m_tool->GetMode() == 0 && !LiesOn(parallel, support, resolution))
    Fail("the parallel leaves the support");
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), parallel);
  if (!result)
    Fail("the result could not be read into the factory");
  SetResult(result);
}

VGTYDNTopParallel* VGTYDNCreateTopParallel(VGTGeoFactory* factory, VGTTopData* context, VGTBody* wire,
                                           VGTYDNExtrapolParallelTool* tool)
{
  if (!factory || factory->IsNull() || !wire || wire->IsNull() || !tool ||
      tool->GetDistanceTool()->GetFactory() != factory)
    return nullptr;
  return new VGTYDNTopParallel(factory, context, wire, tool);
}
