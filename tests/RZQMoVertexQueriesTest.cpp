// The edges, faces and type of a vertex in a body, and vertex locations, on
// real solids, sheets and wires.
#include <gtest/gtest.h>

#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include "RZQMoFace.h"
#include "RZQMoVertex.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTVertex.h"

namespace
{
std::vector<VGTVertex*> VerticesOf(const VGTBody* body)
{
  std::vector<VGTVertex*> vertices;
  for (VGTCell* cell : RZQTestCellsOf(body, 0))
    vertices.push_back(static_cast<VGTVertex*>(cell));
  return vertices;
}

gp_Pnt PointOf(VGTVertex* vertex)
{
  return BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(vertex)));
}

// A 20 x 10 x 20 block with the quarter x >= 10, z >= 10 cut away: an L
// whose inner edge (x = 10, z = 10, along y) is concave.
TopoDS_Shape LBlock()
{
  return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(20, 10, 20).Shape(),
                         BRepPrimAPI_MakeBox(gp_Pnt(10, -1, 10), gp_Pnt(21, 11, 21)).Shape())
      .Shape();
}

// Whether two edges lie on a common face of the body.
bool ShareAFace(VGTBody* body, VGTEdge* first, VGTEdge* second)
{
  VGTListPtrVGTFace a, b, common;
  body->GetEdgeFaces(first, a);
  body->GetEdgeFaces(second, b);
  return a.Intersection(b, common) > 0;
}

class RZQMoVertexQueriesTest : public ::testing::Test
{
protected:
  RZQTestConfiguration config;
  RZQTestFactory factory;
};
}  // namespace

TEST_F(RZQMoVertexQueriesTest, EveryBoxCornerHasThreeConvexEdgesInFaceOrder)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  for (VGTVertex* vertex : VerticesOf(box))
  {
    int count = 0;
    EXPECT_EQ(RZQMoVertex::GetType(config, vertex, box, count), 1);
    EXPECT_EQ(count, 3);

    VGTListPtrVGTEdge unordered, ordered;
    ordered.Append(nullptr);
    RZQMoVertex::GetEdges(vertex, box, unordered, false);
    RZQMoVertex::GetEdges(vertex, box, ordered, true);
    ASSERT_EQ(unordered.Size(), 3);
    ASSERT_EQ(ordered.Size(), 3);
    EXPECT_EQ(ordered[1], unordered[1]);
    for (int i = 1; i <= 3; ++i)
      EXPECT_GT(unordered.Locate(ordered[i]), 0);
    // Any two of a corner's three edges share a face; the order walks
    // across faces all the same.
    EXPECT_TRUE(ShareAFace(box, ordered[1], ordered[2]));
    EXPECT_TRUE(ShareAFace(box, ordered[2], ordered[3]));

    VGTListPtrVGTFace faces;
    VGTFace* earlier = static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]);
    faces.Append(earlier);
    faces.Append(earlier);
    RZQMoVertex::GetFaces(vertex, box, faces);
    // The three faces at the corner once each, after what was there (made
    // unique too).
    EXPECT_EQ(faces[1], earlier);
    VGTListPtrVGTFace alone;
    RZQMoVertex::GetFaces(vertex, box, alone);
    EXPECT_EQ(alone.Size(), 3);
    int kept = 0;
    for (VGTFace* face : alone)
      kept += faces.Locate(face) ? 1 : 0;
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(faces.Size(), alone.Locate(earlier) ? 3 : 4);
  }
}

