// Planes and placements of dimensions: axis comparison, placements and text
// positions past real bodies' grown boxes, principal axes of points in a
// plane, and the dimension, preferred and stabilised planes.
#include <gtest/gtest.h>

#include <cmath>

#include "RZQMoUtilPlane.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestMath.h"
#include "RZQTestShapes.h"
#include "VGTBody.h"
#include "VGTOCCTBridge.h"

namespace
{
const double kRoot = std::sqrt(0.5);

class RZQMoUtilPlaneBodies : public ::testing::Test
{
protected:
  RZQTestFactory factory;
  // [0, 1]^3, [0, 10] x [0, 20] x [0, 30], and a cylinder of radius 5 about z
  // from z = 0 to 10.
  VGTBody* cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 1, 1, 1));
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
};
}  // namespace

TEST(RZQMoUtilPlane, CompareAxisWantsAPositiveToleranceAndParallelFirstTwoDirections)
{
  const VGTMathAxis world;
  struct Case
  {
    const char* name;
    VGTMathAxis other;
    double tolerance;
    bool equal;
  };
  const Case cases[] = {
    {"identical, tolerance 0", world, 0.0, false},
    {"identical, negative tolerance", world, -1.0, false},
    {"identical", world, 1e-6, true},
    {"origins exactly the tolerance apart", VGTMathAxis({0.5, 0, 0}, VGTMathI, VGTMathJ, VGTMathK), 0.5, true},
    {"origins farther apart", VGTMathAxis({0.5, 0, 0}, VGTMathI, VGTMathJ, VGTMathK), 0.4, false},
    {"opposite first and second directions", VGTMathAxis(VGTMathO, -VGTMathI, -VGTMathJ, VGTMathK), 1e-6, true},
    {"third direction differs", VGTMathAxis(VGTMathO, VGTMathI, VGTMathJ, {1, 1, 0}), 1e-6, true},
    {"second direction differs", VGTMathAxis(VGTMathO, VGTMathI, VGTMathK, VGTMathK), 1e-6, false},
    {"first direction differs", VGTMathAxis(VGTMathO, {1, 1e-3, 0}, VGTMathJ, VGTMathK), 1e-6, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RZQMoUtilPlane::CompareAxis(world, c.other, c.tolerance), c.equal) << c.name;
}

TEST_F(RZQMoUtilPlaneBodies, PlacementReachesPastTheGrownBoxByTheRatioOfItsDepth)
{
  double half = 0.5, zero = 0.0, negative = -1.0;
  struct Case
  {
    const char* name;
    VGTBody* body;
    VGTMathPoint point;
    VGTMathDirection direction;
    double* ratio;
    double placement;
  };
  const Case cases[] = {
    // Grown from -0.05 to 1.05: 1.05 + 0.2 x 1.1.
    {"unit cube along x", cube, VGTMathO, VGTMathI, nullptr, 1.27},
    {"ratio 0 counts as 0.2", cube, VGTMathO, VGTMathI, &zero, 1.27},
    {"negative ratio counts as 0.2", cube, VGTMathO, VGTMathI, &negative, 1.27},
    {"ratio 0.5", cube, VGTMathO, VGTMathI, &half, 1.05 + 0.5 * 1.1},
    // Grown from -0.5 to 10.5: 10.5 + 0.2 x 11.
    {"box along x", box, VGTMathO, VGTMathI, nullptr, 12.7},
    // Grown from -1.5 to 31.5 along z: along -z from the origin the far
    // side lies 1.5 ahead, the depth is 33.
    {"box along -z", box, VGTMathO, -VGTMathK, nullptr, 1.5 + 0.2 * 33.0},
    // From (0, 0, 5) along (1, 1, 0): the far corner (10.5, 21, *) lies
    // 31.5 root 0.5 ahead, the near one (-0.5, -1, *) 1.5 root 0.5 behind.
    {"box along a diagonal", box, {0, 0, 5}, {1, 1, 0}, nullptr, 31.5 * kRoot + 0.2 * 33.0 * kRoot},
    // The cylinder's box [-5, 5]^2 x [0, 10] grown to [-5.5, 5.5]^2 x [-0.5, 10.5].
    {"cylinder along z", cylinder, VGTMathO, VGTMathK, nullptr, 10.5 + 0.2 * 11.0},
  };
  for (const Case& c : cases)
  {
    double placement = -1.0;
    EXPECT_EQ(RZQMoUtilPlane::ComputePlacementFromBody(c.point, c.direction, c.body, placement, c.ratio), 1)
      << c.name;
    EXPECT_NEAR(placement, c.placement, 1e-6) << c.name;
  }
}

TEST_F(RZQMoUtilPlaneBodies, PlacementWithoutABodyIsZero)
{
  double placement = -1.0;
  EXPECT_EQ(RZQMoUtilPlane::ComputePlacementFromBody(VGTMathO, VGTMathI, nullptr, placement), 0);
  EXPECT_EQ(placement, 0.0);

  // A body without geometry has no box to reach past.
  VGTBody* empty = factory->CreateBody(0, "empty");
  placement = -1.0;
  EXPECT_EQ(RZQMoUtilPlane::ComputePlacementFromBody(VGTMathO, VGTMathI, empty, placement), 0);
  EXPECT_EQ(placement, 0.0);

  // Nor has a removed one.
  ASSERT_TRUE(factory->Remove(cube, 0));
  placement = -1.0;
  EXPECT_EQ(RZQMoUtilPlane::ComputePlacementFromBody(VGTMathO, VGTMathI, cube, placement), 0);
  EXPECT_EQ(placement, 0.0);
}

TEST_F(RZQMoUtilPlaneBodies, TextGoesPastTheNearerSideOfTheGrownBox)
{
  // The plane through the origin with u = x and v = y; a length of 10 from
  // the origin has its middle at (5, 0, 0).
  const VGTMathPlane plane;
  VGTBody* below = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, -20, 0, 10, 0, 30));
  VGTBody* across = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, -10, 0, 10, 10, 30));
  struct Case
  {
    const char* name;
    VGTBody* body;
    VGTMathPoint text;
  };
  const Case cases[] = {
    {"no body: the middle", nullptr, {5, 0, 0}},
    // Along v the clearance is 21 + 0.2 x 22 = 25.4, along -v 1 + 4.4 = 5.4.
    {"box above: text below", box, {5, -5.4, 0}},
    {"box below: text above", below, {5, 5.4, 0}},
    // 11 + 0.2 x 22 = 15.4 either way: the side of v.
    {"equal clearances: the side of v", across, {5, 15.4, 0}},
  };
  for (const Case& c : cases)
  {
    VGTMathPoint text(-1, -1, -1);
    RZQMoUtilPlane::MakeDefaultLengthTextPosition(plane, 10.0, VGTMathO, c.body, text);
    RZQExpectNear(text, c.text, 1e-9);
  }
}

