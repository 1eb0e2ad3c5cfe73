// The recognition of circles, ellipses and lines from what the modeler
// knows of a curve, on the curves that OCCT's solids carry: the caps and the
// side of a cylinder, a cylinder cut by a tilted plane, a cone, a sphere, a
// box, and edges made from conics of a surface's parameter plane.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax22d.hxx>

#include "RZQMoCurve.h"
#include "RZQTestCurves.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestShapes.h"
#include "VGTBody.h"
#include "VGTEdgeCurve.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathLine.h"
#include "VGTMathSetOfPoints.h"
#include "VGTOCCTBridge.h"
#include "VGTPCircle.h"
#include "VGTPEllipse.h"
#include "VGTSurface.h"

namespace
{
// Appears twice in the tilted cut: as the stretch of the long half-axis, and as the length of the
// vectors (1, 0, 1) and (-1, 0, 1).
const double sRoot2 = std::sqrt(2.0);

// Every output of a circle or ellipse recogniser, filled with values that
// no recogniser writes, so that a test sees what was written.
struct Outputs
{
  VGTMathPoint centre{7, 7, 7};
  VGTMathVector normal{7, 7, 7};
  double radius = 7.0;
  double secondRadius = 7.0;
  VGTMathVector startVector{7, 7, 7};
  // A failed recogniser sets the directions to x, so starting them at z shows whether it wrote
  // them.
  VGTMathDirection first{0, 0, 1};
  VGTMathDirection second{0, 0, 1};
  double start = 7.0;
  double end = 7.0;

  unsigned char Circle(const VGTPCurve* pcurve)
  {
    return RZQMoCurve::CurveIsACircle(pcurve, &centre, &normal, &radius, &startVector, &first, &second, &start,
                                      &end);
  }
  unsigned char IsoCircle(const VGTPCurve* pcurve, const VGTSurface* surface)
  {
    return RZQMoCurve::CurveIsAnIsoCircle(pcurve, surface, &centre, &normal, &radius, &startVector, &first,
                                          &second, &start, &end);
  }
  unsigned char Ellipse(const VGTPCurve* pcurve)
  {
    return RZQMoCurve::CurveIsAnEllipse(pcurve, &centre, &normal, &radius, &secondRadius, &startVector, &first,
                                        &second, &start, &end);
  }
  // This recogniser has no start vector among its outputs, so startVector keeps its 7s after the
  // call.
  unsigned char Elliptical(const VGTCurve* curve, double tolerance = 0.001)
  {
    return RZQMoCurve::CurveIsElliptical(curve, &centre, &normal, &radius, &secondRadius, &first, &second, &start,
                                         &end, tolerance);
  }

  // The conic the outputs describe passes through the curve's two ends.
  void ExpectThroughEnds(const VGTCurve& curve, double r2) const
  {
    VGTCrvLimits limits;
    curve.GetLimits(limits);
    const auto at = [&](double t) { return centre + first * (radius * std::cos(t)) + second * (r2 * std::sin(t)); };
    RZQExpectNear(at(start), curve.EvalPoint(limits.GetLow()), 1e-6);
    RZQExpectNear(at(end), curve.EvalPoint(limits.GetHigh()), 1e-6);
    RZQExpectNear(first ^ second, normal, 1e-12);
  }
  // What a recogniser writes when it answers 0: it resets its outputs instead of leaving them
  // alone. The tolerance of 0.0 asks for these exact values. A circle recogniser has no second
  // radius to reset, so that check is left out for circles.
  void ExpectDefaults(bool circle) const
  {
    RZQExpectNear(centre, VGTMathPoint(0, 0, 0), 0.0);
    RZQExpectNear(normal, VGTMathVector(1, 0, 0), 0.0);
    EXPECT_EQ(radius, -1.0);
    if (!circle)
    {
      EXPECT_EQ(secondRadius, -1.0);
    }
    RZQExpectNear(first, VGTMathVector(1, 0, 0), 0.0);
    RZQExpectNear(second, VGTMathVector(1, 0, 0), 0.0);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 0.0);
  }
};

// With normal z and first axis x, the plane's parameters (u, v) are the coordinates (x, y). A 2-D
// centre (1, 2) is therefore the point (1, 2, 0) in space.
Handle(Geom_Plane) XYPlane()
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX()));
}

// On this surface u is the angle around the axis and v the height, so a 2-D curve drawn on it is
// wrapped round a radius of 5.
Handle(Geom_CylindricalSurface) ZCylinder()
{
  return new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp::DZ()), 5.0);
}

// Looks at the curve in space that the edge curve refers to. A cap's edge refers to a circle and
// the cylinder's seam to a line, which is how the tests pick edges out of a body.
bool RefersTo(const VGTEdgeCurve* curve, unsigned int type)
{
  return curve->GetReferenceCurve()->IsATypeOf(type);
}

