// The shell-from-closed-wire tracker: the journal of a real shell made from
// a 10 x 20 rectangle, the items it records and those it refuses, its query
// and copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RZQMoCreateShellFromClosedWireTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTZKTTopologicalAutomaticFill.h"

namespace
{
using Q = RZQMoCreateShellFromClosedWireTracker::Qualifier_e;
using Cells = std::vector<VGTCell*>;

// A closed rectangle wire 10 x 20 in z = 0 and the shell that the automatic
// fill makes from it under a context with a journal.
class RZQMoCreateShellFromClosedWireTrackerTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  // ASSERT macros can't be used in a constructor, so both pointers start as null and each test
  // checks `shell` itself before using it.
  RZQMoCreateShellFromClosedWireTrackerTest()
  {
    wire = VGTMakeBodyFromShape(factory, RZQTestRectangleWire(10, 20));
    shell = RZQTestRunOperator(VGTZKTCreateTopologicalAutomaticFill(factory, &context, RZQTestBodyList({wire}),
                                                                    VGTListPtrVGTBody(),
                                                                    VGTTopologicalFillBoundedByWires));
  }

  RZQTestFactory factory;
  VGTBody* wire = nullptr;
  VGTBody* shell = nullptr;
  RZQMoCreateShellFromClosedWireTracker tracker;
};
}  // namespace

TEST_F(RZQMoCreateShellFromClosedWireTrackerTest, EachWireEdgeAndVertexMapsToANewCellOnIt)
{
  ASSERT_NE(shell, nullptr);
  // This count has to hold before the next line indexes the list. One face of 10 x 20 gives the
  // area 200.
  ASSERT_EQ(RZQTestCellsOf(shell, 2).size(), 1u);
  EXPECT_NEAR(RZQTestProperties(RZQTestCellsOf(shell, 2)[0], 2).Mass(), 200.0, 1e-9);
  tracker.Run(journal, wire, shell);
  EXPECT_EQ(tracker.GetOriginal(), wire);
  EXPECT_EQ(tracker.GetResult(), shell);
  // Edges first, then vertices. A rectangle has four of each, so one expected count of 4 serves
  // both passes.
  for (int dimension : {1, 0})
  {
    SCOPED_TRACE("dimension " + std::to_string(dimension));
    const Cells cells = RZQTestCellsOf(wire, dimension);
    ASSERT_EQ(cells.size(), 4u);
    Cells children;
    for (VGTCell* cell : cells)
    {
      VGTCell* child = tracker.GetChild(Q::Created, cell);
      ASSERT_NE(child, nullptr);
      EXPECT_NE(child, cell) << "a new cell";
      EXPECT_TRUE(shell->Contains(child));
      EXPECT_EQ(child->GetDimension(), dimension);
      EXPECT_TRUE(RZQTestLiesOn(cell, child)) << "the wire cell lies on its shell cell too";
      // The same cell has just answered for `Created`, so a null here shows that the qualifier
      // takes part in the lookup.
      EXPECT_EQ(tracker.GetChild(Q(1), cell), nullptr);
      children.push_back(child);
    }
    // `std::unique` only finds equal neighbours, hence the sort. It breaks the pairing of
    // `children` with `cells`, so the lambda below asks the tracker again instead of indexing
    // `children`.
    std::sort(children.begin(), children.end());
    EXPECT_EQ(std::unique(children.begin(), children.end()), children.end()) << "four different cells";
    const auto child = [&](VGTCell* cell) { return Cells{tracker.GetChild(Q::Created, cell)}; };
    EXPECT_TRUE(RZQTestProvenanceHolds(cells, child, 4));
  }
  // The map is keyed by wire cells, so a cell of the shell has no entry.
  EXPECT_EQ(tracker.GetChild(Q::Created, RZQTestCellsOf(shell, 2)[0]), nullptr);
}