TEST(RZQMoUtilPlane, InertiaAxisInPlaneFollowsTheScatterOfThePoints)
{
  // The plane z = 3 through (1, 1, 3) with u = x, v = y; points off it are
  // read by their feet.
  const VGTMathPlane plane(VGTMathPoint(1, 1, 3), VGTMathI, VGTMathJ);
  struct Case
  {
    const char* name;
    VGTListValVGTMathPoint points;
    unsigned char answer;
    bool isotropic;
    VGTMathPoint origin;
    VGTMathVector first, second;
  };
  auto list = [](std::initializer_list<VGTMathPoint> points) {
    VGTListValVGTMathPoint l;
    for (const VGTMathPoint& p : points)
      l.Append(p);
    return l;
  };
  Case cases[] = {
    {"one point: its foot", list({{4, 5, 9}}), 1, false, {4, 5, 3}, VGTMathI, VGTMathJ},
    {"points along u: the plane's directions", list({{1, 2, 3}, {3, 2, 3}, {6, 2, 3}}), 1, false, {10.0 / 3, 2, 3},
     VGTMathI, VGTMathJ},
    {"points at 45 degrees: across, then along", list({{1, 1, 3}, {2, 2, 3}, {3, 3, 3}}), 1, false, {2, 2, 3},
     {-kRoot, kRoot, 0}, {-kRoot, -kRoot, 0}},
    {"points at -45 degrees", list({{1, 3, 3}, {2, 2, 3}, {3, 1, 3}}), 1, false, {2, 2, 3}, {-kRoot, -kRoot, 0},
     {-kRoot, kRoot, 0}},
    {"square corners: towards the first corner", list({{3, 3, 3}, {1, 3, 3}, {1, 1, 3}, {3, 1, 3}}), 1, true,
     {2, 2, 3}, {kRoot, kRoot, 0}, {-kRoot, kRoot, 0}},
  };
  for (Case& c : cases)
  {
    VGTMathAxis axis(VGTMathPoint(-9, -9, -9), VGTMathK, VGTMathK, VGTMathI);
    bool isotropic = !c.isotropic;
    EXPECT_EQ(RZQMoUtilPlane::GetInertiaAxisInPlane(plane, c.points, 1e-6, axis, isotropic), c.answer) << c.name;
    EXPECT_EQ(isotropic, c.isotropic) << c.name;
    RZQExpectNear(axis.GetOrigin(), c.origin, 1e-12);
    RZQExpectNear(axis.GetFirstDirection(), c.first, 1e-12);
    RZQExpectNear(axis.GetSecondDirection(), c.second, 1e-12);
    RZQExpectNear(axis.GetThirdDirection(), VGTMathK, 0.0);
  }
}

