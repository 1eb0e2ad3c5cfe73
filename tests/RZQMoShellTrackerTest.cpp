// The shell tracker: what creation and modification items record, on
// journals written by hand over real cells; the journals of real hollowing
// (a 10-cube hollowed inwards and outwards with its top open, a rounded box
// hollowed inwards); the gap-face search for faces created from nothing;
// and the self-test, whose last step asks for source edges to exist.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoShellTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopCellPositionQuery.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTMathConstants.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTZKTShellOperatorPlus.h"

namespace
{
using Q = RZQMoShellTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

VGTMathBox BoxOf(VGTCell* face)
{
  VGTMathBox box;
  static_cast<VGTFace*>(face)->GetBoundingBox(box);
  return box;
}

VGTFace* TopFaceOf(VGTBody* body)
{
  for (VGTCell* cell : RZQTestCellsOf(body, 2))
  {
    const VGTMathBox box = BoxOf(cell);
    if (box.GetLow().GetZ() > 29.999 || (box.GetLow().GetZ() > 9.999 && box.GetHigh().GetZ() < 10.001))
      return static_cast<VGTFace*>(cell);
  }
  return nullptr;
}

// A body hollowed by the shell operator between the offsets, its top open,
// with the tracker run on the operator's journal.
struct Shelled
{
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* input;
  VGTBody* result = nullptr;
  RZQMoShellTracker tracker;
  Shelled(const TopoDS_Shape& shape, double first, double second) : input(VGTMakeBodyFromShape(factory, shape))
  {
    VGTZKTShellOperatorPlus* op = VGTZKTCreateShellOperatorPlus(factory, &journalled.context, input, first, second);
    op->SetFacesToOpen(RZQTestList<VGTFace>({TopFaceOf(input)}));
    result = RZQTestRunOperator(op);
    tracker.Run(journalled.journal, input, result);
  }
};

VGTYDNJournalItem* Report(RZQTestJournal& journal, VGTYDNJournal::Type type, const std::vector<VGTGeometry*>& firsts,
                          const std::vector<VGTGeometry*>& lasts, int info = 0)
{
  return RZQTestReportNumbered(journal, type, firsts, lasts, info);
}
}  // namespace

// Items over the cells of two boxes: A the input, R the result.
TEST(RZQMoShellTrackerHandlers, WhatEachItemRecords)
{
  RZQTestFactory factory;
  VGTBody* input = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  VGTBody* result = VGTMakeBodyFromShape(factory, RZQTestCuboid(1, 1, 1, 9, 9, 9));
  const Cells a = RZQTestCellsOf(input, 2), r = RZQTestCellsOf(result, 2);
  const Cells ae = RZQTestCellsOf(input, 1), av = RZQTestCellsOf(input, 0), re = RZQTestCellsOf(result, 1);
  RZQTestJournal journal;
  RZQMoShellTracker tracker;
  struct Case
  {
    const char* name;
    VGTYDNJournal::Type type;
    std::vector<VGTGeometry*> firsts, lasts;
    int info;
    unsigned char answer;
  };
  const std::vector<Case> cases = {
    {"face, no info: inward", VGTYDNJournal::Creation, {a[0]}, {r[0]}, 0, 1},
    {"face, info 1: inward", VGTYDNJournal::Creation, {a[1]}, {r[1]}, 1, 1},
    {"face, info 2: outward", VGTYDNJournal::Creation, {a[2]}, {r[2]}, 2, 1},
    {"face, info 3: outward", VGTYDNJournal::Creation, {a[3]}, {r[3]}, 3, 1},
    {"edge: a gap face", VGTYDNJournal::Creation, {ae[0]}, {r[4]}, 0, 1},
    {"vertex: nothing", VGTYDNJournal::Creation, {av[0]}, {r[5]}, 0, 1},
    {"two faces made", VGTYDNJournal::Creation, {a[4]}, {r[4], r[5]}, 0, 0},
    {"an edge made", VGTYDNJournal::Creation, {a[4]}, {re[0]}, 0, 0},
    {"a null first object", VGTYDNJournal::Creation, {nullptr}, {r[5]}, 0, 0},
    {"made from nothing", VGTYDNJournal::Creation, {}, {r[5]}, 0, 1},
    {"face into face", VGTYDNJournal::Modification, {a[5]}, {r[5]}, 0, 1},
    {"edge into edge: nothing", VGTYDNJournal::Modification, {ae[1]}, {re[1]}, 0, 1},
    {"into nothing", VGTYDNJournal::Modification, {a[4]}, {}, 0, 0},
    {"from a null", VGTYDNJournal::Modification, {nullptr}, {r[4]}, 0, 0},
  };
  for (const Case& c : cases)
  {
    VGTYDNJournalItem* item = Report(journal, c.type, c.firsts, c.lasts, c.info);
    EXPECT_EQ(c.type == VGTYDNJournal::Creation ? tracker.OnCreation(item) : tracker.OnModification(item), c.answer)
      << c.name;
  }
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);
  EXPECT_EQ(tracker.OnModification(nullptr), 0);

  RZQMoShellTracker run;
  run.Run(journal, input, result);
  EXPECT_EQ(run.GetChild(Q::Inward, a[0]), r[0]);
  EXPECT_EQ(run.GetChild(Q::Inward, a[1]), r[1]);
  EXPECT_EQ(run.GetChild(Q::Outward, a[2]), r[2]);
  EXPECT_EQ(run.GetChild(Q::Outward, a[3]), r[3]);
  EXPECT_EQ(run.GetParent(Q::Outward, r[3]), a[3]);
  EXPECT_EQ(run.GetChild(Q::Modified, a[5]), r[5]);
  EXPECT_EQ(run.GetChild(static_cast<Q>(7), a[5]), nullptr);
  EXPECT_EQ(run.GetChildGapFace(ae[0]), r[4]);
  EXPECT_EQ(run.GetParentGapFace(r[4]), ae[0]);
  EXPECT_EQ(run.GetChild(Q::Modified, ae[1]), nullptr);
}