TEST_F(RZQMoVertexQueriesTest, TypesOfVerticesOfMixedSolidsSheetsAndWires)
{
  // The ends of the L's concave edge: two convex edges and a concave one.
  VGTBody* block = VGTMakeBodyFromShape(factory, LBlock());
  int mixed = 0, convex = 0;
  for (VGTVertex* vertex : VerticesOf(block))
  {
    int count = 0;
    const int type = RZQMoVertex::GetType(config, vertex, block, count);
    EXPECT_EQ(count, 3);
    const gp_Pnt p = PointOf(vertex);
    const bool onConcave = std::abs(p.X() - 10.0) < 1e-9 && std::abs(p.Z() - 10.0) < 1e-9;
    EXPECT_EQ(type, onConcave ? 3 : 1);
    (onConcave ? mixed : convex) += 1;
  }
  EXPECT_EQ(mixed, 2);
  EXPECT_EQ(convex, 10);

  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* sheet = RZQMoFace::MakeSheet(static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]));
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  const struct
  {
    const char* name;
    VGTBody* body;
    int type;
  } cases[] = {
    {"a sheet's corner", sheet, 5},
    {"a wire's corner", wire, 4},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    for (VGTVertex* vertex : VerticesOf(c.body))
    {
      int count = 0;
      EXPECT_EQ(RZQMoVertex::GetType(config, vertex, c.body, count), c.type);
      EXPECT_EQ(count, 2);
    }
  }

  // A vertex of another body has no edge there.
  int count = 7;
  EXPECT_EQ(RZQMoVertex::GetType(config, VerticesOf(box)[0], wire, count), 2);
  EXPECT_EQ(count, 0);
}

TEST_F(RZQMoVertexQueriesTest, BadInputGivesMinusTwoAndNothing)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTVertex* vertex = VerticesOf(box)[0];
  // An edge handed over as a vertex fails the vertex type test.
  auto* edge = reinterpret_cast<VGTVertex*>(static_cast<VGTCell*>(RZQTestEdgesOf(box)[0]));
  const struct
  {
    const char* name;
    VGTSoftwareConfiguration* config;
    VGTVertex* vertex;
    VGTBody* body;
  } cases[] = {
    {"no configuration", nullptr, vertex, box},
    {"no vertex", config, nullptr, box},
    {"no body", config, vertex, nullptr},
    {"an edge", config, edge, box},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    int count = 7;
    EXPECT_EQ(RZQMoVertex::GetType(c.config, c.vertex, c.body, count), -2);
    EXPECT_EQ(count, 7);
  }
  VGTListPtrVGTEdge edges;
  edges.Append(nullptr);
  RZQMoVertex::GetEdges(nullptr, box, edges, true);
  EXPECT_EQ(edges.Size(), 0);
  VGTListPtrVGTFace faces;
  faces.Append(nullptr);
  RZQMoVertex::GetFaces(vertex, nullptr, faces);
  EXPECT_EQ(faces.Size(), 1);
}

TEST_F(RZQMoVertexQueriesTest, OrderFallsBackWhereAFreeEdgeStopsTheWalk)
{
  // At a sheet's corner the walk crosses the one face and stops at once
  // from the far edge: the two edges still come, in the body's order.
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* sheet = RZQMoFace::MakeSheet(static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]));
  for (VGTVertex* vertex : VerticesOf(sheet))
  {
    VGTListPtrVGTEdge unordered, ordered;
    RZQMoVertex::GetEdges(vertex, sheet, unordered, false);
    RZQMoVertex::GetEdges(vertex, sheet, ordered, true);
    EXPECT_EQ(ordered, unordered);
    EXPECT_EQ(ordered.Size(), 2);
  }
}

TEST_F(RZQMoVertexQueriesTest, SameLocationIsStrictlyCloserThanTheResolution)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const auto moved = [&](double dx) {
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(dx, 0, 0));
    return VGTMakeBodyFromShape(factory, BRepBuilderAPI_Transform(RZQTestBox(), shift, true).Shape());
  };
  // The corner at the origin, and the same corner of the moved boxes.
  const auto origin = [](VGTBody* body) {
    for (VGTVertex* vertex : VerticesOf(body))
      if (PointOf(vertex).Distance(gp_Pnt(0, 0, 0)) < 0.01)
        return vertex;
    return static_cast<VGTVertex*>(nullptr);
  };
  VGTVertex* corner = origin(box);
  ASSERT_NE(corner, nullptr);
  EXPECT_TRUE(RZQMoVertex::IsSameLocation(corner, corner));
  EXPECT_TRUE(RZQMoVertex::IsSameLocation(corner, origin(moved(0.0005))));
  EXPECT_FALSE(RZQMoVertex::IsSameLocation(corner, origin(moved(0.001))));
  EXPECT_FALSE(RZQMoVertex::IsSameLocation(corner, VerticesOf(box)[1] == corner ? VerticesOf(box)[0] : VerticesOf(box)[1]));
  EXPECT_FALSE(RZQMoVertex::IsSameLocation(corner, nullptr));
  EXPECT_FALSE(RZQMoVertex::IsSameLocation(nullptr, corner));
}

