// Circles on edge curves, from the surfaces their p-curves lie on, and on
// any curve, down to the fit through four points: on a plate with a boss, a
// cone frustum, a sphere cut by a cylinder, tori cut by planes, edges on
// offset surfaces, and B-splines of circles, spirals and ellipses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Circle.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Pln.hxx>

#include "RZQMoCurve.h"
#include "RZQTestCurves.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCylinder.h"
#include "VGTEdgeCurve.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTPCurve.h"
#include "VGTSphere.h"
#include "VGTSurface.h"

namespace
{
// The circle outputs, filled with values that no recogniser writes.
struct Circle
{
  VGTMathPoint centre{7, 7, 7};
  VGTMathVector normal{7, 7, 7};
  double radius = 7.0;
  VGTMathVector startVector{7, 7, 7};
  VGTMathDirection first{0, 0, 1};
  VGTMathDirection second{0, 0, 1};
  double start = 7.0;
  double end = 7.0;

  unsigned char OfEdge(const VGTEdgeCurve* curve)
  {
    return RZQMoCurve::EdgeCurveIsACircle(curve, &centre, &normal, &radius, &startVector, &first, &second, &start,
                                          &end);
  }
  unsigned char OfCurve(const VGTCurve* curve, double tolerance = 0.001, const VGTMathPlane* plane = nullptr)
  {
    return RZQMoCurve::CurveIsCircular(curve, &centre, &normal, &radius, &first, &second, &start, &end, tolerance,
                                       plane);
  }

  // The defaults, the start vector aside (CurveIsCircular has none).
  void ExpectDefaults() const
  {
    RZQExpectNear(centre, VGTMathPoint(0, 0, 0), 0.0);
    RZQExpectNear(normal, VGTMathVector(1, 0, 0), 0.0);
    EXPECT_EQ(radius, -1.0);
    RZQExpectNear(first, VGTMathVector(1, 0, 0), 0.0);
    RZQExpectNear(second, VGTMathVector(1, 0, 0), 0.0);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 0.0);
  }
  // The circle the outputs describe runs through the curve's start at the
  // start angle and its end at the end angle, in a frame whose normal is
  // along the normal output, which is square to the circle's plane.
  void ExpectThroughEnds(const VGTCurve& curve, double tolerance = 1e-9) const
  {
    VGTCrvLimits limits;
    curve.GetLimits(limits);
    const auto at = [&](double t) { return centre + (first * std::cos(t) + second * std::sin(t)) * radius; };
    RZQExpectNear(at(start), curve.EvalPoint(limits.GetLow()), tolerance);
    RZQExpectNear(at(end), curve.EvalPoint(limits.GetHigh()), tolerance);
    EXPECT_NEAR(first * second, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs((first ^ second) * normal), normal.Norm(), 1e-12);
    EXPECT_GT(end, start);
    EXPECT_LE(end, start + VGT2PI + 1e-12);
  }
};

// Surface tests on a p-curve's support surface.
using SurfaceTest = std::function<bool(const VGTSurface*)>;
SurfaceTest Kind(unsigned int type)
{
  return [type](const VGTSurface* s) { return s->IsATypeOf(type) && !s->IsATypeOf(VGTOffsetSurfaceType); };
}
SurfaceTest OffsetOf(unsigned int type)
{
  return [type](const VGTSurface* s) {
    return s->IsATypeOf(VGTOffsetSurfaceType) && s->GetBaseSurface()->IsATypeOf(type);
  };
}

// The curves of the body's edges with a p-curve on a surface of each test.
std::vector<VGTEdgeCurve*> Between(const VGTBody* body, const SurfaceTest& a, const SurfaceTest& b)
{
  std::vector<VGTEdgeCurve*> found;
  for (VGTEdgeCurve* curve : RZQTestEdgeCurvesOf(body))
  {
    bool onA = false, onB = false;
    for (int i = 1; i <= curve->GetNbPCurves(); ++i)
    {
      const VGTSurface* s = curve->GetPCurve(i)->GetSurface();
      onA = onA || a(s);
      onB = onB || b(s);
    }
    if (onA && onB)
      found.push_back(curve);
  }
  return found;
}

// The solid less the half-space on the far side of the plane from the
// point (the part on the point's side stays out).
TopoDS_Shape CutAway(const TopoDS_Shape& solid, const gp_Pln& plane, const gp_Pnt& away)
{
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane).Face();
  return BRepAlgoAPI_Cut(solid, BRepPrimAPI_MakeHalfSpace(face, away).Solid()).Shape();
}

