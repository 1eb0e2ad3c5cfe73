// The wire queries on real wires brought in through the bridge: a square and
// a rectangle, an L of two segments, a line with an arc that goes on from it
// tangentially or at an angle, and a bow-tie whose sides cross.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoWire.h"
#include "RZQMoBody.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTListPtrVGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTWire.h"

namespace
{
const double kPi = std::acos(-1.0);

TopoDS_Shape Segment(const gp_Pnt& a, const gp_Pnt& b)
{
  return BRepBuilderAPI_MakePolygon(a, b).Shape();
}

TopoDS_Shape LWire()
{
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 5, 0)).Shape();
}

// A closed four-segment wire whose first and third sides cross at (5, 5).
TopoDS_Shape BowTie()
{
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0),
                                    Standard_True)
    .Shape();
}

// The line from `lineStart` to the origin, then the quarter of the circle of
// radius 10 about (0, 10, 0) from the origin to (10, 10, 0), which leaves
// the origin along +x: tangent to the line when the line comes along +x.
TopoDS_Shape LineAndArc(const gp_Pnt& lineStart)
{
  const double s = 10.0 * std::sqrt(0.5);
  Handle(Geom_TrimmedCurve) arc =
    GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Pnt(s, 10.0 - s, 0), gp_Pnt(10, 10, 0)).Value();
  BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(lineStart, gp_Pnt(0, 0, 0)).Edge(),
                               BRepBuilderAPI_MakeEdge(arc).Edge());
  return wire.Wire();
}

::testing::AssertionResult Near(const VGTMathPoint& actual, const VGTMathPoint& expected, double tolerance = 1e-9)
{
  if (actual.DistanceTo(expected) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.GetX() << ", " << actual.GetY() << ", " << actual.GetZ()
                                       << ") is not (" << expected.GetX() << ", " << expected.GetY() << ", "
                                       << expected.GetZ() << ")";
}

::testing::AssertionResult Near(const VGTMathVector& actual, const VGTMathVector& expected, double tolerance = 1e-9)
{
  return Near(VGTMathPoint() + actual, VGTMathPoint() + expected, tolerance);
}
}  // namespace

TEST(RZQMoWireQueriesTest, EndVerticesOfOpenAndClosedWires)
{
  RZQTestFactory factory;
  VGTBody* open = VGTMakeBodyFromShape(factory, LWire());
  VGTVertex *start = nullptr, *end = nullptr;
  VGTMathVector t1, t2;
  ASSERT_TRUE(RZQMoWire::GetWireBodyEndVertices(open, start, end, &t1, &t2));
  ASSERT_TRUE(start && end);
  EXPECT_TRUE(Near(RZQTestPointOf(start), VGTMathPoint(0, 0, 0)));
  EXPECT_TRUE(Near(RZQTestPointOf(end), VGTMathPoint(10, 5, 0)));
  // Along the wire at both ends.
  EXPECT_TRUE(Near(t1, VGTMathVector(1, 0, 0)));
  EXPECT_TRUE(Near(t2, VGTMathVector(0, 1, 0)));

  VGTBody* closed = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTMathVector untouched(7, 7, 7);
  ASSERT_TRUE(RZQMoWire::GetWireBodyEndVertices(closed, start, end, &untouched, nullptr));
  ASSERT_TRUE(start);
  EXPECT_EQ(start, end);
  EXPECT_TRUE(Near(RZQTestPointOf(start), VGTMathPoint(0, 0, 0)));
  EXPECT_TRUE(Near(untouched, VGTMathVector(7, 7, 7)));

  // Not one wire: null vertices, false.
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* two = VGTMakeBodyFromShape(factory, RZQTestCompound({LWire(), RZQTestSquareWire()}));
  for (VGTBody* body : {static_cast<VGTBody*>(nullptr), box, two})
  {
    start = end = RZQTestVertexAt(open, VGTMathPoint(0, 0, 0));
    EXPECT_FALSE(RZQMoWire::GetWireBodyEndVertices(body, start, end));
    EXPECT_EQ(start, nullptr);
    EXPECT_EQ(end, nullptr);
  }
}

