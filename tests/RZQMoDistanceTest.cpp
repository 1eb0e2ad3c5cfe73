// Point distances to a 10 x 20 x 30 box (to a face, an edge, a vertex and
// from inside), to a circle and to a cylinder, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include "RZQMoDistance.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCurve.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"

namespace
{
class BoxDistance : public ::testing::Test
{
protected:
  // The body is built in the initializer list, which works only because factory is declared before
  // body: members are initialized in the order of their declaration.
  BoxDistance() : body(VGTMakeBodyFromShape(factory, RZQTestBox())) {}

  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* body;
  // Neither -1 here nor the pair below is a result the box tests expect, so a value that the call
  // leaves untouched can be told from one that it writes.
  double distance = -1.0;
  double uv[2] = {-1.0, -1.0};
  VGTMathPoint foot;
  VGTCell* cell = nullptr;
};
}  // namespace

TEST_F(BoxDistance, AboveTheTopFace)
{
  ASSERT_EQ(RZQMoDistance::MinPntBodyDistance(config, body, VGTMathPoint(5, 10, 40), distance, uv, &foot, cell), 1);
  EXPECT_NEAR(distance, 10.0, 1e-9);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->IsATypeOf(VGTFaceType));
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(5, 10, 30)), 0.0, 1e-9);
  // The check evaluates the surface at uv instead of comparing with fixed numbers, so it does not
  // depend on how the top face is parametrized.
  VGTSurParam param(uv[0], uv[1]);
  EXPECT_NEAR(static_cast<VGTFace*>(cell)->GetSurface()->EvalPoint(param).DistanceTo(foot), 0.0, 1e-9)
    << "uv is the surface parameter of the foot";
}

TEST_F(BoxDistance, BesideTheVerticalEdgeAtTheOrigin)
{
  // In x and y the point is 3 and 4 from the edge, which gives 5. Its height of 15 is between 0
  // and 30, so the nearest cell is the edge and not one of its vertices.
  ASSERT_EQ(RZQMoDistance::MinPntBodyDistance(config, body, VGTMathPoint(-3, -4, 15), distance, uv, &foot, cell), 1);
  EXPECT_NEAR(distance, 5.0, 1e-9);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->IsATypeOf(VGTEdgeType));
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(0, 0, 15)), 0.0, 1e-9);
  // For an edge only uv[0] carries a value, the parameter on the edge's curve. uv[1] is set to 0,
  // so callers must look at the type of the cell before they read the pair.
  VGTCrvParam t(uv[0]);
  EXPECT_NEAR(static_cast<VGTEdge*>(cell)->GetCurve()->EvalPoint(t).DistanceTo(foot), 0.0, 1e-9);
  EXPECT_EQ(uv[1], 0.0);
}

TEST_F(BoxDistance, AtAVertex)
{
  // All three coordinates lie outside the box, so the corner at the origin is nearest: sqrt(1 + 4
  // + 4) = 3. A vertex has no parameter, and both values come back as 0.
  ASSERT_EQ(RZQMoDistance::MinPntBodyDistance(config, body, VGTMathPoint(-1, -2, -2), distance, uv, &foot, cell), 1);
  EXPECT_NEAR(distance, 3.0, 1e-9);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsATypeOf(VGTVertexType));
  EXPECT_TRUE(foot.IsEqual(VGTMathPoint(0, 0, 0), 1e-12));
  EXPECT_EQ(uv[0], 0.0);
  EXPECT_EQ(uv[1], 0.0);
}

// OCCT's distance between a vertex and a solid measures to the solid's
// boundary: a point inside the box is 1 from the top face, not 0.
TEST_F(BoxDistance, InsideMeasuresToTheBoundary)
{
  // The top is clearly the nearest face: the sides are 5 and 10 away and the bottom 29.
  ASSERT_EQ(RZQMoDistance::MinPntBodyDistance(config, body, VGTMathPoint(5, 10, 29), distance, uv, &foot, cell), 1);
  EXPECT_NEAR(distance, 1.0, 1e-9);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsATypeOf(VGTFaceType));
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(5, 10, 30)), 0.0, 1e-9);
}

