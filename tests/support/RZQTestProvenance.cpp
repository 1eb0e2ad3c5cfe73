/*
 * Checks by geometry whether a cell can come from the cell that is named as its source. The cell
 * is reduced to sample points, and each point is measured against the source: it must lie on it,
 * lie on it once a transformation is undone, or stand at a signed distance along a face's normal.
 * RZQTestProvenanceHolds applies the first two checks to many attributions and gathers the
 * failures in one message. Face and edge sources are measured without their trimming, so a piece
 * beyond the source's borders still passes.
 */
#include "RZQTestProvenance.h"

#include <cmath>
#include <sstream>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt2d.hxx>

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTMathTransformation.h"
#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"

namespace
{
// Points of the shape: inside a face on a 7 x 7 grid of its parameter box
// (the face's vertices when no grid point is inside), along an edge, or a
// vertex's point.
std::vector<gp_Pnt> SamplePoints(const TopoDS_Shape& shape)
{
  std::vector<gp_Pnt> points;
  const int n = 7;
  switch (shape.ShapeType())
  {
  case TopAbs_FACE:
  {
    const TopoDS_Face& face = TopoDS::Face(shape);
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    BRepAdaptor_Surface surface(face);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
      {
        // Dividing by n + 1 = 8 puts the samples at 1/8 to 7/8 of each range, off the border of
        // the box: a range from 0 to 8 is sampled at 1, 2, ... 7.
        const gp_Pnt2d uv(u0 + (u1 - u0) * i / (n + 1), v0 + (v1 - v0) * j / (n + 1));
        BRepClass_FaceClassifier classifier(face, uv, 1e-7);
        // The parameter box also covers holes and the space outside the outer wire; points there,
        // or on the border, are dropped.
        if (classifier.State() == TopAbs_IN)
          points.push_back(surface.Value(uv.X(), uv.Y()));
      }
    if (points.empty())
      for (TopExp_Explorer it(face, TopAbs_VERTEX); it.More(); it.Next())
        points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(it.Current())));
    break;
  }
  case TopAbs_EDGE:
  {
    BRepAdaptor_Curve curve(TopoDS::Edge(shape));
    // Divides by n, unlike the face grid, so the 8 points include both ends of the edge.
    for (int i = 0; i <= n; ++i)
      points.push_back(curve.Value(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / n));
    break;
  }
  case TopAbs_VERTEX:
    points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(shape)));
    break;
  case TopAbs_SOLID:
  {
    // The explorer meets a vertex once for each edge use, so points repeat; that only repeats a
    // measurement.
    for (TopExp_Explorer it(shape, TopAbs_VERTEX); it.More(); it.Next())
      points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(it.Current())));
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    points.push_back(properties.CentreOfMass());
    break;
  }
  // Wires, shells and compounds give no points, which the callers report as a failure.
  default:
    break;
  }
  return points;
}

// The distance of the point to the source's geometry; a negative value when
// it cannot be measured.
double DistanceTo(const gp_Pnt& point, const TopoDS_Shape& source)
{
  switch (source.ShapeType())
  {
  case TopAbs_FACE:
  {
    GeomAPI_ProjectPointOnSurf projection(point, BRep_Tool::Surface(TopoDS::Face(source)));
    // A point can have several feet on a curved surface; the nearest one counts.
    return projection.NbPoints() > 0 ? projection.LowerDistance() : -1.0;
  }
  case TopAbs_EDGE:
  {
    double first, last;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(source), first, last);
    // An edge may have no 3-D curve, as a degenerated edge at the pole of a sphere.
    if (curve.IsNull())
      return -1.0;
    GeomAPI_ProjectPointOnCurve projection(point, curve);
    return projection.NbPoints() > 0 ? projection.LowerDistance() : -1.0;
  }
  case TopAbs_VERTEX:
    return point.Distance(BRep_Tool::Pnt(TopoDS::Vertex(source)));
  case TopAbs_SOLID:
  {
    BRepClass3d_SolidClassifier classifier(source, point, 1e-7);
    // Inside and on the boundary both count as distance 0; only a point outside is measured to the
    // solid.
    if (classifier.State() != TopAbs_OUT)
      return 0.0;
    BRepExtrema_DistShapeShape distance(source, BRepBuilderAPI_MakeVertex(point).Vertex());
    return distance.IsDone() ? distance.Value() : -1.0;
  }
  default:
    return -1.0;
  }
}
}  // namespace

