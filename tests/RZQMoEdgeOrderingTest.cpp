// Ordering edges into chains, growth by shared vertices, the free ends of a
// chain, the connection of two edges, and the searches by geometry, on
// boxes and wires.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQMoEdge.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTVertex.h"

namespace
{
// The body's edges whose mid points pass the test, in the body's order.
template <class Test>
std::vector<VGTEdge*> EdgesWhere(const VGTBody* body, Test test)
{
  std::vector<VGTEdge*> edges;
  for (VGTEdge* edge : RZQTestEdgesOf(body))
    if (test(RZQTestChordMid(edge)))
      edges.push_back(edge);
  return edges;
}

// The face of the box all of whose edges pass the test.
template <class Test>
VGTFace* FaceWhere(const VGTBody* body, Test test)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    VGTListPtrVGTCell edges;
    cell->GetAllCells(edges, 1);
    bool all = true;
    for (VGTCell* edge : edges)
      all = all && test(RZQTestChordMid(static_cast<VGTEdge*>(edge)));
    if (all)
      return static_cast<VGTFace*>(cell);
  }
  return nullptr;
}

VGTListPtrVGTEdge ListOf(const std::vector<VGTEdge*>& edges)
{
  VGTListPtrVGTEdge list;
  for (VGTEdge* edge : edges)
    list.Append(edge);
  return list;
}

// Whether edges first..last (1-based) run on one from the other.
bool RunsOn(const VGTListPtrVGTEdge& edges, const VGTRawCollint& orientations, int first, int last)
{
  for (int i = first; i < last; ++i)
    if (RZQTestRunEnd(edges[i], orientations[i]) != RZQTestRunStart(edges[i + 1], orientations[i + 1]))
      return false;
  return true;
}

// An L of four edges of length 10 from (0,20,0) down to the origin and on
// to (20,0,0).
TopoDS_Shape LWire()
{
  BRepBuilderAPI_MakePolygon polygon;
  for (const gp_Pnt& p : {gp_Pnt(0, 20, 0), gp_Pnt(0, 10, 0), gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(20, 0, 0)})
    polygon.Add(p);
  return polygon.Wire();
}

// The L's edges from its end at (0,20,0) to its end at (20,0,0).
std::vector<VGTEdge*> LEdges(const VGTBody* wire)
{
  std::vector<VGTEdge*> edges;
  for (const VGTMathPoint& mid : {VGTMathPoint(0, 15, 0), VGTMathPoint(0, 5, 0), VGTMathPoint(5, 0, 0),
                                  VGTMathPoint(15, 0, 0)})
    for (VGTEdge* edge : EdgesWhere(wire, [&](const VGTMathPoint& m) { return m.DistanceTo(mid) < 1e-9; }))
      edges.push_back(edge);
  return edges;
}

class RZQMoEdgeOrderingTest : public ::testing::Test
{
protected:
  RZQTestFactory factory;
};
}  // namespace

TEST_F(RZQMoEdgeOrderingTest, TopAndBottomLoopsOfABoxComeOutAsTwoClosedChains)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  const std::vector<VGTEdge*> top = EdgesWhere(box, [](const VGTMathPoint& m) { return m.GetZ() == 10; });
  const std::vector<VGTEdge*> bottom = EdgesWhere(box, [](const VGTMathPoint& m) { return m.GetZ() == 0; });
  ASSERT_EQ(top.size(), 4u);
  ASSERT_EQ(bottom.size(), 4u);
  const VGTListPtrVGTEdge shuffled =
    ListOf({top[2], bottom[3], top[0], bottom[1], bottom[0], top[3], bottom[2], top[1]});

  VGTListPtrVGTEdge edges = shuffled;
  VGTRawCollint orientations;
  orientations.Append(9);
  VGTRawColldouble lengths;
  double total = -1;
  ASSERT_TRUE(RZQMoEdge::GetOrderedEdges(edges, orientations, &lengths, &total, false));
  ASSERT_EQ(edges.Size(), 8);
  ASSERT_EQ(orientations.Size(), 8);
  EXPECT_EQ(lengths.Size(), 8);
  EXPECT_NEAR(total, 80.0, 1e-9);
  // The first chain is the loop of the first listed edge, closed; then the
  // other loop.
  for (int first : {1, 5})
  {
    EXPECT_TRUE(RunsOn(edges, orientations, first, first + 3));
    EXPECT_EQ(RZQTestRunEnd(edges[first + 3], orientations[first + 3]), RZQTestRunStart(edges[first], orientations[first]));
    const double z = RZQTestChordMid(edges[first]).GetZ();
    for (int i = first; i < first + 4; ++i)
      EXPECT_EQ(RZQTestChordMid(edges[i]).GetZ(), z);
  }
  EXPECT_EQ(RZQTestChordMid(edges[1]).GetZ(), 10);

  // As one chain it fails: the list stays, the orientations tell the four
  // edges of the first loop.
  edges = shuffled;
  EXPECT_FALSE(RZQMoEdge::GetOrderedEdges(edges, orientations, &lengths, &total, true));
  EXPECT_EQ(edges, shuffled);
  EXPECT_EQ(orientations.Size(), 4);
  EXPECT_EQ(total, 0.0);
  EXPECT_EQ(lengths.Size(), 0);
}

