// The hole tracker: which creation items it accepts (it records nothing),
// its runs and copies, on items written by hand and on the journal of a
// real hole through a plate.
#include <gtest/gtest.h>

#include <vector>

#include "RZQMoHoleTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopHole.h"

namespace
{
// The plate 20 x 20 x 5 drilled through its middle by a hole of radius 2
// under a context with a journal.
class RZQMoHoleTrackerTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQMoHoleTrackerTest()
  {
    plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 20, 20, 5));
    drilled = RZQTestRunOperator(
      VGTYDNCreateTopHole(factory, &context, plate, VGTMathPoint(10, 10, 0), VGTMathVector(0, 0, 1), 2.0));
  }

  RZQTestFactory factory;
  VGTBody* plate = nullptr;
  VGTBody* drilled = nullptr;
  RZQMoHoleTracker tracker;
};
}  // namespace

TEST_F(RZQMoHoleTrackerTest, AHoleRunLeavesTheTwoBodiesAndAcceptsTheWallsCreation)
{
  ASSERT_NE(drilled, nullptr);
  const std::vector<VGTCell*> faces = RZQTestCellsOf(drilled, 2);
  EXPECT_EQ(faces.size(), 7u);
  EXPECT_NEAR(RZQTestVolume(drilled), 2000.0 - 20.0 * VGTPI, 1e-6);
  tracker.Run(journal, plate, drilled);
  EXPECT_EQ(tracker.GetOriginal(), plate);
  EXPECT_EQ(tracker.GetResult(), drilled);
  // The journal's one face creation, the wall's, made from nothing: the
  // tracker accepts it.
  int walls = 0;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (item->GetType() != VGTYDNJournal::Creation || !item->GetLastObjs()[1]->IsATypeOf(VGTFaceType))
      continue;
    ++walls;
    EXPECT_EQ(item->GetFirstObjs().Size(), 0);
    EXPECT_EQ(tracker.OnCreation(item), 1);
  }
  EXPECT_EQ(walls, 1);

  // Refused runs keep the bodies; copies hold them.
  tracker.Run(nullptr, drilled, plate);
  tracker.Run(journal, nullptr, plate);
  tracker.Run(journal, drilled, nullptr);
  RZQMoHoleTracker copy(tracker);
  RZQMoHoleTracker assigned;
  assigned = tracker;
  for (RZQMoHoleTracker* other : {&tracker, &copy, &assigned})
  {
    EXPECT_EQ(other->GetOriginal(), plate);
    EXPECT_EQ(other->GetResult(), drilled);
  }
  tracker.Clear();
  EXPECT_EQ(tracker.GetOriginal(), nullptr);
  EXPECT_EQ(copy.GetResult(), drilled);
}

TEST_F(RZQMoHoleTrackerTest, ACreationIsAcceptedForOneFaceFromNothingOrFromACell)
{
  ASSERT_NE(drilled, nullptr);
  const std::vector<VGTCell*> faces = RZQTestCellsOf(drilled, 2);
  const std::vector<VGTCell*> edges = RZQTestCellsOf(drilled, 1);
  VGTGeometry* point = factory->CreatePoint(0, 0, 0);
  RZQTestJournal story;
  const struct
  {
    const char* what;
    std::initializer_list<VGTGeometry*> firsts, lasts;
    unsigned char answer;
  } cases[] = {
    {"a face from nothing", {}, {faces[0]}, 1},
    {"a face from a face", {faces[1]}, {faces[0]}, 1},
    {"a face from an edge and a point", {edges[0], point}, {faces[0]}, 1},
    {"a face from a point", {point}, {faces[0]}, 0},
    {"a face from null", {nullptr}, {faces[0]}, 0},
    {"an edge", {}, {edges[0]}, 0},
    {"two faces", {}, {faces[0], faces[1]}, 0},
    {"a null face", {}, {nullptr}, 0},
    {"nothing made", {faces[0]}, {}, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tracker.OnCreation(story->Report(VGTYDNJournal::Creation, RZQTestGeometryList(c.firsts), RZQTestGeometryList(c.lasts))),
              c.answer);
  }
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);
  // A run on that story holds the bodies alone, as after the hole's.
  tracker.Run(story, plate, drilled);
  EXPECT_EQ(tracker.GetOriginal(), plate);
  EXPECT_EQ(tracker.GetResult(), drilled);
}
