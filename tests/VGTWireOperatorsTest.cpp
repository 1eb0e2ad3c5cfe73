// The platform's wire queries and wire operators that the library's wire
// queries stand on: a wire's first vertex and extremities (with an edge
// that runs against the wire), an edge's length, the self-intersection
// checker and the length between two vertices of a wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTHQWLengthFromBodyOnWire.h"
#include "VGTHQWWireIntersectionChecker.h"
#include "VGTMathVector.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTWire.h"

namespace
{
// Builds small wires and edges with OCCT, turns them into bodies in a test factory, and compares
// the answers of the wire queries and operators with lengths and directions worked out by hand.
// The operators follow one pattern: a create function that returns null for arguments it refuses,
// then settings, Run, the result, and Release by the caller. This helper takes the first domain,
// counted from 1, and casts it without a check, so it may be used only on bodies whose first
// domain is a wire.
VGTWire* WireOf(VGTBody* body)
{
  return static_cast<VGTWire*>(body->GetDomain(1));
}

// The largest tolerance of the shape's vertices.
double LargestVertexTolerance(const TopoDS_Shape& shape)
{
  // A shape without vertices gives 0. The explorer may meet a shared vertex more than once, which
  // does not change a maximum.
  double largest = 0.0;
  for (TopExp_Explorer it(shape, TopAbs_VERTEX); it.More(); it.Next())
    largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Vertex(it.Current())));
  return largest;
}
}  // namespace

TEST(VGTWireOperatorsTest, ExtremitiesFollowTheWireNotTheEdges)
{
  RZQTestFactory factory;
  // The second edge is made from (10, 5) to (10, 0): it runs against the
  // wire, which goes from the origin to (10, 5).
  TopoDS_Edge second = BRepBuilderAPI_MakeEdge(gp_Pnt(10, 5, 0), gp_Pnt(10, 0, 0)).Edge();
  TopoDS_Edge first = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
  // The two edges have no common vertex object; MakeWire joins them because their ends coincide at
  // (10, 0, 0).
  BRepBuilderAPI_MakeWire make(first, second);
  ASSERT_TRUE(make.IsDone());
  VGTBody* body = VGTMakeBodyFromShape(factory, make.Wire());
  VGTWire* wire = WireOf(body);
  VGTVertex *start = nullptr, *end = nullptr;
  VGTMathVector t1, t2;
  wire->GetExtremities(start, end, &t1, &t2);
  ASSERT_TRUE(start && end);
  const VGTMathPoint a = RZQTestPointOf(start), b = RZQTestPointOf(end);
  // Whichever way OCCT's explorer runs the wire, the ends are its ends and
  // the tangents point along it.
  const bool fromOrigin = a.DistanceTo(VGTMathPoint(0, 0, 0)) < 1e-9;
  EXPECT_TRUE(fromOrigin || a.DistanceTo(VGTMathPoint(10, 5, 0)) < 1e-9);
  EXPECT_NEAR(b.DistanceTo(fromOrigin ? VGTMathPoint(10, 5, 0) : VGTMathPoint(0, 0, 0)), 0.0, 1e-9);
  EXPECT_NEAR((t1 - (fromOrigin ? VGTMathVector(1, 0, 0) : VGTMathVector(0, -1, 0))).Norm(), 0.0, 1e-9);
  EXPECT_NEAR((t2 - (fromOrigin ? VGTMathVector(0, 1, 0) : VGTMathVector(-1, 0, 0))).Norm(), 0.0, 1e-9);
  EXPECT_EQ(wire->GetFirstVertex(), start);

  VGTWire* square = WireOf(VGTMakeBodyFromShape(factory, RZQTestSquareWire()));
  // The tangents are optional. On a closed wire both ends are one vertex, so the two pointers
  // themselves are compared, not just their positions.
  square->GetExtremities(start, end);
  EXPECT_EQ(start, end);
  EXPECT_EQ(square->GetFirstVertex(), start);
}