// Two faces split by each other (OCCT's general fuse): their meeting
// edges lie on both.
TopoDS_Shape Crossing(const Handle(Geom_Surface)& a, const Handle(Geom_Surface)& b, double bound = 30.0)
{
  const auto faceOf = [&](const Handle(Geom_Surface)& s) -> TopoDS_Shape {
    double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
    s->Bounds(u1, u2, v1, v2);
    const auto clamp = [&](double x) { return std::max(-bound, std::min(bound, x)); };
    return BRepBuilderAPI_MakeFace(s, clamp(u1), clamp(u2), clamp(v1), clamp(v2), 1e-7).Face();
  };
  return BRepAlgoAPI_Fuse(faceOf(a), faceOf(b)).Shape();
}

Handle(Geom_Plane) PlaneAtHeight(double z)
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, z), gp::DZ(), gp::DX()));
}

double RadiusAbout(const VGTEdgeCurve& curve, const VGTMathPoint& centre)
{
  VGTCrvLimits limits;
  curve.GetLimits(limits);
  return curve.EvalPoint(limits.GetLow()).DistanceTo(centre);
}

// The curve of an edge on the 3-D curve alone, over [first, last], as
// given (OCCT's edge maker would take a trimmed curve's basis instead).
VGTEdgeCurve* EdgeOn(VGTGeoFactory* factory, const Handle(Geom_Curve)& curve, double first, double last)
{
  TopoDS_Edge edge;
  BRep_Builder builder;
  builder.MakeEdge(edge, curve, 1e-7);
  builder.Range(edge, first, last);
  BRepBuilderAPI_MakeEdge ends(curve, first, last);
  builder.Add(edge, TopExp::FirstVertex(ends.Edge()));
  builder.Add(edge, TopExp::LastVertex(ends.Edge()));
  return RZQTestCurveOfEdge(factory, edge);
}

class RZQMoCurveCirclesTest : public ::testing::Test
{
protected:
  RZQTestFactory factory;
};
}  // namespace

// ---- Circles on edge curves.

// A plane square to the axis: the boss of radius 10 about (50, 50) stands
// on the plate's top at z = 10 and ends at z = 30 (the cylinder's axis as
// normal); the frustum has radius 5 at z = 0 and 2 at z = 10 (the cap
// plane's normal).
TEST_F(RZQMoCurveCirclesTest, APlaneSquareToACylindersOrConesAxisCutsACircle)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    unsigned int kind;
    VGTMathPoint axis;
    // The radius at the heights of the two circles.
    double low, high, lowRadius, highRadius;
  } cases[] = {
    {"plate with a boss", RZQTestPlateWithBoss(), VGTCylinderType, VGTMathPoint(50, 50, 0), 10.0, 30.0, 10.0, 10.0},
    {"cone frustum", BRepPrimAPI_MakeCone(5.0, 2.0, 10.0).Shape(), VGTConeType, VGTMathPoint(0, 0, 0), 0.0, 10.0, 5.0,
     2.0},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    VGTBody* body = VGTMakeBodyFromShape(factory, each.shape);
    const std::vector<VGTEdgeCurve*> rims = Between(body, Kind(VGTPlaneType), Kind(each.kind));
    ASSERT_EQ(rims.size(), 2u);
    for (VGTEdgeCurve* rim : rims)
    {
      Circle circle;
      ASSERT_EQ(circle.OfEdge(rim), 1);
      const bool low = std::fabs(circle.centre.GetZ() - each.low) < 1e-9;
      SCOPED_TRACE(low ? "low" : "high");
      RZQExpectNear(circle.centre, each.axis + VGTMathVector(0, 0, low ? each.low : each.high), 1e-9);
      EXPECT_NEAR(circle.radius, low ? each.lowRadius : each.highRadius, 1e-12);
      EXPECT_NEAR(std::fabs(circle.normal.GetZ()), 1.0, 1e-12);
      VGTCrvLimits limits;
      rim->GetLimits(limits);
      RZQExpectNear(circle.startVector, rim->EvalPoint(limits.GetLow()) - circle.centre, 1e-9);
      EXPECT_NEAR(circle.startVector.GetZ(), 0.0, 1e-9);
      // A closed rim spans a whole turn from its start.
      EXPECT_EQ(circle.end - circle.start, VGT2PI);
      circle.ExpectThroughEnds(*rim);

      // The end angle alone lies in (0, 2 pi].
      double end = 7.0;
      ASSERT_EQ(RZQMoCurve::EdgeCurveIsACircle(rim, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               &end),
                1);
      EXPECT_GT(end, 0.0);
      EXPECT_LE(end, VGT2PI);
      EXPECT_NEAR(std::remainder(end - circle.start, VGT2PI), 0.0, 1e-12);
    }
  }
  // The boss's axis is the normal, +z.
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestPlateWithBoss());
  Circle boss;
  ASSERT_EQ(boss.OfEdge(Between(plate, Kind(VGTPlaneType), Kind(VGTCylinderType)).front()), 1);
  RZQExpectNear(boss.normal, VGTMathVector(0, 0, 1), 1e-12);
}