// The solids of the tests in one factory.
class RZQMoCurveRecognitionTest : public ::testing::Test
{
protected:
  // Both conditions are needed: the type leaves out the seam, which also runs between the two
  // heights, and the height tells the two circles apart.
  VGTEdgeCurve* CylinderCap(double z) const
  {
    return RZQTestFindEdgeCurve(cylinder, [&](VGTEdgeCurve* c) {
      return RefersTo(c, VGTCircleType) && RZQTestStartsAtHeight(c, z);
    });
  }
  VGTEdgeCurve* CutEllipse() const
  {
    return RZQTestFindEdgeCurve(cut, [](VGTEdgeCurve* c) { return RefersTo(c, VGTEllipseType); });
  }
  // The curve of an edge made from the 2-D curve on the surface.
  VGTEdgeCurve* OnSurface(const Handle(Geom2d_Curve)& curve, const Handle(Geom_Surface)& surface, double first,
                          double last) const
  {
    return RZQTestCurveOfEdge(factory, RZQTestEdgeOnSurface(curve, surface, first, last));
  }

  // Must stay above the two bodies: members are initialised in the order of declaration, and both
  // bodies are made in this factory.
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* cut = VGTMakeBodyFromShape(factory, RZQTestCylinderCutByTiltedPlane());
};
}  // namespace

// A cylinder of radius 5 and height 10 about z, as OCCT makes it.
TEST_F(RZQMoCurveRecognitionTest, EachCapEdgeIsACircleOnItsCapAndTheSameIsoCircleOnTheSide)
{
  for (const double z : {0.0, 10.0})
  {
    SCOPED_TRACE(z);
    VGTEdgeCurve* cap = CylinderCap(z);
    ASSERT_NE(cap, nullptr);

    Outputs onCap;
    EXPECT_EQ(onCap.Circle(RZQTestPCurveOn(cap, VGTPlaneType)), 1);
    EXPECT_DOUBLE_EQ(onCap.radius, 5.0);
    RZQExpectNear(onCap.centre, VGTMathPoint(0, 0, z), 1e-12);
    RZQExpectNear(onCap.normal, VGTMathVector(0, 0, 1), 1e-12);
    RZQExpectNear(onCap.first, VGTMathVector(1, 0, 0), 1e-12);
    RZQExpectNear(onCap.second, VGTMathVector(0, 1, 0), 1e-12);
    RZQExpectNear(onCap.startVector, VGTMathVector(1, 0, 0), 1e-12);
    EXPECT_NEAR(onCap.start, 0.0, 1e-12);
    EXPECT_NEAR(onCap.end, VGT2PI, 1e-12);
    onCap.ExpectThroughEnds(*cap, 5.0);

    // Around the side the edge is a p-line at v = z: the cylinder's
    // cross-section there.
    VGTPCurve* onSide = RZQTestPCurveOn(cap, VGTCylinderType);
    ASSERT_NE(onSide, nullptr);
    // Makes sure that the straight p-curve is what gets tested. It runs once around at constant
    // height, a full turn of u, and so is a circle in space although it is a line in the parameter
    // plane.
    ASSERT_EQ(onSide->GetTypeCode(), VGTPLineType);
    // The same p-line is put to the iso recogniser directly and to the general one, which must
    // give the same circle. The start vector is not compared here; the next test covers it.
    for (const bool direct : {true, false})
    {
      SCOPED_TRACE(direct ? "CurveIsAnIsoCircle" : "CurveIsACircle");
      Outputs iso;
      EXPECT_EQ(direct ? iso.IsoCircle(onSide, onSide->GetSurface()) : iso.Circle(onSide), 1);
      EXPECT_NEAR(iso.radius, 5.0, 1e-12);
      RZQExpectNear(iso.centre, onCap.centre, 1e-12);
      RZQExpectNear(iso.normal, onCap.normal, 1e-12);
      RZQExpectNear(iso.first, onCap.first, 1e-12);
      RZQExpectNear(iso.second, onCap.second, 1e-12);
      EXPECT_NEAR(iso.start, 0.0, 1e-12);
      EXPECT_NEAR(iso.end, VGT2PI, 1e-12);
      iso.ExpectThroughEnds(*cap, 5.0);
    }
  }
}

