// Points against the faces of a 10 x 20 x 30 box: the classification of a
// point or a surface parameter against the top face z = 30, points found on
// faces and edges, the distance from a point to a face and the surface
// parameter of a point.
#include <gtest/gtest.h>

#include <cmath>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "VGTVertex.h"

namespace
{
// GoogleTest builds a new fixture for each test, so the tests share no body. The constructor can
// leave `top` null, which the first test asserts against before using it.
class TopFace : public ::testing::Test
{
protected:
  // `body` is built with `factory`, so `factory` must stay declared before it.
  TopFace() : body(VGTMakeBodyFromShape(factory, RZQTestBox()))
  {
    for (VGTCell* cell : RZQTestCellsOf(body, 2))
    {
      VGTMathBox box;
      static_cast<VGTFace*>(cell)->GetBoundingBox(box);
      // The centre of the bounding box tells the faces apart: z = 30 for the top, 0 for the bottom
      // and 15 for the four sides.
      if (std::abs(box.GetCenter().GetZ() - 30.0) < 1e-9)
        top = static_cast<VGTFace*>(cell);
    }
  }

  VGTSurParam ParamAt(const VGTMathPoint& p) const
  {
    VGTSurParam param;
    top->GetSurface()->GetParam(p, param);
    return param;
  }

  // Whether the edge holds the point.
  static bool EdgeHolds(VGTTopology* cell, const VGTMathPoint& p)
  {
    // The cast below is valid for an edge only, so a null or a face ends here with false.
    if (!cell || !cell->IsATypeOf(VGTEdgeType))
      return false;
    auto* edge = static_cast<VGTEdge*>(cell);
    VGTCrvParam s, e;
    edge->GetLimits(s, e);
    const VGTMathPoint a = edge->GetCurve()->EvalPoint(s), b = edge->GetCurve()->EvalPoint(e);
    // A point on the segment splits its length exactly: for (5, 0, 30) between (0, 0, 30) and (10,
    // 0, 30) it is 5 + 5 - 10 = 0. At (5, 1, 30) the sum is about 0.198 too long. This works for
    // straight edges, not for arcs.
    return std::abs(a.DistanceTo(p) + p.DistanceTo(b) - a.DistanceTo(b)) < 1e-9;
  }

  // Keep the factory above the body: members are initialised in the order of these lines.
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* body;
  VGTFace* top = nullptr;
};
}  // namespace

TEST_F(TopFace, PointInsideOnTheBoundaryAndOutside)
{
  ASSERT_NE(top, nullptr);
  VGTTopology* cell = nullptr;
  // No parameter tested here is negative, so -1 marks an output that was not written.
  double uv[2] = {-1.0, -1.0};
  // The result is -1 inside, 2 on the boundary and 1 outside. Inside, the cell is the face itself
  // and uv holds the surface parameters.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, VGTMathPoint(5, 10, 30), &cell, uv, 0.001, false), -1);
  EXPECT_EQ(cell, top);
  const VGTMathPoint onSurface = top->GetSurface()->EvalPoint(VGTSurParam(uv[0], uv[1]));
  EXPECT_NEAR(onSurface.DistanceTo(VGTMathPoint(5, 10, 30)), 0.0, 1e-9);

  const VGTMathPoint onEdge(5, 0, 30);
  // On the boundary the outputs change meaning: the cell is an edge, uv[0] is the parameter on
  // that edge and uv[1] is 0. A caller must look at the result before reading uv.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, onEdge, &cell, uv, 0.001, false), 2);
  EXPECT_TRUE(EdgeHolds(cell, onEdge)) << "the edge y = 0 of the top face claims the point";
  EXPECT_EQ(uv[1], 0.0);
  VGTCrvParam t(uv[0]);
  EXPECT_NEAR(static_cast<VGTEdge*>(cell)->GetCurve()->EvalPoint(t).DistanceTo(onEdge), 0.0, 1e-9)
    << "the parameter out holds the edge parameter";

  // Set to the face again, so the null after the next call shows that an outside point clears the
  // cell.
  cell = top;
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, VGTMathPoint(5, 10, 31), &cell, uv, 0.001, false), 1);
  EXPECT_EQ(cell, nullptr);
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, VGTMathPoint(5, 30, 30), &cell, uv, 0.001, false), 1)
    << "beyond the face on its plane";
}

TEST_F(TopFace, DistanceToTheSurfaceDecidesWhateverTheProjectionSays)
{
  // The projection of (5, 10, 30.5) lies inside the face, but the point is
  // farther than the tolerance from it.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, VGTMathPoint(5, 10, 30.5), nullptr, nullptr, 0.1, true), 1);
  // 0.05 above the plane is within the tolerance of 0.1, so the projection decides and the point
  // is inside. Null is accepted for both outputs.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, VGTMathPoint(5, 10, 30.05), nullptr, nullptr, 0.1, true), -1);
}