// The half of a cylinder of radius 5 on the side x > 0, from z = 0 to a
// cut at z = 5 by a plane whose frame is turned over (normal -z): its rims
// are half circles, each split in two quarters where the seam (along +x)
// meets them. Each quarter spans a quarter turn, also where it runs
// clockwise in its plane's frame. The cut lines on x = 0 are no circles.
TEST_F(RZQMoCurveCirclesTest, AnArcOnAPlaneAndACylinderSpansItsAngle)
{
  const TopoDS_Shape half = CutAway(BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape(), gp_Pln(gp_Pnt(0, 0, 0), gp::DX()),
                                    gp_Pnt(-10, 0, 5));
  VGTBody* body = VGTMakeBodyFromShape(
    factory, CutAway(half, gp_Pln(gp_Ax3(gp_Pnt(0, 0, 5), -gp::DZ(), gp::DX())), gp_Pnt(0, 0, 20)));
  int arcs = 0, lines = 0;
  for (VGTEdgeCurve* curve : Between(body, Kind(VGTPlaneType), Kind(VGTCylinderType)))
  {
    Circle circle;
    if (curve->GetReferenceCurve()->IsATypeOf(VGTLineType))
    {
      ++lines;
      EXPECT_EQ(circle.OfEdge(curve), 0);
      circle.ExpectDefaults();
      continue;
    }
    ++arcs;
    ASSERT_EQ(circle.OfEdge(curve), 1);
    EXPECT_DOUBLE_EQ(circle.radius, 5.0);
    EXPECT_NEAR(circle.end - circle.start, VGTPIBY2, 1e-9);
    circle.ExpectThroughEnds(*curve);
    // The arc's middle lies at its middle angle.
    VGTCrvLimits limits;
    curve->GetLimits(limits);
    const double mid = (circle.start + circle.end) / 2.0;
    RZQExpectNear(circle.centre + (circle.first * std::cos(mid) + circle.second * std::sin(mid)) * circle.radius,
                  curve->EvalPoint(VGTCrvParam((limits.GetLow().GetParam() + limits.GetHigh().GetParam()) / 2.0)),
                  1e-9);
  }
  EXPECT_EQ(arcs, 4);
  EXPECT_EQ(lines, 2);
}

// A sphere of radius 5 at the origin less a cylinder of radius 3 about z:
// the two meet at z = +-4 in circles of radius 3.
TEST_F(RZQMoCurveCirclesTest, ACylinderAboutASpheresCentreMeetsItInCircles)
{
  const TopoDS_Shape drill = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -10), gp::DZ()), 3.0, 20.0).Shape();
  VGTBody* drilled = VGTMakeBodyFromShape(factory, BRepAlgoAPI_Cut(BRepPrimAPI_MakeSphere(5.0).Shape(), drill));
  const std::vector<VGTEdgeCurve*> rims = Between(drilled, Kind(VGTSphereType), Kind(VGTCylinderType));
  ASSERT_EQ(rims.size(), 2u);
  for (VGTEdgeCurve* rim : rims)
  {
    Circle circle;
    ASSERT_EQ(circle.OfEdge(rim), 1);
    SCOPED_TRACE(circle.centre.GetZ());
    EXPECT_NEAR(std::fabs(circle.centre.GetZ()), 4.0, 1e-9);
    RZQExpectNear(circle.centre, VGTMathPoint(0, 0, circle.centre.GetZ()), 1e-9);
    EXPECT_DOUBLE_EQ(circle.radius, 3.0);
    RZQExpectNear(circle.normal, VGTMathVector(0, 0, 1), 1e-12);
    circle.ExpectThroughEnds(*rim);
  }

  // The same cylinder about a sphere whose centre lies 1 off its axis.
  VGTPCurve* onCylinder = RZQTestPCurveOn(rims.front(), VGTCylinderType);
  const auto* cylinder = dynamic_cast<const VGTCylinder*>(onCylinder->GetSurface());
  const auto* offAxis = dynamic_cast<const VGTSphere*>(
    VGTMakeSurfaceFromGeom(factory, new Geom_SphericalSurface(gp_Ax3(gp_Pnt(1, 0, 0), gp::DZ()), 5.0)));
  ASSERT_TRUE(cylinder && offAxis);
  Circle off;
  EXPECT_EQ(RZQMoCurve::CurveOnSphereAndCylinderIsCircle(rims.front(), cylinder, offAxis, &off.centre, &off.normal,
                                                         &off.radius, nullptr, &off.first, &off.second, &off.start,
                                                         &off.end),
            0);
  off.ExpectDefaults();
}