TEST(RZQMoUtilPlane, InertiaAxisInPlaneWithoutSpreadSetsNoDirections)
{
  const VGTMathPlane plane(VGTMathPoint(1, 1, 3), VGTMathI, VGTMathJ);
  const VGTMathAxis untouched(VGTMathPoint(-9, -9, -9), VGTMathK, VGTMathK, VGTMathI);

  VGTListValVGTMathPoint none;
  VGTMathAxis axis = untouched;
  bool isotropic = true;
  EXPECT_EQ(RZQMoUtilPlane::GetInertiaAxisInPlane(plane, none, 1e-6, axis, isotropic), 0);
  EXPECT_FALSE(isotropic);
  RZQExpectNear(axis.GetOrigin(), untouched.GetOrigin(), 0.0);
  RZQExpectNear(axis.GetFirstDirection(), VGTMathK, 0.0);

  // All points on one spot: isotropic, the origin at the spot's foot, the
  // directions untouched.
  VGTListValVGTMathPoint same;
  for (int i = 0; i < 3; ++i)
    same.Append(VGTMathPoint(4, 5, 8));
  EXPECT_EQ(RZQMoUtilPlane::GetInertiaAxisInPlane(plane, same, 1e-6, axis, isotropic), 0);
  EXPECT_TRUE(isotropic);
  RZQExpectNear(axis.GetOrigin(), VGTMathPoint(4, 5, 3), 1e-12);
  RZQExpectNear(axis.GetFirstDirection(), VGTMathK, 0.0);
}

TEST(RZQMoUtilPlane, DimensionPlanesFromOneDirection)
{
  using Make = void (*)(VGTMathPlane&, const VGTMathPoint&, const VGTMathDirection&);
  const Make lengthPlane = RZQMoUtilPlane::MakeDefaultPlaneLengthDimension;
  const Make preferred = RZQMoUtilPlane::MakePreferredDimensionPlane;
  struct Case
  {
    const char* name;
    Make make;
    VGTMathDirection direction;
    VGTMathVector first, second;
  };
  const Case cases[] = {
    // The length dimension's plane is square to its direction.
    {"length plane along z", lengthPlane, VGTMathK, VGTMathI, VGTMathJ},
    {"length plane along -z", lengthPlane, -VGTMathK, VGTMathI, VGTMathJ},
    {"length plane along x", lengthPlane, VGTMathI, -VGTMathK, VGTMathJ},
    {"length plane along -x", lengthPlane, -VGTMathI, VGTMathK, VGTMathJ},
    {"length plane along y", lengthPlane, VGTMathJ, VGTMathK, VGTMathI},
    // d x z = (1, -1, 0) / root 2 turns by the sign rule into (-1, 1, 0).
    {"length plane along (1, 1, 0)", lengthPlane, {1, 1, 0}, -VGTMathK, {-kRoot, kRoot, 0}},
    // The preferred plane holds its direction.
    {"preferred along x", preferred, VGTMathI, VGTMathI, VGTMathJ},
    {"preferred along -x", preferred, -VGTMathI, VGTMathI, VGTMathJ},
    {"preferred along y", preferred, VGTMathJ, VGTMathJ, -VGTMathK},
    {"preferred along z", preferred, VGTMathK, VGTMathK, VGTMathJ},
    // d x x = (0, 1, -1) / root 2 meets no sign rule.
    {"preferred along (0, 1, 1)", preferred, {0, 1, 1}, {0, kRoot, kRoot}, {0, kRoot, -kRoot}},
  };
  const VGTMathPoint point(1, 2, 3);
  for (const Case& c : cases)
  {
    VGTMathPlane plane(VGTMathPoint(9, 9, 9), VGTMathJ, VGTMathK);
    c.make(plane, point, c.direction);
    RZQExpectNear(plane.GetOrigin(), point, 0.0);
    RZQExpectNear(plane.GetFirstDirection(), c.first, 1e-12);
    RZQExpectNear(plane.GetSecondDirection(), c.second, 1e-12);
    if (c.make == lengthPlane)
    {
      EXPECT_TRUE(plane.GetNormal().IsParallel(c.direction, 1e-12)) << c.name;
    }
  }
}

