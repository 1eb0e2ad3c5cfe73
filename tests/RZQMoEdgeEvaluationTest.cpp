// The edge as a piece of its curve, on real edges made by OCCT: a straight
// edge from (0, 0, 0) to (10, 0, 0), arcs of radius 5 (one whose range runs
// across its circle's period), the edges of a 10 x 20 x 30 box. Positions,
// points and parameters of points, the frame (tangent, curvature), end
// tangents, minimum distance and projection, samples and tessellation, the
// point classification against an edge, intersections with curves and
// surfaces, and the line and plane tests; bad input everywhere.
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Line.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include "../RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoEdgeEvaluation.h"
#include "IUnknown.h"
#include "RZQMoEdge.h"
#include "RZQMoVertex.h"
#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTLine.h"
#include "VGTMathCircle.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTPlane.h"
#include "VGTVertex.h"

namespace
{
// Supplies the values that failed calls hand back, ModelSize() for the parameter of a point and
// Infinity() for the minimum distance, so the tests need not repeat the numbers.
const RZQUtTolerance sTol;

// A factory and a configuration, and the edges of shapes brought into it.
struct Fixture
{
  // The edges of the shape, in the body's order.
  std::vector<VGTEdge*> EdgesOf(const TopoDS_Shape& shape)
  {
    VGTBody* body = VGTMakeBodyFromShape(factory, shape);
    std::vector<VGTEdge*> edges;
    // Dimension 1 selects the edges among the body's cells, which is what makes the static_cast
    // below valid.
    for (VGTCell* cell : RZQTestCellsOf(body, 1))
      edges.push_back(static_cast<VGTEdge*>(cell));
    return edges;
  }
  // For shapes of a single edge. at() throws when the body has no edge, so a shape that failed to
  // convert stops the test here and not at a later null or stray pointer.
  VGTEdge* EdgeOf(const TopoDS_Shape& shape) { return EdgesOf(shape).at(0); }
  // The edge of the list that starts at the point and leaves it along the
  // direction.
  static VGTEdge* Starting(const std::vector<VGTEdge*>& edges, const VGTMathPoint& start,
                           const VGTMathVector& direction)
  {
    // Position alone is not enough where two edges leave one point, so the sign of the chord's dot
    // product decides. At the origin, asking for (1, 0, 0) rejects an edge to (0, 10, 0), as (0,
    // 10, 0) . (1, 0, 0) = 0. A closed edge has a zero chord and can never match.
    for (VGTEdge* edge : edges)
    {
      VGTMathPoint s, e;
      RZQMoEdge::GetPoints(edge, s, e);
      if (s.IsEqual(start, 1e-9) && (e - s).Dot(direction) > 0.0)
        return edge;
    }
    // ADD_FAILURE marks the test as failed but does not end it, so the caller goes on with a null
    // edge.
    ADD_FAILURE() << "no such edge";
    return nullptr;
  }
  // Each call makes a new shape and a new body. Two segments that touch therefore have equal
  // points but no common vertex, which the cases of separate edges rely on.
  VGTEdge* Segment(const gp_Pnt& from, const gp_Pnt& to) { return EdgeOf(BRepBuilderAPI_MakeEdge(from, to).Edge()); }
  // The straight edge from (0, 0, 0) to (10, 0, 0).
  VGTEdge* Straight() { return Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)); }
  // An arc of radius 5 about the origin in the xy plane, between the
  // angles (radians) of the circle's own parameter.
  VGTEdge* Arc(double from, double to)
  {
    // About the z axis the circle's parameter 0 is at (5, 0, 0) and pi / 2 at (0, 5, 0), the same
    // angles that OnCircle uses. Expected parameters can thus be written directly as angles.
    return EdgeOf(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp::Origin(), gp::DZ()), 5.0), from, to).Edge());
  }
  // The box edge whose two ends are the points (either way).
  VGTEdge* BoxEdge(const VGTMathPoint& a, const VGTMathPoint& b)
  {
    // A new box is made on each call, so edges fetched by separate calls belong to separate bodies
    // even where they meet at a corner. The match ignores the running direction, so a caller must
    // not assume which end is the start.
    for (VGTEdge* edge : EdgesOf(RZQTestBox()))
    {
      VGTMathPoint s, e;
      RZQMoEdge::GetPoints(edge, s, e);
      if ((s.IsEqual(a, 1e-9) && e.IsEqual(b, 1e-9)) || (s.IsEqual(b, 1e-9) && e.IsEqual(a, 1e-9)))
        return edge;
    }
    return nullptr;
  }

  // The bodies of all the shapes are made in this factory, so the edges a test holds are to be
  // used only while its Fixture is alive.
  RZQTestFactory factory;
  RZQTestConfiguration config;
};

// The angle may lie outside one turn: OnCircle(0.3) and OnCircle(2 pi + 0.3) are the same point.
// The tests across the period need this, since the point itself does not tell which turn is meant.
VGTMathPoint OnCircle(double angle)
{
  return VGTMathPoint(5.0 * std::cos(angle), 5.0 * std::sin(angle), 0.0);
}

// An edge whose start and end parameters coincide: a line edge of range
// [5, 5], built by hand (OCCT's edge maker refuses it).
TopoDS_Edge DegenerateRangeEdge()
{
  BRep_Builder builder;
  TopoDS_Edge edge;
  builder.MakeEdge(edge, new Geom_Line(gp_Lin(gp::Origin(), gp::DX())), 1e-7);
  TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(5, 0, 0)).Vertex();
  // The same vertex is added twice, and only the orientation tells the ends apart: FORWARD marks
  // the start of an edge in OCCT, REVERSED its end.
  builder.Add(edge, vertex.Oriented(TopAbs_FORWARD));
  builder.Add(edge, vertex.Oriented(TopAbs_REVERSED));
  // The range is set after the curve is attached, and both limits equal the vertex's parameter on
  // the line, as (5, 0, 0) is at length 5 from the origin.
  builder.Range(edge, 5.0, 5.0);
  return edge;
}
}  // namespace

