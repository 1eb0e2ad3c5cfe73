// The faces of an edge, the walks of a face's loop, the free boundary walk
// of a sheet and the boundary of face sets, on a box and sheets of
// polygons.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>

#include "IUnknown.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathVector.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTVertex.h"

namespace
{
VGTMathPoint Centre(const std::vector<VGTMathPoint>& points)
{
  VGTMathPoint sum(0, 0, 0);
  for (const VGTMathPoint& p : points)
    sum = VGTMathPoint(sum.GetX() + p.GetX(), sum.GetY() + p.GetY(), sum.GetZ() + p.GetZ());
  const double n = static_cast<double>(points.size());
  return VGTMathPoint(sum.GetX() / n, sum.GetY() / n, sum.GetZ() / n);
}

VGTMathVector Between(const VGTMathPoint& from, const VGTMathPoint& to)
{
  return to - from;
}

// The edge of the body between the two points (either way round), or null.
VGTEdge* EdgeBetween(const VGTBody* body, const VGTMathPoint& a, const VGTMathPoint& b)
{
  VGTVertex* va = RZQTestVertexAt(body, a);
  VGTVertex* vb = RZQTestVertexAt(body, b);
  for (VGTEdge* edge : RZQTestEdgesOf(body))
  {
    VGTVertex* start = nullptr;
    VGTVertex* end = nullptr;
    edge->GetVertices(start, end);
    if ((start == va && end == vb) || (start == vb && end == va))
      return edge;
  }
  return nullptr;
}

// The face of the body that holds both edges.
VGTFace* FaceWith(const VGTBody* body, VGTEdge* a, VGTEdge* b)
{
  for (VGTFace* face : RZQTestFacesOf(body))
    if (a->GetSide(face) != 0 && b->GetSide(face) != 0)
      return face;
  return nullptr;
}

// One call of the free-boundary walk and what it handed out.
struct Walk
{
  Walk(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell, bool reversed)
  {
    status = RZQMoEdge::GetSheetNextBoundaryEdge(edge, face, body, shell, reversed, next, nextFace, start, end, run);
  }
  long status = 0;
  VGTEdge* next = nullptr;
  VGTFace* nextFace = nullptr;
  VGTVertex* start = nullptr;
  VGTVertex* end = nullptr;
  short run = 0;
};

class RZQMoEdgeLoopsTest : public ::testing::Test
{
protected:
  RZQTestFactory factory;
};
}  // namespace

TEST_F(RZQMoEdgeLoopsTest, FaceOnASideAndTheFacesOfEdges)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestBox());
  // OCCT's box has faces reversed in its shell: on their edges the side
  // seen from the shell differs from the plain side.
  bool turned = false;
  for (VGTEdge* edge : RZQTestEdgesOf(box))
  {
    VGTListPtrVGTFace faces;
    faces.Append(nullptr);
    RZQMoEdge::GetFaces(edge, box, faces);
    ASSERT_EQ(faces.Size(), 2);
    // The first face with the side, in the body's order; a side that no
    // face has gives none.
    for (short side : {static_cast<short>(1), static_cast<short>(-1)})
    {
      VGTFace* expected = edge->GetSide(faces[1]) == side ? faces[1]
                          : edge->GetSide(faces[2]) == side ? faces[2]
                                                            : nullptr;
      EXPECT_EQ(RZQMoEdge::GetFace(edge, box, side), expected);
    }
    EXPECT_EQ(RZQMoEdge::GetLeftFace(edge, box), RZQMoEdge::GetFace(edge, box, 1));
    EXPECT_EQ(RZQMoEdge::GetFace(edge, box, 2), nullptr);
    // Another box of the same size holds none of this edge's faces.
    EXPECT_EQ(RZQMoEdge::GetFace(edge, other, 1), nullptr);
    RZQMoEdge::GetFaces(edge, other, faces);
    EXPECT_EQ(faces.Size(), 0);
    // Seen from the shell the two faces run the edge opposite ways: one of
    // them on each side.
    VGTFace* inShell[2] = {nullptr, nullptr};
    for (short side : {static_cast<short>(1), static_cast<short>(-1)})
    {
      VGTFace* face = RZQMoEdge::GetFaceInShellContext(edge, box, side);
      ASSERT_NE(face, nullptr);
      short orientation = 0;
      box->GetFaceShell(face, &orientation);
      EXPECT_EQ(edge->GetSide(face), side * orientation);
      inShell[side == 1 ? 0 : 1] = face;
    }
    EXPECT_NE(inShell[0], inShell[1]);
    turned = turned || inShell[0] != RZQMoEdge::GetFace(edge, box, 1);
  }
  EXPECT_TRUE(turned);
  EXPECT_EQ(RZQMoEdge::GetFace(nullptr, box, 1), nullptr);
  EXPECT_EQ(RZQMoEdge::GetFaceInShellContext(RZQTestEdgesOf(box)[0], nullptr, 1), nullptr);

  // The faces of the four edges of one face: that face and its four
  // neighbours, once each, after what the list held.
  VGTFace* top = RZQTestFacesOf(box)[0];
  VGTListPtrVGTEdge edges;
  for (VGTEdge* edge : RZQTestEdgesOfFace(top))
    edges.Append(edge);
  VGTListPtrVGTFace faces;
  faces.Append(top);
  RZQMoEdge::GetFaces(box, edges, faces);
  EXPECT_EQ(faces.Size(), 5);
  EXPECT_EQ(faces[1], top);
}