// A torus of major radius 10 and minor radius 3 about z, less the part on
// one side of a plane.
TEST_F(RZQMoCurveCirclesTest, APlaneCutsATorusInParallelsMeridiansOrTheEquator)
{
  const double h = 2.0, w = std::sqrt(9.0 - h * h);
  const struct
  {
    const char* name;
    gp_Pln plane;
    gp_Pnt away;
    // Centres of the two circles, as (distance from the axis, height) in
    // the cutting plane, and their radii.
    double radii[2];
    bool meridian;
  } cases[] = {
    {"parallels at z = 2", gp_Pln(gp_Pnt(0, 0, h), gp::DZ()), gp_Pnt(0, 0, 20), {10.0 - w, 10.0 + w}, false},
    // Through the centre, square to the axis: the equator's inner and
    // outer circles (left at 0 by the plain test).
    {"equator", gp_Pln(gp_Pnt(0, 0, 0), gp::DZ()), gp_Pnt(0, 0, 20), {7.0, 13.0}, false},
    {"meridians in x = 0", gp_Pln(gp_Pnt(0, 0, 0), gp::DX()), gp_Pnt(20, 0, 0), {3.0, 3.0}, true},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    // A torus of its own: OCCT's cut adds p-curves to its input's edges.
    VGTBody* cut = VGTMakeBodyFromShape(factory, CutAway(BRepPrimAPI_MakeTorus(10.0, 3.0).Shape(), each.plane, each.away));
    const std::vector<VGTEdgeCurve*> circles = Between(cut, Kind(VGTPlaneType), Kind(VGTTorusType));
    ASSERT_FALSE(circles.empty());
    std::vector<double> radii;
    for (VGTEdgeCurve* curve : circles)
    {
      Circle circle;
      ASSERT_EQ(circle.OfEdge(curve), 1);
      radii.push_back(circle.radius);
      const VGTMathVector n(each.plane.Axis().Direction().X(), each.plane.Axis().Direction().Y(),
                            each.plane.Axis().Direction().Z());
      EXPECT_NEAR(std::fabs(circle.normal * n), 1.0, 1e-12);
      if (each.meridian)
      {
        // On the tube's centre circle, in the plane x = 0.
        EXPECT_NEAR(circle.centre.GetX(), 0.0, 1e-9);
        EXPECT_NEAR(std::fabs(circle.centre.GetY()), 10.0, 1e-9);
        EXPECT_NEAR(circle.centre.GetZ(), 0.0, 1e-9);
      }
      else
      {
        RZQExpectNear(circle.centre, VGTMathPoint(0, 0, each.plane.Location().Z()), 1e-9);
        // In the torus's own frame, square to its axis.
        EXPECT_NEAR(circle.first.GetZ(), 0.0, 1e-12);
        EXPECT_NEAR(circle.second.GetZ(), 0.0, 1e-12);
      }
      circle.ExpectThroughEnds(*curve);
    }
    for (const double r : radii)
      EXPECT_TRUE(std::fabs(r - each.radii[0]) < 1e-9 || std::fabs(r - each.radii[1]) < 1e-9) << r;
  }
}