TEST(RZQMoEdgeEvaluationTest, PositionsGiveParametersAndPointsOfTheRange)
{
  Fixture f;
  VGTEdge* edge = f.Straight();
  const struct
  {
    double t;
    VGTMathPoint point;
  } cases[] = {{0.0, {0, 0, 0}}, {0.25, {2.5, 0, 0}}, {1.0, {10, 0, 0}}, {1.5, {15, 0, 0}}, {-0.5, {-5, 0, 0}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.t);
    // OCCT measures a line's parameter as length, here from x = 0, so the parameter expected is
    // the x of the point: t = 0.25 gives 2.5, and t = 1.5 gives 15, past the edge's end at 10.
    EXPECT_NEAR(RZQMoEdge::GetParameter(edge, c.t).GetParam(), c.point.GetX(), 1e-12) << "not clamped";
    VGTMathPoint point;
    ASSERT_TRUE(RZQMoEdge::GetPoint(edge, c.t, point));
    RZQExpectNear(point, c.point, 1e-12);
  }
  // The starting values are points that the edge does not have, so a call that returned true
  // without writing would be caught.
  VGTMathPoint start(-1, -1, -1), end = start;
  ASSERT_TRUE(RZQMoEdge::GetPoints(edge, start, end));
  RZQExpectNear(start, VGTMathPoint(0, 0, 0), 1e-12);
  RZQExpectNear(end, VGTMathPoint(10, 0, 0), 1e-12);

  double distances[2] = {-1, -1};
  EXPECT_EQ(RZQMoEdge::SquareDistanceFromEnd(0.0, edge, distances), 0);
  EXPECT_NEAR(distances[0], 0.0, 1e-12);
  EXPECT_NEAR(distances[1], 100.0, 1e-12) << "the squared chord";
  // The position 0.3 is the point x = 3, so the squares are 3 * 3 = 9 to the start and 7 * 7 = 49
  // to the end. The order in the array is start, then end.
  EXPECT_EQ(RZQMoEdge::SquareDistanceFromEnd(0.3, edge, distances), 0);
  EXPECT_NEAR(distances[0], 9.0, 1e-12);
  EXPECT_NEAR(distances[1], 49.0, 1e-12);

  // Bad input.
  EXPECT_EQ(RZQMoEdge::GetParameter(nullptr, 0.5).GetParam(), 0.0);
  // These calls must leave their output alone on failure, and the tolerance of 0.0 below accepts
  // no change at all.
  VGTMathPoint untouched(-1, -1, -1);
  EXPECT_FALSE(RZQMoEdge::GetPoint(nullptr, 0.5, untouched));
  EXPECT_FALSE(RZQMoEdge::GetPoints(nullptr, untouched, untouched));
  RZQExpectNear(untouched, VGTMathPoint(-1, -1, -1), 0.0);
  // Here the rule differs: on a null edge the function returns 1 and still writes zeros to both
  // distances. They are set to -1 first because the earlier calls left other values there.
  distances[0] = distances[1] = -1;
  EXPECT_EQ(RZQMoEdge::SquareDistanceFromEnd(0.0, nullptr, distances), 1);
  EXPECT_EQ(distances[0], 0.0);
  EXPECT_EQ(distances[1], 0.0);
}

TEST(RZQMoEdgeEvaluationTest, SamplesRunFromStartToEndAtEqualSteps)
{
  Fixture f;
  VGTEdge* edge = f.Straight();
  // A count below 2 still gives both ends. From 2 on, count points make count - 1 equal steps: 3
  // points step by 10 / 2 = 5, and 5 points by 10 / 4 = 2.5.
  const struct
  {
    int count;
    std::vector<double> xs;
  } cases[] = {
    {0, {0, 10}}, {1, {0, 10}}, {2, {0, 10}}, {3, {0, 5, 10}}, {5, {0, 2.5, 5, 7.5, 10}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.count);
    VGTListValVGTMathPoint points;
    // A point that is not on the edge, put in beforehand to show whether the function empties the
    // list or adds to it.
    points.Append(VGTMathPoint(-7, -7, -7));
    EXPECT_EQ(RZQMoEdge::GetSamplePointsOnEdge(edge, c.count, points), 0);
    ASSERT_EQ(points.Size(), 1 + static_cast<int>(c.xs.size())) << "appended after what was there";
    // The list counts from 1 and its first place holds the earlier point, so sample i is at i + 2.
    for (std::size_t i = 0; i < c.xs.size(); ++i)
      RZQExpectNear(points[static_cast<int>(i) + 2], VGTMathPoint(c.xs[i], 0, 0), 1e-12);
  }
  VGTListValVGTMathPoint points;
  // A null edge counts as success with nothing to sample. An edge that exists but has no curve
  // gives E_FAIL instead, as a later test shows.
  EXPECT_EQ(RZQMoEdge::GetSamplePointsOnEdge(nullptr, 5, points), 0);
  EXPECT_EQ(points.Size(), 0);
}