TEST_F(RZQMoEdgeLoopsTest, BoxLoopsRunCounterClockwiseAboutTheOutwardNormal)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const VGTMathPoint middle(5, 10, 15);
  for (VGTFace* face : RZQTestFacesOf(box))
  {
    std::vector<VGTVertex*> vertices;
    for (VGTEdge* edge : RZQTestEdgesOfFace(face))
    {
      VGTVertex* ends[2] = {nullptr, nullptr};
      edge->GetVertices(ends[0], ends[1]);
      for (VGTVertex* vertex : ends)
        if (std::find(vertices.begin(), vertices.end(), vertex) == vertices.end())
          vertices.push_back(vertex);
    }
    ASSERT_EQ(vertices.size(), 4u);
    std::vector<VGTMathPoint> corners;
    for (VGTVertex* vertex : vertices)
      corners.push_back(RZQTestPointOf(vertex));
    const VGTMathVector outward = Between(middle, Centre(corners));
    for (VGTEdge* first : RZQTestEdgesOfFace(face))
    {
      VGTEdge* edge = first;
      for (int step = 0; step < 4; ++step)
      {
        VGTEdge* next = RZQMoEdge::GetNextInLoop(edge, face, box, nullptr, false);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(RZQMoEdge::GetPreviousInLoop(next, face, box, nullptr, false), edge);
        EXPECT_EQ(RZQMoEdge::GetNextInLoop(next, face, box, nullptr, true), edge);
        VGTVertex* s1 = nullptr;
        VGTVertex* e1 = nullptr;
        VGTVertex* s2 = nullptr;
        VGTVertex* e2 = nullptr;
        short r1 = 0, r2 = 0;
        ASSERT_EQ(RZQMoEdge::GetStartEndVertexInLoop(edge, face, box, nullptr, false, s1, e1, r1), 0);
        ASSERT_EQ(RZQMoEdge::GetStartEndVertexInLoop(next, face, box, nullptr, false, s2, e2, r2), 0);
        EXPECT_EQ(e1, s2);
        // Two runs in turn of a convex loop turn about its normal.
        const VGTMathVector a = Between(RZQTestPointOf(s1), RZQTestPointOf(e1));
        const VGTMathVector b = Between(RZQTestPointOf(s2), RZQTestPointOf(e2));
        EXPECT_GT(a.Cross(b).Dot(outward), 0.0);
        // The flag gives the other run.
        VGTVertex* s3 = nullptr;
        VGTVertex* e3 = nullptr;
        short r3 = 0;
        ASSERT_EQ(RZQMoEdge::GetStartEndVertexInLoop(edge, face, box, nullptr, true, s3, e3, r3), 0);
        EXPECT_EQ(s3, e1);
        EXPECT_EQ(e3, s1);
        EXPECT_EQ(r3, -r1);
        edge = next;
      }
      EXPECT_EQ(edge, first);
    }
  }
}

