// The circle data the circle recognisers read of the modeler beyond a
// curve's kind: the mathematical form of a circle in space, which is the
// circle itself, and the circle through three points.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax22d.hxx>

#include "RZQTestCurves.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "VGTEdgeCurve.h"
#include "VGTMathCircleCurve.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTPCurve.h"

TEST(VGTCircleFormsTest, TheFormOfACircleInSpaceIsThatCircle)
{
  RZQTestFactory factory;
  // Centre (1, 2, 3), axis along -y, angle 0 along x: angle pi / 2 lies
  // along z (-y x x = z).
  Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), -gp::DY(), gp::DX()), 4.0);
  const struct
  {
    const char* name;
    VGTCurve* curve;
  } cases[] = {
    {"circle", VGTMakeCurveFromGeom(factory, circle)},
    {"trimmed circle", VGTMakeCurveFromGeom(factory, new Geom_TrimmedCurve(circle, 0.5, 2.0))},
    {"edge curve", RZQTestCurveOfEdge(factory, BRepBuilderAPI_MakeEdge(circle, 0.5, 2.0).Edge())},
  };
  for (const auto& each : cases)
  {
    SCOPED_TRACE(each.name);
    ASSERT_NE(each.curve, nullptr);
    const std::unique_ptr<VGTMathCurve> form(each.curve->CreateMathCurve());
    const auto* circular = dynamic_cast<const VGTMathCircleCurve*>(form.get());
    ASSERT_NE(circular, nullptr);
    EXPECT_EQ(circular->GetTypeCode(), VGTCircleType);
    EXPECT_EQ(circular->GetDimension(), 3);
    RZQExpectNear(circular->GetCenter(), VGTMathPoint(1, 2, 3));
    EXPECT_DOUBLE_EQ(circular->GetRadius(), 4.0);
    VGTMathDirection first, second;
    circular->GetDirections(first, second);
    RZQExpectNear(first, VGTMathVector(1, 0, 0));
    RZQExpectNear(second, VGTMathVector(0, 0, 1));
    // Its points are the curve's at the same angles.
    RZQExpectNear(circular->GetPoint(1.25), each.curve->EvalPoint(VGTCrvParam(1.25)), 1e-12);
  }

  // A p-circle's form lies in the parameter plane: no circle of space.
  Handle(Geom_Plane) plane = new Geom_Plane(gp_Ax3());
  VGTEdgeCurve* onPlane = RZQTestCurveOfEdge(
    factory, RZQTestEdgeOnSurface(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 2), gp_Dir2d(1, 0)), 3.0), plane, 0.0, 1.0));
  ASSERT_NE(onPlane, nullptr);
  const std::unique_ptr<VGTMathCurve> planar(onPlane->GetPCurve(1)->CreateMathCurve());
  ASSERT_NE(planar, nullptr);
  EXPECT_EQ(planar->GetTypeCode(), VGTCircleType);
  EXPECT_EQ(dynamic_cast<const VGTMathCircleCurve*>(planar.get()), nullptr);
}

TEST(VGTCircleFormsTest, TheCircleThroughThreePointsStartsAtTheFirst)
{
  // Three points of the circle of radius 5 about (1, 1, 1) in the plane
  // x = 1, turning from +y towards +z.
  const VGTMathPoint centre(1, 1, 1);
  const auto on = [&](double t) { return centre + VGTMathVector(0, std::cos(t), std::sin(t)) * 5.0; };
  VGTMathCircle circle;
  ASSERT_TRUE(VGTMathCircle::ThroughPoints(on(0.0), on(2.0), on(4.0), circle));
  RZQExpectNear(circle.GetCenter(), centre, 1e-12);
  EXPECT_NEAR(circle.GetRadius(), 5.0, 1e-12);
  RZQExpectNear(circle.GetFirstDirection(), VGTMathVector(0, 1, 0), 1e-12);
  RZQExpectNear(circle.GetSecondDirection(), VGTMathVector(0, 0, 1), 1e-12);
  RZQExpectNear(circle.GetNormal(), VGTMathVector(1, 0, 0), 1e-12);
  RZQExpectNear(circle.GetPoint(4.0), on(4.0), 1e-12);

  // The other way round the normal turns.
  ASSERT_TRUE(VGTMathCircle::ThroughPoints(on(0.0), on(-2.0), on(-4.0), circle));
  RZQExpectNear(circle.GetNormal(), VGTMathVector(-1, 0, 0), 1e-12);

  // No circle through points on one line or through a repeated point.
  const VGTMathCircle before(VGTMathPoint(7, 7, 7), VGTMathVector(0, 1, 0), VGTMathVector(0, 0, 1), 7.0, 1.0, 0.0);
  for (const auto& points : {std::array<VGTMathPoint, 3>{VGTMathPoint(0, 0, 0), VGTMathPoint(1, 1, 1), VGTMathPoint(3, 3, 3)},
                             std::array<VGTMathPoint, 3>{on(0.0), on(0.0), on(1.0)}})
  {
    circle = before;
    EXPECT_FALSE(VGTMathCircle::ThroughPoints(points[0], points[1], points[2], circle));
    RZQExpectNear(circle.GetCenter(), before.GetCenter(), 0.0);
    EXPECT_EQ(circle.GetRadius(), 7.0);
  }
}
