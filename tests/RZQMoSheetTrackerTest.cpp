// The sheet tracker after the automatic fill of a 10 x 20 rectangle: each
// wire edge to its sheet edge, the self-test and its files; and the rule of
// its creation handler on items written by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RZQMoSheetTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeoFactory.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTZKTTopologicalAutomaticFill.h"

namespace
{
using Cells = std::vector<VGTCell*>;

// The wire of the rectangle [0, 10] x [0, 20] and its sheet, made by the
// automatic fill under a context with a journal.
class RZQMoSheetTrackerTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  // The base class, which owns the context and journal, and the members are built before this body
  // runs, so the operator can already use factory and context here. A fatal assertion can't be
  // used in a constructor, so the tests themselves check that sheet is not null before they use
  // it.
  RZQMoSheetTrackerTest()
  {
    wire = VGTMakeBodyFromShape(factory, RZQTestRectangleWire(10, 20));
    // Running the fill also writes the creation items into the base's journal. The tests hand that
    // journal to the tracker afterwards; the tracker takes no part in the fill itself.
    sheet = RZQTestRunOperator(VGTZKTCreateTopologicalAutomaticFill(
      factory, &context, RZQTestBodyList({wire}), VGTListPtrVGTBody(), VGTTopologicalFillBoundedByWires));
    wireEdges = RZQTestCellsOf(wire, 1);
  }

  RZQTestFactory factory;
  VGTBody* wire = nullptr;
  VGTBody* sheet = nullptr;
  Cells wireEdges;
  // A second journal for items written by hand, kept apart from the base's journal so that the
  // fill's own items don't mix with them.
  RZQTestJournal own;
  RZQMoSheetTracker tracker;
};
}  // namespace

TEST_F(RZQMoSheetTrackerTest, EachWireEdgeGoesToANewSheetEdgeOnItsLine)
{
  ASSERT_NE(sheet, nullptr);
  tracker.Run(journal, wire, sheet);
  EXPECT_EQ(tracker.GetOriginal(), wire);
  EXPECT_EQ(tracker.GetResult(), sheet);
  ASSERT_EQ(wireEdges.size(), 4u);
  const Cells sheetEdges = RZQTestCellsOf(sheet, 1);
  Cells children;
  // The two lookups must be inverse to one another: the child found for an edge has to lead back
  // to that same edge. Length is compared as well, so a child of the wrong side of the rectangle
  // (10 against 20) is noticed.
  for (VGTCell* edge : wireEdges)
  {
    VGTCell* child = tracker.GetChild(edge);
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child, edge) << "a new cell";
    EXPECT_TRUE(sheet->Contains(child));
    EXPECT_FALSE(wire->Contains(child));
    EXPECT_EQ(tracker.GetParent(child), edge);
    EXPECT_NEAR(RZQTestLength(child), RZQTestLength(edge), 1e-9);
    children.push_back(child);
  }
  // The set drops duplicates, so a size of 4 proves that no two wire edges were given the same
  // child.
  EXPECT_EQ(std::set<VGTCell*>(children.begin(), children.end()).size(), 4u) << "four edges of the sheet";
  EXPECT_TRUE(RZQTestProvenanceHolds(wireEdges, [&](VGTCell* edge) { return Cells{tracker.GetChild(edge)}; }, 4));
  for (VGTCell* vertex : RZQTestCellsOf(wire, 0))
    EXPECT_EQ(tracker.GetChild(vertex), nullptr) << "vertices are not followed";
  EXPECT_EQ(RZQTestCellsOf(wire, 1), wireEdges) << "the wire body is unchanged";
  EXPECT_FALSE(RZQTestShareAnyTShape(VGTShapeOf(wire), VGTShapeOf(sheet)));

  EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString()));
  const RZQTestScratchDirectory directory;
  EXPECT_TRUE(tracker.AutoTest(directory.Name()));
  // One file is expected for each of the four recorded pairs, numbered from 1. The whole listing
  // is compared, so a missing or an additional file fails as well.
  EXPECT_EQ(directory.FileNames(),
            (std::vector<std::string>{"SheetTracker_AutoTest_1.NYDN", "SheetTracker_AutoTest_2.NYDN",
                                      "SheetTracker_AutoTest_3.NYDN", "SheetTracker_AutoTest_4.NYDN"}));

  // The copy must answer like its source at first. Clearing it then empties its pairs and its
  // result body, while the source still finds its child.
  RZQMoSheetTracker copy(tracker);
  EXPECT_EQ(copy.GetChild(wireEdges[0]), tracker.GetChild(wireEdges[0]));
  copy.Clear();
  EXPECT_EQ(copy.GetChild(wireEdges[0]), nullptr);
  EXPECT_EQ(copy.GetResult(), nullptr);
  EXPECT_NE(tracker.GetChild(wireEdges[0]), nullptr) << "the copy has maps of its own";
}