namespace
{
// RZQTestLiesOn with the cell's sample points first moved by `back` (none:
// as they are).
::testing::AssertionResult LiesOn(VGTCell* cell, VGTCell* source, double tolerance,
                                  const VGTMathTransformation* back)
{
  if (!cell || !source)
    return ::testing::AssertionFailure() << "a null cell";
  const TopoDS_Shape shape = VGTShapeOf(cell);
  const TopoDS_Shape from = VGTShapeOf(source);
  std::vector<gp_Pnt> points = SamplePoints(shape);
  // Moves the samples into the source's frame instead of moving the source. The tolerance
  // therefore applies in that frame: under a scaling by 2, a gap of 0.002 at the image is measured
  // as 0.001.
  if (back)
    for (gp_Pnt& point : points)
      point = VGTToOCCT(*back * VGTFromOCCT(point));
  if (points.empty() || from.IsNull())
    return ::testing::AssertionFailure() << "cell #" << cell->GetTag() << " or #" << source->GetTag()
                                         << " has no geometry to compare";
  double worst = 0.0;
  gp_Pnt where = points.front();
  for (const gp_Pnt& point : points)
  {
    const double distance = DistanceTo(point, from);
    // Must fail here: a negative value would never exceed the worst distance, and the cell would
    // pass unmeasured.
    if (distance < 0.0)
      return ::testing::AssertionFailure() << "no distance from cell #" << cell->GetTag() << " to #"
                                           << source->GetTag();
    // Keeps the largest distance with its point, so that the message shows where the cell strays
    // furthest.
    if (distance > worst)
    {
      worst = distance;
      where = point;
    }
  }
  if (worst > tolerance)
    return ::testing::AssertionFailure() << "cell #" << cell->GetTag() << " is " << worst << " away from #"
                                         << source->GetTag() << " at (" << where.X() << ", " << where.Y() << ", "
                                         << where.Z() << ")";
  return ::testing::AssertionSuccess();
}
}  // namespace

::testing::AssertionResult RZQTestLiesOn(VGTCell* cell, VGTCell* source, double tolerance)
{
  return LiesOn(cell, source, tolerance, nullptr);
}

::testing::AssertionResult RZQTestLiesOnMoved(VGTCell* image, VGTCell* source,
                                              const VGTMathTransformation& transformation, double tolerance)
{
  // The inverse takes a point of the image back to where it should touch the source.
  const VGTMathTransformation back = transformation.GetInverse();
  return LiesOn(image, source, tolerance, &back);
}

::testing::AssertionResult RZQTestProvenanceHolds(const std::vector<VGTCell*>& sources,
                                                  const std::function<std::vector<VGTCell*>(VGTCell*)>& attributed,
                                                  int atLeast, double tolerance,
                                                  const VGTMathTransformation* transformation)
{
  // Collects every failing claim instead of stopping at the first, so one run shows them all.
  std::ostringstream wrong;
  int claims = 0;
  for (VGTCell* source : sources)
  {
    for (VGTCell* cell : attributed(source))
    {
      ++claims;
      const ::testing::AssertionResult lies = transformation
                                                ? RZQTestLiesOnMoved(cell, source, *transformation, tolerance)
                                                : RZQTestLiesOn(cell, source, tolerance);
      if (!lies)
        wrong << "\n  " << lies.message();
    }
  }
  // Guards against an empty success: an attribution that names no cells has no wrong claim. With
  // atLeast 6, four claims fail even if all four hold.
  if (claims < atLeast)
    wrong << "\n  only " << claims << " cells attributed, fewer than " << atLeast;
  if (!wrong.str().empty())
    return ::testing::AssertionFailure() << "wrong provenance:" << wrong.str();
  return ::testing::AssertionSuccess() << claims << " claims hold";
}

namespace
{
// The orientation of the face's occurrence in the body's shape; EXTERNAL
// when the body does not hold the face.
TopAbs_Orientation OrientationIn(VGTBody* body, const TopoDS_Shape& face)
{
  for (TopExp_Explorer it(VGTShapeOf(body), TopAbs_FACE); it.More(); it.Next())
    if (it.Current().IsSame(face))
      return it.Current().Orientation();
  return TopAbs_EXTERNAL;
}

// The foot of the point on the face's untrimmed surface and the surface's
// unit normal there, turned for a REVERSED orientation; false when the
// point has no foot or the normal is undefined.
bool FootAndNormal(const TopoDS_Face& face, TopAbs_Orientation orientation, const gp_Pnt& point, gp_Pnt& foot,
                   gp_Vec& normal)
{
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  GeomAPI_ProjectPointOnSurf projection(point, surface);
  if (projection.NbPoints() == 0)
    return false;
  double u, v;
  projection.LowerDistanceParameters(u, v);
  gp_Vec du, dv;
  // D1 gives the foot itself and the two tangents there; their cross product is normal to the
  // surface.
  surface->D1(u, v, foot, du, dv);
  normal = du.Crossed(dv);
  // At a singular point, such as the apex of a cone, a tangent vanishes and the product has no
  // direction to normalize.
  if (normal.Magnitude() < 1e-12)
    return false;
  normal.Normalize();
  // The surface knows nothing of the face's orientation, so the turn is made here.
  if (orientation == TopAbs_REVERSED)
    normal.Reverse();
  return true;
}
}  // namespace