TEST_F(TopFace, ToleranceZeroIsTheResolutionForPointsAndZeroForParameters)
{
  // The factory's resolution is 0.001.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, VGTMathPoint(5, 10, 30.0005), nullptr, nullptr, 0.0, false), -1);
  // The two heights enclose the resolution: 0.0005 is below 0.001 and counts as on the face, 0.002
  // is above it and does not.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, VGTMathPoint(5, 10, 30.002), nullptr, nullptr, 0.0, false), 1);
  // The parameter form hands 0 to the position operator: a parameter just
  // outside the edge is outside with 0, on the boundary with 0.01.
  const VGTSurParam outside = ParamAt(VGTMathPoint(5, -0.005, 30));
  // The parameter belongs to a point 0.005 beyond the edge y = 0, which is more than 0 but less
  // than 0.01.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, outside, nullptr, nullptr, 0.0), 1);
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, outside, nullptr, nullptr, 0.01), 2);
  double uv[2] = {-1.0, -1.0};
  VGTTopology* cell = nullptr;
  const VGTSurParam inside = ParamAt(VGTMathPoint(2, 3, 30));
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, inside, &cell, uv, 0.0), -1);
  EXPECT_EQ(cell, top);
  // Compared exactly: an inside parameter comes back unchanged and is not computed again from a
  // point.
  EXPECT_EQ(uv[0], inside.GetParamU());
  EXPECT_EQ(uv[1], inside.GetParamV());
}

TEST_F(TopFace, BoundaryParameterWithoutCellOutLeavesTheOutputs)
{
  double uv[2] = {-1.0, -1.0};
  // The result is still 2, but a caller who wants the edge parameter must also pass a place for
  // the cell.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, ParamAt(VGTMathPoint(5, 0, 30)), nullptr, uv, 0.001), 2);
  EXPECT_EQ(uv[0], -1.0);
  EXPECT_EQ(uv[1], -1.0);
}

TEST_F(TopFace, BadInputGivesTen)
{
  // Bad input differs from an outside point: the result is 10 and the cell keeps this value, where
  // outside gives 1 and a null cell.
  VGTTopology* cell = top;
  EXPECT_EQ(RZQMoFace::FacePointInside(nullptr, top, VGTMathPoint(5, 10, 30), &cell, nullptr, 0.001, false), 10);
  EXPECT_EQ(RZQMoFace::FacePointInside(config, nullptr, VGTMathPoint(5, 10, 30), &cell, nullptr, 0.0, false), 10);
  EXPECT_EQ(RZQMoFace::FacePointInside(nullptr, top, VGTSurParam(1, 1), &cell, nullptr, 0.001), 10);
  EXPECT_EQ(RZQMoFace::FacePointInside(config, nullptr, VGTSurParam(1, 1), &cell, nullptr, 0.001), 10);
  EXPECT_EQ(cell, top);
}

TEST_F(TopFace, FindEdgePointAndFindFacePoint)
{
  bool found = false;
  // The point is 1 from the edge y = 0, 5 from x = 0 and x = 10 and 19 from y = 20, so the nearest
  // edge point is (5, 0, 30).
  const VGTMathPoint onEdge = RZQMoFace::FindEdgePoint(config, top, VGTMathPoint(5, 1, 30), &found);
  EXPECT_TRUE(found);
  EXPECT_NEAR(onEdge.DistanceTo(VGTMathPoint(5, 0, 30)), 0.0, 1e-9);
  const VGTMathPoint given(1, 2, 3);
  // Without a face the given point comes back unchanged. `found` is still true from the call
  // above, so the false below was written by this one.
  EXPECT_TRUE(RZQMoFace::FindEdgePoint(config, nullptr, given, &found).IsEqual(given, 0.0));
  EXPECT_FALSE(found);

  const VGTMathPoint onFace = RZQMoFace::FindFacePoint(config, top, &found);
  EXPECT_TRUE(found);
  // Which point is found is left open. It must be strictly inside, since a point on an edge would
  // give 2.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, top, onFace, nullptr, nullptr, 0.001, false), -1);
  // With no given point to hand back, the fallback here is the origin.
  EXPECT_TRUE(RZQMoFace::FindFacePoint(config, nullptr, &found).IsEqual(VGTMathPoint(0, 0, 0), 0.0));
  EXPECT_FALSE(found);
}