// Edges on offset surfaces: a face of each surface, split by the other.
TEST_F(RZQMoCurveCirclesTest, OffsetSurfacesAreGroupedAsOffsetsAndTestedByTheirBases)
{
  Handle(Geom_ToroidalSurface) torus = new Geom_ToroidalSurface(gp_Ax3(), 10.0, 2.0);
  Handle(Geom_SphericalSurface) sphere = new Geom_SphericalSurface(gp_Ax3(), 4.0);
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), 4.0);
  // Offsets along the outward normals: a tube of radius 3, a sphere of
  // radius 5, the plane z = 3.
  Handle(Geom_OffsetSurface) torus3 = new Geom_OffsetSurface(torus, 1.0);
  Handle(Geom_OffsetSurface) sphere5 = new Geom_OffsetSurface(sphere, 1.0);
  Handle(Geom_OffsetSurface) plane3 = new Geom_OffsetSurface(PlaneAtHeight(0.0), 3.0);

  {
    SCOPED_TRACE("plane and the offset of a torus: the first test, on the base torus");
    VGTBody* body = VGTMakeBodyFromShape(factory, Crossing(torus3, PlaneAtHeight(2.0)));
    const std::vector<VGTEdgeCurve*> circles = Between(body, Kind(VGTPlaneType), OffsetOf(VGTTorusType));
    ASSERT_EQ(circles.size(), 2u);
    for (VGTEdgeCurve* curve : circles)
    {
      Circle circle;
      ASSERT_EQ(circle.OfEdge(curve), 1);
      RZQExpectNear(circle.centre, VGTMathPoint(0, 0, 2), 1e-9);
      EXPECT_NEAR(std::fabs(circle.radius - 10.0), std::sqrt(5.0), 1e-7);
      circle.ExpectThroughEnds(*curve, 1e-7);
    }
  }
  {
    SCOPED_TRACE("offsets of a plane and a sphere: a circle, not computed");
    VGTBody* body = VGTMakeBodyFromShape(factory, Crossing(sphere5, plane3));
    const std::vector<VGTEdgeCurve*> circles = Between(body, OffsetOf(VGTPlaneType), OffsetOf(VGTSphereType));
    ASSERT_FALSE(circles.empty());
    for (VGTEdgeCurve* curve : circles)
    {
      EXPECT_NEAR(RadiusAbout(*curve, VGTMathPoint(0, 0, 3)), 4.0, 1e-7);
      Circle circle;
      EXPECT_EQ(circle.OfEdge(curve), 1);
      circle.ExpectDefaults();
      RZQExpectNear(circle.startVector, VGTMathVector(1, 0, 0), 0.0);
    }
  }
  {
    SCOPED_TRACE("a plane and the offset of a sphere: no test applies");
    VGTBody* body = VGTMakeBodyFromShape(factory, Crossing(sphere5, PlaneAtHeight(3.0)));
    const std::vector<VGTEdgeCurve*> circles = Between(body, Kind(VGTPlaneType), OffsetOf(VGTSphereType));
    ASSERT_FALSE(circles.empty());
    Circle circle;
    EXPECT_EQ(circle.OfEdge(circles.front()), 0);
    circle.ExpectDefaults();
  }
  // Offsets of a plane and a cylinder: the iso circle of the second offset
  // p-curve on its base decides. Which p-curve is second follows the order
  // of the faces split; a p-curve on the plane is no iso curve there (it is
  // a circle in the plane's parameters), and the base cylinder's
  // cross-section (radius 4) misses the edge on its offset by 1 (radius 5).
  // The iso curve is gone again.
  const struct
  {
    const char* name;
    double offset;
    bool planeFirst;
    unsigned char answer;
  } fallbacks[] = {
    {"plane first, cylinder offset by 1", 1.0, true, 0},
    {"plane first, cylinder offset by 0", 0.0, true, 1},
    {"cylinder first, offset by 0", 0.0, false, 0},
  };
  for (const auto& each : fallbacks)
  {
    SCOPED_TRACE(each.name);
    Handle(Geom_OffsetSurface) tube = new Geom_OffsetSurface(cylinder, each.offset);
    Handle(Geom_OffsetSurface) plane = new Geom_OffsetSurface(PlaneAtHeight(3.0), 0.0);
    VGTBody* body = VGTMakeBodyFromShape(factory, each.planeFirst ? Crossing(plane, tube) : Crossing(tube, plane));
    const std::vector<VGTEdgeCurve*> circles = Between(body, OffsetOf(VGTPlaneType), OffsetOf(VGTCylinderType));
    ASSERT_EQ(circles.size(), 1u);
    VGTEdgeCurve* curve = circles.front();
    ASSERT_EQ(curve->GetNbPCurves(), 2);
    ASSERT_EQ(curve->GetPCurve(2)->GetSurface()->GetBaseSurface()->IsATypeOf(VGTCylinderType), each.planeFirst);
    EXPECT_NEAR(RadiusAbout(*curve, VGTMathPoint(0, 0, 3)), 4.0 + each.offset, 1e-7);
    const std::string before = RZQTestCensus(factory);
    Circle circle;
    EXPECT_EQ(circle.OfEdge(curve), each.answer);
    EXPECT_EQ(RZQTestCensus(factory), before);
    if (!each.answer)
    {
      circle.ExpectDefaults();
      continue;
    }
    EXPECT_NEAR(circle.radius, 4.0, 1e-9);
    RZQExpectNear(circle.centre, VGTMathPoint(0, 0, 3), 1e-9);
    RZQExpectNear(circle.normal, VGTMathVector(0, 0, 1), 1e-12);
    circle.ExpectThroughEnds(*curve, 1e-7);
  }
}