TEST_F(RZQMoSheetTrackerTest, TheCreationHandlerRecordsOneEdgeFromOneCell)
{
  ASSERT_NE(sheet, nullptr);
  const Cells sheetEdges = RZQTestCellsOf(sheet, 1);
  VGTCell* face = RZQTestCellsOf(sheet, 2).front();
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  // The answer and the recording are checked separately. An item with one object on either side is
  // answered with 1 even when it is passed over, as with a face made from an edge; a wrong count
  // or a null object gives 0. Only a single edge made from a single edge is recorded.
  const struct
  {
    const char* what;
    std::initializer_list<VGTGeometry*> firsts, lasts;
    unsigned char answer;
    bool recorded;
  } cases[] = {
    {"an edge from an edge", {wireEdges[0]}, {sheetEdges[0]}, 1, true},
    {"a face from an edge", {wireEdges[0]}, {face}, 1, false},
    {"an edge from an object that is no cell", {point}, {sheetEdges[0]}, 1, false},
    {"two edges from an edge", {wireEdges[0]}, {sheetEdges[0], sheetEdges[1]}, 0, false},
    {"an edge from two edges", {wireEdges[0], wireEdges[1]}, {sheetEdges[0]}, 0, false},
    {"a null object from an edge", {wireEdges[0]}, {nullptr}, 0, false},
    {"an edge from nothing", {}, {sheetEdges[0]}, 0, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Without this, the pair recorded by the first row would still be there for wireEdges[0], and
    // the rows that expect nothing recorded would fail.
    tracker.Clear();
    // The item goes straight to the handler, but it also stays in own, so the run at the end of
    // this test meets the items of the table again before the later ones.
    EXPECT_EQ(tracker.OnCreation(own.Report(VGTYDNJournal::Creation, c.firsts, c.lasts)), c.answer);
    EXPECT_EQ(tracker.GetChild(wireEdges[0]) != nullptr, c.recorded);
  }
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);

  // A later item about the same edge replaces its value; a modification
  // records nothing.
  tracker.Clear();
  own.Report(VGTYDNJournal::Creation, {wireEdges[0]}, {sheetEdges[0]});
  own.Report(VGTYDNJournal::Creation, {wireEdges[0]}, {sheetEdges[1]});
  own.Report(VGTYDNJournal::Modification, {wireEdges[1]}, {sheetEdges[2]});
  // Replayed in journal order, wireEdges[0] gets sheetEdges[0] and finally sheetEdges[1], so the
  // last item decides. wireEdges[1] occurs only in the refused item with two first edges and in
  // the modification, so it stays without a child.
  tracker.Run(own, wire, sheet);
  EXPECT_EQ(tracker.GetChild(wireEdges[0]), sheetEdges[1]);
  EXPECT_EQ(tracker.GetChild(wireEdges[1]), nullptr);
}

TEST_F(RZQMoSheetTrackerTest, ARunWithoutAllThreeKeepsWhatTheTrackerHeld)
{
  ASSERT_NE(sheet, nullptr);
  tracker.Run(journal, wire, sheet);
  VGTCell* child = tracker.GetChild(wireEdges[0]);
  // One argument is null in each of these three runs. The pairs and the result of the complete run
  // before them must survive, so a refused run may not clear anything first.
  tracker.Run(nullptr, wire, sheet);
  tracker.Run(journal, nullptr, sheet);
  tracker.Run(journal, wire, nullptr);
  EXPECT_EQ(tracker.GetChild(wireEdges[0]), child);
  EXPECT_EQ(tracker.GetResult(), sheet);

  // The self-test fails on a pair that does not hold, and without bodies.
  own.Report(VGTYDNJournal::Creation, {wireEdges[0]}, {wireEdges[1]});
  // The hand-written item gives wireEdges[0] the child wireEdges[1], which belongs to the wire
  // body. One such pair is enough for the self-test to fail.
  tracker.Run(own, wire, sheet);
  EXPECT_FALSE(tracker.AutoTest(VGTUnicodeString())) << "the child is no edge of the sheet";
  RZQMoSheetTracker empty;
  EXPECT_FALSE(empty.AutoTest(VGTUnicodeString()));
}