TEST(RZQMoWireQueriesTest, EndConditionsOfASegmentPointAwayFromIt)
{
  RZQTestFactory factory;
  VGTBody* segment = VGTMakeBodyFromShape(factory, Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)));
  double curvatures[2] = {-1, -1};
  VGTMathPoint points[2];
  VGTMathVector vectors[2][2];
  ASSERT_TRUE(RZQMoWire::ComputeWireEndConditions(segment, 1, curvatures, points, vectors));
  EXPECT_TRUE(Near(points[0], VGTMathPoint(0, 0, 0)));
  EXPECT_TRUE(Near(points[1], VGTMathPoint(10, 0, 0)));
  EXPECT_TRUE(Near(vectors[0][0], VGTMathVector(-1, 0, 0)));
  EXPECT_TRUE(Near(vectors[1][0], VGTMathVector(1, 0, 0)));

  // Order 2 on a straight end: curvature 0.
  ASSERT_TRUE(RZQMoWire::ComputeWireEndConditions(segment, 2, curvatures, points, vectors));
  EXPECT_NEAR(curvatures[0], 0.0, 1e-12);
  EXPECT_NEAR(curvatures[1], 0.0, 1e-12);

  for (int order : {-1, 3})
    EXPECT_FALSE(RZQMoWire::ComputeWireEndConditions(segment, order, curvatures, points, vectors)) << order;
  VGTBody* closed = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  EXPECT_FALSE(RZQMoWire::ComputeWireEndConditions(closed, 1, curvatures, points, vectors));
  EXPECT_FALSE(RZQMoWire::ComputeWireEndConditions(nullptr, 1, curvatures, points, vectors));
}

TEST(RZQMoWireQueriesTest, EndConditionsOfAnArcEndGiveItsCurvatureAndCentre)
{
  RZQTestFactory factory;
  // The line from (-10, 0, 0), then the arc to (10, 10, 0), where it runs
  // along +y: leaving the wire at (10, 10) goes on along +y, and the centre
  // (0, 10, 0) lies towards -x.
  VGTBody* wire = VGTMakeBodyFromShape(factory, LineAndArc(gp_Pnt(-10, 0, 0)));
  double curvatures[2] = {-1, -1};
  VGTMathPoint points[2];
  VGTMathVector vectors[2][2];
  ASSERT_TRUE(RZQMoWire::ComputeWireEndConditions(wire, 2, curvatures, points, vectors));
  EXPECT_TRUE(Near(points[0], VGTMathPoint(-10, 0, 0)));
  EXPECT_TRUE(Near(vectors[0][0], VGTMathVector(-1, 0, 0)));
  EXPECT_NEAR(curvatures[0], 0.0, 1e-12);
  EXPECT_TRUE(Near(points[1], VGTMathPoint(10, 10, 0), 1e-7));
  EXPECT_TRUE(Near(vectors[1][0], VGTMathVector(0, 1, 0), 1e-7));
  EXPECT_TRUE(Near(vectors[1][1], VGTMathVector(-1, 0, 0), 1e-7));
  EXPECT_NEAR(curvatures[1], 0.1, 1e-9);
}

TEST(RZQMoWireQueriesTest, ConnectedBelowFiveResolutions)
{
  // Resolution 0.001: ends 4 resolutions apart connect, 5 and 6 do not.
  const struct
  {
    double gap;
    bool connected;
  } cases[] = {{0.0, true}, {0.004, true}, {0.005, false}, {0.006, false}};
  for (const auto& c : cases)
  {
    RZQTestFactory factory;
    VGTBody* first = VGTMakeBodyFromShape(factory, Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)));
    // Meets the first at its end, seen from the second's end.
    VGTBody* second = VGTMakeBodyFromShape(factory, Segment(gp_Pnt(10, 10, 0), gp_Pnt(10, c.gap, 0)));
    EXPECT_EQ(RZQMoWire::Connected(first, second), c.connected) << c.gap;
    EXPECT_EQ(RZQMoWire::Connected(second, first), c.connected) << c.gap;
  }
  RZQTestFactory factory;
  VGTBody* wire = VGTMakeBodyFromShape(factory, LWire());
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  EXPECT_FALSE(RZQMoWire::Connected(wire, box));
  EXPECT_FALSE(RZQMoWire::Connected(nullptr, wire));
}

