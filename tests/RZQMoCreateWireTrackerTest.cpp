// The create-wire tracker: what creation items record on journals written
// by hand over curves, its query, refused runs and copies, and the journal
// of a real wire made from a line and an arc.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RZQMoCreateWireTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCircle.h"
#include "VGTCrvLimits.h"
#include "VGTGeometricType.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTVertex.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopWire.h"

namespace
{
using Q = RZQMoCreateWireTracker::Qualifier_e;
using Objects = std::vector<VGTGeometry*>;

// A line from the origin to (10, 0, 0) and the circle of radius 5 about
// (10, 5, 0) in z = 0, whose quarter from (10, 0, 0) to (15, 5, 0) goes on
// from the line's end; `wire` is the wire the operator makes of the two,
// under a context with a journal.
class RZQMoCreateWireTrackerTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQMoCreateWireTrackerTest()
  {
    line = factory->CreateLine({0, 0, 0}, {10, 0, 0});
    arc = factory->CreateCircle(5.0, VGTMathPlane(VGTMathPoint(10, 5, 0), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0)),
                                0.0, 2.0 * VGTPI);
    VGTCurve* curves[2] = {line, arc};
    const VGTCrvLimits limits[2] = {VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(10)),
                                    VGTCrvLimits(VGTCrvParam(1.5 * VGTPI), VGTCrvParam(2.0 * VGTPI))};
    const short orientations[2] = {1, 1};
    wire = RZQTestRunOperator(VGTYDNCreateTopWire(factory, &context, 2, curves, limits, orientations));
  }
  Objects Children(int q, VGTGeometry* geometry, bool expected)
  {
    VGTListPtrVGTGeometry out;
    EXPECT_EQ(tracker.GetChildren(Q(q), geometry, out), expected);
    return Objects(out.begin(), out.end());
  }
  // The wire's vertex at the point; null when it has none there.
  VGTCell* VertexAt(double x, double y)
  {
    for (VGTCell* vertex : RZQTestCellsOf(wire, 0))
    {
      const VGTMathPoint point = static_cast<VGTVertex*>(vertex)->GetPoint()->GetMathPoint();
      if (std::abs(point.GetX() - x) < 1e-9 && std::abs(point.GetY() - y) < 1e-9)
        return vertex;
    }
    return nullptr;
  }

  RZQTestFactory factory;
  VGTCurve* line = nullptr;
  VGTCurve* arc = nullptr;
  VGTBody* wire = nullptr;
  RZQMoCreateWireTracker tracker;
};
}  // namespace

TEST_F(RZQMoCreateWireTrackerTest, EachCurveGivesItsEdgeAndTheVertexMadeFromItAlone)
{
  ASSERT_NE(wire, nullptr);
  tracker.Run(journal, wire);
  EXPECT_EQ(tracker.GetResult(), wire);
  const std::vector<VGTCell*> edges = RZQTestCellsOf(wire, 1);
  ASSERT_EQ(edges.size(), 2u);
  VGTCell* start = VertexAt(0, 0);
  VGTCell* shared = VertexAt(10, 0);
  VGTCell* end = VertexAt(15, 5);
  ASSERT_TRUE(start && shared && end);

  const Objects ofLine = Children(Q::Created, line, true);
  const Objects ofArc = Children(Q::Created, arc, true);
  EXPECT_EQ(ofLine, (Objects{edges[0], start}));
  EXPECT_EQ(ofArc, (Objects{edges[1], end}));
  EXPECT_NEAR(RZQTestLength(edges[0]), 10.0, 1e-9);
  EXPECT_NEAR(RZQTestLength(edges[1]), 2.5 * VGTPI, 1e-9) << "a quarter of the circle";
  for (const Objects* made : {&ofLine, &ofArc})
    for (VGTGeometry* object : *made)
      EXPECT_NE(object, shared) << "the vertex the two share is made from both";

  // A query appends; another qualifier, another curve or null give false.
  VGTListPtrVGTGeometry out;
  out.Append(arc);
  EXPECT_TRUE(tracker.GetChildren(Q::Created, line, out));
  EXPECT_EQ(Objects(out.begin(), out.end()), (Objects{arc, edges[0], start}));
  EXPECT_TRUE(Children(1, line, false).empty());
  EXPECT_TRUE(Children(Q::Created, factory->CreateLine({0, 0, 1}, {1, 0, 1}), false).empty());
  EXPECT_TRUE(Children(Q::Created, nullptr, false).empty());
}

TEST_F(RZQMoCreateWireTrackerTest, ACreationFromOneCurveAppendsEveryObjectAndOthersRecordNothing)
{
  ASSERT_NE(wire, nullptr);
  const std::vector<VGTCell*> edges = RZQTestCellsOf(wire, 1);
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  RZQTestJournal story;
  const auto report = [&](std::initializer_list<VGTGeometry*> firsts, std::initializer_list<VGTGeometry*> lasts) {
    return story->Report(VGTYDNJournal::Creation, RZQTestGeometryList(firsts), RZQTestGeometryList(lasts));
  };
  const struct
  {
    const char* what;
    VGTYDNJournalItem* item;
    unsigned char answer;
  } cases[] = {
    {"two edges from one curve", report({line}, {edges[0], edges[1]}), 1},
    {"the same edge again", report({line}, {edges[0]}), 1},
    {"an edge from two curves", report({line, arc}, {edges[1]}), 1},
    {"nothing made", report({arc}, {}), 0},
    {"an edge from a point", report({point}, {edges[0]}), 0},
    {"an edge from a cell", report({edges[1]}, {edges[0]}), 0},
    {"an edge from null", report({nullptr}, {edges[0]}), 0},
    {"an edge from nothing", report({}, {edges[0]}), 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQMoCreateWireTracker fresh;
    EXPECT_EQ(fresh.OnCreation(c.item), c.answer);
  }
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);
  tracker.Run(story, wire);
  EXPECT_EQ(Children(Q::Created, line, true), (Objects{edges[0], edges[1], edges[0]})) << "in order, repeats kept";
  EXPECT_TRUE(Children(Q::Created, arc, false).empty()) << "two curves record nothing";

  // Refused runs keep the story; copies hold it apart; a full run starts
  // afresh.
  tracker.Run(nullptr, wire);
  tracker.Run(journal, nullptr);
  EXPECT_EQ(Children(Q::Created, line, true).size(), 3u);
  RZQMoCreateWireTracker copy(tracker);
  RZQMoCreateWireTracker assigned;
  assigned = tracker;
  tracker.Run(journal, wire);
  EXPECT_EQ(Children(Q::Created, line, true).size(), 2u);
  for (RZQMoCreateWireTracker* other : {&copy, &assigned})
  {
    VGTListPtrVGTGeometry out;
    EXPECT_TRUE(other->GetChildren(Q::Created, line, out));
    EXPECT_EQ(out.Size(), 3);
    EXPECT_EQ(other->GetResult(), wire);
  }
  tracker.Clear();
  EXPECT_EQ(tracker.GetResult(), nullptr);
  EXPECT_TRUE(Children(Q::Created, line, false).empty());
}