namespace
{
// A wire of straight segments through the points, in order.
TopoDS_Shape Polyline(const std::vector<gp_Pnt>& points)
{
  BRepBuilderAPI_MakeWire wire;
  for (std::size_t i = 1; i < points.size(); ++i)
    wire.Add(BRepBuilderAPI_MakeEdge(points[i - 1], points[i]).Edge());
  return wire.Wire();
}

VGTEdge* EdgeFrom(const VGTBody* body, const VGTMathPoint& start, const VGTMathPoint& end)
{
  for (VGTEdge* edge : RZQTestEdgesOf(body))
  {
    VGTVertex* ends[2] = {nullptr, nullptr};
    edge->GetVertices(ends[0], ends[1]);
    if (RZQTestPointOf(ends[0]).DistanceTo(start) < 1e-9 && RZQTestPointOf(ends[1]).DistanceTo(end) < 1e-9)
      return edge;
  }
  return nullptr;
}
}  // namespace

// Two edges in line meet smoothly at their shared vertex; a corner of a
// polyline, or three edges of a box at one corner, do not.
TEST_F(RZQMoVertexQueriesTest, SmoothVerticesAreWhereTwoListedEdgesGoOnInLine)
{
  VGTBody* line = VGTMakeBodyFromShape(factory, Polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 10, 0}}));
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  VGTEdge* first = EdgeFrom(line, {0, 0, 0}, {10, 0, 0});
  VGTEdge* second = EdgeFrom(line, {10, 0, 0}, {20, 0, 0});
  VGTEdge* turn = EdgeFrom(line, {20, 0, 0}, {20, 10, 0});
  ASSERT_TRUE(first && second && turn);

  VGTListPtrVGTBody bodies;
  bodies.Append(box);  // holds none of the wire's vertices: passed over
  bodies.Append(line);
  VGTListPtrVGTVertex smooth;
  smooth.Append(RZQTestVertexAt(box, {0, 0, 0}));  // emptied first

  VGTListPtrVGTEdge edges;
  edges.Append(first);
  edges.Append(nullptr);
  edges.Append(second);
  edges.Append(turn);
  RZQMoVertex::GetSmoothVertices(edges, bodies, smooth);
  ASSERT_EQ(smooth.Size(), 1);
  EXPECT_EQ(smooth[1], RZQTestVertexAt(line, {10, 0, 0})) << "the corner at (20, 0, 0) is not smooth";

  // Three edges of the box at its corner (0, 0, 0): the corner is shared by
  // the listed edges, but three of them stand there.
  VGTListPtrVGTEdge corner;
  VGTVertex* origin = RZQTestVertexAt(box, {0, 0, 0});
  for (VGTEdge* edge : RZQTestEdgesOf(box))
  {
    VGTVertex* ends[2] = {nullptr, nullptr};
    edge->GetVertices(ends[0], ends[1]);
    if (ends[0] == origin || ends[1] == origin)
      corner.Append(edge);
  }
  ASSERT_EQ(corner.Size(), 3);
  RZQMoVertex::GetSmoothVertices(corner, bodies, smooth);
  EXPECT_EQ(smooth.Size(), 0);
}

TEST_F(RZQMoVertexQueriesTest, APointBodyHoldsOneVertexAtThePoint)
{
  VGTPoint* point = factory->CreatePoint(1, 2, 3);
  VGTBody* body = RZQMoVertex::MakePointBody(factory, nullptr, point);
  ASSERT_NE(body, nullptr);
  const std::vector<VGTVertex*> vertices = VerticesOf(body);
  ASSERT_EQ(vertices.size(), 1u);
  EXPECT_LT(RZQTestPointOf(vertices[0]).DistanceTo(VGTMathPoint(1, 2, 3)), 1e-12);
  EXPECT_EQ(RZQMoVertex::MakePointBody(nullptr, nullptr, point), nullptr);
  EXPECT_EQ(RZQMoVertex::MakePointBody(factory, nullptr, nullptr), nullptr);
}