TEST_F(RZQMoEdgeOrderingTest, AnLWireShuffledComesOutAsOneChainFromEndToEnd)
{
  VGTBody* wire = VGTMakeBodyFromShape(factory, LWire());
  const std::vector<VGTEdge*> e = LEdges(wire);
  ASSERT_EQ(e.size(), 4u);
  VGTBody* apart = VGTMakeBodyFromShape(factory, RZQTestRectangleWire(5, 5));
  VGTEdge* stray = RZQTestEdgesOf(apart)[0];

  const struct
  {
    std::vector<VGTEdge*> edges;
    bool oneChain;
    bool ordered;
  } cases[] = {
    {{e[2], e[0], e[3], e[1]}, true, true},
    {{e[3], e[1], e[0], e[2]}, false, true},
    {{e[2], e[0], e[1]}, true, true},
    // A stray edge: one chain fails; every chain succeeds with two.
    {{e[1], stray, e[0], e[2], e[3]}, true, false},
    {{e[1], stray, e[0], e[2], e[3]}, false, true},
    // A null edge is never placed.
    {{e[0], nullptr, e[1]}, false, false},
    {{e[0], nullptr, e[1]}, true, false},
  };
  for (const auto& c : cases)
  {
    const VGTListPtrVGTEdge given = ListOf(c.edges);
    VGTListPtrVGTEdge edges = given;
    VGTRawCollint orientations;
    VGTRawColldouble lengths;
    double total = 0;
    ASSERT_EQ(RZQMoEdge::GetOrderedEdges(edges, orientations, &lengths, &total, c.oneChain), c.ordered);
    if (!c.ordered)
    {
      EXPECT_EQ(edges, given);
      continue;
    }
    ASSERT_EQ(orientations.Size(), edges.Size());
    const int chained = edges.Locate(stray) ? edges.Size() - 1 : edges.Size();
    const int from = edges[1] == stray ? 2 : 1;
    EXPECT_TRUE(RunsOn(edges, orientations, from, from + chained - 1));
    EXPECT_NEAR(total, 10.0 * edges.Size() - (edges.Locate(stray) ? 5.0 : 0.0), 1e-9);
    if (edges.Size() == 4 && !edges.Locate(stray))
    {
      // From one end of the L to the other.
      const VGTMathPoint a = RZQTestPointOf(RZQTestRunStart(edges[1], orientations[1]));
      const VGTMathPoint b = RZQTestPointOf(RZQTestRunEnd(edges[4], orientations[4]));
      EXPECT_NEAR(a.DistanceTo(b), std::sqrt(800.0), 1e-9);
      EXPECT_NEAR(a.GetX() + b.GetX() + a.GetY() + b.GetY(), 40.0, 1e-9);
    }
  }

  VGTListPtrVGTEdge none;
  VGTRawCollint orientations;
  orientations.Append(1);
  EXPECT_TRUE(RZQMoEdge::GetOrderedEdges(none, orientations, nullptr, nullptr, true));
  EXPECT_EQ(orientations.Size(), 0);
}