TEST_F(RZQMoEdgeLoopsTest, LoopWalksFailOnBadInput)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTFace* face = RZQTestFacesOf(box)[0];
  VGTFace* far = nullptr;
  VGTEdge* edge = RZQTestEdgesOfFace(face)[0];
  for (VGTFace* candidate : RZQTestFacesOf(box))
    if (edge->GetSide(candidate) == 0)
      far = candidate;
  ASSERT_NE(far, nullptr);
  VGTShell* shell = RZQMoFace::GetShell(face, box);
  ASSERT_NE(shell, nullptr);
  // Without a body a given shell is enough.
  EXPECT_NE(RZQMoEdge::GetNextInLoop(edge, face, nullptr, shell, false), nullptr);
  const struct
  {
    VGTEdge* edge;
    VGTFace* face;
    VGTBody* body;
  } cases[] = {{nullptr, face, box}, {edge, nullptr, box}, {edge, face, nullptr}, {edge, far, box}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(RZQMoEdge::GetNextInLoop(c.edge, c.face, c.body, nullptr, false), nullptr);
    EXPECT_EQ(RZQMoEdge::GetPreviousInLoop(c.edge, c.face, c.body, nullptr, false), nullptr);
    VGTVertex* start = RZQTestVertexAt(box, VGTMathPoint(0, 0, 0));
    VGTVertex* end = start;
    short run = 7;
    EXPECT_EQ(RZQMoEdge::GetStartEndVertexInLoop(c.edge, c.face, c.body, nullptr, false, start, end, run), E_FAIL);
    EXPECT_EQ(start, nullptr);
    EXPECT_EQ(end, nullptr);
  }
}

TEST_F(RZQMoEdgeLoopsTest, FreeBoundaryWalkOfOneSquareVisitsItsFourEdges)
{
  VGTBody* sheet = VGTMakeBodyFromShape(
    factory, RZQTestPolygonSheet({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0)},
                                 {{0, 1, 2, 3}}));
  VGTFace* face = RZQTestFacesOf(sheet)[0];
  VGTShell* shell = RZQMoFace::GetShell(face, sheet);
  ASSERT_NE(shell, nullptr);
  VGTEdge* first = EdgeBetween(sheet, VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0));
  ASSERT_NE(first, nullptr);
  // Counter-clockwise about +z: (0,0) (10,0) (10,10) (0,10).
  const VGTMathPoint corners[] = {VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0), VGTMathPoint(10, 10, 0),
                                  VGTMathPoint(0, 10, 0)};
  VGTEdge* edge = first;
  for (int step = 1; step <= 4; ++step)
  {
    EXPECT_EQ(RZQMoEdge::IsLaminar(edge, sheet), 1);
    const Walk walk(edge, face, sheet, shell, false);
    ASSERT_EQ(walk.status, 0);
    EXPECT_EQ(walk.nextFace, face);
    EXPECT_EQ(walk.start, RZQTestVertexAt(sheet, corners[step % 4]));
    EXPECT_EQ(walk.end, RZQTestVertexAt(sheet, corners[(step + 1) % 4]));
    EXPECT_EQ(walk.next, EdgeBetween(sheet, corners[step % 4], corners[(step + 1) % 4]));
    edge = walk.next;
  }
  EXPECT_EQ(edge, first);

  // Against the loop with the flag: from the bottom edge to the left one,
  // run from (0,10) down to (0,0).
  const Walk back(first, face, sheet, shell, true);
  ASSERT_EQ(back.status, 0);
  EXPECT_EQ(back.next, EdgeBetween(sheet, corners[3], corners[0]));
  EXPECT_EQ(back.start, RZQTestVertexAt(sheet, corners[0]));
  EXPECT_EQ(back.end, RZQTestVertexAt(sheet, corners[3]));
}