TEST_F(RZQMoCreateShellFromClosedWireTrackerTest, OnlyEdgesAndVerticesMadeFromEdgesAndVerticesAreRecorded)
{
  ASSERT_NE(shell, nullptr);
  const Cells wireEdges = RZQTestCellsOf(wire, 1);
  const Cells shellEdges = RZQTestCellsOf(shell, 1);
  const Cells shellVertices = RZQTestCellsOf(shell, 0);
  VGTCell* face = RZQTestCellsOf(shell, 2)[0];
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  RZQTestJournal story;
  // The order of the rows matters: the second reuses `wireEdges[0]` to overwrite the first.
  // `wireEdges[2]` and `wireEdges[3]` occur only in refused rows, so that any entry for them after
  // the replay would betray a refused item.
  const struct
  {
    const char* what;
    // The arrays behind these lists live as long as `cases`, because it is initialised in place. A
    // row returned from a function would leave them dangling.
    std::initializer_list<VGTGeometry*> firsts, lasts;
    // An answer of 1 means accepted, not recorded: the edge from nothing gives 1 and adds no
    // entry.
    unsigned char answer;
    VGTCell* recorded;  // the wire edge that maps to the item's last object
  } cases[] = {
    {"an edge from an edge", {wireEdges[0]}, {shellEdges[0]}, 1, wireEdges[0]},
    {"the same wire edge again", {wireEdges[0]}, {shellEdges[1]}, 1, wireEdges[0]},
    {"a vertex from an edge and a face", {wireEdges[1], face}, {shellVertices[0]}, 1, wireEdges[1]},
    {"an edge from nothing", {}, {shellEdges[2]}, 1, nullptr},
    {"a face from an edge", {wireEdges[2]}, {face}, 0, nullptr},
    {"an edge from a face", {face}, {shellEdges[2]}, 0, nullptr},
    {"an edge from a point", {point}, {shellEdges[2]}, 0, nullptr},
    {"an edge from null", {nullptr}, {shellEdges[2]}, 0, nullptr},
    {"two edges", {wireEdges[3]}, {shellEdges[2], shellEdges[3]}, 0, nullptr},
    {"a point", {wireEdges[3]}, {point}, 0, nullptr},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTYDNJournalItem* item = story->Report(VGTYDNJournal::Creation, RZQTestGeometryList(c.firsts), RZQTestGeometryList(c.lasts));
    EXPECT_EQ(tracker.OnCreation(item), c.answer);
    // The lookup must follow its own item at once: `wireEdges[0]` maps to `shellEdges[0]` only
    // until the second row moves it to `shellEdges[1]`.
    if (c.recorded)
    {
      // The cast holds because rows with a `recorded` edge have a cell as their last object; the
      // row that makes a point has null there.
      EXPECT_EQ(tracker.GetChild(Q::Created, c.recorded), static_cast<VGTCell*>(*c.lasts.begin()));
    }
  }
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);
  tracker.Run(story, wire, shell);
  EXPECT_EQ(tracker.GetChild(Q::Created, wireEdges[0]), shellEdges[1]) << "the later item wins";
  // The face was a source beside `wireEdges[1]` in an accepted item, yet only the edge got an
  // entry.
  for (VGTCell* cell : {wireEdges[2], wireEdges[3], face})
    EXPECT_EQ(tracker.GetChild(Q::Created, cell), nullptr);

  // Refused runs keep the map; copies hold it apart.
  tracker.Run(nullptr, wire, shell);
  tracker.Run(journal, nullptr, shell);
  tracker.Run(journal, wire, nullptr);
  RZQMoCreateShellFromClosedWireTracker copy(tracker);
  RZQMoCreateShellFromClosedWireTracker assigned;
  // Assigning to an existing tracker exercises `operator=`; initialising it from `tracker` would
  // call the copy constructor again.
  assigned = tracker;
  // Clearing the source before looking at the copies would expose a map shared between them.
  tracker.Clear();
  EXPECT_EQ(tracker.GetChild(Q::Created, wireEdges[0]), nullptr);
  EXPECT_EQ(tracker.GetOriginal(), nullptr);
  for (RZQMoCreateShellFromClosedWireTracker* other : {&copy, &assigned})
  {
    // The copies were taken after the refused runs, so `shellEdges[1]` here also shows that those
    // runs left the map alone.
    EXPECT_EQ(other->GetChild(Q::Created, wireEdges[0]), shellEdges[1]);
    EXPECT_EQ(other->GetResult(), shell);
  }
}
