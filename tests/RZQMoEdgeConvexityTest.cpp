// The edge convexity code on real solids, and its process-wide store.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTOCCTBridge.h"

namespace
{
// How many edges of the body have each code.
std::map<int, int> CodeCounts(VGTBody* body, VGTSoftwareConfiguration* config)
{
  std::map<int, int> counts;
  for (VGTEdge* edge : RZQTestEdgesOf(body))
    ++counts[RZQMoEdge::GetConvexity(edge, body, config)];
  return counts;
}

// The height of the edge's start vertex.
double StartZ(VGTEdge* edge)
{
  return BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(VGTShapeOf(edge)))).Z();
}

bool IsClosed(VGTEdge* edge)
{
  const TopoDS_Edge occt = TopoDS::Edge(VGTShapeOf(edge));
  return TopExp::FirstVertex(occt).IsSame(TopExp::LastVertex(occt));
}

// Every test starts and ends with an empty store.
class RZQMoEdgeConvexityTest : public ::testing::Test
{
protected:
  void SetUp() override { RZQMoEdge::GetConvexityWithCache(nullptr, nullptr, nullptr); }
  void TearDown() override { RZQMoEdge::GetConvexityWithCache(nullptr, nullptr, nullptr); }
  RZQTestConfiguration config;
};
}  // namespace

TEST_F(RZQMoEdgeConvexityTest, CodesOfEveryEdgeOfRealSolids)
{
  const struct
  {
    const char* name;
    TopoDS_Shape (*make)();
    std::map<int, int> counts;
  } cases[] = {
    {"box", RZQTestBox, {{1, 12}}},
    {"rounded box", RZQTestRoundedBox, {{1, 16}, {0, 8}}},
    // The plate's 12 edges and the hole's two rims convex, its seam smooth.
    {"plate with hole", RZQTestPlateWithHole, {{1, 14}, {0, 1}}},
    // The plate's 12 edges and the boss's top rim convex, its base circle
    // concave, its seam smooth.
    {"plate with boss", RZQTestPlateWithBoss, {{1, 13}, {-1, 1}, {0, 1}}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQTestFactory factory;
    VGTBody* body = VGTMakeBodyFromShape(factory, c.make());
    EXPECT_EQ(CodeCounts(body, config), c.counts);
  }
}

TEST_F(RZQMoEdgeConvexityTest, TheCirclesOfAHoleAndOfABoss)
{
  {
    RZQTestFactory factory;
    VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestPlateWithHole());
    int rims = 0;
    for (VGTEdge* edge : RZQTestEdgesOf(plate))
    {
      if (!IsClosed(edge))
        continue;
      ++rims;
      EXPECT_EQ(RZQMoEdge::GetConvexity(edge, plate, config), 1);
    }
    EXPECT_EQ(rims, 2);
  }
  RZQTestFactory factory;
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestPlateWithBoss());
  int circles = 0;
  for (VGTEdge* edge : RZQTestEdgesOf(plate))
  {
    if (!IsClosed(edge))
      continue;
    ++circles;
    // The base at the plate's top (z = 10), the boss's top rim at z = 30.
    const double z = StartZ(edge);
    SCOPED_TRACE(z);
    EXPECT_EQ(RZQMoEdge::GetConvexity(edge, plate, config), std::abs(z - 10.0) < 1e-9 ? -1 : 1);
  }
  EXPECT_EQ(circles, 2);
}

TEST_F(RZQMoEdgeConvexityTest, TheSmoothFlagFollowsTheModeler)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestRoundedBox());
  int flagged = 0;
  for (VGTEdge* edge : RZQTestEdgesOf(body))
  {
    bool smooth = true;
    const int code = RZQMoEdge::GetConvexity(edge, body, config, &smooth);
    EXPECT_EQ(smooth, code == 0);
    flagged += smooth ? 1 : 0;
  }
  EXPECT_EQ(flagged, 8);

  // A failure leaves the flag false.
  bool smooth = true;
  EXPECT_EQ(RZQMoEdge::GetConvexity(RZQTestEdgesOf(body)[0], nullptr, config, &smooth), -5);
  EXPECT_FALSE(smooth);
}