TEST_F(RZQMoEdgeLoopsTest, FreeBoundaryWalkCrossesTheFacesRoundAVertex)
{
  // A fan of four triangles about the origin, from +x round to -x above
  // the x axis: the walk from the free edge (-10,0)-(0,0) crosses the three
  // inner edges and comes out on (0,0)-(10,0) in the first triangle.
  const std::vector<gp_Pnt> points = {gp_Pnt(0, 0, 0),    gp_Pnt(10, 0, 0),  gp_Pnt(10, 10, 0),
                                      gp_Pnt(0, 10, 0),   gp_Pnt(-10, 10, 0), gp_Pnt(-10, 0, 0)};
  VGTBody* fan = VGTMakeBodyFromShape(factory, RZQTestPolygonSheet(points, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}));
  VGTEdge* from = EdgeBetween(fan, VGTMathPoint(-10, 0, 0), VGTMathPoint(0, 0, 0));
  VGTEdge* to = EdgeBetween(fan, VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0));
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  VGTFace* last = RZQTestFacesOf(fan)[3];
  VGTFace* first = RZQTestFacesOf(fan)[0];
  ASSERT_NE(from->GetSide(last), 0);
  VGTShell* shell = RZQMoFace::GetShell(last, fan);
  const Walk walk(from, last, fan, shell, false);
  ASSERT_EQ(walk.status, 0);
  EXPECT_EQ(walk.next, to);
  EXPECT_EQ(walk.nextFace, first);
  EXPECT_EQ(walk.start, RZQTestVertexAt(fan, VGTMathPoint(0, 0, 0)));
  EXPECT_EQ(walk.end, RZQTestVertexAt(fan, VGTMathPoint(10, 0, 0)));
  // The edge from point 0 to point 1 runs along its curve in the walk.
  EXPECT_EQ(walk.run, 1);
}

TEST_F(RZQMoEdgeLoopsTest, FreeBoundaryWalkFailsOnBadInputAndEndsOnANonManifoldSheet)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* square = VGTMakeBodyFromShape(
    factory, RZQTestPolygonSheet({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0)},
                                 {{0, 1, 2, 3}}));
  VGTFace* boxFace = RZQTestFacesOf(box)[0];
  VGTEdge* boxEdge = RZQTestEdgesOfFace(boxFace)[0];
  VGTFace* face = RZQTestFacesOf(square)[0];
  VGTEdge* edge = RZQTestEdgesOfFace(face)[0];
  VGTShell* shell = RZQMoFace::GetShell(face, square);
  const struct
  {
    VGTEdge* edge;
    VGTFace* face;
    VGTBody* body;
    VGTShell* shell;
  } cases[] = {{nullptr, face, square, shell},
               {edge, nullptr, square, shell},
               {edge, face, nullptr, shell},
               {edge, face, square, nullptr},
               // A solid is no sheet; an edge of another body has no face.
               {boxEdge, boxFace, box, RZQMoFace::GetShell(boxFace, box)},
               {boxEdge, face, square, shell}};
  for (const auto& c : cases)
  {
    const Walk walk(c.edge, c.face, c.body, c.shell, false);
    EXPECT_EQ(walk.status, E_FAIL);
    EXPECT_EQ(walk.next, nullptr);
    EXPECT_EQ(walk.nextFace, nullptr);
    EXPECT_EQ(walk.run, 2);
  }

  // A pyramid without its base (apex 0) whose four sides turn about the
  // apex, and a flap on the side edge 0-1, which then bounds three faces.
  // From the flap the walk crosses that edge into the fourth side and then
  // turns about the apex side after side: every edge there has a face
  // across it, so only the bound on its steps ends it.
  const std::vector<gp_Pnt> points = {gp_Pnt(0, 0, 10),  gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0), gp_Pnt(-10, 0, 0),
                                      gp_Pnt(0, -10, 0), gp_Pnt(10, 0, 10)};
  VGTBody* pyramid = VGTMakeBodyFromShape(
    factory, RZQTestPolygonSheet(points, {{0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {0, 5, 1}, {0, 1, 2}}));
  VGTFace* flap = RZQTestFacesOf(pyramid)[3];
  VGTEdge* spine = EdgeBetween(pyramid, VGTMathPoint(0, 0, 10), VGTMathPoint(10, 0, 0));
  ASSERT_NE(spine, nullptr);
  ASSERT_EQ(spine->GetFaceCount(pyramid), 3);
  VGTShell* pyramidShell = RZQMoFace::GetShell(flap, pyramid);
  VGTEdge* start = nullptr;
  for (VGTEdge* candidate : RZQTestEdgesOfFace(flap))
    if (candidate != spine && RZQMoEdge::GetNextInLoop(candidate, flap, pyramid, pyramidShell, false) == spine)
      start = candidate;
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(FaceWith(pyramid, spine, EdgeBetween(pyramid, VGTMathPoint(0, 0, 10), VGTMathPoint(0, -10, 0))),
            RZQTestFacesOf(pyramid)[2]);
  const Walk walk(start, flap, pyramid, pyramidShell, false);
  EXPECT_EQ(walk.status, E_FAIL);
  EXPECT_EQ(walk.next, nullptr);
  EXPECT_EQ(walk.run, 2);
}