// The cube hollowed inwards by 1, its top open.
TEST(RZQMoShellTrackerOnAHollowing, InwardsEachFaceHasItsInnerAndOuterFaceAndTheTopItsRim)
{
  Shelled shell(RZQTestCuboid(0, 0, 0, 10, 10, 10), -1.0, 0.0);
  ASSERT_NE(shell.result, nullptr);
  EXPECT_EQ(RZQTestCellsOf(shell.result, 2).size(), 11u);
  EXPECT_NEAR(RZQTestVolume(shell.result), 424.0, 1e-6);
  VGTFace* top = TopFaceOf(shell.input);
  Cells kept;
  for (VGTCell* face : RZQTestCellsOf(shell.input, 2))
    if (face != top)
      kept.push_back(face);
  ASSERT_EQ(kept.size(), 5u);
  for (VGTCell* face : kept)
  {
    VGTCell* inner = shell.tracker.GetChild(Q::Inward, face);
    VGTCell* outer = shell.tracker.GetChild(Q::Outward, face);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    EXPECT_TRUE(RZQTestLiesAtDistance(inner, face, -1.0, shell.input)) << "the parallel face 1 inside";
    EXPECT_TRUE(RZQTestLiesOn(outer, face)) << "on its own plane";
    EXPECT_NE(outer, face) << "a new cell";
    EXPECT_TRUE(shell.result->Contains(inner));
    EXPECT_TRUE(shell.result->Contains(outer));
    EXPECT_EQ(shell.tracker.GetParent(Q::Inward, inner), face);
    EXPECT_EQ(shell.tracker.GetParent(Q::Outward, outer), face);
  }
  EXPECT_TRUE(RZQTestProvenanceHolds(
    kept, [&](VGTCell* f) { return Cells{shell.tracker.GetChild(Q::Outward, f)}; }, 5));
  EXPECT_EQ(shell.tracker.GetChild(Q::Inward, top), nullptr);
  VGTCell* rim = shell.tracker.GetChild(Q::Modified, top);
  ASSERT_NE(rim, nullptr);
  EXPECT_NEAR(RZQTestProperties(rim, 2).Mass(), 100.0 - 64.0, 1e-6) << "the square less the opening";
  EXPECT_TRUE(RZQTestLiesOn(rim, top));
  for (VGTCell* edge : RZQTestCellsOf(shell.input, 1))
    EXPECT_EQ(shell.tracker.GetChildGapFace(edge), nullptr) << "no gap faces inwards";
  EXPECT_TRUE(shell.tracker.AutoTest(VGTUnicodeString()));
  EXPECT_TRUE(RZQMoShellTracker::AutoTest(shell.journalled.journal, shell.input, shell.result, VGTUnicodeString()));
}