::testing::AssertionResult RZQTestLiesAtDistance(VGTCell* cell, VGTCell* source, double distance, VGTBody* body,
                                                 double tolerance)
{
  if (!cell || !source)
    return ::testing::AssertionFailure() << "a null cell";
  const TopoDS_Shape from = VGTShapeOf(source);
  if (from.IsNull() || from.ShapeType() != TopAbs_FACE)
    return ::testing::AssertionFailure() << "cell #" << source->GetTag() << " is no face";
  // The orientation is read from the body because the same face can be used either way round.
  // Without a body the surface's own normal counts, unturned.
  const TopAbs_Orientation orientation = body ? OrientationIn(body, from) : TopAbs_FORWARD;
  if (orientation == TopAbs_EXTERNAL)
    return ::testing::AssertionFailure() << "face #" << source->GetTag() << " is not a face of the body";
  const std::vector<gp_Pnt> points = SamplePoints(VGTShapeOf(cell));
  if (points.empty())
    return ::testing::AssertionFailure() << "cell #" << cell->GetTag() << " has no geometry to compare";
  for (const gp_Pnt& point : points)
  {
    gp_Pnt foot;
    gp_Vec normal;
    if (!FootAndNormal(TopoDS::Face(from), orientation, point, foot, normal))
      return ::testing::AssertionFailure() << "no foot of cell #" << cell->GetTag() << " on #" << source->GetTag();
    const gp_Vec offset(foot, point);
    // Signed, so the side matters: with the foot at (1, 2, 0) and the normal (0, 0, 1), a point at
    // (1, 2, 3) gives 3 and one at (1, 2, -3) gives -3.
    const double along = offset.Dot(normal);
    // The part of the offset across the normal, which is zero for a perpendicular foot. Testing it
    // keeps a point that is shifted sideways from passing on its height alone.
    const double aside = (offset - along * normal).Magnitude();
    if (std::fabs(along - distance) > tolerance || aside > tolerance)
      return ::testing::AssertionFailure() << "cell #" << cell->GetTag() << " is " << along << " from #"
                                           << source->GetTag() << " along its normal (and " << aside
                                           << " aside) at (" << point.X() << ", " << point.Y() << ", " << point.Z()
                                           << "), not " << distance;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult RZQTestHoldsAnEdgeOf(VGTCell* face, VGTCell* source, std::vector<VGTCell*>* edges,
                                                double tolerance)
{
  if (!face || !source)
    return ::testing::AssertionFailure() << "a null cell";
  VGTListPtrVGTCell sourceEdges;
  source->GetAllCells(sourceEdges, 1);
  std::vector<VGTCell*> found;
  for (VGTCell* edge : sourceEdges)
    if (RZQTestLiesOn(edge, face, tolerance))
      found.push_back(edge);
  // Written before the failure return, so a caller whose check fails gets an empty list and not
  // its old contents.
  if (edges)
    *edges = found;
  if (found.empty())
    return ::testing::AssertionFailure() << "no edge of #" << source->GetTag() << " lies on #" << face->GetTag();
  return ::testing::AssertionSuccess() << found.size() << " edges of #" << source->GetTag() << " lie on #"
                                       << face->GetTag();
}

// Gives the zero vector when there is no answer, so callers should check the length before using
// the direction. The point need not lie on the face, as its foot on the untrimmed surface is used.
gp_Vec RZQTestOutwardNormal(VGTBody* body, VGTCell* face, const gp_Pnt& near)
{
  const TopoDS_Shape shape = VGTShapeOf(face);
  if (shape.IsNull() || shape.ShapeType() != TopAbs_FACE)
    return gp_Vec();
  // In a valid OCCT solid the normal turned by the face's orientation points out of the material,
  // which is what makes the result outward.
  const TopAbs_Orientation orientation = OrientationIn(body, shape);
  gp_Pnt foot;
  gp_Vec normal;
  // The order matters: EXTERNAL, meaning that the body does not hold the face, must be ruled out
  // first, since FootAndNormal would treat it like an unturned face.
  if (orientation == TopAbs_EXTERNAL || !FootAndNormal(TopoDS::Face(shape), orientation, near, foot, normal))
    return gp_Vec();
  return normal;
}