TEST_F(RZQMoEdgeOrderingTest, GrowthByVerticesFreeEndsAndConnections)
{
  VGTBody* wire = VGTMakeBodyFromShape(factory, LWire());
  const std::vector<VGTEdge*> e = LEdges(wire);
  VGTBody* apart = VGTMakeBodyFromShape(factory, RZQTestRectangleWire(5, 5));
  VGTEdge* stray = RZQTestEdgesOf(apart)[0];

  // Candidates reached only through other candidates come in, in the order
  // of the rescans; the stray one does not; the candidates stay.
  VGTListPtrVGTEdge chain = ListOf({e[0]});
  VGTListPtrVGTEdge candidates = ListOf({e[3], stray, nullptr, e[2], e[1], e[0]});
  const VGTListPtrVGTEdge before = candidates;
  RZQMoEdge::GetConnected(chain, candidates);
  EXPECT_EQ(chain, ListOf({e[0], e[1], e[2], e[3]}));
  EXPECT_EQ(candidates, before);

  VGTVertex* corner = RZQTestVertexAt(wire, VGTMathPoint(0, 0, 0));
  VGTVertex* top = RZQTestVertexAt(wire, VGTMathPoint(0, 20, 0));
  VGTVertex* right = RZQTestVertexAt(wire, VGTMathPoint(20, 0, 0));
  VGTVertex* bend = RZQTestVertexAt(wire, VGTMathPoint(10, 0, 0));
  VGTVertex* first = nullptr;
  VGTVertex* second = nullptr;
  VGTListPtrVGTEdge open = ListOf({e[0], e[1], e[2]});
  ASSERT_TRUE(RZQMoEdge::GetEndVertices(open, first, second));
  EXPECT_TRUE((first == top && second == bend) || (first == bend && second == top));
  open = ListOf({e[3], nullptr, e[0]});
  EXPECT_FALSE(RZQMoEdge::GetEndVertices(open, first, second));  // two pieces: four free ends

  VGTListPtrVGTEdge closed;
  for (VGTEdge* edge : RZQTestEdgesOf(apart))
    closed.Append(edge);
  ASSERT_TRUE(RZQMoEdge::GetEndVertices(closed, first, second));
  VGTVertex* lastStart = nullptr;
  VGTVertex* lastEnd = nullptr;
  closed[closed.Size()]->GetVertices(lastStart, lastEnd);
  EXPECT_EQ(first, lastStart);
  EXPECT_EQ(second, lastStart);

  const struct
  {
    VGTEdge* a;
    VGTEdge* b;
    bool tangentOnly;
    VGTVertex* shared;
  } pairs[] = {
    {e[0], e[1], true, RZQTestVertexAt(wire, VGTMathPoint(0, 10, 0))},  // straight on
    {e[1], e[2], false, corner},
    {e[1], e[2], true, nullptr},  // a right angle
    {e[2], e[3], true, bend},
    {e[0], e[3], false, nullptr},
    {e[0], stray, false, nullptr},
    {e[0], nullptr, false, nullptr},
  };
  for (const auto& p : pairs)
  {
    VGTVertex* vertex = corner;
    EXPECT_EQ(RZQMoEdge::IsConnected(p.a, p.b, p.tangentOnly, vertex), p.shared != nullptr);
    EXPECT_EQ(vertex, p.shared);
  }
  (void)right;
}

