// The transform tracker on the report of the transformation manager: a
// 10 x 20 x 30 box moved by (5, 0, 0), every cell to its translate; and the
// rule of its handlers on items written by hand.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "RZQMoTransformTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTMathTransformation.h"
#include "VGTOCCTBridge.h"
#include "VGTTransfoManager.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using Cells = std::vector<VGTCell*>;

// Every cell of the body: faces, edges, vertices, volumes.
Cells AllCellsOf(const VGTBody* body)
{
  Cells cells;
  for (int dimension : {2, 1, 0, 3})
    for (VGTCell* cell : RZQTestCellsOf(body, dimension))
      cells.push_back(cell);
  return cells;
}

class RZQMoTransformTrackerTest : public ::testing::Test
{
protected:
  RZQMoTransformTrackerTest() { box = VGTMakeBodyFromShape(factory, RZQTestBox()); }
  // The image of the box by the shift, its manager's report written into
  // `into` with items of the type.
  VGTBody* Move(int type, VGTYDNJournalList* into)
  {
    VGTTransfoManager manager(shift, factory, VGTTransfoManager::PlainMode);
    manager.Add(box);
    manager.Run();
    manager.Report(into, type);
    return static_cast<VGTBody*>(manager.ReadImage(box));
  }

  RZQTestFactory factory;
  VGTBody* box = nullptr;
  const VGTMathTransformation shift{VGTMathVector(5, 0, 0)};
  RZQTestJournal journal;
  RZQMoTransformTracker tracker;
};
}  // namespace

TEST_F(RZQMoTransformTrackerTest, EveryCellOfTheBoxHasItsTranslateAsItsOneImage)
{
  // The manager reports by creation or by modification: both read alike.
  for (int type : {21, 23})
  {
    SCOPED_TRACE(type);
    RZQTestJournal report;
    VGTBody* image = Move(type, report);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(report->GetNumberOfReports(), 1 + 27) << "the bodies, then 6 + 12 + 8 + 1 cells";
    EXPECT_EQ(report->GetReport(1)->CastToReportItem()->GetFirstObjs()[1], box) << "the bodies' item";
    tracker.Run(report, box, image);
    EXPECT_EQ(tracker.GetOriginal(), box);
    EXPECT_EQ(tracker.GetResult(), image);

    const Cells sources = AllCellsOf(box);
    ASSERT_EQ(sources.size(), 27u);
    std::set<VGTCell*> images;
    for (VGTCell* source : sources)
    {
      VGTCell* moved = tracker.GetChild(source);
      ASSERT_NE(moved, nullptr);
      EXPECT_TRUE(image->Contains(moved));
      EXPECT_EQ(moved->GetDimension(), source->GetDimension());
      images.insert(moved);
    }
    EXPECT_EQ(images.size(), 27u) << "one image each, no two alike";
    EXPECT_TRUE(RZQTestProvenanceHolds(
      sources, [&](VGTCell* source) { return Cells{tracker.GetChild(source)}; }, 27, 0.001, &shift));
    // The translate of the face x = 0 does not lie on the face unmoved, nor
    // on the face x = 10 moved: the check sees the shift.
    EXPECT_FALSE(RZQTestLiesOn(tracker.GetChild(sources[0]), sources[0]));
    EXPECT_FALSE(RZQTestLiesOnMoved(tracker.GetChild(sources[0]), sources[1], shift));
    EXPECT_FALSE(RZQTestLiesOnMoved(tracker.GetChild(sources.back()), sources.back(), VGTMathTransformation()))
      << "the volume";
    for (VGTCell* moved : images)
      EXPECT_EQ(tracker.GetChild(moved), nullptr) << "nothing maps from an image";
  }
}

TEST_F(RZQMoTransformTrackerTest, TheHandlersRecordEachLastObjectUnderTheFirstFirstObject)
{
  const Cells a = RZQTestCellsOf(box, 2);
  const struct
  {
    const char* what;
    std::initializer_list<VGTGeometry*> firsts, lasts;
    unsigned char answer;
    VGTCell* child;  // of a[0] afterwards
  } cases[] = {
    {"one image", {a[0]}, {a[1]}, 1, a[1]},
    {"two images: the last stands", {a[0]}, {a[1], a[3]}, 1, a[3]},
    {"two parents: the first counts", {a[0], a[2]}, {a[1]}, 1, a[1]},
    {"no last object", {a[0]}, {}, 1, nullptr},
    {"no first object", {}, {a[1]}, 1, nullptr},
    {"a null last object", {a[0]}, {nullptr, a[1]}, 0, nullptr},
    {"the first object as its own image stops the item", {a[0]}, {a[0], a[1]}, 0, nullptr},
    {"an image after it is recorded", {a[0]}, {a[1], a[0]}, 0, a[1]},
    {"a null parent", {nullptr}, {a[1]}, 0, nullptr},
    {"bodies pass over", {box}, {a[1]}, 1, nullptr},
  };
  for (VGTYDNJournal::Type type : {VGTYDNJournal::Creation, VGTYDNJournal::Modification})
    for (const auto& c : cases)
    {
      SCOPED_TRACE(c.what);
      tracker.Clear();
      VGTYDNJournalItem* item = journal.Report(type, c.firsts, c.lasts);
      EXPECT_EQ(type == VGTYDNJournal::Creation ? tracker.OnCreation(item) : tracker.OnModification(item), c.answer);
      EXPECT_EQ(tracker.GetChild(a[0]), c.child);
    }
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);
  EXPECT_EQ(tracker.OnModification(nullptr), 0);
}

TEST_F(RZQMoTransformTrackerTest, ARunWithoutAllThreeKeepsWhatTheTrackerHeld)
{
  VGTBody* image = Move(21, journal);
  tracker.Run(journal, box, image);
  VGTCell* face = RZQTestCellsOf(box, 2).front();
  VGTCell* moved = tracker.GetChild(face);
  ASSERT_NE(moved, nullptr);
  tracker.Run(nullptr, box, image);
  tracker.Run(journal, nullptr, image);
  tracker.Run(journal, box, nullptr);
  EXPECT_EQ(tracker.GetChild(face), moved);

  // A copy is a tracker of its own.
  RZQMoTransformTracker copy(tracker);
  tracker.Clear();
  EXPECT_EQ(copy.GetChild(face), moved);
  EXPECT_EQ(tracker.GetChild(face), nullptr);
}