TEST(RZQMoWireQueriesTest, TangentContinuity)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    unsigned char g1;
  } cases[] = {
    {"line and tangent arc", LineAndArc(gp_Pnt(-10, 0, 0)), 1},
    {"line and arc at 45 degrees", LineAndArc(gp_Pnt(-10, -10, 0)), 0},
    {"L", LWire(), 0},
    {"rectangle", RZQTestRectangleWire(10, 20), 0},
    {"one segment", Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)), 1},
    // The one edge compared with itself meets nothing.
    {"circle", BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 5.0)).Edge()).Wire(), 0},
  };
  for (const auto& c : cases)
  {
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    for (bool byVertex : {true, false})
    {
      unsigned char g1 = 7;
      ASSERT_TRUE(RZQMoWire::IsWireG1(body, g1, byVertex)) << c.name;
      EXPECT_EQ(g1, c.g1) << c.name << (byVertex ? " by vertex" : " by location");
    }
  }
  unsigned char g1 = 7;
  EXPECT_FALSE(RZQMoWire::IsWireG1(nullptr, g1, true));
  EXPECT_EQ(g1, 0);
}

TEST(RZQMoWireQueriesTest, LengthIsTheSumOfTheEdges)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    double length;
  } cases[] = {
    {"square", RZQTestSquareWire(), 40.0},
    {"rectangle", RZQTestRectangleWire(10, 20), 60.0},
    {"L", LWire(), 15.0},
    {"line and arc", LineAndArc(gp_Pnt(-10, 0, 0)), 10.0 + 5.0 * kPi},
    {"box", RZQTestBox(), 0.0},
  };
  for (const auto& c : cases)
  {
    RZQTestFactory factory;
    EXPECT_NEAR(RZQMoWire::GetWireLength(VGTMakeBodyFromShape(factory, c.shape)), c.length, 1e-9) << c.name;
  }
  EXPECT_EQ(RZQMoWire::GetWireLength(nullptr), 0.0);
}

TEST(RZQMoWireQueriesTest, PointAtAFractionOfTheLength)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    VGTMathPoint start;  // (-1, -1, -1): the wire's own start
    double fraction;
    bool found;
    VGTMathPoint point;
  } cases[] = {
    {"square, start", RZQTestSquareWire(), {-1, -1, -1}, 0.0, true, {0, 0, 0}},
    {"square, an eighth", RZQTestSquareWire(), {-1, -1, -1}, 0.125, true, {5, 0, 0}},
    {"square, half: the opposite corner", RZQTestSquareWire(), {-1, -1, -1}, 0.5, true, {10, 10, 0}},
    {"square, whole: back at the start", RZQTestSquareWire(), {-1, -1, -1}, 1.0, true, {0, 0, 0}},
    {"square, beyond", RZQTestSquareWire(), {-1, -1, -1}, 1.5, false, {}},
    {"square, before", RZQTestSquareWire(), {-1, -1, -1}, -0.1, false, {}},
    {"rectangle, a quarter: 15 along", RZQTestRectangleWire(10, 20), {-1, -1, -1}, 0.25, true, {10, 5, 0}},
    // From the far corner the second side is walked backwards.
    {"rectangle from (10, 20)", RZQTestRectangleWire(10, 20), {10, 20, 0}, 0.125, true, {10, 12.5, 0}},
    {"L, half", LWire(), {-1, -1, -1}, 0.5, true, {7.5, 0, 0}},
    {"L, far end", LWire(), {-1, -1, -1}, 1.0, true, {10, 5, 0}},
    {"L from its far end", LWire(), {10, 5, 0}, 0.2, true, {10, 2, 0}},
    {"L from its far end, whole", LWire(), {10, 5, 0}, 1.0, true, {0, 0, 0}},
    // 10 + 2.5 pi along: the middle of the quarter arc.
    {"line and arc",
     LineAndArc(gp_Pnt(-10, 0, 0)),
     {-1, -1, -1},
     (10.0 + 2.5 * kPi) / (10.0 + 5.0 * kPi),
     true,
     {10.0 * std::sqrt(0.5), 10.0 - 10.0 * std::sqrt(0.5), 0}},
  };
  for (const auto& c : cases)
  {
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    VGTVertex* start = nullptr;
    if (c.start.GetX() >= 0.0)
    {
      start = RZQTestVertexAt(body, c.start);
      ASSERT_TRUE(start) << c.name;
    }
    VGTMathPoint point(-7, -7, -7);
    ASSERT_EQ(RZQMoWire::GetPoint(body, start, c.fraction, point), c.found) << c.name;
    if (c.found)
    {
      EXPECT_TRUE(Near(point, c.point, 1e-7)) << c.name;
    }
  }
  VGTMathPoint point;
  RZQTestFactory factory;
  EXPECT_FALSE(RZQMoWire::GetPoint(VGTMakeBodyFromShape(factory, RZQTestBox()), nullptr, 0.5, point));
  EXPECT_FALSE(RZQMoWire::GetPoint(nullptr, nullptr, 0.5, point));
}