TEST_F(RZQMoEdgeOrderingTest, MatchedEdgeFindsTheFaceEdgeAnEdgeLiesOn)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  VGTFace* top = FaceWhere(box, [](const VGTMathPoint& m) { return m.GetZ() == 10; });
  ASSERT_NE(top, nullptr);
  const std::vector<VGTEdge*> front = EdgesWhere(
    box, [](const VGTMathPoint& m) { return m.GetZ() == 10 && m.GetY() == 0; });
  ASSERT_EQ(front.size(), 1u);

  auto segment = [&](gp_Pnt a, gp_Pnt b) {
    return RZQTestEdgesOf(VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakePolygon(a, b).Wire()))[0];
  };
  const struct
  {
    VGTEdge* edge;
    VGTEdge* matched;
  } cases[] = {
    {front[0], front[0]},                                               // the face's own edge
    {segment(gp_Pnt(0, 0, 10), gp_Pnt(10, 0, 10)), front[0]},           // a copy of it
    {segment(gp_Pnt(7, 0, 10), gp_Pnt(2, 0, 10)), front[0]},            // a piece of it, backwards
    {segment(gp_Pnt(0, 0, 10.5), gp_Pnt(10, 0, 10.5)), nullptr},        // off the surface
    {segment(gp_Pnt(0, 5, 10), gp_Pnt(10, 5, 10)), nullptr},            // on the surface, on no edge
    {segment(gp_Pnt(0, 0, 10), gp_Pnt(0, 0, 0)), nullptr},              // leaves the surface
    {nullptr, nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RZQMoEdge::MatchedEdge(c.edge, top), c.matched);
  EXPECT_EQ(RZQMoEdge::MatchedEdge(front[0], nullptr), nullptr);
}

TEST_F(RZQMoEdgeOrderingTest, NearestEdgesOfTwoBoxesFiveApart)
{
  // A 10 x 10 x 20 box and a 10-cube at (15, 2, 1): their facing sides lie
  // at x = 10 and x = 15. The bottom edge of the first side (mid point
  // (10, 5, 0)) and the bottom edge of the second (mid point (15, 7, 1))
  // are the nearest pair: 5^2 + 2^2 + 1^2 = 30; the next pairs give 35.
  VGTBody* tall = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 20).Shape());
  VGTBody* cube = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(15, 2, 1), 10, 10, 10).Shape());
  VGTFace* side1 = FaceWhere(tall, [](const VGTMathPoint& m) { return m.GetX() == 10; });
  VGTFace* side2 = FaceWhere(cube, [](const VGTMathPoint& m) { return m.GetX() == 15; });
  ASSERT_TRUE(side1 && side2);
  const std::vector<VGTEdge*> bottom1 =
    EdgesWhere(tall, [](const VGTMathPoint& m) { return m.GetX() == 10 && m.GetZ() == 0; });
  const std::vector<VGTEdge*> bottom2 =
    EdgesWhere(cube, [](const VGTMathPoint& m) { return m.GetX() == 15 && m.GetZ() == 1; });
  ASSERT_EQ(bottom1.size(), 1u);
  ASSERT_EQ(bottom2.size(), 1u);

  VGTListPtrVGTFace faces1, faces2;
  faces1.Append(side1);
  faces2.Append(side2);
  EXPECT_EQ(RZQMoEdge::GetNearestEdges(faces1, faces2), bottom1[0]);
  VGTListPtrVGTFace none;
  EXPECT_EQ(RZQMoEdge::GetNearestEdges(faces1, none), nullptr);
  EXPECT_EQ(RZQMoEdge::GetNearestEdges(none, faces2), nullptr);

  VGTListPtrVGTEdge candidates;
  VGTListPtrVGTCell cells;
  side2->GetAllCells(cells, 1);
  for (VGTCell* cell : cells)
    candidates.Append(static_cast<VGTEdge*>(cell));
  candidates.InsertAt(1, nullptr);
  double distance = 0;
  EXPECT_EQ(RZQMoEdge::FindNearestEdgeToEdge(bottom1[0], candidates, distance), bottom2[0]);
  EXPECT_NEAR(distance, std::sqrt(30.0), 1e-9);

  // The edge itself among the candidates ends the search at distance 0.
  candidates.Append(bottom1[0]);
  EXPECT_EQ(RZQMoEdge::FindNearestEdgeToEdge(bottom1[0], candidates, distance), bottom1[0]);
  EXPECT_EQ(distance, 0.0);

  VGTListPtrVGTEdge empty;
  distance = 0;
  EXPECT_EQ(RZQMoEdge::FindNearestEdgeToEdge(bottom1[0], empty, distance), nullptr);
  EXPECT_EQ(distance, RZQUtTolerance().Infinity());
  EXPECT_EQ(RZQMoEdge::FindNearestEdgeToEdge(nullptr, candidates, distance), nullptr);
}