// Hollowed outwards by 1 with arc joins: the pipes along the 4 bottom and the
// 4 vertical edges close the wall, each a quarter cylinder of radius 1 about
// its input edge.
TEST(RZQMoShellTrackerOnAHollowing, OutwardsThePipesFillTheGapMapWithTheirEdges)
{
  Shelled shell(RZQTestCuboid(0, 0, 0, 10, 10, 10), 0.0, 1.0);
  ASSERT_NE(shell.result, nullptr);
  RZQTestConfiguration config;
  int gaps = 0;
  for (VGTCell* cell : RZQTestCellsOf(shell.input, 1))
  {
    auto* edge = static_cast<VGTEdge*>(cell);
    VGTCell* pipe = shell.tracker.GetChildGapFace(edge);
    VGTMathPoint middle;
    ASSERT_TRUE(RZQMoEdge::GetPoint(edge, 0.5, middle));
    if (middle.GetZ() > 9.999)
    {
      EXPECT_EQ(pipe, nullptr) << "the open top's edges end the wall";
      continue;
    }
    ASSERT_NE(pipe, nullptr);
    ++gaps;
    EXPECT_EQ(shell.tracker.GetParentGapFace(pipe), edge);
    EXPECT_NEAR(RZQTestProperties(pipe, 2).Mass(), 5.0 * VGTPI, 1e-3) << "a quarter of a cylinder 10 long";
    EXPECT_NEAR(RZQMoFace::Distance(config, static_cast<VGTFace*>(pipe), middle, nullptr, nullptr, 1e12), 1.0, 1e-6)
      << "at the radius from its edge";
    EXPECT_EQ(VGTHQWTopCellPositionQuery::GetCellPosition(shell.result, pipe), 2);
  }
  EXPECT_EQ(gaps, 8);
  for (VGTCell* face : RZQTestCellsOf(shell.input, 2))
    if (VGTCell* outer = shell.tracker.GetChild(Q::Outward, face))
    {
      EXPECT_TRUE(RZQTestLiesAtDistance(outer, face, 1.0, shell.input)) << "outwards the offset face is outer";
      EXPECT_TRUE(RZQTestLiesOn(shell.tracker.GetChild(Q::Inward, face), face));
    }
  EXPECT_TRUE(shell.tracker.AutoTest(VGTUnicodeString()));
}

// The rounded box has 8 smooth edges (where the rounds meet the sides): a
// self-test that asked for exactly 12 would refuse it; the source edges
// exist, and the shelled rounded box passes.
TEST(RZQMoShellTrackerOnAHollowing, ARoundedBoxPassesTheSelfTest)
{
  Shelled shell(RZQTestRoundedBox(), -1.0, 0.0);
  ASSERT_NE(shell.result, nullptr);
  EXPECT_EQ(RZQTestCellsOf(shell.result, 2).size(), 19u);
  RZQTestConfiguration config;
  int smooth = 0;
  for (VGTEdge* edge : RZQTestEdgesOf(shell.input))
    smooth += RZQMoEdge::GetConvexity(edge, shell.input, config) == 0 ? 1 : 0;
  EXPECT_EQ(smooth, 8);
  int inner = 0;
  for (VGTCell* face : RZQTestCellsOf(shell.input, 2))
    if (VGTCell* child = shell.tracker.GetChild(Q::Inward, face))
    {
      ++inner;
      EXPECT_TRUE(RZQTestLiesAtDistance(child, face, -1.0, shell.input));
    }
  EXPECT_EQ(inner, 9);
  EXPECT_TRUE(shell.tracker.AutoTest(VGTUnicodeString()));

  // Written, the pairs are named by the label and the index after the
  // directory text as it stands.
  RZQTestScratchDirectory scratch;
  EXPECT_TRUE(shell.tracker.AutoTest(VGTUnicodeString((scratch.Path() / "shell_").string())));
  const std::vector<std::string> files = scratch.FileNames();
  EXPECT_EQ(files.size(), 18u);
  for (const std::string& file : files)
    EXPECT_TRUE(file.rfind("shell_Inward", 0) == 0 || file.rfind("shell_Outward", 0) == 0) << file;
}

TEST(RZQMoShellTrackerSelfTest, FailsWithoutBodiesOrOutputAndOnABrokenPair)
{
  RZQTestFactory factory;
  VGTBody* input = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  VGTBody* result = VGTMakeBodyFromShape(factory, RZQTestCuboid(1, 1, 1, 9, 9, 9));
  VGTBody* elsewhere = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
  const Cells a = RZQTestCellsOf(input, 2), r = RZQTestCellsOf(result, 2), x = RZQTestCellsOf(elsewhere, 2);
  const VGTUnicodeString none;
  RZQMoShellTracker fresh;
  EXPECT_FALSE(fresh.AutoTest(none)) << "not run";
  RZQTestJournal empty;
  EXPECT_FALSE(RZQMoShellTracker::AutoTest(empty, input, result, none)) << "no inner or outer face";
  EXPECT_FALSE(RZQMoShellTracker::AutoTest(empty, nullptr, result, none));
  struct Case
  {
    const char* name;
    std::vector<std::pair<VGTCell*, VGTCell*>> inward;
    bool holds;
  };
  const std::vector<Case> cases = {
    {"one pair", {{a[0], r[0]}}, true},
    {"a child outside the result", {{a[0], x[0]}}, false},
    {"two faces into one", {{a[0], r[0]}, {a[1], r[0]}}, false},
  };
  for (const Case& c : cases)
  {
    RZQTestJournal journal;
    for (const auto& [from, to] : c.inward)
      Report(journal, VGTYDNJournal::Creation, {from}, {to}, 1);
    EXPECT_EQ(RZQMoShellTracker::AutoTest(journal, input, result, none) != 0, c.holds) << c.name;
  }
}