TEST(RZQMoUtilPlane, PlanesFromTwoDirections)
{
  const VGTMathPoint point(1, 2, 3);
  VGTMathPlane plane;
  // First d2, second d2 x d1.
  RZQMoUtilPlane::MakePlaneLengthDimension(plane, point, VGTMathI, VGTMathJ);
  RZQExpectNear(plane.GetOrigin(), point, 0.0);
  RZQExpectNear(plane.GetFirstDirection(), VGTMathJ, 1e-12);
  RZQExpectNear(plane.GetSecondDirection(), -VGTMathK, 1e-12);

  RZQMoUtilPlane::MakePreferredPlane(plane, point, VGTMathJ, VGTMathK);
  RZQExpectNear(plane.GetOrigin(), point, 0.0);
  RZQExpectNear(plane.GetFirstDirection(), VGTMathJ, 1e-12);
  RZQExpectNear(plane.GetSecondDirection(), VGTMathK, 1e-12);
}

TEST(RZQMoUtilPlane, StabilizedPlaneDependsOnlyOnThePlaneAndItsNormal)
{
  // Two descriptions of z = 5 with normal +z: other origins, directions
  // turned by 30 degrees in the plane.
  const double c = std::cos(VGTPI / 6), s = std::sin(VGTPI / 6);
  const VGTMathPlane one(VGTMathPoint(3, 4, 5), VGTMathI, VGTMathJ);
  const VGTMathPlane two(VGTMathPoint(-1, 7, 5), VGTMathVector(c, s, 0), VGTMathVector(-s, c, 0));
  for (const bool flip : {false, true})
  {
    VGTMathPlane a, b;
    RZQMoUtilPlane::StabilizePlane(one, a, flip);
    RZQMoUtilPlane::StabilizePlane(two, b, flip);
    RZQExpectNear(a.GetOrigin(), VGTMathPoint(0, 0, 5), 1e-12);
    RZQExpectNear(b.GetOrigin(), a.GetOrigin(), 1e-12);
    RZQExpectNear(b.GetFirstDirection(), a.GetFirstDirection(), 1e-12);
    RZQExpectNear(b.GetSecondDirection(), a.GetSecondDirection(), 1e-12);
    RZQExpectNear(a.GetNormal(), flip ? -VGTMathK : VGTMathK, 1e-12);
  }
}

TEST(RZQMoUtilPlane, SketchPlaneKeepsTheInputAxesAndFlipSwapsAndNegatesThem)
{
  const VGTMathPlane in(VGTMathPoint(3, 4, 5), VGTMathI, VGTMathJ);
  VGTMathPlane out;
  RZQMoUtilPlane::StabilizePlaneForSketch(in, out, false);
  RZQExpectNear(out.GetOrigin(), VGTMathPoint(0, 0, 5), 1e-12);
  RZQExpectNear(out.GetFirstDirection(), VGTMathI, 1e-12);
  RZQExpectNear(out.GetSecondDirection(), VGTMathJ, 1e-12);

  RZQMoUtilPlane::StabilizePlaneForSketch(in, out, true);
  RZQExpectNear(out.GetOrigin(), VGTMathPoint(0, 0, 5), 1e-12);
  RZQExpectNear(out.GetFirstDirection(), -VGTMathJ, 1e-12);
  RZQExpectNear(out.GetSecondDirection(), -VGTMathI, 1e-12);
  RZQExpectNear(out.GetNormal(), -VGTMathK, 1e-12);
}