TEST(RZQMoEdgeEvaluationTest, TheParameterOfAPointLiesOnTheEdge)
{
  Fixture f;
  VGTEdge* straight = f.Straight();
  // The upper half circle, and an arc from 3 pi / 2 to 5 pi / 2 whose range
  // runs across the circle's period (its middle is the point (5, 0, 0)).
  VGTEdge* upper = f.Arc(0.0, M_PI);
  // Starts at (0, -5, 0) and ends at (0, 5, 0). An angle found between 0 and 2 pi may lie below
  // this range and has to be raised by a full turn: 0.3 becomes 2 pi + 0.3, whose position is (0.5
  // pi + 0.3) / pi, about 0.6.
  VGTEdge* across = f.Arc(1.5 * M_PI, 2.5 * M_PI);
  // A point on the curve but outside the range is moved to the nearer end, and the distance is
  // measured to that end: x = 12 gives parameter 10, t = 1 and distance 2. On the upper half
  // circle the point (0, -5, 0) is 5 * sqrt(2) from both ends, and the tie goes to the end of the
  // arc.
  const struct
  {
    const char* what;
    VGTEdge* edge;
    VGTMathPoint point;
    double param, t, distance;
  } cases[] = {
    {"on the line beyond the end", straight, {12, 0, 0}, 10.0, 1.0, 2.0},
    {"on the line before the start", straight, {-3, 0, 0}, 0.0, 0.0, 3.0},
    {"off the line, projected", straight, {2.5, 3, 4}, 2.5, 0.25, 5.0},
    {"on the circle's middle", upper, OnCircle(0.5 * M_PI), 0.5 * M_PI, 0.5, 0.0},
    {"on the circle off the arc, as far from both ends", upper, OnCircle(1.5 * M_PI), M_PI, 1.0, 5.0 * M_SQRT2},
    {"past the period's end, on the arc", across, OnCircle(0.3), 2.0 * M_PI + 0.3, (0.5 * M_PI + 0.3) / M_PI, 0.0},
    {"before the period's end, on the arc", across, OnCircle(-0.3), 2.0 * M_PI - 0.3, (0.5 * M_PI - 0.3) / M_PI,
     0.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    double t = -1.0, distance = -1.0;
    const VGTCrvParam param = RZQMoEdge::GetParameter(f.config, c.edge, c.point, t, &distance);
    EXPECT_NEAR(param.GetParam(), c.param, 1e-9);
    EXPECT_NEAR(t, c.t, 1e-9);
    EXPECT_NEAR(distance, c.distance, 1e-9);
  }

  // Failures give the defaults: a point that neither lies on the line nor
  // projects within the edge, a null edge, an edge of no range.
  VGTEdge* degenerate = f.EdgeOf(DegenerateRangeEdge());
  // Compare the first failure with the first case above: (12, 0, 0) is on the line and is moved to
  // the end, but (12, 1, 0) is off the line and its foot at x = 12 is outside the edge, so there
  // is no answer.
  const struct
  {
    const char* what;
    VGTEdge* edge;
    VGTMathPoint point;
  } failures[] = {
    {"off the line beyond the end", straight, {12, 1, 0}},
    {"a null edge", nullptr, {1, 0, 0}},
    {"a degenerate range", degenerate, {5, 0, 0}},
  };
  for (const auto& c : failures)
  {
    SCOPED_TRACE(c.what);
    double t = -1.0, distance = -1.0;
    const VGTCrvParam param = RZQMoEdge::GetParameter(f.config, c.edge, c.point, t, &distance);
    EXPECT_EQ(param.GetParam(), 0.0);
    // The default position is the middle of the edge, not 0, so a caller that reads only t cannot
    // tell a failure from a real middle. The distance, set to the model size, does tell them
    // apart.
    EXPECT_EQ(t, 0.5);
    EXPECT_EQ(distance, sTol.ModelSize());
    // On the range [5, 5] turning a parameter into a position would divide 0 by 0, so this states
    // that no NaN may get out.
    EXPECT_TRUE(std::isfinite(t));
  }
}

TEST(RZQMoEdgeEvaluationTest, EvaluateGivesTheFrameOfTheEdge)
{
  Fixture f;
  {
    SCOPED_TRACE("an arc of radius 5 at its middle");
    VGTEdge* arc = f.Arc(0.0, M_PI);
    VGTMathPoint point;
    VGTMathVector tangent, direction;
    double curvature = -1.0;
    // The position 0.5 is the angle pi / 2, where an arc run counterclockwise heads towards -x.
    // The curvature is 1 / 5 = 0.2.
    ASSERT_TRUE(RZQMoEdge::Evaluate(arc, 0.5, &point, &tangent, &direction, &curvature));
    RZQExpectNear(point, VGTMathPoint(0, 5, 0), 1e-12);
    RZQExpectNear(tangent, VGTMathVector(-1, 0, 0), 1e-12);
    RZQExpectNear(direction, VGTMathVector(0, -1, 0), 1e-12);  // towards the centre
    EXPECT_NEAR(curvature, 0.2, 1e-12);
  }
  {
    SCOPED_TRACE("a straight edge");
    VGTEdge* straight = f.Straight();
    // The direction starts as (9, 9, 9) to show that a straight edge has a zero vector written to
    // it. It has no side to bend to, and callers must not normalize the result.
    VGTMathVector tangent, direction(9, 9, 9);
    double curvature = -1.0;
    ASSERT_TRUE(RZQMoEdge::Evaluate(straight, 0.3, nullptr, &tangent, &direction, &curvature));
    RZQExpectNear(tangent, VGTMathVector(1, 0, 0), 1e-12);
    RZQExpectNear(direction, VGTMathVector(0, 0, 0), 1e-12);
    EXPECT_EQ(curvature, 0.0);
    // Each output is optional, so asking for nothing still succeeds on an edge that can be
    // evaluated.
    EXPECT_TRUE(RZQMoEdge::Evaluate(straight, 0.3, nullptr, nullptr, nullptr, nullptr));
  }
  EXPECT_FALSE(RZQMoEdge::Evaluate(nullptr, 0.5, nullptr, nullptr, nullptr, nullptr));
}

// The frame from the curve's derivatives: every edge of this platform runs
// along its curve, so the other orientation is shown on the derivatives of
// a circle of radius 4 at the angle 0.7.
TEST(RZQMoEdgeEvaluationTest, AgainstItsCurveTheCurvatureStillPointsToTheCentre)
{
  const double r = 4.0, a = 0.7;
  // First and second derivatives of the circle by its angle, both of length 4 and at right angles.
  // The curvature is |d1 x d2| / |d1|^3 = 16 / 64 = 0.25, which is 1 / r.
  const VGTMathVector d1(-r * std::sin(a), r * std::cos(a), 0.0), d2(-r * std::cos(a), -r * std::sin(a), 0.0);
  const VGTMathVector toCentre(-std::cos(a), -std::sin(a), 0.0), along(-std::sin(a), std::cos(a), 0.0);
  for (const short orientation : {short(1), short(-1)})
  {
    SCOPED_TRACE(orientation);
    VGTMathVector tangent, direction;
    double curvature = -1.0;
    ASSERT_TRUE(RZQMoEdgeEvaluation::Frame(orientation, d1, d2, &tangent, &direction, &curvature));
    // Running the other way turns the tangent round, but the first derivative enters the bending
    // direction twice, so the sign cancels and the direction to the centre stays.
    RZQExpectNear(tangent, orientation * along, 1e-12);
    RZQExpectNear(direction, toCentre, 1e-12);
    EXPECT_NEAR(curvature, 1.0 / r, 1e-12);
  }
  // A first derivative shorter than the absolute tolerance has no
  // curvature; the tangent is written all the same.
  VGTMathVector tangent, direction;
  double curvature = -1.0;
  EXPECT_FALSE(RZQMoEdgeEvaluation::Frame(1, VGTMathVector(1e-11, 0, 0), d2, &tangent, &direction, &curvature));
  RZQExpectNear(tangent, VGTMathVector(1, 0, 0), 1e-12);
  EXPECT_EQ(curvature, -1.0);
  // The same short derivative is a failure only when the curvature is asked for; without it the
  // tangent and direction are enough for success.
  EXPECT_TRUE(RZQMoEdgeEvaluation::Frame(1, VGTMathVector(1e-11, 0, 0), d2, &tangent, &direction, nullptr));
}

TEST(RZQMoEdgeEvaluationTest, TangentsAtTheEndsAndAtACommonEnd)
{
  Fixture f;
  VGTEdge* arc = f.Arc(0.0, M_PI);
  VGTMathVector tangent;
  // The flag true means the start and false the end. Both tangents follow the running direction of
  // the edge, so at the end the vector leaves the arc and does not point back into it.
  EXPECT_EQ(RZQMoEdge::EvalTangentAtEnd(arc, true, tangent), 0);
  RZQExpectNear(tangent, VGTMathVector(0, 1, 0), 1e-12);
  EXPECT_EQ(RZQMoEdge::EvalTangentAtEnd(arc, false, tangent), 0);
  RZQExpectNear(tangent, VGTMathVector(0, -1, 0), 1e-12);
  EXPECT_EQ(RZQMoEdge::EvalTangentAtEnd(nullptr, true, tangent), E_FAIL);

  // Edges of one wire share their vertices; edges of separate bodies share
  // none and are paired by their nearest ends.
  const gp_Pnt o(0, 0, 0), x(10, 0, 0), xy(10, 10, 0);
  const std::vector<VGTEdge*> joined = f.EdgesOf(
    BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(o, x).Edge(), BRepBuilderAPI_MakeEdge(x, xy).Edge()).Wire());
  // The second edge is drawn from (10, 10, 0) to (10, 0, 0), so both edges end at the common
  // vertex. This gives the end-to-end case that the wire above cannot give.
  const std::vector<VGTEdge*> against = f.EdgesOf(
    BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(o, x).Edge(), BRepBuilderAPI_MakeEdge(xy, x).Edge()).Wire());
  const std::vector<VGTEdge*> fromOrigin = f.EdgesOf(
    BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(o, x).Edge(), BRepBuilderAPI_MakeEdge(o, gp_Pnt(0, 10, 0)).Edge())
      .Wire());
  VGTEdge* first = f.Straight();
  // The two tangents read as one walk along the first edge, through the common end and into the
  // second: t1 points towards the common end and t2 away from it, whichever way the edges run. For
  // end to end, the second edge runs along (0, -1, 0), but walking into it from (10, 0, 0) gives
  // (0, 1, 0).
  const struct
  {
    const char* what;
    VGTEdge *e1, *e2;
    VGTMathVector t1, t2;
  } cases[] = {
    {"end to start", f.Starting(joined, {0, 0, 0}, {1, 0, 0}), f.Starting(joined, {10, 0, 0}, {0, 1, 0}),
     {1, 0, 0}, {0, 1, 0}},
    {"end to end", f.Starting(against, {0, 0, 0}, {1, 0, 0}), f.Starting(against, {10, 10, 0}, {0, -1, 0}),
     {1, 0, 0}, {0, 1, 0}},
    {"apart, nearest ends tied: the end of the first", joined.at(1), against.at(1), {0, 1, 0}, {0, -1, 0}},
    {"start to start", f.Starting(fromOrigin, {0, 0, 0}, {1, 0, 0}), f.Starting(fromOrigin, {0, 0, 0}, {0, 1, 0}),
     {-1, 0, 0}, {0, 1, 0}},
    {"start to end", f.Starting(joined, {10, 0, 0}, {0, 1, 0}), f.Starting(joined, {0, 0, 0}, {1, 0, 0}),
     {0, -1, 0}, {-1, 0, 0}},
    {"apart: end near start", first, f.Segment(gp_Pnt(10.5, 0, 0), gp_Pnt(20, 0, 0)), {1, 0, 0}, {1, 0, 0}},
    {"apart: start near start", first, f.Segment(gp_Pnt(-1, 0, 0), gp_Pnt(-1, -10, 0)), {-1, 0, 0}, {0, -1, 0}},
    {"apart: start near end", first, f.Segment(gp_Pnt(-1, -10, 0), gp_Pnt(-1, 0, 0)), {-1, 0, 0}, {0, -1, 0}},
    {"apart: end near end", first, f.Segment(gp_Pnt(11, 10, 0), gp_Pnt(11, 0, 0)), {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTMathVector t1, t2;
    ASSERT_EQ(RZQMoEdge::GetTangentsAtCommonEnd(c.e1, c.e2, t1, t2), 0);
    RZQExpectNear(t1, c.t1, 1e-12);
    RZQExpectNear(t2, c.t2, 1e-12);
  }
  VGTMathVector t1, t2;
  // Either edge being null is a failure, so both places are tried.
  EXPECT_EQ(RZQMoEdge::GetTangentsAtCommonEnd(nullptr, first, t1, t2), E_FAIL);
  EXPECT_EQ(RZQMoEdge::GetTangentsAtCommonEnd(first, nullptr, t1, t2), E_FAIL);
}

TEST(RZQMoEdgeEvaluationTest, DistanceAndProjectionKeepToTheEdgeWhenAsked)
{
  Fixture f;
  VGTEdge* edge = f.Straight();
  // The nearest point is held within the edge. For (12, 3, 0) the foot on the line would be x =
  // 12, so the end at x = 10 answers, with sqrt(2 * 2 + 3 * 3) = sqrt(13).
  const struct
  {
    const char* what;
    VGTMathPoint point;
    double distance, param;
    VGTMathPoint nearest;
  } cases[] = {
    {"above the middle", {5, 3, 4}, 5.0, 5.0, {5, 0, 0}},
    {"beyond the end: the end", {12, 3, 0}, std::sqrt(13.0), 10.0, {10, 0, 0}},
    {"before the start: the start", {-4, 0, 3}, 5.0, 0.0, {0, 0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTCrvParam param;
    VGTMathPoint nearest;
    EXPECT_NEAR(RZQMoEdge::Distance(f.config, edge, c.point, param, &nearest), c.distance, 1e-9);
    EXPECT_NEAR(param.GetParam(), c.param, 1e-9);
    RZQExpectNear(nearest, c.nearest, 1e-9);
  }
  // A parameter no edge point here has, to show that a failed call reports Infinity() and leaves
  // the parameter as it was.
  VGTCrvParam param(-1.0);
  EXPECT_EQ(RZQMoEdge::Distance(nullptr, edge, {1, 1, 0}, param, nullptr), sTol.Infinity());
  EXPECT_EQ(RZQMoEdge::Distance(f.config, nullptr, {1, 1, 0}, param, nullptr), sTol.Infinity());
  EXPECT_EQ(param.GetParam(), -1.0);

  // The projection within the edge, within given limits, on the whole curve.
  const VGTMathPoint beyond(12, 3, 0);
  VGTMathPoint foot;
  double at = -1.0;
  // The return value is the number of feet found, here 0. Unlike Distance, a projection does not
  // fall back to an end: the foot at x = 12 is outside [0, 10], so nothing answers.
  EXPECT_EQ(RZQMoEdge::GetProjection(f.config, edge, beyond, foot, &at, nullptr, true, nullptr), 0);
  // An edge's curve is defined on the edge's range: its whole curve.
  EXPECT_EQ(RZQMoEdge::GetProjection(f.config, edge, beyond, foot, &at, nullptr, false, nullptr), 0);
  EXPECT_EQ(RZQMoEdge::GetProjection(f.config, edge, {4, 3, 0}, foot, &at, nullptr, false, nullptr), 1);
  RZQExpectNear(foot, VGTMathPoint(4, 0, 0), 1e-9);
  EXPECT_NEAR(at, 4.0, 1e-9);
  // Limits narrower than the edge: the foot at x = 4 is refused and the one at x = 6 accepted.
  // They apply only while the flag before them is false.
  VGTCrvLimits limits(VGTCrvParam(5.0), VGTCrvParam(8.0));
  EXPECT_EQ(RZQMoEdge::GetProjection(f.config, edge, {4, 3, 0}, foot, &at, nullptr, false, &limits), 0);
  EXPECT_EQ(RZQMoEdge::GetProjection(f.config, edge, {6, 3, 0}, foot, &at, nullptr, false, &limits), 1);
  EXPECT_NEAR(at, 6.0, 1e-9);
  EXPECT_EQ(RZQMoEdge::GetProjection(f.config, edge, {4, 3, 0}, foot, &at, nullptr, true, &limits), 1)
    << "the edge's range wins over given limits";
  EXPECT_NEAR(at, 4.0, 1e-9);
  EXPECT_EQ(RZQMoEdge::GetProjection(f.config, nullptr, beyond, foot, &at, nullptr, true, nullptr), 0);
}

TEST(RZQMoEdgeEvaluationTest, APointIsOnTheEdgeAtAVertexOrOff)
{
  Fixture f;
  VGTEdge* edge = f.Straight();
  VGTVertex *start = nullptr, *end = nullptr;
  // The vertices are fetched so that the cases can check which one is reported, not just that some
  // vertex is.
  edge->GetVertices(start, end);
  VGTEdge* across = f.Arc(1.5 * M_PI, 2.5 * M_PI);
  // Codes: -1 on the edge, 2 at a vertex, 10 off. A tolerance of 0.0 does not mean exact: 0.0005
  // past an end is still its vertex, while 0.002 past it is off. A point exactly at an end belongs
  // to the edge and not to the vertex. The parameter is not clamped, so 0.0005 before the start
  // gives -0.0005.
  const struct
  {
    const char* what;
    VGTEdge* edge;
    VGTMathPoint point;
    double tolerance;
    short code;
    VGTTopology* cell;
    double param;  // when on the edge or at a vertex
  } cases[] = {
    {"on the middle", edge, {5, 0, 0}, 0.0, -1, edge, 5.0},
    {"off the line", edge, {5, 1, 0}, 0.0, 10, nullptr, 0.0},
    {"just off the line", edge, {5, 0.0009, 0}, 0.0, -1, edge, 5.0},
    {"0.0005 before the start", edge, {-0.0005, 0, 0}, 0.0, 2, start, -0.0005},
    {"0.0005 beyond the end", edge, {10.0005, 0, 0}, 0.0, 2, end, 10.0005},
    {"exactly at the start", edge, {0, 0, 0}, 0.0, -1, edge, 0.0},
    {"exactly at the end", edge, {10, 0, 0}, 0.0, -1, edge, 10.0},
    {"beyond the tolerance past the end", edge, {10.002, 0, 0}, 0.0, 10, nullptr, 0.0},
    {"past the start within a wider tolerance", edge, {-0.05, 0, 0}, 0.1, 2, start, -0.05},
    {"off the line within a wider tolerance", edge, {5, 0.05, 0}, 0.1, -1, edge, 5.0},
    {"an arc across its period", across, OnCircle(0.3), 0.0, -1, across, 2.0 * M_PI + 0.3},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // The cell starts as non-null so that a point off the edge is seen to reset it to null. The
    // parameter is treated differently and keeps its -99 in that case.
    VGTTopology* cell = edge;
    double param = -99.0;
    EXPECT_EQ(RZQMoEdge::EdgePointInside(f.config, c.edge, c.point, &cell, &param, c.tolerance), c.code);
    EXPECT_EQ(cell, c.cell);
    EXPECT_NEAR(param, c.code == 10 ? -99.0 : c.param, 1e-9);
    // Leaving out both outputs must not change the code.
    EXPECT_EQ(RZQMoEdge::EdgePointInside(f.config, c.edge, c.point, nullptr, nullptr, c.tolerance), c.code);
  }
  VGTTopology* cell = edge;
  EXPECT_EQ(RZQMoEdge::EdgePointInside(nullptr, edge, {5, 0, 0}, &cell, nullptr, 0.0), 10);
  EXPECT_EQ(cell, nullptr) << "set to null first";
  EXPECT_EQ(RZQMoEdge::EdgePointInside(f.config, nullptr, {5, 0, 0}, nullptr, nullptr, 0.0), 10);
}

TEST(RZQMoEdgeEvaluationTest, IntersectionsWithCurvesAndSurfaces)
{
  Fixture f;
  // The box's vertical edge at the origin, from z = 0 to z = 30.
  VGTEdge* vertical = f.BoxEdge({0, 0, 0}, {0, 0, 30});
  ASSERT_NE(vertical, nullptr);
  // The edge spans z = 0 to 30, so the plane at 15 cuts it and the one at 40 cuts only the
  // extension of its line.
  VGTPlane* middle = f.factory->CreatePlane(VGTMathPlane(VGTMathPoint(0, 0, 15), VGTMathVector(0, 0, 1)));
  VGTPlane* above = f.factory->CreatePlane(VGTMathPlane(VGTMathPoint(0, 0, 40), VGTMathVector(0, 0, 1)));
  {
    VGTListValVGTMathPoint points;
    // The two lists follow different rules. The points are emptied first, so this one is gone and
    // the hit is at index 1; the parameters are added to, so their earlier entry stays.
    points.Append(VGTMathPoint(9, 9, 9));
    VGTRawColldouble params;
    params.Append(-1.0);
    ASSERT_EQ(RZQMoEdge::Intersect(f.config, vertical, middle, points, &params), 1);
    RZQExpectNear(points[1], VGTMathPoint(0, 0, 15), 1e-9);
    ASSERT_EQ(params.Size(), 2) << "appended, not emptied";
    VGTMathPoint at;
    // BoxEdge does not fix the running direction, but the middle is the same from either end, so
    // this holds for both.
    RZQMoEdge::GetPoint(vertical, 0.5, at);
    RZQExpectNear(at, VGTMathPoint(0, 0, 15), 1e-9);  // the middle of the edge
    EXPECT_EQ(RZQMoEdge::Intersect(f.config, vertical, above, points, nullptr), 0) << "beyond the edge's range";
    EXPECT_EQ(points.Size(), 0);
    // Filled again to show that the points are emptied even when the edge is null.
    points.Append(VGTMathPoint(9, 9, 9));
    EXPECT_EQ(RZQMoEdge::Intersect(f.config, nullptr, middle, points, nullptr), 0);
    EXPECT_EQ(points.Size(), 0);

    // A line through the edge's middle, and one that passes it by.
    VGTRawColldouble onLine;
    // The parameter is on the line, not on the edge: it counts length from the line's first point,
    // and from (-5, -5, 15) to (0, 0, 15) that is 5 * sqrt(2).
    EXPECT_EQ(RZQMoEdge::Intersect(vertical, f.factory->CreateLine({-5, -5, 15}, {5, 5, 15}), onLine), 1);
    ASSERT_EQ(onLine.Size(), 1);
    EXPECT_NEAR(onLine[1], 5.0 * M_SQRT2, 1e-9) << "the middle, on the line";
    // The line y = x + 10 misses the edge. The result 1 is the size of the list, which still holds
    // the earlier hit, and not a count of new ones.
    EXPECT_EQ(RZQMoEdge::Intersect(vertical, f.factory->CreateLine({-5, 5, 15}, {5, 15, 15}), onLine), 1);
  }

  // Curves: a line across the straight edge at x = 5, one that misses it,
  // one that crosses its curve only beyond the edge's end.
  VGTEdge* edge = f.Straight();
  VGTLine* across = f.factory->CreateLine({5, -5, 0}, {5, 5, 0});
  VGTLine* misses = f.factory->CreateLine({5, -5, 1}, {5, 5, 1});
  VGTLine* beyond = f.factory->CreateLine({15, -5, 0}, {15, 5, 0});
  VGTRawColldouble params;
  params.Append(99.0);
  // One earlier entry plus one hit makes 2. The calls that follow add nothing, so they also return
  // 2; a null curve or edge is no different from a miss.
  EXPECT_EQ(RZQMoEdge::Intersect(edge, across, params), 2);
  EXPECT_NEAR(params[2], 5.0, 1e-9) << "the parameter on the line";
  EXPECT_EQ(RZQMoEdge::Intersect(edge, misses, params), 2);
  EXPECT_EQ(RZQMoEdge::Intersect(edge, beyond, params), 2);
  EXPECT_EQ(RZQMoEdge::Intersect(edge, nullptr, params), 2);
  EXPECT_EQ(RZQMoEdge::Intersect(nullptr, across, params), 2);
  VGTRawColldouble none;
  // With an empty list the size is the number of hits, so a miss is 0.
  EXPECT_EQ(RZQMoEdge::Intersect(edge, misses, none), 0);
}

TEST(RZQMoEdgeEvaluationTest, TheTessellationOfAnArcKeepsWithinTheStep)
{
  Fixture f;
  VGTEdge* arc = f.Arc(0.0, M_PI);
  for (const float step : {0.1f, 0.01f, 0.001f})
  {
    SCOPED_TRACE(step);
    float* points = nullptr;
    const int n = RZQMoEdge::GetTessellation(arc, points, step);
    // The function allocates the array and the caller has to free it with delete[]. Taking it over
    // at once also frees it when an assertion below leaves the test.
    std::unique_ptr<float[]> held(points);
    ASSERT_GT(n, 2);
    RZQExpectNear(VGTMathPoint(points[0], points[1], points[2]), VGTMathPoint(5, 0, 0), 1e-5);
    // The coordinates are packed as x, y, z, so the last of n points starts at 3 * n - 3. The
    // tolerance is 1e-5 because the values are floats.
    RZQExpectNear(VGTMathPoint(points[3 * n - 3], points[3 * n - 2], points[3 * n - 1]), VGTMathPoint(-5, 0, 0), 1e-5);
    // A chord strays farthest from the circle at its middle: the sagitta.
    for (int i = 0; i + 1 < n; ++i)
    {
      const VGTMathPoint a(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
      const VGTMathPoint b(points[3 * i + 3], points[3 * i + 4], points[3 * i + 5]);
      const VGTMathPoint mid((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2, (a.GetZ() + b.GetZ()) / 2);
      // The middle of a chord lies at distance 5 - sagitta from the centre at the origin. For a
      // step of 0.1 a chord may span at most 2 * acos(0.98), about 0.4 radians, so the half circle
      // needs at least 8 chords.
      EXPECT_LE(5.0 - mid.DistanceTo(VGTMathPoint(0, 0, 0)), step + 1e-5) << "chord " << i;
    }
  }
  float sentinel[3] = {0, 0, 0};
  // Starts as a valid address so that the reset to null is visible. Without the reset a caller
  // could free memory it was never given.
  float* points = sentinel;
  EXPECT_EQ(RZQMoEdge::GetTessellation(nullptr, points, 0.1f), 0);
  EXPECT_EQ(points, nullptr);
}

TEST(RZQMoEdgeEvaluationTest, LinesAndPlanesOfEdges)
{
  Fixture f;
  VGTEdge* straight = f.Straight();
  VGTEdge* arc = f.Arc(0.0, M_PI);
  VGTMathLine line;
  EXPECT_TRUE(RZQMoEdge::IsLinear(f.config, straight, &line));
  // The product is squared because the line may run either way along the edge.
  EXPECT_NEAR(line.GetDirection().Dot(VGTMathVector(1, 0, 0)) * line.GetDirection().Dot(VGTMathVector(1, 0, 0)), 1.0,
              1e-12);
  EXPECT_FALSE(RZQMoEdge::IsLinear(f.config, arc, nullptr));
  EXPECT_FALSE(RZQMoEdge::IsLinear(f.config, nullptr, nullptr));

  // Lies on the line of the straight edge with a gap from x = 10 to 12, so the edges need not
  // touch to be collinear.
  VGTEdge* further = f.Segment(gp_Pnt(12, 0, 0), gp_Pnt(20, 0, 0));
  VGTEdge* bottomX = f.BoxEdge({0, 0, 0}, {10, 0, 0});
  VGTEdge* bottomY = f.BoxEdge({0, 0, 0}, {0, 20, 0});
  VGTEdge* vertical = f.BoxEdge({0, 0, 0}, {0, 0, 30});
  // An origin that none of the edges gives, so a plane written by mistake would be noticed.
  const VGTMathPlane untouched(VGTMathPoint(7, 7, 7), VGTMathVector(1, 1, 1));
  // Collinear edges lie in many planes, so no single plane can be given: the answer is yes only if
  // the caller passes a line to receive instead. A single edge answers yes, yet writes no plane,
  // so callers must not read the plane on the strength of the result alone.
  const struct
  {
    const char* what;
    std::vector<VGTEdge*> edges;
    bool askLine;
    bool planar;
    bool planeWritten;
    VGTMathVector normal;  // up to its sign
  } cases[] = {
    {"one straight edge", {straight}, false, true, false, {}},
    {"one arc", {arc}, false, true, false, {}},
    {"two collinear edges, no line asked", {straight, further}, false, false, false, {}},
    {"two collinear edges, a line asked", {straight, further}, true, true, false, {}},
    {"two edges of the box's bottom", {bottomX, bottomY}, false, true, true, {0, 0, 1}},
    {"three edges at a corner", {bottomX, bottomY, vertical}, true, false, false, {}},
    {"an arc and a line in its plane", {arc, straight}, false, true, true, {0, 0, 1}},
    {"a null edge in the list", {bottomX, nullptr}, true, false, false, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTListPtrVGTEdge edges;
    for (VGTEdge* edge : c.edges)
      edges.Append(edge);
    VGTMathPlane plane = untouched;
    VGTMathLine found;
    EXPECT_EQ(RZQMoEdge::ArePlanar(f.config, edges, &plane, c.askLine ? &found : nullptr), c.planar ? 1 : 0);
    if (c.planeWritten)
    {
      EXPECT_NEAR(std::abs(plane.GetNormal().Dot(c.normal)), 1.0, 1e-9);
    }
    else
    {
      RZQExpectNear(plane.GetOrigin(), untouched.GetOrigin(), 0.0);
    }
    // Only the collinear pair gets here: the other cases that ask for a line are not planar, and
    // nothing is expected of their line.
    if (c.askLine && c.planar)
    {
      EXPECT_NEAR(std::abs(found.GetDirection().Dot(VGTMathVector(1, 0, 0))), 1.0, 1e-9);
    }
  }
  VGTListPtrVGTEdge empty, one;
  one.Append(straight);
  EXPECT_FALSE(RZQMoEdge::ArePlanar(f.config, empty, nullptr, nullptr));
  EXPECT_FALSE(RZQMoEdge::ArePlanar(nullptr, one, nullptr, nullptr));
}

TEST(RZQMoEdgeEvaluationTest, TheVertexPointIsItsOwn)
{
  Fixture f;
  VGTEdge* edge = f.Straight();
  VGTVertex *start = nullptr, *end = nullptr;
  edge->GetVertices(start, end);
  VGTMathPoint point(-1, -1, -1);
  ASSERT_TRUE(RZQMoVertex::GetPoint(end, point));
  RZQExpectNear(point, VGTMathPoint(10, 0, 0), 1e-12);
  point = VGTMathPoint(-1, -1, -1);
  // On a null vertex the call fails and the point keeps its values.
  EXPECT_FALSE(RZQMoVertex::GetPoint(nullptr, point));
  RZQExpectNear(point, VGTMathPoint(-1, -1, -1), 0.0);
}

// An edge that OCCT keeps without a 3-D curve (as it keeps the degenerate
// edges at a sphere's poles), between two vertices.
TEST(RZQMoEdgeEvaluationTest, AnEdgeWithoutCurveFailsEverywhere)
{
  Fixture f;
  BRep_Builder builder;
  TopoDS_Edge bare;
  builder.MakeEdge(bare);
  builder.Add(bare, BRepBuilderAPI_MakeVertex(gp_Pnt(0, 0, 5)).Vertex().Oriented(TopAbs_FORWARD));
  builder.Add(bare, BRepBuilderAPI_MakeVertex(gp_Pnt(1, 0, 5)).Vertex().Oriented(TopAbs_REVERSED));
  VGTEdge* pole = f.EdgeOf(bare);
  // The rest of the test depends on this: if the bridge supplied a curve, the failures below would
  // prove nothing.
  ASSERT_EQ(pole->GetCurve(), nullptr);

  VGTListValVGTMathPoint points;
  {
    // Captures the debug output while it is in scope, so the block keeps it to this one call.
    RZQTestDebugOutput output;
    EXPECT_EQ(RZQMoEdge::GetSamplePointsOnEdge(pole, 5, points), E_FAIL);
    EXPECT_NE(output.Text().find("FALSE"), std::string::npos) << "reported by a soft assertion";
  }
  EXPECT_EQ(points.Size(), 0);
  VGTMathPoint point(-1, -1, -1);
  VGTMathVector tangent(-1, -1, -1);
  VGTCrvParam param;
  double t = -1.0, distance = -1.0;
  float* tessellation = nullptr;
  // The point and tangent start as (-1, -1, -1) and are compared after all three calls, so none of
  // them may write before finding that there is no curve.
  EXPECT_FALSE(RZQMoEdge::Evaluate(pole, 0.5, &point, &tangent, nullptr, nullptr));
  EXPECT_FALSE(RZQMoEdge::GetPoint(pole, 0.5, point));
  EXPECT_EQ(RZQMoEdge::EvalTangentAtEnd(pole, true, tangent), E_FAIL);
  RZQExpectNear(point, VGTMathPoint(-1, -1, -1), 0.0);
  RZQExpectNear(tangent, VGTMathVector(-1, -1, -1), 0.0);
  // The point asked for is the edge's own start vertex, so the failure comes from the missing
  // curve and not from the distance. The vertices alone do not help here.
  EXPECT_EQ(RZQMoEdge::GetParameter(f.config, pole, {0, 0, 5}, t, &distance).GetParam(), 0.0);
  EXPECT_EQ(distance, sTol.ModelSize());
  EXPECT_EQ(RZQMoEdge::Distance(f.config, pole, {0, 0, 5}, param, nullptr), sTol.Infinity());
  EXPECT_EQ(RZQMoEdge::EdgePointInside(f.config, pole, {0, 0, 5}, nullptr, nullptr, 0.0), 10);
  EXPECT_EQ(RZQMoEdge::GetTessellation(pole, tessellation, 0.1f), 0);
  EXPECT_FALSE(RZQMoEdge::IsLinear(f.config, pole, nullptr));
  VGTListPtrVGTEdge edges;
  edges.Append(pole);
  EXPECT_FALSE(RZQMoEdge::ArePlanar(f.config, edges, nullptr, nullptr));
}

TEST(RZQMoEdgeEvaluationTest, CircularEdgesGiveTheirCircle)
{
  Fixture f;
  VGTEdge* rim = nullptr;  // the cylinder's top rim, at z = 10
  // The cylinder has other edges too. Equal end points pick out the closed ones, and the height
  // tells the top rim from the bottom one.
  for (VGTEdge* edge : f.EdgesOf(RZQTestCylinder()))
  {
    VGTMathPoint s, e;
    RZQMoEdge::GetPoints(edge, s, e);
    if (s.IsEqual(e, 1e-9) && std::abs(s.GetZ() - 10.0) < 1e-9)
      rim = edge;
  }
  ASSERT_NE(rim, nullptr);
  // An arc reports the full circle it lies on, whatever part it covers. For the straight edge the
  // circle must hold radius -1, which no real circle has, so a refusal cannot be taken for a tiny
  // circle.
  const struct
  {
    const char* what;
    VGTEdge* edge;
    bool circular;
    VGTMathPoint centre;
    double radius;
  } cases[] = {
    {"an arc of radius 5", f.Arc(0.0, M_PI), true, {0, 0, 0}, 5.0},
    {"an arc across the period", f.Arc(1.5 * M_PI, 2.5 * M_PI), true, {0, 0, 0}, 5.0},
    {"a cylinder's rim", rim, true, {0, 0, 10}, 5.0},
    {"a straight edge", f.Straight(), false, {0, 0, 0}, -1.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTMathCircle circle;
    EXPECT_EQ(RZQMoEdge::IsCircular(VGTEdge_var(c.edge), &circle), c.circular);
    RZQExpectNear(circle.GetCenter(), c.centre, 1e-9);
    EXPECT_NEAR(circle.GetRadius(), c.radius, 1e-9);
    if (c.circular)
    {
      // The normal may point up or down, so only its axis is checked.
      EXPECT_NEAR(std::abs(circle.GetNormal().Dot(VGTMathVector(0, 0, 1))), 1.0, 1e-9);
      EXPECT_NEAR(circle.GetPoint(0.0).DistanceTo(c.centre), c.radius, 1e-9) << "on the circle";
    }
    EXPECT_EQ(RZQMoEdge::IsCircular(VGTEdge_var(c.edge), nullptr), c.circular);
  }
  // An empty handle is refused like an edge that is not circular, and not treated as an error.
  EXPECT_FALSE(RZQMoEdge::IsCircular(VGTEdge_var(), nullptr));
}