TEST(RZQMoWireQueriesTest, SelfIntersection)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    int crossing;
  } cases[] = {
    {"square", RZQTestSquareWire(), 0},
    {"rectangle", RZQTestRectangleWire(10, 20), 0},
    {"L", LWire(), 0},
    {"line and arc", LineAndArc(gp_Pnt(-10, 0, 0)), 0},
    {"bow-tie", BowTie(), 1},
    // Three sides whose far end lies on the first side.
    {"touching itself",
     BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(5, 0, 0)).Shape(), 1},
    {"three sides that stop short",
     BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(5, 1, 0)).Shape(), 0},
  };
  RZQTestConfiguration config;
  for (const auto& c : cases)
  {
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    EXPECT_EQ(RZQMoWire::CheckSelfIntersection(config, body), c.crossing) << c.name;
    // Without a configuration the default one serves.
    EXPECT_EQ(RZQMoWire::CheckSelfIntersection(nullptr, body), c.crossing) << c.name;
    // The check leaves the wire as it was.
    EXPECT_TRUE(RZQMoBody::IsValidObject(body)) << c.name;
  }
  EXPECT_EQ(RZQMoWire::CheckSelfIntersection(config, nullptr), 0);
}

TEST(RZQMoWireQueriesTest, LengthBetweenVertices)
{
  const VGTMathPoint none(-1, -1, -1);
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    VGTMathPoint from, to;  // none: not given
    bool measured;
    double length;
  } cases[] = {
    {"rectangle, two sides", RZQTestRectangleWire(10, 20), {0, 0, 0}, {10, 20, 0}, true, 30.0},
    {"rectangle, one side", RZQTestRectangleWire(10, 20), {10, 0, 0}, {10, 20, 0}, true, 20.0},
    // Past the last side to the first.
    {"rectangle, around the start", RZQTestRectangleWire(10, 20), {0, 20, 0}, {10, 0, 0}, true, 30.0},
    {"rectangle, three sides", RZQTestRectangleWire(10, 20), {0, 0, 0}, {0, 20, 0}, true, 40.0},
    {"rectangle, a vertex to itself", RZQTestRectangleWire(10, 20), {10, 0, 0}, {10, 0, 0}, true, 0.0},
    {"L, neither: the whole", LWire(), none, none, true, 15.0},
    {"L, to the end", LWire(), {10, 0, 0}, none, true, 5.0},
    {"L, from the start", LWire(), none, {10, 0, 0}, true, 10.0},
    {"L, against its direction", LWire(), {10, 5, 0}, {0, 0, 0}, false, -1.0},
  };
  RZQTestConfiguration config;
  VGTTopData topData(config);
  for (const auto& c : cases)
  {
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    VGTVertex* from = c.from.GetX() >= 0.0 ? RZQTestVertexAt(body, c.from) : nullptr;
    VGTVertex* to = c.to.GetX() >= 0.0 ? RZQTestVertexAt(body, c.to) : nullptr;
    double length = -1.0;
    EXPECT_EQ(RZQMoWire::GetLengthBetweenVertices(&topData, body, length, from, to) != 0, c.measured) << c.name;
    EXPECT_NEAR(length, c.length, 1e-9) << c.name;
  }
  double length = -1.0;
  EXPECT_FALSE(RZQMoWire::GetLengthBetweenVertices(&topData, nullptr, length));
  // A vertex of another body is not the wire's.
  RZQTestFactory factory;
  VGTBody* first = VGTMakeBodyFromShape(factory, LWire());
  VGTBody* second = VGTMakeBodyFromShape(factory, Segment(gp_Pnt(0, 0, 5), gp_Pnt(1, 0, 5)));
  EXPECT_FALSE(RZQMoWire::GetLengthBetweenVertices(&topData, first, length, RZQTestVertexAt(second, {0, 0, 5}), nullptr));
  EXPECT_EQ(length, -1.0);
}