TEST_F(RZQMoCurveCirclesTest, EdgesOnNoPairOfSurfacesAreNoCircles)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* cut = VGTMakeBodyFromShape(factory, RZQTestCylinderCutByTiltedPlane());
  const VGTEdgeCurve* tilted = RZQTestFindEdgeCurve(
    cut, [](VGTEdgeCurve* c) { return c->GetReferenceCurve()->IsATypeOf(VGTEllipseType); });
  ASSERT_NE(tilted, nullptr);
  const struct
  {
    const char* name;
    const VGTEdgeCurve* curve;
  } cases[] = {
    {"null", nullptr},
    {"box edge between two planes", RZQTestEdgeCurvesOf(box).front()},
    // The plane z = x is not square to the cylinder's axis.
    {"tilted cut of a cylinder", tilted},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    Circle circle;
    EXPECT_EQ(circle.OfEdge(each.curve), 0);
    circle.ExpectDefaults();
    RZQExpectNear(circle.startVector, VGTMathVector(1, 0, 0), 0.0);
  }
  Circle circle;
  EXPECT_EQ(RZQMoCurve::CurveOnSphereAndCylinderIsCircle(nullptr, nullptr, nullptr, &circle.centre, &circle.normal,
                                                         &circle.radius, &circle.startVector, &circle.first,
                                                         &circle.second, &circle.start, &circle.end),
            0);
  circle.ExpectDefaults();
}

// ---- Circles on any curve.

TEST_F(RZQMoCurveCirclesTest, CirclesAndEllipsesAnswerFromTheirOwnData)
{
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp::DX(), gp::DY()), 4.0);
  Circle own;
  ASSERT_EQ(own.OfCurve(VGTMakeCurveFromGeom(factory, circle)), 1);
  RZQExpectNear(own.centre, VGTMathPoint(1, 2, 3));
  RZQExpectNear(own.normal, VGTMathVector(1, 0, 0));
  RZQExpectNear(own.first, VGTMathVector(0, 1, 0));
  RZQExpectNear(own.second, VGTMathVector(0, 0, 1));
  EXPECT_DOUBLE_EQ(own.radius, 4.0);
  EXPECT_DOUBLE_EQ(own.start, 0.0);
  EXPECT_DOUBLE_EQ(own.end, VGT2PI);

  // A trimmed circle is built on the circle, not on a p-curve: the fit
  // finds it, from its start.
  VGTCurve* trimmed = VGTMakeCurveFromGeom(factory, new Geom_TrimmedCurve(circle, 0.5, 2.0));
  Circle fitted;
  ASSERT_EQ(fitted.OfCurve(trimmed), 1);
  RZQExpectNear(fitted.centre, VGTMathPoint(1, 2, 3), 1e-9);
  RZQExpectNear(fitted.normal, VGTMathVector(1, 0, 0), 1e-9);
  EXPECT_NEAR(fitted.radius, 4.0, 1e-9);
  EXPECT_EQ(fitted.start, 0.0);
  EXPECT_NEAR(fitted.end, 1.5, 1e-9);
  fitted.ExpectThroughEnds(*trimmed);

  // Radii 5.2 and 5.0: within 0.5 a circle of the second radius, with the
  // plane's centre and normal and no frame; not within 0.1.
  VGTCurve* ellipse = VGTMakeCurveFromGeom(factory, new Geom_Ellipse(gp_Ax2(gp_Pnt(1, 2, 3), gp::DY()), 5.2, 5.0));
  Circle loose;
  EXPECT_EQ(loose.OfCurve(ellipse, 0.5), 1);
  EXPECT_DOUBLE_EQ(loose.radius, 5.0);
  RZQExpectNear(loose.centre, VGTMathPoint(1, 2, 3));
  RZQExpectNear(loose.normal, VGTMathVector(0, 1, 0));
  RZQExpectNear(loose.first, VGTMathVector(1, 0, 0), 0.0);
  EXPECT_EQ(loose.end, 0.0);
  Circle tight;
  EXPECT_EQ(tight.OfCurve(ellipse, 0.1), 0);
  tight.ExpectDefaults();
}

// A sphere of radius 5 less the part above z = 3: the rim is a circle of
// radius 4; with a plane given the answer still comes from the rim's own
// circle (its curve is built on that circle, not on a p-curve of the
// sphere), not from the sphere's great circle.
TEST_F(RZQMoCurveCirclesTest, EdgeCurvesAnswerFromTheirReferenceCircle)
{
  VGTBody* capped =
    VGTMakeBodyFromShape(factory, CutAway(RZQTestSphere(), gp_Pln(gp_Pnt(0, 0, 3), gp::DZ()), gp_Pnt(0, 0, 10)));
  const std::vector<VGTEdgeCurve*> rims = Between(capped, Kind(VGTPlaneType), Kind(VGTSphereType));
  ASSERT_EQ(rims.size(), 1u);
  const VGTMathPlane xz(VGTMathPoint(), VGTMathVector(1, 0, 0), VGTMathVector(0, 0, 1));
  for (const VGTMathPlane* plane : {static_cast<const VGTMathPlane*>(nullptr), &xz})
  {
    SCOPED_TRACE(plane ? "with a plane" : "without a plane");
    Circle circle;
    ASSERT_EQ(circle.OfCurve(rims.front(), 0.001, plane), 1);
    EXPECT_NEAR(circle.radius, 4.0, 1e-9);
    RZQExpectNear(circle.centre, VGTMathPoint(0, 0, 3), 1e-9);
    EXPECT_NEAR(std::fabs(circle.normal.GetZ()), 1.0, 1e-12);
    EXPECT_NEAR(circle.end - circle.start, VGT2PI, 1e-12);
    circle.ExpectThroughEnds(*rims.front());
  }

  // A p-curve: its own analysis.
  Circle onCap;
  EXPECT_EQ(onCap.OfCurve(RZQTestPCurveOn(rims.front(), VGTPlaneType)), 1);
  EXPECT_NEAR(onCap.radius, 4.0, 1e-9);
}