TEST(VGTWireOperatorsTest, EdgeLengthAlongItsCurve)
{
  RZQTestFactory factory;
  // The arc through these three points is a half circle of radius 10, so its length is 10 times
  // pi, about 31.416. The straight distance between its ends would be 20, which tells the curve
  // length from the chord.
  Handle(Geom_TrimmedCurve) arc =
    GC_MakeArcOfCircle(gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0), gp_Pnt(-10, 0, 0)).Value();
  VGTBody* body = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeEdge(arc).Edge());
  VGTListPtrVGTCell edges;
  body->GetAllCells(edges, 1);
  ASSERT_EQ(edges.Size(), 1);
  EXPECT_NEAR(static_cast<VGTEdge*>(edges[1])->GetLength(), 10.0 * std::acos(-1.0), 1e-9);
}

TEST(VGTWireOperatorsTest, IntersectionCheckerLeavesTheWireAlone)
{
  RZQTestFactory factory, other;
  // Standard_True closes the polygon with a side from (0, 10) back to the origin. The sides (0, 0)
  // to (10, 10) and (10, 0) to (0, 10) cross at (5, 5), away from any vertex.
  const TopoDS_Shape bowTie = BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(10, 0, 0),
                                                         gp_Pnt(0, 10, 0), Standard_True)
                                .Shape();
  VGTBody* body = VGTMakeBodyFromShape(factory, bowTie);
  // Taken before the run as a trace of any change: an intersection that altered the wire could
  // widen its vertex tolerances. The later comparison is exact, since an untouched shape keeps the
  // very same number.
  const double before = LargestVertexTolerance(VGTShapeOf(body));
  VGTTopData context;
  VGTHQWWireIntersectionChecker* checker = VGTHQWCreateWireIntersectionChecker(factory, &context, body);
  ASSERT_TRUE(checker);
  checker->SetFuzzyValue(0.0);
  // Both settings have to be made before Run, which does the work they govern.
  checker->SetNonDestructive();
  checker->Run();
  EXPECT_EQ(checker->IsIntersecting(), 1);
  checker->Release();
  EXPECT_EQ(LargestVertexTolerance(VGTShapeOf(body)), before);

  // Creation refuses a factory that does not own the body, and a missing body, by returning null
  // and not by raising an error.
  EXPECT_EQ(VGTHQWCreateWireIntersectionChecker(other, &context, body), nullptr);
  EXPECT_EQ(VGTHQWCreateWireIntersectionChecker(factory, &context, nullptr), nullptr);
  // A body without edges: the run fails.
  VGTBody* point = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape());
  // Here creation succeeds and the failure comes only from Run. The checker still has to be
  // released after the error.
  checker = VGTHQWCreateWireIntersectionChecker(factory, &context, point);
  ASSERT_TRUE(checker);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { checker->Run(); }), "VGTOperatorError");
  checker->Release();
}

TEST(VGTWireOperatorsTest, LengthBetweenVerticesOfAWire)
{
  RZQTestFactory factory, other;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestRectangleWire(10, 20));
  VGTBody* stranger = VGTMakeBodyFromShape(other, RZQTestRectangleWire(10, 20));
  VGTTopData context;
  VGTVertex* a = RZQTestVertexAt(body, {10, 20, 0});
  VGTVertex* b = RZQTestVertexAt(body, {10, 0, 0});
  ASSERT_TRUE(a && b);
  // The two vertices share a side of length 20, so the expected 40 shows that the length follows
  // the wire's direction and not the shortest way: the perimeter of 60 less that side.
  VGTHQWLengthFromBodyOnWire* op = VGTHQWCreateLengthFromBodyOnWire(factory, &context, a, b, WireOf(body),
                                                                    VGTSkillValue0);
  ASSERT_TRUE(op);
  op->Run();
  // From (10, 20) on: 10 + 20 + 10 to (10, 0), past the last side.
  EXPECT_NEAR(op->GetLength(), 40.0, 1e-9);
  op->Release();
  // The stranger is an equal rectangle in another factory, so the refusal rests on which body the
  // vertex belongs to, not on its coordinates.
  EXPECT_EQ(VGTHQWCreateLengthFromBodyOnWire(factory, &context, a, RZQTestVertexAt(stranger, {0, 0, 0}), WireOf(body),
                                             VGTSkillValue0),
            nullptr);
}
