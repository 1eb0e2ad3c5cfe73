// The item rules of the boolean operator's journal, as a property over a
// grid of box pairs: no item but a keep names its own last object among its
// first objects, and a keep names one cell, as first and last object; and
// every input and result cell is accounted for (RZQTestCheckJournalAccounts).
// The
// journal rewriting and the trackers walk parents recursively: an item that
// is its own parent would make them run forever.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "RZQMoBody.h"
#include "RZQMoBooleanTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTYDNDynBoolean.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// What breaks the item rules among the top-level items from position
// `from` on; empty when they all hold.
std::string ItemRuleFaults(const VGTYDNJournalList* journal, int from)
{
  std::ostringstream faults;
  for (int i = from; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    if (!item)
      continue;
    const VGTListPtrVGTGeometry& firsts = item->GetFirstObjs();
    const VGTListPtrVGTGeometry& lasts = item->GetLastObjs();
    if (item->GetType() == VGTYDNJournal::Keep)
    {
      if (firsts.Size() != 1 || lasts.Size() != 1 || firsts[1] != lasts[1])
        faults << "item " << i << ": a keep of " << firsts.Size() << " -> " << lasts.Size() << " objects; ";
      continue;
    }
    for (VGTGeometry* last : lasts)
      if (firsts.Locate(last) > 0)
        faults << "item " << i << " of type " << item->GetType() << " names its last object among its firsts; ";
  }
  return faults.str();
}

const VGTDynBooleanType Types[] = {VGTDynUnion, VGTDynIntersection, VGTDynRemoval};
}  // namespace

TEST(VGTYDNJournalItemRulesTest, EveryItemOfEveryBooleanOfTwoBoxesObeysTheItemRules)
{
  // A 10-cube at the origin against a 10-cube moved by every combination of
  // -10, -5, 0, 5, 10 on each axis: apart, touching on a face, an edge or a
  // corner, overlapping, equal.
  RZQTestFactory factory;
  VGTBody* fixed = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  const double steps[] = {-10, -5, 0, 5, 10};
  for (double dx : steps)
    for (double dy : steps)
      for (double dz : steps)
      {
        VGTBody* moved = VGTMakeBodyFromShape(factory, RZQTestCuboid(dx, dy, dz, dx + 10, dy + 10, dz + 10));
        for (VGTDynBooleanType type : Types)
        {
          RZQTestJournalledContext own;
          VGTBody* result = RZQTestRunOperator(VGTYDNCreateDynBoolean(factory, &own.context, type, fixed, moved));
          EXPECT_EQ("", ItemRuleFaults(own.journal, 1))
            << "moved by (" << dx << ", " << dy << ", " << dz << "), type " << type;
          if (result)
          {
            EXPECT_EQ("", RZQTestCheckJournalAccounts(own.journal, {fixed, moved}, result))
              << "moved by (" << dx << ", " << dy << ", " << dz << "), type " << type;
          }
          if (result && result != fixed && result != moved)
            factory->Remove(result, 0);
        }
        factory->Remove(moved, 0);
      }
}

TEST(VGTYDNJournalItemRulesTest, EveryItemOfEveryBooleanOfABoxInsideAnotherObeysTheItemRules)
{
  // The inner box touches the outer one's faces y = 0 and y = 10 from inside.
  RZQTestFactory factory;
  VGTBody* outer = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, -5, 0, 15, 15, 10));
  VGTBody* inner = VGTMakeBodyFromShape(factory, RZQTestCuboid(2, 0, 2, 8, 10, 8));
  VGTBody* deep = VGTMakeBodyFromShape(factory, RZQTestCuboid(2, 2, 2, 8, 8, 8));
  const struct
  {
    VGTBody* first;
    VGTBody* second;
  } pairs[] = {{outer, inner}, {inner, outer}, {outer, deep}, {deep, outer}};
  for (const auto& pair : pairs)
    for (VGTDynBooleanType type : Types)
    {
      // A journal of each boolean's own, so that every cell is accounted for.
      RZQTestJournalledContext own;
      VGTBody* result =
        RZQTestRunOperator(VGTYDNCreateDynBoolean(factory, &own.context, type, pair.first, pair.second));
      EXPECT_EQ("", ItemRuleFaults(own.journal, 1))
        << "first " << (pair.first == outer ? "outer" : "inner") << ", type " << type;
      if (result)
      {
        EXPECT_EQ("", RZQTestCheckJournalAccounts(own.journal, {pair.first, pair.second}, result))
          << "first " << (pair.first == outer ? "outer" : "inner") << ", type " << type;
      }
    }
}

TEST(VGTYDNJournalItemRulesTest, TheTrackerOfTheIntersectionWithABoxInsideNamesNoCellAsItsOwnParent)
{
  RZQTestJournalledContext journalled;
  RZQTestFactory factory;
  VGTBody* outer = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, -5, 0, 15, 15, 10));
  VGTBody* inner = VGTMakeBodyFromShape(factory, RZQTestCuboid(2, 0, 2, 8, 10, 8));
  RZQMoBooleanTracker tracker;
  VGTBody* result = RZQMoBody::Boolean(&journalled.context, outer, inner, VGTDynIntersection, &tracker);
  ASSERT_NE(nullptr, result);
  EXPECT_NEAR(360.0, RZQTestVolume(result), 1.0e-6);
  const RZQMoBooleanTracker::Qualifier_e qualifiers[] = {
    RZQMoBooleanTracker::Absorbed, RZQMoBooleanTracker::Subdivided, RZQMoBooleanTracker::ModifiedReversed,
    RZQMoBooleanTracker::SubdividedReversed};
  for (int dimension = 0; dimension <= 3; ++dimension)
    for (VGTCell* cell : RZQTestCellsOf(result, dimension))
      for (RZQMoBooleanTracker::Qualifier_e q : qualifiers)
      {
        VGTListPtrVGTCell parents;
        tracker.GetParent(q, cell, parents);
        EXPECT_EQ(0, parents.Locate(cell)) << "dimension " << dimension << ", qualifier " << q;
      }
}