// An edge on a trimmed circle: its form is that circle, and the angles are
// those of the edge's ends on it; a whole turn spans 2 pi.
TEST_F(RZQMoCurveCirclesTest, EdgeCurvesOnATrimmedCircleAnswerFromItsForm)
{
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ()), 2.0);
  const struct
  {
    const char* name;
    double first, last, start, sweep;
  } cases[] = {
    {"arc", 0.5, 2.0, 0.5, 1.5},
    {"whole turn", 0.0, VGT2PI, 0.0, VGT2PI},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    VGTEdgeCurve* curve = EdgeOn(factory, new Geom_TrimmedCurve(circle, each.first, each.last), each.first, each.last);
    ASSERT_NE(curve, nullptr);
    ASSERT_FALSE(curve->GetReferenceCurve()->IsATypeOf(VGTCircleType));
    Circle out;
    ASSERT_EQ(out.OfCurve(curve), 1);
    RZQExpectNear(out.centre, VGTMathPoint(0, 0, 1), 1e-12);
    RZQExpectNear(out.normal, VGTMathVector(0, 0, 1), 1e-12);
    EXPECT_DOUBLE_EQ(out.radius, 2.0);
    EXPECT_NEAR(out.start, each.start, 1e-12);
    EXPECT_NEAR(out.end - out.start, each.sweep, 1e-12);
    out.ExpectThroughEnds(*curve);
  }
}

// The edge's first p-circle answers, also with 0: a p-circle on a
// cylinder is no circle there, and no fit follows.
TEST_F(RZQMoCurveCirclesTest, TheFirstPCircleOfAnEdgeCurveAnswersWithoutAFit)
{
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), 5.0);
  VGTEdgeCurve* curve = RZQTestCurveOfEdge(
    factory, RZQTestEdgeOnSurface(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(3, 5), gp_Dir2d(1, 0)), 1.0), cylinder, 0.0,
                                  VGT2PI));
  ASSERT_NE(curve, nullptr);
  ASSERT_TRUE(curve->GetPCurve(1)->IsATypeOf(VGTPCircleType));
  Circle circle;
  EXPECT_EQ(circle.OfCurve(curve, 100.0), 0);
  circle.ExpectDefaults();
}

// The fit: an edge on a B-spline is built on it, and no exact answer
// applies. OCCT's B-spline of a circle of radius 3 is exactly that circle.
TEST_F(RZQMoCurveCirclesTest, BSplineCirclesAreFoundByTheFitInAnyPlane)
{
  const struct
  {
    const char* name;
    gp_Ax2 frame;
  } cases[] = {
    {"normal to z", gp_Ax2(gp_Pnt(1, 2, 3), gp::DZ(), gp::DX())},
    // Its plane contains z: the plain fit's x-y determinant is 0 there.
    {"in the x-z plane", gp_Ax2(gp_Pnt(1, 2, 3), -gp::DY(), gp::DX())},
    {"tilted", gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0))},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(new Geom_Circle(each.frame, 3.0));
    VGTEdgeCurve* curve = RZQTestCurveOfEdge(factory, BRepBuilderAPI_MakeEdge(spline).Edge());
    ASSERT_NE(curve, nullptr);
    ASSERT_TRUE(curve->GetReferenceCurve()->IsATypeOf(VGTNurbsCurveType));
    Circle circle;
    ASSERT_EQ(circle.OfCurve(curve), 1);
    RZQExpectNear(circle.centre, VGTMathPoint(1, 2, 3), 1e-9);
    EXPECT_NEAR(circle.radius, 3.0, 1e-9);
    const gp_Dir& axis = each.frame.Direction();
    RZQExpectNear(circle.normal, VGTMathVector(axis.X(), axis.Y(), axis.Z()), 1e-9);
    // A right-handed frame from the start point, which the closed curve
    // reaches again after a whole turn.
    RZQExpectNear(circle.first ^ circle.second, circle.normal, 1e-12);
    EXPECT_EQ(circle.start, 0.0);
    EXPECT_NEAR(circle.end, VGT2PI, 1e-12);
    circle.ExpectThroughEnds(*curve);
  }
}