TEST_F(RZQMoEdgeLoopsTest, BoundaryOfFaceSetsAndTheEdgesWhereTwoSetsMeet)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  auto faceAt = [&](double x, double y, double z) {
    for (VGTFace* face : RZQTestFacesOf(box))
    {
      int holds = 0;
      for (VGTEdge* edge : RZQTestEdgesOfFace(face))
      {
        const VGTMathPoint mid = RZQTestChordMid(edge);
        holds += (x < 0 || mid.GetX() == x) && (y < 0 || mid.GetY() == y) && (z < 0 || mid.GetZ() == z) ? 1 : 0;
      }
      if (holds == 4)
        return face;
    }
    return static_cast<VGTFace*>(nullptr);
  };
  VGTFace* top = faceAt(-1, -1, 10);
  VGTFace* front = faceAt(-1, 0, -1);
  VGTFace* right = faceAt(10, -1, -1);
  VGTFace* bottom = faceAt(-1, -1, 0);
  ASSERT_TRUE(top && front && right && bottom);

  const struct
  {
    std::vector<VGTFace*> faces;
    int boundary;
  } sets[] = {{{top}, 4},
              {{top, front}, 6},            // the shared edge cancels
              {{top, front, right}, 6},     // a corner of three faces
              {{top, nullptr, bottom}, 8},  // apart: nothing cancels
              {{}, 0}};
  for (const auto& set : sets)
  {
    VGTListPtrVGTFace faces;
    for (VGTFace* face : set.faces)
      faces.Append(face);
    VGTListPtrVGTEdge edges;
    edges.Append(nullptr);
    RZQMoFace::GetBoundaryEdges(faces, edges);
    EXPECT_EQ(edges.Size(), set.boundary);
    for (VGTEdge* edge : edges)
    {
      int bounding = 0;
      for (VGTFace* face : set.faces)
        bounding += face && edge->GetSide(face) != 0 ? 1 : 0;
      EXPECT_EQ(bounding, 1);
    }
  }

  // Top and front against the right side (and the top again, which does
  // not count): the edges of the right side on the top and on the front.
  VGTListPtrVGTFace first, second;
  first.Append(top);
  first.Append(front);
  second.Append(top);
  second.Append(right);
  VGTListPtrVGTEdge shared;
  RZQMoEdge::GetSharedBoundaryEdges(first, second, shared);
  ASSERT_EQ(shared.Size(), 2);
  for (VGTEdge* edge : shared)
  {
    EXPECT_NE(edge->GetSide(right), 0);
    EXPECT_TRUE(edge->GetSide(top) != 0 || edge->GetSide(front) != 0);
  }
  // Two sets apart share nothing.
  VGTListPtrVGTFace lone;
  lone.Append(bottom);
  VGTListPtrVGTFace upper;
  upper.Append(top);
  RZQMoEdge::GetSharedBoundaryEdges(upper, lone, shared);
  EXPECT_EQ(shared.Size(), 0);
}
