// The thicken tracker: what creation items record, on journals written by
// hand over real cells; the journal of a real thickening of a square sheet;
// slivers placed between the input faces of the inner faces that meet them;
// and the self-test.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include "RZQMoThickenTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTFace.h"
#include "VGTHQWThickSurface.h"
#include "VGTMathBox.h"
#include "VGTOCCTBridge.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTZKTShellOperatorPlus.h"

namespace
{
using Q = RZQMoThickenTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

// Writes one item into the journal and returns it, so a test can hand it straight to a handler or
// leave it for Run to find. An info of 0 stands for an item without info, which the tracker reads
// as inward.
VGTYDNJournalItem* Report(RZQTestJournal& journal, VGTYDNJournal::Type type, const std::vector<VGTGeometry*>& firsts,
                          const std::vector<VGTGeometry*>& lasts, int info = 0)
{
  return RZQTestReportNumbered(journal, type, firsts, lasts, info);
}

// Drops order and repetition, so a comparison depends only on which cells are present.
std::set<VGTCell*> SetOf(const VGTListPtrVGTCell& cells)
{
  return std::set<VGTCell*>(cells.begin(), cells.end());
}
}  // namespace

TEST(RZQMoThickenTrackerHandlers, WhatEachCreationRecords)
{
  RZQTestFactory factory;
  VGTBody* input = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  VGTBody* result = VGTMakeBodyFromShape(factory, RZQTestCuboid(1, 1, 1, 9, 9, 9));
  // Faces and edges of both cubes. The pairs below are made by index alone; where the cells lie
  // plays no part in this test.
  const Cells a = RZQTestCellsOf(input, 2), r = RZQTestCellsOf(result, 2);
  const Cells ae = RZQTestCellsOf(input, 1), re = RZQTestCellsOf(result, 1);
  RZQTestJournal journal;
  RZQMoThickenTracker tracker;
  struct Case
  {
    const char* name;
    std::vector<VGTGeometry*> firsts, lasts;
    int info;
    // 1 when the handler accepts the item, even if it records nothing from it; 0 when it refuses.
    unsigned char answer;
  };
  // The rows share one journal, and Run reads it later, so their order matters. r[4] is reported
  // twice, first as the gap face of an edge and then as an inward child of a[4]; the lookups below
  // expect the gap entry to survive that.
  const std::vector<Case> cases = {
    {"info 2: outward", {a[0]}, {r[0]}, 2, 1},
    {"info 1: inward", {a[1]}, {r[1]}, 1, 1},
    {"no info: inward", {a[2]}, {r[2]}, 0, 1},
    {"info 3: nothing", {a[3]}, {r[3]}, 3, 1},
    {"an edge: a gap face", {ae[0]}, {r[4]}, 0, 1},
    {"two faces made: both", {a[4]}, {r[4], r[5]}, 0, 1},
    {"an edge made: passed over", {a[5]}, {re[0]}, 0, 1},
    {"a null made", {a[5]}, {nullptr}, 0, 0},
    {"its own parent", {r[5]}, {r[5]}, 0, 0},
    {"from nothing: a sliver", {}, {r[3]}, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tracker.OnCreation(Report(journal, VGTYDNJournal::Creation, c.firsts, c.lasts, c.info)), c.answer)
      << c.name;
  // A missing item is refused by both handlers.
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);
  EXPECT_EQ(tracker.OnModification(nullptr), 0);
  // Accepted, but it must leave no trace. The item stays in the journal, so the run below meets it
  // too.
  EXPECT_EQ(tracker.OnModification(Report(journal, VGTYDNJournal::Modification, {a[5]}, {r[5]})), 1);

  // A fresh tracker reads the same journal through Run, so the lookups below owe nothing to the
  // direct handler calls above.
  RZQMoThickenTracker run;
  run.Run(journal, input, result);
  EXPECT_EQ(run.GetChild(Q::Outward, a[0]), r[0]);
  EXPECT_EQ(run.GetChild(Q::Inward, a[1]), r[1]);
  EXPECT_EQ(run.GetChild(Q::Inward, a[2]), r[2]);
  // Info 3 was accepted with answer 1, yet a[3] must have a child on neither side.
  EXPECT_EQ(run.GetChild(Q::Inward, a[3]), nullptr);
  EXPECT_EQ(run.GetChild(Q::Outward, a[3]), nullptr);
  EXPECT_EQ(run.GetChild(Q::Gap, ae[0]), r[4]);
  EXPECT_EQ(run.GetParent(Q::Gap, r[4]), ae[0]);
  EXPECT_EQ(run.GetChild(Q::Inward, a[4]), r[5]) << "the later of the two replaces the first";
  EXPECT_EQ(run.GetChild(Q::Inward, a[5]), nullptr) << "nothing from the modification";
  // The cast forces the number 5 in as a qualifier. The answer must be null although a[0] does
  // have an outward child.
  EXPECT_EQ(run.GetChild(static_cast<Q>(5), a[0]), nullptr);
  // Copy construction and assignment are tried separately, one by a lookup of a child and the
  // other by a lookup of a parent.
  RZQMoThickenTracker copy(run);
  EXPECT_EQ(copy.GetChild(Q::Gap, ae[0]), r[4]);
  RZQMoThickenTracker assigned;
  assigned = run;
  EXPECT_EQ(assigned.GetParent(Q::Outward, r[0]), a[0]);
}