TEST_F(BoxDistance, NothingTemporaryStaysInTheFactory)
{
  // The first calls bring in the face's surface and the edge's curve, which
  // the modeler makes on first use and keeps; the temporary point, vertex
  // body and closest points go.
  const auto measure = [&] {
    // One call that ends on a face and one that ends on an edge, so both kinds of result are
    // covered. The second also passes null for the foot, which is optional.
    RZQMoDistance::MinPntBodyDistance(config, body, VGTMathPoint(5, 10, 40), distance, uv, &foot, cell);
    RZQMoDistance::MinPntBodyDistance(config, body, VGTMathPoint(-3, -4, 15), distance, uv, nullptr, cell);
  };
  // The first round must come before the census, or the surface and curve that it brings in would
  // count as leftovers.
  measure();
  const std::string before = RZQTestCensus(factory);
  // One curve and one surface for twelve edges and six faces: only the cells that were nearest got
  // their geometry.
  EXPECT_EQ(before, "bodies 1, lumps 1, shells 1, wires 0, loops 0, vertex domains 0, volumes 1, faces 6, edges 12, "
                    "vertices 8, points 0, curves 1, surfaces 1, other 0");
  // The same measurements again. If a call left even one temporary object behind, the count would
  // now differ.
  measure();
  EXPECT_EQ(RZQTestCensus(factory), before);
}

TEST_F(BoxDistance, NullBodyGivesZeroAndInfinity)
{
  EXPECT_EQ(RZQMoDistance::MinPntBodyDistance(config, nullptr, VGTMathPoint(5, 10, 40), distance, uv, &foot, cell), 0);
  // A caller that ignores the return value still gets a distance that loses against any real one.
  EXPECT_EQ(distance, RZQUtTolerance().Infinity());
  // The -1 from the fixture is still there, so a null body is turned away before uv is cleared. An
  // empty body, tested at the end, does get zeros.
  EXPECT_EQ(uv[0], -1.0) << "uv is only reset for a body";
}

TEST(RZQMoDistanceCurve, CircleByHand)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTCurve* circle = VGTMakeCurveFromGeom(factory, new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 5.0));
  double distance = -1.0, t = -1.0;
  VGTMathPoint foot;
  // (10, 0, 3): the nearest circle point is (5, 0, 0), at 5 in x and 3 in z.
  ASSERT_EQ(RZQMoDistance::MinPntCurveDistance(config, circle, VGTMathPoint(10, 0, 3), distance, t, &foot), 1);
  EXPECT_NEAR(distance, std::sqrt(34.0), 1e-9);
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(5, 0, 0)), 0.0, 1e-9);
  // The foot is at the seam of the circle, where 0 and 2 pi are the same point. The remainder
  // brings either value close to 0.
  EXPECT_NEAR(std::remainder(t, 2 * M_PI), 0.0, 1e-9);
  // (0, -8, 0): at angle 3 pi / 2, 3 away.
  ASSERT_EQ(RZQMoDistance::MinPntCurveDistance(config, circle, VGTMathPoint(0, -8, 0), distance, t, nullptr), 1);
  EXPECT_NEAR(distance, 3.0, 1e-9);
  EXPECT_NEAR(t, 1.5 * M_PI, 1e-9);
  // A marker value: with a null curve the call returns 0 and leaves the distance alone, whereas a
  // null body sets it to infinity. Callers of the curve function must therefore check the return
  // value.
  distance = -7.0;
  EXPECT_EQ(RZQMoDistance::MinPntCurveDistance(config, nullptr, VGTMathPoint(), distance, t, &foot), 0);
  EXPECT_EQ(distance, -7.0);
}