TEST(RZQMoWireQueriesTest, EdgeAtMaxDistance)
{
  RZQTestFactory factory;
  VGTBody* l = VGTMakeBodyFromShape(factory, LWire());
  VGTWire* wire = RZQMoBody::GetWire(l);
  ASSERT_TRUE(wire);
  // The farthest point from the origin is the far end of the open wire,
  // which only the last edge reaches.
  VGTEdge* edge = nullptr;
  double position = -1.0;
  VGTMathPoint farthest;
  ASSERT_TRUE(RZQMoWire::GetEdgeAtMaxDistance(wire, VGTMathPoint(0, 0, 0), 2, edge, &position, &farthest));
  EXPECT_EQ(edge, wire->GetCell(2));
  EXPECT_NEAR(position, 1.0, 1e-12);
  EXPECT_TRUE(Near(farthest, VGTMathPoint(10, 5, 0)));

  // On the closed square both ends of each edge are sampled; the corner
  // opposite the point is reached first by the second edge.
  VGTBody* square = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTWire* closed = RZQMoBody::GetWire(square);
  ASSERT_TRUE(closed);
  ASSERT_TRUE(RZQMoWire::GetEdgeAtMaxDistance(closed, VGTMathPoint(0, 0, 0), 5, edge, &position, &farthest));
  EXPECT_EQ(edge, closed->GetCell(2));
  EXPECT_TRUE(Near(farthest, VGTMathPoint(10, 10, 0)));
  // From a point near the middle of the first side: the far corners.
  ASSERT_TRUE(RZQMoWire::GetEdgeAtMaxDistance(closed, VGTMathPoint(4, 0, 0), 5, edge, nullptr, &farthest));
  EXPECT_TRUE(Near(farthest, VGTMathPoint(10, 10, 0)));

  edge = nullptr;
  EXPECT_FALSE(RZQMoWire::GetEdgeAtMaxDistance(wire, VGTMathPoint(0, 0, 0), 1, edge));
  EXPECT_FALSE(RZQMoWire::GetEdgeAtMaxDistance(nullptr, VGTMathPoint(0, 0, 0), 4, edge));
  EXPECT_EQ(edge, nullptr);
}

namespace
{
// Three segments of lengths 10, 5 and 2, the last rising out of the plane
// of the first two.
TopoDS_Shape Staircase()
{
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 5, 0), gp_Pnt(10, 5, 2)).Shape();
}

// The line and tangent arc, then a segment from the arc's end square to
// the arc's plane: the arc and that segment lie in no plane.
TopoDS_Shape ArcThenRise()
{
  BRepBuilderAPI_MakeWire wire(TopoDS::Wire(LineAndArc(gp_Pnt(-10, 0, 0))));
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(10, 10, 0), gp_Pnt(10, 10, 5)).Edge());
  return wire.Wire();
}
}  // namespace