// The iso circle gives the default start vector; the cap's circle the way
// to the start point. A cylinder whose seam lies along y tells them apart.
TEST_F(RZQMoCurveRecognitionTest, OnlyThePlanesCircleGivesTheStartVector)
{
  // The cylinder's x direction is set to +y, so its circles start at (0, 5, z). The way to the
  // start point is then (0, 1, 0), which differs from the default (1, 0, 0); on the standard
  // cylinder the two would be equal.
  VGTBody* turned =
    VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ(), gp::DY()), 5.0, 10.0));
  VGTEdgeCurve* cap = RZQTestFindEdgeCurve(turned, [](VGTEdgeCurve* c) { return RefersTo(c, VGTCircleType); });
  ASSERT_NE(cap, nullptr);
  Outputs onCap, iso;
  ASSERT_EQ(onCap.Circle(RZQTestPCurveOn(cap, VGTPlaneType)), 1);
  RZQExpectNear(onCap.startVector, VGTMathVector(0, 1, 0), 1e-12);
  VGTPCurve* onSide = RZQTestPCurveOn(cap, VGTCylinderType);
  ASSERT_EQ(iso.IsoCircle(onSide, onSide->GetSurface()), 1);
  RZQExpectNear(iso.startVector, VGTMathVector(1, 0, 0), 0.0);

  // Without the start vector asked, the centre is the same point.
  VGTMathPoint centre(7, 7, 7);
  // Outputs that are not wanted may be null, and leaving them out must not change the one that is
  // asked for.
  EXPECT_EQ(RZQMoCurve::CurveIsACircle(RZQTestPCurveOn(cap, VGTPlaneType), &centre, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr),
            1);
  RZQExpectNear(centre, onCap.centre, 0.0);
}

TEST_F(RZQMoCurveRecognitionTest, PCurvesOnOtherSurfacesAreCirclesWhenTheirIsoCurveIsOne)
{
  // The radius shrinks from 5 to 2 over a height of 10, so the circle expected at the top has
  // radius 2 and centre (0, 0, 10).
  VGTBody* cone = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeCone(5.0, 2.0, 10.0).Shape());
  VGTBody* sphere = VGTMakeBodyFromShape(factory, RZQTestSphere());
  VGTEdgeCurve* seam = RZQTestFindEdgeCurve(cylinder, [](VGTEdgeCurve* c) { return RefersTo(c, VGTLineType); });
  VGTEdgeCurve* coneTop = RZQTestFindEdgeCurve(
    cone, [](VGTEdgeCurve* c) { return RefersTo(c, VGTCircleType) && RZQTestStartsAtHeight(c, 10.0); });
  VGTEdgeCurve* meridian = RZQTestEdgeCurvesOf(sphere).front();
  // Centred at angle 3 and height 5 with radius 1 in the parameter plane. One unit of u covers 5
  // units of length on this cylinder and one unit of v covers 1, so the curve in space is no
  // circle.
  VGTEdgeCurve* circleOnSide = OnSurface(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(3, 5), gp_Dir2d(1, 0)), 1.0),
                                         ZCylinder(), 0.0, VGT2PI);
  ASSERT_TRUE(seam && coneTop && meridian && circleOnSide);

  const struct
  {
    const char* name;
    VGTPCurve* pcurve;
    unsigned char answer;
    // Rows with answer 0 list the reset values, radius -1 and the origin, so the same two checks
    // serve rows that succeed and rows that fail.
    double radius;
    VGTMathPoint centre;
  } cases[] = {
    // Along the cylinder's axis: its iso curve is a line.
    {"cylinder seam", RZQTestPCurveOn(seam, VGTCylinderType), 0, -1.0, VGTMathPoint()},
    // Straight in the parameter plane: the cone's cross-section.
    {"cone top", RZQTestPCurveOn(coneTop, VGTConeType), 1, 2.0, VGTMathPoint(0, 0, 10)},
    // Along v at constant u on the sphere: a meridian.
    {"sphere seam", RZQTestPCurveOn(meridian, VGTSphereType), 1, 5.0, VGTMathPoint(0, 0, 0)},
    // Flat in neither parameter.
    {"cut on the side", RZQTestPCurveOn(CutEllipse(), VGTCylinderType), 0, -1.0, VGTMathPoint()},
    // A p-circle that is not straight in the parameter plane.
    {"p-circle on a cylinder", circleOnSide->GetPCurve(1), 0, -1.0, VGTMathPoint()},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    ASSERT_NE(each.pcurve, nullptr);
    Outputs out;
    EXPECT_EQ(out.Circle(each.pcurve), each.answer);
    EXPECT_NEAR(out.radius, each.radius, 1e-9);
    RZQExpectNear(out.centre, each.centre, 1e-9);
    Outputs iso;
    // The direct call has to agree with the general one for every row, since none of these
    // p-curves lies on a plane.
    EXPECT_EQ(iso.IsoCircle(each.pcurve, each.pcurve->GetSurface()), each.answer);
  }
}