TEST_F(RZQMoEdgeConvexityTest, EdgesWithoutTwoFacesAndBadInput)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTBody* sheet = RZQMoFace::MakeSheet(static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]));
  ASSERT_NE(sheet, nullptr);
  VGTEdge* boxEdge = RZQTestEdgesOf(box)[0];
  VGTEdge* sheetEdge = RZQTestEdgesOf(sheet)[0];

  const struct
  {
    const char* name;
    VGTEdge* edge;
    VGTBody* body;
    VGTSoftwareConfiguration* config;
    int code;
  } cases[] = {
    {"an edge of a one-face sheet", sheetEdge, sheet, config, -2},
    {"an edge of a wire body", RZQTestEdgesOf(wire)[0], wire, config, -4},
    {"an edge of another body", boxEdge, cylinder, config, -5},
    {"no edge", nullptr, box, config, -5},
    {"no body", boxEdge, nullptr, config, -5},
    {"no configuration", boxEdge, box, nullptr, -5},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RZQMoEdge::GetConvexity(c.edge, c.body, c.config), c.code);
  }
  // Every edge of the sheet is laminar, every edge of the wire faceless.
  EXPECT_EQ(CodeCounts(sheet, config), (std::map<int, int>{{-2, 4}}));
  EXPECT_EQ(CodeCounts(wire, config), (std::map<int, int>{{-4, 4}}));
}

TEST_F(RZQMoEdgeConvexityTest, TheStoreAnswersTheFirstCodeOfAnEdgeUntilEmptied)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTFace* face = static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]);
  VGTBody* sheet = RZQMoFace::MakeSheet(face);
  ASSERT_NE(sheet, nullptr);
  // An edge of the face: convex in the box, laminar in the sheet.
  VGTEdge* edge = RZQTestEdgesOf(sheet)[0];
  ASSERT_EQ(RZQMoEdge::GetConvexity(edge, box, config), 1);
  ASSERT_EQ(RZQMoEdge::GetConvexity(edge, sheet, config), -2);

  EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, edge, box), 1);
  EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, edge, sheet), 1);
  // A null argument empties the store: the sheet's answer comes next, and
  // stays (a laminar edge's code describes the edge, it is stored).
  EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, nullptr, sheet), -5);
  EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, edge, sheet), -2);
  EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, edge, box), -2);
}

TEST_F(RZQMoEdgeConvexityTest, NoAnswerIsNotStored)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTEdge* edge = RZQTestEdgesOf(box)[0];
  EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, edge, cylinder), -5);
  EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, edge, box), 1);
  EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, edge, cylinder), 1);
}

TEST_F(RZQMoEdgeConvexityTest, TheStoreMatchesTheModelerOverEveryEdge)
{
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestPlateWithBoss());
  for (int pass = 0; pass < 2; ++pass)
    for (VGTEdge* edge : RZQTestEdgesOf(body))
      EXPECT_EQ(RZQMoEdge::GetConvexityWithCache(config, edge, body), RZQMoEdge::GetConvexity(edge, body, config));
}

// The store outlives factories: the edges of a factory made after another
// one closed answer their own codes, never a code stored for an edge of the
// closed factory, whose address a new edge would otherwise be free to take
// (the allocator hands freed blocks out again; over a few rounds some
// addresses come back).
TEST_F(RZQMoEdgeConvexityTest, EdgesOfALaterFactoryAnswerTheirOwnCodes)
{
  for (int round = 0; round < 20; ++round)
  {
    {
      RZQTestFactory factory;
      VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestPlateWithBoss());
      std::map<int, int> counts;
      for (VGTEdge* edge : RZQTestEdgesOf(plate))
        ++counts[RZQMoEdge::GetConvexityWithCache(config, edge, plate)];
      ASSERT_EQ(counts, (std::map<int, int>{{1, 13}, {-1, 1}, {0, 1}}));
    }
    RZQTestFactory factory;
    VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestRoundedBox());
    std::map<int, int> counts;
    for (VGTEdge* edge : RZQTestEdgesOf(box))
      ++counts[RZQMoEdge::GetConvexityWithCache(config, edge, box)];
    ASSERT_EQ(counts, (std::map<int, int>{{1, 16}, {0, 8}})) << "round " << round;
  }
}