TEST(RZQMoWireQueriesTest, PlanarityOfAdjacentEdges)
{
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    unsigned char allPlanar;
  } cases[] = {
    {"square", RZQTestSquareWire(), 1},
    {"line and arc", LineAndArc(gp_Pnt(-10, 0, 0)), 1},
    // Not planar as a whole, but each two segments that meet are.
    {"staircase", Staircase(), 1},
    {"arc, then a rise", ArcThenRise(), 0},
    // On one line: in a plane, though in no one plane.
    {"two collinear segments",
     BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(5, 0, 0), gp_Pnt(10, 0, 0)).Shape(), 1},
  };
  RZQTestConfiguration config;
  for (const auto& c : cases)
  {
    RZQTestFactory factory;
    unsigned char allPlanar = 7;
    ASSERT_TRUE(RZQMoWire::AdjacentEdgesAreInSamePlane(config, VGTMakeBodyFromShape(factory, c.shape), allPlanar))
      << c.name;
    EXPECT_EQ(allPlanar, c.allPlanar) << c.name;
  }
  RZQTestFactory factory;
  unsigned char allPlanar = 7;
  EXPECT_FALSE(RZQMoWire::AdjacentEdgesAreInSamePlane(nullptr, VGTMakeBodyFromShape(factory, LWire()), allPlanar));
  EXPECT_FALSE(RZQMoWire::AdjacentEdgesAreInSamePlane(config, VGTMakeBodyFromShape(factory, RZQTestBox()), allPlanar));
}

TEST(RZQMoWireQueriesTest, PlanarityAtVertices)
{
  RZQTestConfiguration config;
  RZQTestFactory factory;
  VGTListPtrVGTCell vertices;
  VGTRawCollint flags;
  VGTRawColldouble lengths[2];
  unsigned char closed = 7;

  // A planar wire: 2 at every vertex, no lengths.
  VGTBody* rectangle = VGTMakeBodyFromShape(factory, RZQTestRectangleWire(10, 20));
  lengths[0].Append(99.0);
  ASSERT_TRUE(RZQMoWire::GetPlanarityAtVertices(config, rectangle, vertices, flags, lengths, &closed));
  EXPECT_EQ(closed, 1);
  ASSERT_EQ(vertices.Size(), 4);
  ASSERT_EQ(flags.Size(), 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(flags[i], 2);
  EXPECT_EQ(lengths[0].Size(), 0);
  EXPECT_EQ(lengths[1].Size(), 0);

  // Not planar: each vertex's edges are; the ends have one edge.
  VGTBody* staircase = VGTMakeBodyFromShape(factory, Staircase());
  ASSERT_TRUE(RZQMoWire::GetPlanarityAtVertices(config, staircase, vertices, flags, lengths, &closed));
  EXPECT_EQ(closed, 0);
  ASSERT_EQ(vertices.Size(), 4);
  ASSERT_EQ(flags.Size(), 4);
  ASSERT_EQ(lengths[0].Size(), 4);
  ASSERT_EQ(lengths[1].Size(), 4);
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_EQ(flags[i], 1) << i;
    const VGTMathPoint p = RZQTestPointOf(static_cast<VGTVertex*>(vertices[i]));
    // The lengths at the vertex, whichever edge comes first.
    const double a = lengths[0][i], b = lengths[1][i];
    const double small = std::min(a, b), large = std::max(a, b);
    if (p.DistanceTo(VGTMathPoint(0, 0, 0)) < 1e-9)
      EXPECT_TRUE(small == -1.0 && std::fabs(large - 10.0) < 1e-9) << a << " " << b;
    else if (p.DistanceTo(VGTMathPoint(10, 0, 0)) < 1e-9)
      EXPECT_TRUE(std::fabs(small - 5.0) < 1e-9 && std::fabs(large - 10.0) < 1e-9) << a << " " << b;
    else if (p.DistanceTo(VGTMathPoint(10, 5, 0)) < 1e-9)
      EXPECT_TRUE(std::fabs(small - 2.0) < 1e-9 && std::fabs(large - 5.0) < 1e-9) << a << " " << b;
    else
      EXPECT_TRUE(small == -1.0 && std::fabs(large - 2.0) < 1e-9) << a << " " << b;
  }

  // The arc and the rise meet at (10, 10, 0) in no plane.
  VGTBody* rise = VGTMakeBodyFromShape(factory, ArcThenRise());
  ASSERT_TRUE(RZQMoWire::GetPlanarityAtVertices(config, rise, vertices, flags, lengths));
  int zeros = 0;
  for (int i = 1; i <= flags.Size(); ++i)
    if (flags[i] == 0)
    {
      ++zeros;
      EXPECT_TRUE(Near(RZQTestPointOf(static_cast<VGTVertex*>(vertices[i])), VGTMathPoint(10, 10, 0)));
    }
  EXPECT_EQ(zeros, 1);

  closed = 7;
  EXPECT_FALSE(RZQMoWire::GetPlanarityAtVertices(config, VGTMakeBodyFromShape(factory, RZQTestBox()), vertices,
                                                 flags, lengths, &closed));
  EXPECT_EQ(closed, 0);
}