TEST_F(RZQMoCurveRecognitionTest, APCircleOnASurfaceOverAPlaneUsesThatPlane)
{
  // The trimmed surface wraps the plane and reports another type than the plane does. Its range
  // from -10 to 10 holds the whole circle, which spans -2 to 4 in u and -1 to 5 in v.
  Handle(Geom_RectangularTrimmedSurface) trimmed = new Geom_RectangularTrimmedSurface(XYPlane(), -10.0, 10.0, -10.0, 10.0);
  VGTEdgeCurve* curve =
    OnSurface(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 2), gp_Dir2d(1, 0)), 3.0), trimmed, 0.0, VGTPI);
  ASSERT_NE(curve, nullptr);
  VGTPCurve* pcircle = curve->GetPCurve(1);
  // Without this the test could pass by the ordinary route for planes and prove nothing about the
  // wrapped one.
  ASSERT_FALSE(pcircle->GetSurface()->IsATypeOf(VGTPlaneType));
  Outputs out;
  EXPECT_EQ(out.Circle(pcircle), 1);
  EXPECT_NEAR(out.radius, 3.0, 1e-12);
  RZQExpectNear(out.centre, VGTMathPoint(1, 2, 0), 1e-12);
  // Half the circle was made, so the angles must span half a turn.
  EXPECT_NEAR(out.end - out.start, VGTPI, 1e-12);
  out.ExpectThroughEnds(*pcircle, 3.0);
}

// A cylinder of radius 5 about z from -10 to 10, less the half-space above
// z = x: the cut is one closed ellipse.
TEST_F(RZQMoCurveRecognitionTest, TheTiltedCutOfACylinderIsOneEllipse)
{
  // Counted so that the loop cannot pass when no edge is recognised, or when an edge beside the
  // cut is taken for an ellipse.
  int ellipses = 0;
  for (VGTEdgeCurve* curve : RZQTestEdgeCurvesOf(cut))
  {
    Outputs out;
    if (!out.Elliptical(curve))
    {
      EXPECT_EQ(out.radius, -1.0);
      continue;
    }
    ++ellipses;
    // Points of the cut are (x, y, x) with x * x + y * y = 25. The farthest from the centre is (5,
    // 0, 5), at 5 times the root of 2, about 7.07; across it, along y, the half-axis stays 5.
    EXPECT_NEAR(out.radius, 5.0 * sRoot2, 1e-9);
    EXPECT_NEAR(out.secondRadius, 5.0, 1e-9);
    RZQExpectNear(out.centre, VGTMathPoint(0, 0, 0), 1e-9);
    // The long axis lies along (1, 0, 1) and the normal along (-1, 0, 1). A unit vector parallel
    // to one of these gives a product of root 2; the absolute value accepts either sense.
    EXPECT_NEAR(std::fabs(out.first * VGTMathVector(1, 0, 1)), sRoot2, 1e-9);
    EXPECT_NEAR(std::fabs(out.normal * VGTMathVector(-1, 0, 1)), sRoot2, 1e-9);
    EXPECT_NEAR(out.end - out.start, VGT2PI, 1e-9);
    out.ExpectThroughEnds(*curve, out.secondRadius);
  }
  EXPECT_EQ(ellipses, 1);

  // The cut's p-ellipse on the plane gives the same ellipse.
  VGTEdgeCurve* ellipse = CutEllipse();
  Outputs whole;
  ASSERT_EQ(whole.Elliptical(ellipse), 1);
  auto* pellipse = dynamic_cast<VGTPEllipse*>(RZQTestPCurveOn(ellipse, VGTPlaneType));
  ASSERT_NE(pellipse, nullptr);
  for (const bool direct : {true, false})
  {
    SCOPED_TRACE(direct ? "CurveIsAnEllipse" : "CurveIsElliptical");
    Outputs out;
    EXPECT_EQ(direct ? out.Ellipse(pellipse) : out.Elliptical(pellipse), 1);
    EXPECT_NEAR(out.radius, whole.radius, 1e-9);
    EXPECT_NEAR(out.secondRadius, whole.secondRadius, 1e-9);
    RZQExpectNear(out.centre, whole.centre, 1e-9);
    out.ExpectThroughEnds(*pellipse, out.secondRadius);
    // The start vector comes from CurveIsAnEllipse alone. It is the unit vector from the centre to
    // the p-curve's start point, not the full offset.
    if (direct)
    {
      VGTCrvLimits limits;
      pellipse->GetLimits(limits);
      RZQExpectNear(out.startVector, VGTMathDirection(pellipse->EvalPoint(limits.GetLow()) - out.centre), 1e-12);
    }
  }
  // On the side the cut is no ellipse of the parameter plane.
  Outputs onSide;
  // On the side the height follows z = x = 5 cos u, a wave over the unrolled angle and not a
  // conic, so the answer is 0 even though the edge is an ellipse in space.
  EXPECT_EQ(onSide.Ellipse(RZQTestPCurveOn(ellipse, VGTCylinderType)), 0);
  onSide.ExpectDefaults(false);

  // The ellipse in space of the p-ellipse, without tests.
  Outputs read;
  // This reader gives no angles and no start vector, just the frame and the two radii. Its results
  // are compared with those of the recogniser on the same p-ellipse, the radii for exact equality.
  EXPECT_EQ(RZQMoCurve::GetEllipseParameters(pellipse, &read.centre, &read.normal, &read.radius, &read.secondRadius,
                                             &read.first, &read.second),
            1);
  Outputs ellipseOut;
  ellipseOut.Ellipse(pellipse);
  RZQExpectNear(read.centre, ellipseOut.centre, 1e-12);
  RZQExpectNear(read.normal, ellipseOut.normal, 1e-12);
  RZQExpectNear(read.first, ellipseOut.first, 1e-12);
  RZQExpectNear(read.second, ellipseOut.second, 1e-12);
  EXPECT_EQ(read.radius, ellipseOut.radius);
  EXPECT_EQ(read.secondRadius, ellipseOut.secondRadius);
  // With nothing asked for, the call still answers whether the p-ellipse can be read.
  EXPECT_EQ(RZQMoCurve::GetEllipseParameters(pellipse, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

// A p-ellipse on the xy plane whose first axis is turned by the angle.
TEST_F(RZQMoCurveRecognitionTest, TheAxesOfAPEllipseTurnWithItsRotation)
{
  const struct
  {
    double rotation;
    // The second axis is the first turned a quarter further about z. At a rotation of a quarter
    // turn the first axis is +y and the second is -x.
    VGTMathVector first, second;
  } cases[] = {
    {0.0, VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0)},
    {VGTPIBY2, VGTMathVector(0, 1, 0), VGTMathVector(-1, 0, 0)},
    {0.5, VGTMathVector(std::cos(0.5), std::sin(0.5), 0), VGTMathVector(-std::sin(0.5), std::cos(0.5), 0)},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.rotation);
    const gp_Dir2d axis(std::cos(each.rotation), std::sin(each.rotation));
    VGTEdgeCurve* curve =
      OnSurface(new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(1, 2), axis), 4.0, 2.0), XYPlane(), 0.25, 2.0);
    ASSERT_NE(curve, nullptr);
    auto* pellipse = dynamic_cast<VGTPEllipse*>(curve->GetPCurve(1));
    ASSERT_NE(pellipse, nullptr);
    Outputs out;
    EXPECT_EQ(out.Ellipse(pellipse), 1);
    RZQExpectNear(out.first, each.first, 1e-12);
    RZQExpectNear(out.second, each.second, 1e-12);
    RZQExpectNear(out.centre, VGTMathPoint(1, 2, 0), 1e-12);
    // The angles stay 0.25 and 2.0 at every rotation because they count from the turned first axis
    // and not from x. Adding the rotation to them as well would turn the arc twice.
    EXPECT_NEAR(out.start, 0.25, 1e-12);
    EXPECT_NEAR(out.end, 2.0, 1e-12);
    out.ExpectThroughEnds(*pellipse, out.secondRadius);

    VGTMathDirection first, second;
    // Asks for the two directions alone, so the rotation has to be applied whether or not the
    // other outputs are wanted.
    ASSERT_EQ(RZQMoCurve::GetEllipseParameters(pellipse, nullptr, nullptr, nullptr, nullptr, &first, &second), 1);
    RZQExpectNear(first, each.first, 1e-12);
    RZQExpectNear(second, each.second, 1e-12);
  }
}

