// The loop queries of an edge in a face and the neighbour of a face across
// an edge, on a box, a cylinder and sheets of polygons.
#include <gtest/gtest.h>

#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTVertex.h"

namespace
{
// A square of side 10 split at x = 10 from a second one: two faces on the
// shared edge between points 1 and 4.
TopoDS_Shape TwoSquares()
{
  return RZQTestPolygonSheet({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(20, 0, 0), gp_Pnt(20, 10, 0),
                              gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0)},
                             {{0, 1, 4, 5}, {1, 2, 3, 4}});
}

class VGTEdgeLoopsTest : public ::testing::Test
{
protected:
  RZQTestFactory factory;
};
}  // namespace

TEST_F(VGTEdgeLoopsTest, FollowingEdgesOfABoxFaceRunRoundItsLoopAndPrecedingOnesBack)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  for (VGTFace* face : RZQTestFacesOf(box))
  {
    for (VGTEdge* first : RZQTestEdgesOfFace(face))
    {
      const short side = first->GetSide(face);
      ASSERT_TRUE(side == 1 || side == -1);
      VGTEdge* edge = first;
      short edgeSide = side;
      for (int step = 0; step < 4; ++step)
      {
        short nextSide = 0;
        VGTEdge* next = edge->GetFollowingEdge(edgeSide, face, &nextSide);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, edge);
        EXPECT_EQ(nextSide, next->GetSide(face));
        // The loop connects: the next edge's run starts where this one's
        // ends, and the preceding query undoes the step.
        EXPECT_EQ(RZQTestRunStart(next, nextSide), RZQTestRunEnd(edge, edgeSide));
        short backSide = 0;
        EXPECT_EQ(next->GetPrecedingEdge(nextSide, face, &backSide), edge);
        EXPECT_EQ(backSide, edgeSide);
        edge = next;
        edgeSide = nextSide;
      }
      EXPECT_EQ(edge, first);
    }
  }
}

TEST_F(VGTEdgeLoopsTest, LoopQueriesWithAWrongSideOrFaceAnswerNothing)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTFace* face = RZQTestFacesOf(box)[0];
  VGTFace* other = RZQTestFacesOf(box)[1];
  VGTEdge* edge = RZQTestEdgesOfFace(face)[0];
  const short side = edge->GetSide(face);
  const struct
  {
    short side;
    const VGTFace* face;
  } cases[] = {{static_cast<short>(-side), face}, {0, face}, {2, face}, {side, nullptr}};
  for (const auto& c : cases)
  {
    short out = 5;
    EXPECT_EQ(edge->GetFollowingEdge(c.side, c.face, &out), nullptr);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(edge->GetPrecedingEdge(c.side, c.face), nullptr);
  }
  // An edge of the box that does not bound the face.
  for (VGTEdge* far : RZQTestEdgesOfFace(other))
    if (far->GetSide(face) == 0)
    {
      EXPECT_EQ(far->GetFollowingEdge(1, face), nullptr);
    }
}

TEST_F(VGTEdgeLoopsTest, ASeamLiesInItsLoopOnceWithEachSide)
{
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  for (VGTFace* face : RZQTestFacesOf(cylinder))
  {
    for (VGTEdge* edge : RZQTestEdgesOfFace(face))
    {
      VGTListPtrVGTFace faces;
      cylinder->GetEdgeFaces(edge, faces);
      if (faces.Size() != 2 || faces[1] != faces[2])
        continue;
      // The seam of the lateral face: one loop of four (bottom circle, seam,
      // top circle, seam); each occurrence is followed by a circle, and the
      // two circles differ.
      VGTEdge* afterUp = edge->GetFollowingEdge(1, face);
      VGTEdge* afterDown = edge->GetFollowingEdge(-1, face);
      ASSERT_NE(afterUp, nullptr);
      ASSERT_NE(afterDown, nullptr);
      EXPECT_NE(afterUp, edge);
      EXPECT_NE(afterDown, edge);
      EXPECT_NE(afterUp, afterDown);
      EXPECT_EQ(face->GetNeighbour(edge, cylinder), face);
      return;
    }
  }
  FAIL() << "no seam found";
}

TEST_F(VGTEdgeLoopsTest, NeighbourAcrossAnEdge)
{
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  for (VGTEdge* edge : RZQTestEdgesOf(box))
  {
    VGTListPtrVGTFace faces;
    box->GetEdgeFaces(edge, faces);
    ASSERT_EQ(faces.Size(), 2);
    EXPECT_EQ(faces[1]->GetNeighbour(edge, box), faces[2]);
    EXPECT_EQ(faces[2]->GetNeighbour(edge, box), faces[1]);
  }

  // On a sheet of two squares: across the shared edge the other square,
  // across a free edge nothing; nothing for a face the edge does not bound,
  // another body or no body.
  VGTBody* sheet = VGTMakeBodyFromShape(factory, TwoSquares());
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestBox());
  const std::vector<VGTFace*> squares = RZQTestFacesOf(sheet);
  ASSERT_EQ(squares.size(), 2u);
  int shared = 0;
  for (VGTEdge* edge : RZQTestEdgesOfFace(squares[0]))
  {
    const bool inBoth = edge->GetSide(squares[1]) != 0;
    shared += inBoth ? 1 : 0;
    EXPECT_EQ(squares[0]->GetNeighbour(edge, sheet), inBoth ? squares[1] : nullptr);
    EXPECT_EQ(squares[0]->GetNeighbour(edge, other), nullptr);
    EXPECT_EQ(squares[0]->GetNeighbour(edge, nullptr), nullptr);
    if (!inBoth)
    {
      EXPECT_EQ(squares[1]->GetNeighbour(edge, sheet), nullptr);
    }
  }
  EXPECT_EQ(shared, 1);
  EXPECT_EQ(squares[0]->GetNeighbour(nullptr, sheet), nullptr);
}

TEST_F(VGTEdgeLoopsTest, ANonManifoldEdgeGivesTheFirstOtherFaceInBodyOrder)
{
  // Three squares on the edge from point 0 to point 1 (along x): one in the
  // plane z = 0, one above it (y = 0 wall), one below.
  VGTBody* book = VGTMakeBodyFromShape(
    factory, RZQTestPolygonSheet({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0),
                                  gp_Pnt(10, 0, 10), gp_Pnt(0, 0, 10), gp_Pnt(10, 0, -10), gp_Pnt(0, 0, -10)},
                                 {{0, 1, 2, 3}, {1, 0, 5, 4}, {0, 1, 6, 7}}));
  const std::vector<VGTFace*> pages = RZQTestFacesOf(book);
  ASSERT_EQ(pages.size(), 3u);
  VGTEdge* spine = nullptr;
  for (VGTEdge* edge : RZQTestEdgesOf(book))
    if (edge->GetFaceCount(book) == 3)
      spine = edge;
  ASSERT_NE(spine, nullptr);
  VGTListPtrVGTFace order;
  book->GetEdgeFaces(spine, order);
  EXPECT_EQ(order[1]->GetNeighbour(spine, book), order[2]);
  EXPECT_EQ(order[2]->GetNeighbour(spine, book), order[1]);
  EXPECT_EQ(order[3]->GetNeighbour(spine, book), order[1]);
}