TEST(RZQMoWireQueriesTest, ParameterOfAPoint)
{
  const VGTMathPoint own(-1, -1, -1);
  const struct
  {
    const char* name;
    TopoDS_Shape shape;
    VGTMathPoint start;  // own: the wire's start
    VGTMathPoint point;
    double fraction, length, distance;
    VGTMathPoint foot;  // the edge's curve point at the parameter out
  } cases[] = {
    {"square, on the second side", RZQTestSquareWire(), own, {10, 5, 0}, 0.375, 40.0, 0.0, {10, 5, 0}},
    {"square, the opposite corner", RZQTestSquareWire(), own, {10, 10, 0}, 0.5, 40.0, 0.0, {10, 10, 0}},
    // Off the wire: everything from the nearest side, the second.
    {"square, above the second side", RZQTestSquareWire(), own, {10, 5, 3}, 0.375, 40.0, 3.0, {10, 5, 0}},
    {"L, far end", LWire(), own, {10, 5, 0}, 1.0, 15.0, 0.0, {10, 5, 0}},
    // From the far end the first side is walked backwards.
    {"L from its far end", LWire(), {10, 5, 0}, {7.5, 0, 0}, 0.5, 15.0, 0.0, {7.5, 0, 0}},
    {"line and arc, on the line", LineAndArc(gp_Pnt(-10, 0, 0)), own, {-5, 0, 0}, 5.0 / (10.0 + 5.0 * kPi),
     10.0 + 5.0 * kPi, 0.0, {-5, 0, 0}},
  };
  RZQTestConfiguration config;
  for (const auto& c : cases)
  {
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.shape);
    VGTVertex* start = c.start.GetX() >= 0.0 ? RZQTestVertexAt(body, c.start) : nullptr;
    double length = -1.0, distance = -1.0;
    VGTEdge* edge = nullptr;
    VGTCrvParam parameter;
    EXPECT_NEAR(RZQMoWire::GetParameter(config, body, start, c.point, length, edge, parameter, distance), c.fraction,
                1e-7)
      << c.name;
    EXPECT_NEAR(length, c.length, 1e-9) << c.name;
    EXPECT_NEAR(distance, c.distance, 1e-7) << c.name;
    ASSERT_TRUE(edge) << c.name;
    EXPECT_TRUE(Near(edge->GetCurve()->EvalPoint(parameter), c.foot, 1e-7)) << c.name;
  }
  RZQTestFactory factory;
  double length = -1.0, distance = -1.0;
  VGTEdge* edge = nullptr;
  VGTCrvParam parameter;
  VGTBody* wire = VGTMakeBodyFromShape(factory, LWire());
  EXPECT_EQ(RZQMoWire::GetParameter(nullptr, wire, nullptr, {1, 0, 0}, length, edge, parameter, distance), 0.5);
  EXPECT_EQ(length, 0.0);
  EXPECT_EQ(distance, -1.0);
  EXPECT_EQ(RZQMoWire::GetParameter(config, VGTMakeBodyFromShape(factory, RZQTestBox()), nullptr, {1, 0, 0}, length,
                                    edge, parameter, distance),
            0.5);
}
