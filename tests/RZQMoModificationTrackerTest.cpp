// The modification tracker after the knit of an open box and its lid (the
// list form over the two bodies): each sewn face to its one result face,
// the bottom left as it was, the self-test and its numbering; and the rule
// of its handler and runs on items written by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RZQMoModificationTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestScratchDirectory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTHQWNewTopAssemble.h"
#include "VGTOCCTBridge.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using Cells = std::vector<VGTCell*>;

// The open box (its five faces in the body's order: x = 0, x = 10, y = 0,
// y = 10, z = 0) and the lid, knitted under a context with a journal.
class RZQMoModificationTrackerTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  RZQMoModificationTrackerTest()
  {
    box = VGTMakeBodyFromShape(factory, RZQTestOpenBox());
    lid = VGTMakeBodyFromShape(factory, RZQTestLid());
    inputs = RZQTestBodyList({box, lid});
    knitted = RZQTestRunOperator(VGTHQWCreateNewTopAssemble(factory, &context, inputs));
    boxFaces = RZQTestCellsOf(box, 2);
    lidFace = RZQTestCellsOf(lid, 2).front();
  }

  RZQTestFactory factory;
  VGTBody* box = nullptr;
  VGTBody* lid = nullptr;
  VGTBody* knitted = nullptr;
  VGTListPtrVGTBody inputs;
  Cells boxFaces;
  VGTCell* lidFace = nullptr;
  RZQTestJournal own;
  RZQMoModificationTracker tracker;
};
}  // namespace

TEST_F(RZQMoModificationTrackerTest, EachSewnFaceBecomesOneFaceOfTheClosedShell)
{
  ASSERT_NE(knitted, nullptr);
  const Cells faces = RZQTestCellsOf(knitted, 2);
  ASSERT_EQ(faces.size(), 6u);
  ASSERT_EQ(RZQTestCellsOf(knitted, 1).size(), 12u);
  ASSERT_EQ(boxFaces.size(), 5u);
  tracker.Run(journal, inputs, knitted);
  EXPECT_EQ(tracker.GetOriginal(), nullptr);
  EXPECT_EQ(tracker.GetResult(), knitted);
  EXPECT_EQ(tracker.GetOriginals().Size(), 2);

  // The lid and the four sides each map to a face of the result, on their
  // own surface, and back; the bottom is a face of the result itself.
  Cells sewn = {boxFaces[0], boxFaces[1], boxFaces[2], boxFaces[3], lidFace};
  for (VGTCell* face : sewn)
  {
    VGTCell* child = tracker.GetChild(face);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(knitted->Contains(child));
    EXPECT_EQ(tracker.GetParent(child), face);
  }
  EXPECT_TRUE(RZQTestProvenanceHolds(sewn, [&](VGTCell* face) { return Cells{tracker.GetChild(face)}; }, 5));
  EXPECT_EQ(tracker.GetChild(boxFaces[4]), nullptr);
  EXPECT_TRUE(knitted->Contains(boxFaces[4]));

  // The self-test numbers the lid's face after the box's five.
  EXPECT_TRUE(tracker.AutoTest(VGTUnicodeString()));
  const RZQTestScratchDirectory directory;
  EXPECT_TRUE(tracker.AutoTest(directory.Name()));
  EXPECT_EQ(directory.FileNames(),
            (std::vector<std::string>{"KnitTracker_AutoTest_1.NYDN", "KnitTracker_AutoTest_2.NYDN",
                                      "KnitTracker_AutoTest_3.NYDN", "KnitTracker_AutoTest_4.NYDN",
                                      "KnitTracker_AutoTest_6.NYDN"}));
  EXPECT_TRUE(RZQMoModificationTracker::AutoTest(journal, inputs, knitted, VGTUnicodeString()));
}