// A 10 x 10 sheet thickened between 0 and 1: its inner side on its own
// plane, its outer side 1 above, a 10 x 1 wall on each of its four edges.
TEST(RZQMoThickenTrackerOnAThickening, ASquareSheetBecomesASlabWithFourWalls)
{
  RZQTestFactory factory;
  // The operator must run on this context, because its journal is the one the tracker reads
  // afterwards.
  RZQTestJournalledContext journalled;
  // The default gp_Pln is the plane z = 0 with its normal along z, so the offsets 0 and 1 become
  // heights.
  VGTBody* sheet = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeFace(gp_Pln(), 0, 10, 0, 10).Face());
  VGTBody* slab = RZQTestRunOperator(VGTHQWCreateThickSurface(&journalled.context, sheet, 0.0, 1.0, 1));
  ASSERT_NE(slab, nullptr);
  // Two sides and four walls.
  EXPECT_EQ(RZQTestCellsOf(slab, 2).size(), 6u);
  // 10 x 10 x 1.
  EXPECT_NEAR(RZQTestVolume(slab), 100.0, 1e-6);
  RZQMoThickenTracker tracker;
  tracker.Run(journalled.journal, sheet, slab);

  VGTCell* face = RZQTestCellsOf(sheet, 2).front();
  VGTCell* inner = tracker.GetChild(Q::Inward, face);
  VGTCell* outer = tracker.GetChild(Q::Outward, face);
  // The distance checks below need real cells, so a missing side ends the test here.
  ASSERT_TRUE(inner && outer);
  EXPECT_TRUE(RZQTestLiesAtDistance(inner, face, 0.0, sheet)) << "the side at the smaller offset";
  EXPECT_TRUE(RZQTestLiesAtDistance(outer, face, 1.0, sheet)) << "1 along the sheet's normal";
  EXPECT_EQ(tracker.GetParent(Q::Inward, inner), face);
  EXPECT_EQ(tracker.GetParent(Q::Outward, outer), face);
  const Cells edges = RZQTestCellsOf(sheet, 1);
  ASSERT_EQ(edges.size(), 4u);
  for (VGTCell* edge : edges)
  {
    VGTCell* wall = tracker.GetChild(Q::Gap, edge);
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(RZQTestLiesOn(edge, wall)) << "the wall holds its edge";
    // For dimension 2 the mass is the area: an edge of length 10 swept over a thickness of 1.
    EXPECT_NEAR(RZQTestProperties(wall, 2).Mass(), 10.0, 1e-6);
    EXPECT_EQ(tracker.GetParent(Q::Gap, wall), edge);
  }
  for (VGTCell* resultFace : RZQTestCellsOf(slab, 2))
  {
    // A new list for each face, so nothing found for one face can be counted for the next.
    VGTListPtrVGTCell between;
    tracker.GetParentSliverFace(resultFace, between);
    EXPECT_EQ(between.Size(), 0) << "no slivers";
  }
  EXPECT_EQ(tracker.GetChildSliverFace(face), nullptr);
  EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString()));

  RZQTestScratchDirectory scratch;
  EXPECT_TRUE(tracker.AutoTest(scratch.Name()));
  // One file for each recorded pair, numbered from 1 within its qualifier: four walls, one inward
  // and one outward face. Vectors compare in order, so the names stand here alphabetically.
  EXPECT_EQ(scratch.FileNames(),
            (std::vector<std::string>{"ThickenTracker_AutoTest_Gap1.NYDN", "ThickenTracker_AutoTest_Gap2.NYDN",
                                      "ThickenTracker_AutoTest_Gap3.NYDN", "ThickenTracker_AutoTest_Gap4.NYDN",
                                      "ThickenTracker_AutoTest_Inward1.NYDN",
                                      "ThickenTracker_AutoTest_Outward1.NYDN"}));
}