// The first p-ellipse of an edge curve decides: one on a cylinder gives 0,
// and a later one on a plane is not tried.
TEST_F(RZQMoCurveRecognitionTest, TheFirstPEllipseOfAnEdgeCurveDecides)
{
  const Handle(Geom2d_Ellipse) ellipse = new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(1, 2), gp_Dir2d(1, 0)), 0.5, 0.25);
  TopoDS_Edge edge = RZQTestEdgeOnSurface(ellipse, ZCylinder(), 0.0, 1.0);
  // With the cylinder's p-ellipse as the sole one, the edge gives 0. All outputs are null here,
  // which the recogniser has to accept.
  ASSERT_EQ(RZQMoCurve::CurveIsElliptical(RZQTestCurveOfEdge(factory, edge), nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, 0.0),
            0);

  // The edge is converted again in a factory of its own once it has a second p-curve, apart from
  // the curve already made from it above.
  RZQTestFactory other;
  BRep_Builder().UpdateEdge(edge, ellipse, XYPlane(), TopLoc_Location(), 1e-7);
  VGTEdgeCurve* curve = RZQTestCurveOfEdge(other, edge);
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->GetNbPCurves(), 2);
  // The order matters to the test: the p-curve on the cylinder must come first for the refusal
  // below to show that the search stops there.
  ASSERT_TRUE(curve->GetPCurve(1)->GetSurface()->IsATypeOf(VGTCylinderType));
  // Read without tests, a p-ellipse on a cylinder has no plane's frame.
  auto* onCylinder = dynamic_cast<VGTPEllipse*>(curve->GetPCurve(1));
  ASSERT_NE(onCylinder, nullptr);
  VGTMathPoint centre(7, 7, 7);
  EXPECT_EQ(RZQMoCurve::GetEllipseParameters(onCylinder, &centre, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  // Here the output is left as it was, unlike the recognisers, which reset theirs when they answer
  // 0.
  RZQExpectNear(centre, VGTMathPoint(7, 7, 7), 0.0);
  Outputs onPlane;
  // Taken alone, the p-ellipse on the plane is recognised. The 0 that the whole edge curve gives
  // next therefore comes from its first p-curve.
  ASSERT_EQ(onPlane.Ellipse(curve->GetPCurve(2)), 1);
  Outputs out;
  EXPECT_EQ(out.Elliptical(curve), 0);
  out.ExpectDefaults(false);
}

TEST_F(RZQMoCurveRecognitionTest, EllipsesGiveTheirOwnDataAndCirclesAndLinesAreNoEllipses)
{
  // The first axis is set to +y and the centre off the origin, so neither can be mistaken for a
  // default value. The half-axes are 4 along y and 2 across it.
  Handle(Geom_Ellipse) ellipse = new Geom_Ellipse(gp_Ax2(gp_Pnt(1, 2, 3), gp::DZ(), gp::DY()), 4.0, 2.0);
  VGTCurve* arc = VGTMakeCurveFromGeom(factory, ellipse);
  // The arc's limits are the angles on its ellipse, so 0.5 and 2.0 must come back as start and
  // end.
  arc->SetLimits(VGTCrvLimits(VGTCrvParam(0.5), VGTCrvParam(2.0)));
  VGTEdgeCurve* halfEdge = RZQTestCurveOfEdge(factory, BRepBuilderAPI_MakeEdge(ellipse, 0.0, VGTPI).Edge());
  // A circle could be described as an ellipse with equal radii; the table expects 0 for it and for
  // the cap's edge, with the outputs reset.
  VGTCurve* circle = VGTMakeCurveFromGeom(factory, new Geom_Circle(gp_Ax2(), 3.0));
  VGTCurve* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  VGTEdgeCurve* cap = CylinderCap(0.0);

  const struct
  {
    const char* name;
    VGTCurve* curve;
    unsigned char answer;
    double start, end;
  } cases[] = {
    {"ellipse arc", arc, 1, 0.5, 2.0},
    // The angles of the edge's ends on its reference ellipse.
    {"half an ellipse as an edge", halfEdge, 1, 0.0, VGTPI},
    {"circle", circle, 0, 0.0, 0.0},
    {"cylinder cap", cap, 0, 0.0, 0.0},
    {"line", line, 0, 0.0, 0.0},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    // The tolerance changes nothing.
    for (const double tolerance : {0.0, 1.0})
    {
      Outputs out;
      EXPECT_EQ(out.Elliptical(each.curve, tolerance), each.answer);
      if (!each.answer)
      {
        out.ExpectDefaults(false);
        continue;
      }
      EXPECT_EQ(out.radius, 4.0);
      EXPECT_EQ(out.secondRadius, 2.0);
      RZQExpectNear(out.centre, VGTMathPoint(1, 2, 3), 1e-12);
      RZQExpectNear(out.first, VGTMathVector(0, 1, 0), 1e-12);
      RZQExpectNear(out.normal, VGTMathVector(0, 0, 1), 1e-12);
      EXPECT_DOUBLE_EQ(out.start, each.start);
      EXPECT_DOUBLE_EQ(out.end, each.end);
      out.ExpectThroughEnds(*each.curve, 2.0);
    }
  }
}

TEST_F(RZQMoCurveRecognitionTest, RecognisersFailOnMissingAndZeroLengthCurves)
{
  // A p-curve of a closed factory has no support surface.
  VGTPCurve_var orphan;
  {
    RZQTestFactory gone;
    VGTBody* body = VGTMakeBodyFromShape(gone, RZQTestCylinder());
    orphan = RZQTestPCurveOn(RZQTestEdgeCurvesOf(body).front(), VGTCylinderType);
  }
  ASSERT_EQ(orphan->GetSurface(), nullptr);

  // Zero-length copies of a p-circle, a p-line and a p-ellipse, an ellipse,
  // an edge curve on an ellipse and a line.
  const auto shrunk = [](VGTCurve* curve) {
    VGTCrvLimits limits;
    curve->GetLimits(limits);
    curve->SetLimits(VGTCrvLimits(limits.GetLow(), limits.GetLow()));
    return curve;
  };
  // The curves to be shrunk are made in their own factory, so the fixture's cylinder keeps its
  // full length. The cases below still use that cylinder for a good side surface and a good
  // p-line.
  RZQTestFactory other;
  VGTBody* copy = VGTMakeBodyFromShape(other, RZQTestCylinder());
  VGTEdgeCurve* cap = RZQTestFindEdgeCurve(copy, [](VGTEdgeCurve* c) { return RefersTo(c, VGTCircleType); });
  auto* pcircle = static_cast<VGTPCurve*>(shrunk(RZQTestPCurveOn(cap, VGTPlaneType)));
  auto* pline = static_cast<VGTPCurve*>(shrunk(RZQTestPCurveOn(cap, VGTCylinderType)));
  VGTBody* cutCopy = VGTMakeBodyFromShape(other, RZQTestCylinderCutByTiltedPlane());
  VGTEdgeCurve* cutEllipse = RZQTestFindEdgeCurve(cutCopy, [](VGTEdgeCurve* c) { return RefersTo(c, VGTEllipseType); });
  auto* pellipse = static_cast<VGTPCurve*>(shrunk(RZQTestPCurveOn(cutEllipse, VGTPlaneType)));
  // The edge curve is shrunk itself, besides its p-ellipse, because the recogniser is called on
  // both.
  shrunk(cutEllipse);
  VGTCurve* ellipse = shrunk(VGTMakeCurveFromGeom(other, new Geom_Ellipse(gp_Ax2(), 4.0, 2.0)));
  VGTCurve* line = shrunk(other->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0)));
  VGTSurface* side = RZQTestPCurveOn(CylinderCap(0.0), VGTCylinderType)->GetSurface();

  const struct
  {
    const char* name;
    bool circle;
    // Wrapping each call in a function lets one table hold recognisers with different arguments.
    // The outputs come in as a parameter, so each case starts from fresh sentinels.
    std::function<unsigned char(Outputs&)> call;
  } cases[] = {
    {"circle of null", true, [](Outputs& o) { return o.Circle(nullptr); }},
    {"circle without support", true, [&](Outputs& o) { return o.Circle(orphan); }},
    {"circle of no length", true, [&](Outputs& o) { return o.Circle(pcircle); }},
    {"iso circle of null", true, [&](Outputs& o) { return o.IsoCircle(nullptr, side); }},
    {"iso circle without surface", true,
     [&](Outputs& o) { return o.IsoCircle(RZQTestPCurveOn(CylinderCap(0.0), VGTCylinderType), nullptr); }},
    {"iso circle of a closed factory", true, [&](Outputs& o) { return o.IsoCircle(orphan, side); }},
    {"iso circle of no length", true, [&](Outputs& o) { return o.IsoCircle(pline, pline->GetSurface()); }},
    {"circle of a p-line of no length", true, [&](Outputs& o) { return o.Circle(pline); }},
    {"ellipse of null", false, [](Outputs& o) { return o.Ellipse(nullptr); }},
    {"ellipse without support", false, [&](Outputs& o) { return o.Ellipse(orphan); }},
    {"ellipse of no length", false, [&](Outputs& o) { return o.Ellipse(pellipse); }},
    {"elliptical null", false, [](Outputs& o) { return o.Elliptical(nullptr); }},
    {"elliptical without support", false, [&](Outputs& o) { return o.Elliptical(orphan); }},
    {"elliptical ellipse of no length", false, [&](Outputs& o) { return o.Elliptical(ellipse); }},
    {"elliptical edge of no length", false, [&](Outputs& o) { return o.Elliptical(cutEllipse); }},
    {"elliptical p-ellipse of no length", false, [&](Outputs& o) { return o.Elliptical(pellipse); }},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    Outputs out;
    EXPECT_EQ(each.call(out), 0);
    // Even a null curve leads to reset outputs, so a caller finds the same values after every kind
    // of failure in this table.
    out.ExpectDefaults(each.circle);
    if (each.circle)
    {
      EXPECT_EQ(out.secondRadius, 7.0);
    }
  }

  VGTMathLine found;
  EXPECT_EQ(RZQMoCurve::IsLinear(config, nullptr, &found), 0);
  EXPECT_EQ(RZQMoCurve::IsLinear(config, orphan, &found), 0);
  // A line whose limits meet is not reported as linear, although its geometry is a line.
  EXPECT_EQ(RZQMoCurve::IsLinear(config, line, &found), 0);
  EXPECT_EQ(RZQMoCurve::MathCurveType(nullptr), 0u);
  EXPECT_EQ(RZQMoCurve::MathCurveType(orphan), 0u);
  EXPECT_EQ(RZQMoCurve::GetEllipseParameters(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(RZQMoCurveRecognitionTest, IsLinearAsksWhetherTheCurveIsStraight)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
  // The third pole is 4 times the second, so the three lie on one line through the origin. The
  // curve is straight in space although it has degree 2 and its poles are unevenly spaced.
  TColgp_Array1OfPnt poles(1, 3);
  poles.SetValue(1, gp_Pnt(0, 0, 0));
  poles.SetValue(2, gp_Pnt(1, 2, 3));
  poles.SetValue(3, gp_Pnt(4, 8, 12));
  VGTCurve* collinear = VGTMakeCurveFromGeom(factory, new Geom_BezierCurve(poles));
  VGTCurve* circle = VGTMakeCurveFromGeom(factory, new Geom_Circle(gp_Ax2(), 3.0));
  // A short arc of 0.5 radians, which bulges about 0.09 from its chord at radius 3. It must still
  // be refused, and so tells a test of straightness from a loose one.
  circle->SetLimits(VGTCrvLimits(VGTCrvParam(0.0), VGTCrvParam(0.5)));

  const struct
  {
    const char* name;
    VGTCurve* curve;
    unsigned char answer;
  } cases[] = {
    {"box edge", RZQTestEdgeCurvesOf(box).front(), 1},
    {"B-spline through collinear poles", collinear, 1},
    {"arc", circle, 0},
    {"cylinder cap", CylinderCap(10.0), 0},
    {"p-line around a cylinder", RZQTestPCurveOn(CylinderCap(10.0), VGTCylinderType), 0},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    ASSERT_NE(each.curve, nullptr);
    // The origin (7, 7, 7) shows whether the line was written. After an answer of 0 it must still
    // be there, because this function does not reset its output.
    VGTMathLine found(VGTMathPoint(7, 7, 7), VGTMathVector(0, 0, 1));
    EXPECT_EQ(RZQMoCurve::IsLinear(config, each.curve, &found), each.answer);
    EXPECT_EQ(RZQMoCurve::IsLinear(config, each.curve, nullptr), each.answer);
    if (!each.answer)
    {
      RZQExpectNear(found.GetOrigin(), VGTMathPoint(7, 7, 7), 0.0);
      continue;
    }
    VGTCrvLimits limits;
    each.curve->GetLimits(limits);
    // Two distinct points fix a line, so having both ends of the curve within 1e-9 of the found
    // line is enough to check it, whatever origin or sense it was given.
    for (const VGTCrvParam& end : {limits.GetLow(), limits.GetHigh()})
      EXPECT_LT(found.DistanceTo(each.curve->EvalPoint(end)), 1e-9);
  }
}

TEST_F(RZQMoCurveRecognitionTest, MathCurveTypeIsTheKindOfTheCurvesMathematicalForm)
{
  // The middle pole lies off the line between the other two, so the curve is truly bent. The
  // Bezier curve built from it is expected to report the NURBS type.
  TColgp_Array1OfPnt poles(1, 3);
  poles.SetValue(1, gp_Pnt(0, 0, 0));
  poles.SetValue(2, gp_Pnt(1, 1, 0));
  poles.SetValue(3, gp_Pnt(2, 0, 0));
  Handle(Geom_Line) line = new Geom_Line(gp_Pnt(0, 0, 0), gp::DX());
  VGTEdgeCurve* cap = CylinderCap(0.0);
  // The p-line has the same type as the line in space although it runs around a cylinder, so the
  // type is that of the p-curve's own form. The offset curve gives 0, the same answer as a null
  // curve.
  const struct
  {
    const char* name;
    VGTCurve* curve;
    unsigned int type;
  } cases[] = {
    {"line", VGTMakeCurveFromGeom(factory, line), 0x3500003},
    {"circle", VGTMakeCurveFromGeom(factory, new Geom_Circle(gp_Ax2(), 1.0)), 0x3310004},
    {"ellipse", VGTMakeCurveFromGeom(factory, new Geom_Ellipse(gp_Ax2(), 2.0, 1.0)), 0x3320004},
    {"NURBS", VGTMakeCurveFromGeom(factory, new Geom_BezierCurve(poles)), 0x03600003},
    {"offset of a line", VGTMakeCurveFromGeom(factory, new Geom_OffsetCurve(line, 1.0, gp::DZ())), 0},
    {"edge curve on a circle", cap, 0x3310004},
    {"p-line", RZQTestPCurveOn(cap, VGTCylinderType), 0x3500003},
    {"p-circle", RZQTestPCurveOn(cap, VGTPlaneType), 0x3310004},
    {"p-ellipse", RZQTestPCurveOn(CutEllipse(), VGTPlaneType), 0x3320004},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(RZQMoCurve::MathCurveType(each.curve), each.type);
  }
}

TEST_F(RZQMoCurveRecognitionTest, CurveIsSplineAlwaysAnswersNoAndTouchesNothing)
{
  // Each output starts with a known value, and the pointers are compared with the local arrays
  // afterwards, so a newly assigned array would show as well as a changed number.
  int degree = 7, count = 7;
  double knots[1] = {7.0};
  double* knotArray = knots;
  int multiplicities[1] = {7};
  int* multiplicityArray = multiplicities;
  bool rational = true;
  VGTMathSetOfPoints points;
  EXPECT_EQ(RZQMoCurve::CurveIsSpline(CylinderCap(0.0), &degree, &count, &knotArray, &multiplicityArray, &rational,
                                      points, 0.001),
            0);
  EXPECT_EQ(degree, 7);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(knotArray, knots);
  EXPECT_EQ(multiplicityArray, multiplicities);
  EXPECT_TRUE(rational);
  EXPECT_EQ(points.GetNumberOfPoints(), 0);
  // Null for the curve and for the pointer outputs gives the same 0 as the call on a good curve.
  EXPECT_EQ(RZQMoCurve::CurveIsSpline(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, points, 0.0), 0);
}