TEST_F(RZQMoModificationTrackerTest, TheSelfTestGoesOnPastAFaceMissingFromTheResult)
{
  ASSERT_NE(knitted, nullptr);
  // A journal that tells of the lid alone: the box's sides, neither mapped
  // nor faces of the result, make the answer false, and the lid's pair is
  // still checked and written.
  tracker.Run(journal, inputs, knitted);
  VGTCell* lidChild = tracker.GetChild(lidFace);
  ASSERT_NE(lidChild, nullptr);
  own.Report(VGTYDNJournal::Modification, {lidFace}, {lidChild});
  tracker.Run(own, inputs, knitted);
  const RZQTestScratchDirectory directory;
  EXPECT_FALSE(tracker.AutoTest(directory.Name()));
  EXPECT_EQ(directory.FileNames(), std::vector<std::string>{"KnitTracker_AutoTest_6.NYDN"});

  // A pair that does not hold stops the walk at once.
  RZQTestJournal wrong;
  wrong.Report(VGTYDNJournal::Modification, {boxFaces[0]}, {lidFace});
  tracker.Run(wrong, inputs, knitted);
  const RZQTestScratchDirectory none;
  EXPECT_FALSE(tracker.AutoTest(none.Name())) << "the child is no face of the result";
  EXPECT_TRUE(none.FileNames().empty());

  // A null body in the list answers false; nothing to verify answers true.
  VGTListPtrVGTBody withNull = RZQTestBodyList({box, nullptr});
  tracker.Run(journal, withNull, knitted);
  EXPECT_FALSE(tracker.AutoTest(VGTUnicodeString()));
  RZQMoModificationTracker empty;
  EXPECT_TRUE(empty.AutoTest(VGTUnicodeString()));
  VGTListPtrVGTBody noBodies;
  EXPECT_FALSE(RZQMoModificationTracker::AutoTest(journal, noBodies, knitted, VGTUnicodeString()));
  EXPECT_FALSE(RZQMoModificationTracker::AutoTest(nullptr, inputs, knitted, VGTUnicodeString()));
  EXPECT_FALSE(RZQMoModificationTracker::AutoTest(journal, inputs, nullptr, VGTUnicodeString()));
}

TEST_F(RZQMoModificationTrackerTest, TheHandlerRecordsOneCellModifiedIntoOne)
{
  const Cells r = RZQTestCellsOf(knitted, 2);
  const struct
  {
    const char* what;
    std::initializer_list<VGTGeometry*> firsts, lasts;
    VGTCell* child;  // of the lid's face afterwards
  } cases[] = {
    {"one into one", {lidFace}, {r[0]}, r[0]},
    {"one into two", {lidFace}, {r[0], r[1]}, nullptr},
    {"two into one", {lidFace, boxFaces[0]}, {r[0]}, nullptr},
    {"into nothing", {lidFace}, {}, nullptr},
    {"into a body", {lidFace}, {knitted}, nullptr},
    {"into a null entry", {lidFace}, {nullptr}, nullptr},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    tracker.Clear();
    EXPECT_EQ(tracker.OnModification(own.Report(VGTYDNJournal::Modification, c.firsts, c.lasts)), 1);
    EXPECT_EQ(tracker.GetChild(lidFace), c.child);
  }
  EXPECT_EQ(tracker.OnModification(nullptr), 0);
  tracker.Clear();
  EXPECT_EQ(tracker.OnCreation(own.Report(VGTYDNJournal::Creation, {lidFace}, {r[0]})), 1);
  EXPECT_EQ(tracker.GetChild(lidFace), nullptr) << "creations are not followed";
}

TEST_F(RZQMoModificationTrackerTest, WhatEachRunNeeds)
{
  const Cells r = RZQTestCellsOf(knitted, 2);
  own.Report(VGTYDNJournal::Modification, {lidFace}, {r[0]});
  // The body form needs a journal only: null bodies still clear and fill.
  tracker.Run(own, nullptr, nullptr);
  EXPECT_EQ(tracker.GetChild(lidFace), r[0]);
  EXPECT_EQ(tracker.GetResult(), nullptr);
  tracker.Run(nullptr, box, knitted);
  EXPECT_EQ(tracker.GetChild(lidFace), r[0]) << "no journal: nothing happens";
  EXPECT_EQ(tracker.GetOriginal(), nullptr);

  // The list form needs all three; the body form keeps the list.
  VGTListPtrVGTBody noBodies;
  tracker.Run(own, noBodies, knitted);
  tracker.Run(nullptr, inputs, knitted);
  tracker.Run(own, inputs, nullptr);
  EXPECT_EQ(tracker.GetOriginals().Size(), 0);
  EXPECT_EQ(tracker.GetResult(), nullptr);
  tracker.Run(own, inputs, knitted);
  EXPECT_EQ(tracker.GetOriginals().Size(), 2);
  tracker.Run(own, box, knitted);
  EXPECT_EQ(tracker.GetOriginals().Size(), 2);
  EXPECT_EQ(tracker.GetOriginal(), box);
  tracker.Clear();
  EXPECT_EQ(tracker.GetOriginals().Size(), 2) << "the list stays";
  EXPECT_EQ(tracker.GetChild(lidFace), nullptr);
}