TEST_F(TopFace, DistanceToTheFaceOrToItsNearestEdge)
{
  VGTSurParam param;
  VGTMathPoint foot;
  // The limit of 1e12 is far above the distance, so it does not cut the search short.
  EXPECT_NEAR(RZQMoFace::Distance(config, top, VGTMathPoint(5, 10, 40), &param, &foot, 1e12), 10.0, 1e-9);
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(5, 10, 30)), 0.0, 1e-9);
  EXPECT_NEAR(top->GetSurface()->EvalPoint(param).DistanceTo(foot), 0.0, 1e-9);

  // Beyond the corner (0, 0, 30): the nearest edge point is the corner.
  EXPECT_NEAR(RZQMoFace::Distance(config, top, VGTMathPoint(-3, -4, 35), &param, &foot, 1e12), std::sqrt(50.0),
              1e-9);
  // The plane is 5 away, but the foot on it, (-3, -4, 30), lies off the face. The distance is
  // therefore taken to the corner: 9 + 16 + 25 = 50 under the root.
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(0, 0, 30)), 0.0, 1e-9);
  EXPECT_NEAR(top->GetSurface()->EvalPoint(param).DistanceTo(foot), 0.0, 1e-9);

  // A limit not above the surface distance: Infinity, outputs untouched.
  const VGTMathPoint untouched(7, 7, 7);
  foot = untouched;
  // The point is exactly 10 above the face and the limit is 10.0, so a distance equal to the limit
  // is already refused. The same point gave 10 under the limit of 1e12.
  EXPECT_EQ(RZQMoFace::Distance(config, top, VGTMathPoint(5, 10, 40), nullptr, &foot, 10.0),
            RZQUtTolerance().Infinity());
  EXPECT_TRUE(foot.IsEqual(untouched, 0.0));
  EXPECT_EQ(RZQMoFace::Distance(config, nullptr, VGTMathPoint(5, 10, 40), nullptr, nullptr, 1e12),
            RZQUtTolerance().Infinity());
}

TEST_F(TopFace, PointParameterOnSurfaceOverwritesThePoint)
{
  VGTMathPoint point(3, 4, 50);
  double distance = 0.0;
  unsigned char found = 0;
  const VGTSurParam param =
    RZQMoFace::PointParameterOnSurface(config, top->GetSurface(), point, &distance, &found, true);
  EXPECT_EQ(found, 1);
  EXPECT_NEAR(distance, 20.0, 1e-9);
  // The point passed in now holds its projection, so a caller who needs the original must copy it
  // first.
  EXPECT_NEAR(point.DistanceTo(VGTMathPoint(3, 4, 30)), 0.0, 1e-9);
  EXPECT_NEAR(top->GetSurface()->EvalPoint(param).DistanceTo(point), 0.0, 1e-9);

  VGTMathPoint kept(1, 2, 3);
  // The value 7 is neither 0 nor 1, so it can remain only if the call does not write the flag.
  found = 7;
  RZQMoFace::PointParameterOnSurface(nullptr, top->GetSurface(), kept, &distance, &found, true);
  EXPECT_EQ(found, 7) << "bad input leaves the outputs";
  EXPECT_TRUE(kept.IsEqual(VGTMathPoint(1, 2, 3), 0.0));
}

// The wall of a through hole of radius 2 about the z axis in the plate
// [-10, 10] x [-10, 10] x [0, 5]: a periodic surface.
TEST(RZQMoFacePointsOnACylinder, WallOfAHoleClassifiesAndMeasures)
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(-10, -10, 0), gp_Pnt(10, 10, 5)).Shape();
  // The drill passes the plate by one unit above and below, so the wall runs from z = 0 to z = 5
  // between two rim circles.
  const TopoDS_Shape drill = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -1), gp::DZ()), 2.0, 7.0).Shape();
  VGTBody* body = VGTMakeBodyFromShape(factory, BRepAlgoAPI_Cut(plate, drill).Shape());
  VGTFace* wall = nullptr;
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
    if (!static_cast<VGTFace*>(cell)->GetSurface()->IsATypeOf(VGTPlaneType))
      wall = static_cast<VGTFace*>(cell);
  ASSERT_NE(wall, nullptr);

  VGTTopology* cell = nullptr;
  // At radius 2 and half the height of the plate, well away from both rims.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, wall, VGTMathPoint(0, -2, 2.5), &cell, nullptr, 0.001, false), -1);
  EXPECT_EQ(cell, wall);
  // This point is on the cylinder if it is extended upwards, but 1 above the rim at z = 5, so the
  // surface alone would not rule it out.
  EXPECT_EQ(RZQMoFace::FacePointInside(config, wall, VGTMathPoint(2, 0, 6), &cell, nullptr, 0.001, true), 1)
    << "above the plate, outside the wall's box";
  EXPECT_EQ(RZQMoFace::FacePointInside(config, wall, VGTMathPoint(-2, 0, 5), &cell, nullptr, 0.001, false), 2);
  // The cell is dereferenced on the next line, so a null must stop the test.
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsATypeOf(VGTEdgeType)) << "the rim circle";

  VGTMathPoint foot;
  // The point is inside the hole, 1 from the axis. The nearest part of the wall is 2 - 1 = 1 away
  // at (0, 2, 2.5), the opposite side 3 away.
  EXPECT_NEAR(RZQMoFace::Distance(config, wall, VGTMathPoint(0, 1, 2.5), nullptr, &foot, 1e12), 1.0, 1e-9);
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(0, 2, 2.5)), 0.0, 1e-9);
  // Above the plate the foot on the surface lies off the face: the rim.
  EXPECT_NEAR(RZQMoFace::Distance(config, wall, VGTMathPoint(0, 2, 8), nullptr, &foot, 1e12), 3.0, 1e-9);
  // The point is directly above the rim, so the distance is the height alone, 8 - 5 = 3.
  EXPECT_NEAR(foot.DistanceTo(VGTMathPoint(0, 2, 5)), 0.0, 1e-9);
}