// Slivers over the cube hollowed inwards by 1 (its top open): the inner
// bottom face, said to be created from nothing, meets the inner front and
// the inner left face at its corner (1, 1, 1).
TEST(RZQMoThickenTrackerSlivers, ASliverLiesBetweenTheInputFacesOfTheInnerFacesAtOneOfItsVertices)
{
  RZQTestFactory factory;
  RZQTestJournalledContext journalled;
  VGTBody* cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  VGTFace* top = nullptr;
  VGTCell *front = nullptr, *left = nullptr;
  for (VGTCell* face : RZQTestCellsOf(cube, 2))
  {
    VGTMathBox box;
    static_cast<VGTFace*>(face)->GetBoundingBox(box);
    const VGTMathPoint c = box.GetCenter();
    // Faces are told apart by the centres of their boxes: the top has (5, 5, 10), the front (5, 0,
    // 5), the left (0, 5, 5). On the other faces these coordinates stay clear of the limits.
    if (c.GetZ() > 9.999)
      top = static_cast<VGTFace*>(face);
    if (c.GetY() < 1e-9)
      front = face;
    if (c.GetX() < 1e-9)
      left = face;
  }
  VGTZKTShellOperatorPlus* op = VGTZKTCreateShellOperatorPlus(factory, &journalled.context, cube, -1.0, 0.0);
  // The open face has to be set before the operator runs.
  op->SetFacesToOpen(RZQTestList<VGTFace>({top}));
  VGTBody* hollow = RZQTestRunOperator(op);
  ASSERT_NE(hollow, nullptr);
  // Finds a face of the hollow body by the centre of its bounding box, or gives null. The cast in
  // the last return is needed because both returns of a lambda must deduce the same type.
  const auto innerAt = [&](double x, double y, double z) {
    for (VGTCell* face : RZQTestCellsOf(hollow, 2))
    {
      VGTMathBox box;
      static_cast<VGTFace*>(face)->GetBoundingBox(box);
      if (box.GetCenter().DistanceTo(VGTMathPoint(x, y, z)) < 1e-6)
        return face;
    }
    return static_cast<VGTCell*>(nullptr);
  };
  // The cavity spans 1 to 9 in x and y, but 1 to 10 in z because the top is open; hence the centre
  // height 5.5. The outer left face spans 0 to 10 and has its centre at 5.
  VGTCell* innerFront = innerAt(5, 1, 5.5);
  VGTCell* innerLeft = innerAt(1, 5, 5.5);
  VGTCell* innerBottom = innerAt(5, 5, 1);
  VGTCell* outerLeft = innerAt(0, 5, 5);
  ASSERT_TRUE(innerFront && innerLeft && innerBottom && outerLeft);

  struct Case
  {
    const char* name;
    VGTCell* second;  // recorded with `left` beside the inner front face
    int info;
    std::set<VGTCell*> between;
  };
  // In the first case both neighbours of the inner bottom at (1, 1, 1) have recorded parents,
  // which gives front and left. In the second, left is tied to the outer face, so the inner left
  // face has no parent and one known neighbour is not enough.
  const std::vector<Case> cases = {
    {"two inner faces", innerLeft, 1, {front, left}},
    {"one inner, one outer face", outerLeft, 2, {}},
  };
  for (const Case& c : cases)
  {
    // A new journal for each case, or the first case's record for left would still count in the
    // second.
    RZQTestJournal journal;
    Report(journal, VGTYDNJournal::Creation, {front}, {innerFront}, 1);
    Report(journal, VGTYDNJournal::Creation, {left}, {c.second}, c.info);
    // No first object: this is what makes the inner bottom a sliver.
    Report(journal, VGTYDNJournal::Creation, {}, {innerBottom});
    RZQMoThickenTracker tracker;
    tracker.Run(journal, cube, hollow);
    VGTListPtrVGTCell between;
    tracker.GetParentSliverFace(innerBottom, between);
    EXPECT_EQ(SetOf(between), c.between) << c.name;
    // The lookup the other way must agree: front leads to the sliver only when the sliver was
    // placed beside it.
    EXPECT_EQ(tracker.GetChildSliverFace(front), c.between.empty() ? nullptr : innerBottom) << c.name;
    EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString())) << c.name;
  }
}

TEST(RZQMoThickenTrackerSelfTest, AnEmptyTrackerFails)
{
  RZQTestFactory factory;
  VGTBody* input = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  VGTBody* result = VGTMakeBodyFromShape(factory, RZQTestCuboid(1, 1, 1, 9, 9, 9));
  RZQMoThickenTracker tracker;
  EXPECT_FALSE(tracker.AutoTest(VGTUnicodeString())) << "not run";
  RZQTestJournal journal;
  // Having run is not enough: an empty journal leaves no pair to test.
  tracker.Run(journal, input, result);
  EXPECT_FALSE(tracker.AutoTest(VGTUnicodeString())) << "no face recorded";
  // Shares no cell with the result, so the pair reported next has a real face as its child, but
  // one of the wrong body.
  VGTBody* elsewhere = VGTMakeBodyFromShape(factory, RZQTestCuboid(20, 0, 0, 30, 10, 10));
  Report(journal, VGTYDNJournal::Creation, {RZQTestCellsOf(input, 2).front()}, {RZQTestCellsOf(elsewhere, 2).front()});
  // The same tracker runs again on the journal, which now holds that one item.
  tracker.Run(journal, input, result);
  EXPECT_FALSE(tracker.AutoTest(VGTUnicodeString())) << "a child outside the result";
}