TEST(RZQMoDistanceSurface, CylinderByHandAndTheResetOfItsLimits)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTSurface* cylinder = VGTMakeSurfaceFromGeom(factory, new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 5.0));
  VGTSurLimits small, maximal;
  // The widest limits are read before the measurement, to be compared with the limits that the
  // surface has after the call with true as its last argument.
  cylinder->GetMaxLimits(maximal);
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  maximal.GetExtremities(u1, v1, u2, v2);
  small = VGTSurLimits();
  cylinder->GetLimits(small);
  double distance = -1.0;
  double uv[2] = {0.0, 0.0};
  VGTMathPoint foot;
  // (0, 12, 4): the axis is 12 away, the surface 7, at u = pi / 2, v = 4.
  ASSERT_EQ(RZQMoDistance::MinPntSurfaceDistance(config, cylinder, VGTMathPoint(0, 12, 4), distance, uv, &foot,
                                                 nullptr, nullptr, 0, true),
            1);
  EXPECT_NEAR(distance, 7.0, 1e-9);
  EXPECT_NEAR(uv[0], M_PI / 2, 1e-9);
  EXPECT_NEAR(uv[1], 4.0, 1e-9);
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(0, 5, 4)), 0.0, 1e-9);
  VGTSurLimits after;
  cylinder->GetLimits(after);
  double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  after.GetExtremities(a1, b1, a2, b2);
  // Compared exactly, without a tolerance: the surface must end up with the maximal limits
  // themselves.
  EXPECT_EQ(a1, u1);
  EXPECT_EQ(b1, v1);
  EXPECT_EQ(a2, u2);
  EXPECT_EQ(b2, v2);

  // A start point alone runs without a start; with its (u, v) the local
  // search from there finds the same foot.
  VGTMathPoint start(0, 5, 3);
  // A guess near the answer but not on it: 0.2 rad away in u and 1 away in v from the foot at (pi
  // / 2, 4).
  double startUV[2] = {M_PI / 2 + 0.2, 3.0};
  ASSERT_EQ(RZQMoDistance::MinPntSurfaceDistance(config, cylinder, VGTMathPoint(0, 12, 4), distance, uv, nullptr,
                                                 &start, nullptr, 0, false),
            1);
  EXPECT_NEAR(distance, 7.0, 1e-9);
  ASSERT_EQ(RZQMoDistance::MinPntSurfaceDistance(config, cylinder, VGTMathPoint(0, 12, 4), distance, uv, nullptr,
                                                 &start, startUV, 0, false),
            1);
  // The tolerance is 1e-6 here and not 1e-9, because this result comes from the local search that
  // begins at the guess.
  EXPECT_NEAR(distance, 7.0, 1e-6);
  EXPECT_NEAR(uv[0], M_PI / 2, 1e-6);
  EXPECT_EQ(RZQMoDistance::MinPntSurfaceDistance(config, nullptr, VGTMathPoint(0, 12, 4), distance, uv, nullptr,
                                                 nullptr, nullptr, 0, false),
            0);
}

TEST(RZQMoDistanceBody, EmptyBodyFallsBackOnNoFaceAndGivesZero)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* empty = factory->CreateBody(0, VGTString("empty"));
  ASSERT_NE(empty, nullptr);
  double distance = -1.0;
  double uv[2] = {-1.0, -1.0};
  VGTCell* cell = nullptr;
  // The body exists but has nothing to measure to. The distance is infinity and the return value
  // 0, as for a null body, but here uv has been cleared to 0 and the cell stays null.
  EXPECT_EQ(RZQMoDistance::MinPntBodyDistance(config, empty, VGTMathPoint(1, 2, 3), distance, uv, nullptr, cell), 0);
  EXPECT_EQ(distance, RZQUtTolerance().Infinity());
  EXPECT_EQ(uv[0], 0.0);
  EXPECT_EQ(uv[1], 0.0);
  EXPECT_EQ(cell, nullptr);
}