// Curves the fit reaches that are no circles: a B-spline through four
// points of a circle of radius 3 (only there on it), an ellipse with
// radii 3 and 2, a flat spiral and a helix. A bare B-spline is built on
// nothing and gives 0 before the fit.
TEST_F(RZQMoCurveCirclesTest, TheFitRejectsCurvesOffTheirCircle)
{
  const auto through = [](std::initializer_list<gp_Pnt> points) {
    Handle(TColgp_HArray1OfPnt) array = new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
    int i = 1;
    for (const gp_Pnt& p : points)
      array->SetValue(i++, p);
    GeomAPI_Interpolate interpolate(array, false, 1e-9);
    interpolate.Perform();
    return interpolate.Curve();
  };
  std::vector<gp_Pnt> spiral, helix;
  for (int i = 0; i <= 24; ++i)
  {
    const double t = i * VGTPI / 8.0;
    spiral.emplace_back((1.0 + t) * std::cos(t), (1.0 + t) * std::sin(t), 0.0);
    helix.emplace_back(3.0 * std::cos(t), 3.0 * std::sin(t), 0.5 * t);
  }
  const auto along = [&](const std::vector<gp_Pnt>& points) {
    Handle(TColgp_HArray1OfPnt) array = new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
      array->SetValue(static_cast<int>(i) + 1, points[i]);
    GeomAPI_Interpolate interpolate(array, false, 1e-9);
    interpolate.Perform();
    return interpolate.Curve();
  };
  Handle(Geom_BSplineCurve) fourPoints =
    through({gp_Pnt(3, 0, 0), gp_Pnt(0, 3, 0), gp_Pnt(-3, 0, 0), gp_Pnt(0, -3, 0)});
  Handle(Geom_BSplineCurve) ellipse =
    GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(new Geom_Ellipse(gp_Ax2(), 3.0, 2.0), 0.0, 4.0));

  const struct
  {
    const char* name;
    Handle(Geom_BSplineCurve) spline;
  } cases[] = {
    {"four points of a circle", fourPoints},
    {"ellipse", ellipse},
    {"spiral", along(spiral)},
    {"helix", along(helix)},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    VGTEdgeCurve* curve = RZQTestCurveOfEdge(factory, BRepBuilderAPI_MakeEdge(each.spline).Edge());
    ASSERT_NE(curve, nullptr);
    Circle circle;
    EXPECT_EQ(circle.OfCurve(curve), 0);
    // The fitted circle stays written: it runs through the start.
    EXPECT_GT(circle.radius, 0.0);
    RZQExpectNear(circle.centre + circle.first * circle.radius, curve->EvalPoint(VGTCrvParam(each.spline->FirstParameter())),
                  1e-9);
  }

  Circle bare;
  EXPECT_EQ(bare.OfCurve(VGTMakeCurveFromGeom(factory, GeomConvert::CurveToBSplineCurve(new Geom_Circle(gp_Ax2(), 3.0)))),
            0);
  bare.ExpectDefaults();
}

TEST_F(RZQMoCurveCirclesTest, CurvesThatAreNoCirclesGiveTheDefaults)
{
  Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(new Geom_Circle(gp_Ax2(), 3.0));
  VGTEdgeCurve* splineCircle = RZQTestCurveOfEdge(factory, BRepBuilderAPI_MakeEdge(spline).Edge());
  VGTCurve* line = VGTMakeCurveFromGeom(factory, new Geom_Line(gp_Pnt(0, 0, 0), gp::DX()));
  VGTCurve* ellipse = VGTMakeCurveFromGeom(factory, new Geom_Ellipse(gp_Ax2(), 5.2, 5.0));
  VGTEdgeCurve* lineEdge =
    RZQTestCurveOfEdge(factory, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge());
  const struct
  {
    const char* name;
    const VGTCurve* curve;
    double tolerance;
  } cases[] = {
    {"null", nullptr, 0.001},
    {"line", line, 0.001},
    {"straight edge (samples on one line)", lineEdge, 0.001},
    {"ellipse with radii 5.2 and 5", ellipse, 0.001},
    // A tolerance that is no length: the fit is not tried.
    {"tolerance 0", splineCircle, 0.0},
    {"negative tolerance", splineCircle, -1.0},
    {"tolerance NaN", splineCircle, std::numeric_limits<double>::quiet_NaN()},
    {"ellipse, tolerance NaN", ellipse, std::numeric_limits<double>::quiet_NaN()},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    Circle circle;
    EXPECT_EQ(circle.OfCurve(each.curve, each.tolerance), 0);
    circle.ExpectDefaults();
  }
}