// Faces that the journal creates from nothing are matched with an input edge
// by geometry. On the cube hollowed outwards, a journal written by hand
// names the bottom's offset face as modified from the bottom face, and the
// front's as created from a face of another body; the pipe along the
// bottom front edge, created from nothing, finds that edge at distance 1
// through either neighbour. The pipe along the vertical edge at (10, 10),
// whose neighbours are outer faces, a sphere and the rim, none of them made
// from an input face by this journal, finds nothing and is dropped.
TEST(RZQMoShellTrackerGapSearch, APipeMadeFromNothingFindsItsEdgeThroughItsNeighbours)
{
  Shelled shell(RZQTestCuboid(0, 0, 0, 10, 10, 10), 0.0, 1.0);
  ASSERT_NE(shell.result, nullptr);
  VGTBody* other = VGTMakeBodyFromShape(shell.factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
  const auto faceAt = [&](double x, double y, double z) {
    for (VGTCell* face : RZQTestCellsOf(shell.input, 2))
      if (BoxOf(face).GetCenter().DistanceTo(VGTMathPoint(x, y, z)) < 1e-6)
        return face;
    return static_cast<VGTCell*>(nullptr);
  };
  const auto edgeAt = [&](double x, double y, double z) {
    for (VGTEdge* edge : RZQTestEdgesOf(shell.input))
    {
      VGTMathPoint middle;
      RZQMoEdge::GetPoint(edge, 0.5, middle);
      if (middle.DistanceTo(VGTMathPoint(x, y, z)) < 1e-6)
        return edge;
    }
    return static_cast<VGTEdge*>(nullptr);
  };
  VGTCell* bottom = faceAt(5, 5, 0);
  VGTCell* front = faceAt(5, 0, 5);
  VGTCell* back = faceAt(5, 10, 5);
  VGTCell* right = faceAt(10, 5, 5);
  VGTEdge* frontEdge = edgeAt(5, 0, 0);
  VGTEdge* cornerEdge = edgeAt(10, 10, 5);
  ASSERT_TRUE(bottom && front && back && right && frontEdge && cornerEdge);
  VGTCell* frontPipe = shell.tracker.GetChildGapFace(frontEdge);
  VGTCell* cornerPipe = shell.tracker.GetChildGapFace(cornerEdge);
  ASSERT_TRUE(frontPipe && cornerPipe);

  RZQTestJournal journal;
  Report(journal, VGTYDNJournal::Modification, {bottom}, {shell.tracker.GetChild(Q::Outward, bottom)});
  Report(journal, VGTYDNJournal::Modification, {RZQTestCellsOf(other, 2).front()},
         {shell.tracker.GetChild(Q::Outward, front)});
  Report(journal, VGTYDNJournal::Creation, {back}, {shell.tracker.GetChild(Q::Outward, back)}, 2);
  Report(journal, VGTYDNJournal::Creation, {right}, {shell.tracker.GetChild(Q::Outward, right)}, 2);
  Report(journal, VGTYDNJournal::Creation, {}, {frontPipe});
  Report(journal, VGTYDNJournal::Creation, {}, {cornerPipe});
  RZQMoShellTracker tracker;
  tracker.Run(journal, shell.input, shell.result);
  EXPECT_EQ(tracker.GetParentGapFace(frontPipe), frontEdge);
  EXPECT_EQ(tracker.GetChildGapFace(frontEdge), frontPipe);
  EXPECT_EQ(tracker.GetParentGapFace(cornerPipe), nullptr) << "dropped";
  EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString()));

  // A null first object of a neighbour ends the search: nothing is matched.
  RZQTestJournal broken;
  Report(broken, VGTYDNJournal::Creation, {back}, {shell.tracker.GetChild(Q::Outward, back)}, 2);
  Report(broken, VGTYDNJournal::Modification, {nullptr}, {shell.tracker.GetChild(Q::Outward, bottom)});
  Report(broken, VGTYDNJournal::Creation, {}, {frontPipe});
  tracker.Run(broken, shell.input, shell.result);
  EXPECT_EQ(tracker.GetParentGapFace(frontPipe), nullptr);
}
