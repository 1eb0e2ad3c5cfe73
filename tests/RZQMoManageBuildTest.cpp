// The build context: a chain of two booleans under one context (nested
// journals, errors up the chain, garbage collected at the root, contexts
// released in any order), and the context's rules one by one: garbage
// through the chain, error records, operator contexts borrowed and owned,
// journals made by Restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "RZQMoBody.h"
#include "RZQMoJournalIterator.h"
#include "RZQMoManageBuild.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"

namespace
{
// How many items the journal's whole tree holds.
int ItemsIn(VGTYDNJournalList* journal)
{
  int count = 0;
  RZQMoJournalIterator walk(journal);
  while (walk.Next())
    ++count;
  return count;
}

RZQUtErrorData ErrorWithKey(const char* key)
{
  RZQUtErrorData error;
  error.SetSeverity(3);
  error.SetMessageKey(key);
  return error;
}

class RZQMoManageBuildTest : public ::testing::Test
{
protected:
  RZQMoManageBuildTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
    // Takes the top 2 off the union: the cube's part and the plate's.
    cap = VGTMakeBodyFromShape(factory, RZQTestCuboid(-10, -10, 8, 20, 20, 20));
  }

  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* cube;
  VGTBody* plate;
  VGTBody* cap;
};
}  // namespace

// A boolean, then a second boolean on its result, each under its own
// context restarted from the one above. The root owns a copy of the
// caller's operator context, whose journal tells when it is freed; every
// order of destroying the three contexts frees each journal once (the
// sanitizers see a leak or a second free), and a journal stays readable
// while any context that holds it lives.
TEST_F(RZQMoManageBuildTest, ChainOfTwoBooleansUnderOneContext)
{
  std::array<int, 3> order = {0, 1, 2};
  do
  {
    SCOPED_TRACE("destroyed in the order " + std::to_string(order[0]) + std::to_string(order[1]) +
                 std::to_string(order[2]));
    const std::string before = RZQTestCensus(factory);
    bool rootJournalFreed = false;
    std::array<std::unique_ptr<RZQMoManageBuild>, 3> contexts;
    for (auto& context : contexts)
      context = std::make_unique<RZQMoManageBuild>();
    RZQMoManageBuild& root = *contexts[0];
    RZQMoManageBuild& first = *contexts[1];
    RZQMoManageBuild& second = *contexts[2];
    {
      auto* journal = new RZQTestWatchedJournal(rootJournalFreed, config);
      VGTTopData given(config, journal);
      journal->Release();
      root.SetGeoFactoryIn(static_cast<VGTGeoFactory*>(factory));
      root.CopyTopData(&given);
    }
    ASSERT_FALSE(rootJournalFreed) << "the root's copy holds the journal";

    RZQMoManageBuild::Restart(root, first, true);
    EXPECT_EQ(first.GetParent(), &root);
    EXPECT_EQ(static_cast<VGTGeoFactory*>(first.GetGeoFactoryIn()), static_cast<VGTGeoFactory*>(factory));
    EXPECT_NE(first.GetTopDataIn(), root.GetTopDataIn());
    EXPECT_EQ(first.GetSoftwareConfiguration(), static_cast<VGTSoftwareConfiguration*>(config));
    ASSERT_NE(first.GetJournal(), nullptr);
    EXPECT_NE(first.GetJournal(), root.GetJournal());
    VGTBody* joined = RZQMoBody::Boolean(first.GetTopDataIn(), cube, plate, VGTDynUnion);
    ASSERT_NE(joined, nullptr);
    first.AddGarbageBody(joined);

    RZQMoManageBuild::Restart(first, second, true);
    VGTBody* capped = RZQMoBody::Boolean(second.GetTopDataIn(), joined, cap, VGTDynRemoval);
    ASSERT_NE(capped, nullptr);
    EXPECT_NEAR(RZQTestVolume(capped), 10 * 10 * 8 + 20 * 2 * 13 - 10 * 2 * 8, 1e-6);
    second.AddGarbageBody(capped);

    // Each journal holds the next as its last element; the booleans wrote
    // their items into their own context's journal only.
    VGTYDNJournalList* rootJournal = root.GetJournal();
    VGTYDNJournalList* firstJournal = first.GetJournal();
    VGTYDNJournalList* secondJournal = second.GetJournal();
    ASSERT_EQ(rootJournal->GetNumberOfReports(), 1);
    EXPECT_EQ(rootJournal->GetReport(1), firstJournal);
    EXPECT_EQ(firstJournal->GetReport(firstJournal->GetNumberOfReports()), secondJournal);
    const int secondItems = ItemsIn(secondJournal);
    EXPECT_GT(secondItems, 0);
    EXPECT_GT(ItemsIn(firstJournal), secondItems);
    EXPECT_EQ(ItemsIn(rootJournal), ItemsIn(firstJournal));
    EXPECT_EQ(firstJournal->GetUseCount(), 2) << "the first context's operator context and the root's journal";
    EXPECT_EQ(secondJournal->GetUseCount(), 2);

    // An error of the innermost build reaches every ancestor.
    second.SetErrorOut(ErrorWithKey("RZQUiTest.Chain.Message"));
    for (const auto& context : contexts)
    {
      EXPECT_EQ(context->GetErrorOut().GetMessageKey(), VGTString("RZQUiTest.Chain.Message"));
      EXPECT_EQ(context->GetErrorData()->GetSeverity(), 3);
    }

    // The garbage of both builds lies at the root, which removes it.
    ASSERT_EQ(root.GetGarbageBodies().Size(), 2);
    EXPECT_EQ(root.GetGarbageBodies()[1], joined);
    EXPECT_EQ(root.GetGarbageBodies()[2], capped);
    EXPECT_EQ(first.GetGarbageBodies().Size(), 0);
    EXPECT_EQ(second.GetGarbageBodies().Size(), 0);
    root.CollectGarbage();
    EXPECT_EQ(root.GetGarbageBodies().Size(), 0);
    EXPECT_EQ(RZQTestCensus(factory), before);

    // Released in the order under test; the journals of the contexts still
    // alive stay readable.
    for (int k = 0; k < 3; ++k)
    {
      contexts[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])].reset();
      for (const auto& context : contexts)
      {
        if (context)
        {
          EXPECT_GE(ItemsIn(context->GetJournal()), 0);
        }
      }
      EXPECT_EQ(rootJournalFreed, !contexts[0]);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(RZQMoManageBuildTest, GarbageGoesToTheRootOnce)
{
  RZQMoManageBuild root, child, grandChild, sibling;
  child.SetParent(&root);
  grandChild.SetParent(&child);
  sibling.SetParent(&root);

  grandChild.AddGarbageBody(cube);
  sibling.AddGarbageBody(cube);
  child.AddGarbageBody(nullptr);
  child.AddGarbageBodies(RZQTestBodyList({plate, nullptr, cube, plate}));
  ASSERT_EQ(root.GetGarbageBodies().Size(), 2);
  EXPECT_EQ(root.GetGarbageBodies()[1], cube);
  EXPECT_EQ(root.GetGarbageBodies()[2], plate);
  for (const RZQMoManageBuild* context : {&child, &grandChild, &sibling})
    EXPECT_EQ(context->GetGarbageBodies().Size(), 0);

  // A context's own list gets bodies while it has no parent; removing from
  // the child clears the child's list and every ancestor's.
  RZQMoManageBuild late;
  late.AddGarbageBodies(RZQTestBodyList({cap, cap}));
  ASSERT_EQ(late.GetGarbageBodies().Size(), 1);
  late.SetParent(&grandChild);
  late.AddGarbageBody(cap);
  EXPECT_EQ(root.GetGarbageBodies().Size(), 3);
  late.RemoveGarbageBody(cap);
  late.RemoveGarbageBody(cube);
  EXPECT_EQ(late.GetGarbageBodies().Size(), 0);
  ASSERT_EQ(root.GetGarbageBodies().Size(), 1);
  EXPECT_EQ(root.GetGarbageBodies()[1], plate);
  late.RemoveGarbageBody(nullptr);
  EXPECT_EQ(root.GetGarbageBodies().Size(), 1);
}

TEST_F(RZQMoManageBuildTest, CollectingNeedsAnOpenFactory)
{
  RZQMoManageBuild root;
  root.AddGarbageBody(cap);
  root.CollectGarbage();
  EXPECT_EQ(root.GetGarbageBodies().Size(), 1) << "no factory: the list stays";
  EXPECT_FALSE(cap->IsNull());

  root.SetGeoFactoryIn(static_cast<VGTGeoFactory*>(factory));
  ASSERT_TRUE(factory->Remove(plate, 0));  // gone before the collection
  root.AddGarbageBody(plate);
  root.CollectGarbage();
  EXPECT_EQ(root.GetGarbageBodies().Size(), 0);
  EXPECT_TRUE(cap->IsNull());

  // A factory closed under the context: its bodies are gone, the list is
  // emptied without touching them.
  VGTGeoFactory* closing = VGTCreateYDNContainer();
  VGTBody* lost = VGTMakeBodyFromShape(closing, RZQTestCuboid(0, 0, 0, 1, 1, 1));
  RZQMoManageBuild other;
  other.SetGeoFactoryIn(closing);
  other.AddGarbageBody(lost);
  VGTCloseYDNContainer(closing);
  other.CollectGarbage();
  EXPECT_EQ(other.GetGarbageBodies().Size(), 0);
}

TEST_F(RZQMoManageBuildTest, ErrorsGoUpTheChainOnly)
{
  RZQMoManageBuild root, child, grandChild, sibling;
  child.SetParent(&root);
  grandChild.SetParent(&child);
  sibling.SetParent(&root);
  grandChild.SetErrorOut(ErrorWithKey("RZQUiTest.Inner.Message"));
  for (const RZQMoManageBuild* context : {&root, &child, &grandChild})
    EXPECT_EQ(context->GetErrorOut().GetMessageKey(), VGTString("RZQUiTest.Inner.Message"));
  EXPECT_TRUE(sibling.GetErrorOut().IsEmpty());

  // The chain's own record given back to it, and a cleared record.
  child.SetErrorOut(grandChild.GetErrorOut());
  EXPECT_EQ(root.GetErrorOut().GetMessageKey(), VGTString("RZQUiTest.Inner.Message"));
  grandChild.SetErrorOut(RZQUtErrorData());
  EXPECT_TRUE(root.GetErrorOut().IsEmpty());
}

TEST_F(RZQMoManageBuildTest, ParentLinksNeverLoop)
{
  RZQMoManageBuild root, child, grandChild;
  child.SetParent(&root);
  grandChild.SetParent(&child);
  root.SetParent(&grandChild);
  root.SetParent(&root);
  EXPECT_EQ(root.GetParent(), nullptr);
  RZQMoManageBuild::Restart(grandChild, root, true);
  EXPECT_EQ(root.GetParent(), nullptr);
  RZQMoManageBuild::Restart(root, root, true);
  RZQMoManageBuild::Restart(nullptr, &child, true);
  RZQMoManageBuild::Restart(&root, nullptr, true);
  EXPECT_EQ(child.GetParent(), &root);
  grandChild.SetErrorOut(ErrorWithKey("RZQUiTest.Loop.Message"));
  EXPECT_EQ(root.GetErrorOut().GetMessageKey(), VGTString("RZQUiTest.Loop.Message"));
}

TEST_F(RZQMoManageBuildTest, BorrowedAndOwnOperatorContexts)
{
  RZQTestJournalledContext caller;
  RZQMoManageBuild context;
  EXPECT_EQ(context.GetTopDataIn(), nullptr);
  EXPECT_EQ(context.GetJournal(), nullptr);
  EXPECT_EQ(context.GetSoftwareConfiguration(), nullptr);

  context.CopyTopData(&caller.context);
  VGTTopData* own = context.GetTopDataIn();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, &caller.context);
  EXPECT_EQ(context.GetJournal(), caller.journal);
  EXPECT_EQ(caller.journal->GetUseCount(), 2);

  // The own copy given back: kept, still owned (no freed pointer).
  context.SetTopDataIn(own);
  EXPECT_EQ(context.GetTopDataIn(), own);
  context.CopyTopData(context.GetTopDataIn());
  EXPECT_NE(context.GetTopDataIn(), own);
  EXPECT_EQ(context.GetJournal(), caller.journal);
  EXPECT_EQ(caller.journal->GetUseCount(), 2) << "the first copy was deleted";

  // Borrowing deletes the copy; the destructor leaves the borrowed one.
  {
    RZQMoManageBuild borrower;
    borrower.CopyTopData(&caller.context);
    borrower.SetTopDataIn(&caller.context);
    EXPECT_EQ(borrower.GetTopDataIn(), &caller.context);
    EXPECT_EQ(caller.journal->GetUseCount(), 2);
  }
  EXPECT_EQ(caller.journal->GetUseCount(), 2);
  EXPECT_EQ(caller.context.GetJournal(), caller.journal);

  context.CopyTopData(nullptr);
  EXPECT_EQ(context.GetTopDataIn(), nullptr);
  EXPECT_EQ(caller.journal->GetUseCount(), 1);
}

TEST_F(RZQMoManageBuildTest, RestartGivesTheChildAJournalOfItsOwn)
{
  // Inserted: a parent whose operator context has no journal gets one,
  // which holds the child's.
  {
    VGTTopData given(config);
    RZQMoManageBuild parent, child;
    parent.SetTopDataIn(&given);
    RZQMoManageBuild::Restart(parent, child, true);
    ASSERT_NE(given.GetJournal(), nullptr);
    ASSERT_NE(child.GetJournal(), nullptr);
    EXPECT_EQ(given.GetJournal()->GetNumberOfReports(), 1);
    EXPECT_EQ(given.GetJournal()->GetReport(1), child.GetJournal());
    EXPECT_EQ(given.GetJournal()->GetUseCount(), 1);
  }
  // Standing apart: the parent keeps no journal; the child's is made with
  // the parent's configuration.
  {
    VGTTopData given(config);
    RZQMoManageBuild parent, child;
    parent.SetTopDataIn(&given);
    RZQMoManageBuild::Restart(parent, child, false);
    EXPECT_EQ(given.GetJournal(), nullptr);
    ASSERT_NE(child.GetJournal(), nullptr);
    EXPECT_EQ(child.GetJournal()->GetSoftwareConfiguration(), static_cast<VGTSoftwareConfiguration*>(config));
    EXPECT_EQ(child.GetJournal()->GetUseCount(), 1);
    // Inserted afterwards, once only.
    parent.CopyTopData(&given);
    VGTTopData* own = parent.GetTopDataIn();
    auto* journal = new VGTYDNJournalList;
    own->SetJournal(journal);
    journal->Release();
    RZQMoManageBuild::InsertJournal(parent, child);
    RZQMoManageBuild::InsertJournal(parent, child);
    EXPECT_EQ(parent.GetJournal()->GetNumberOfReports(), 1);
    EXPECT_EQ(child.GetJournal()->GetUseCount(), 2);
  }
  // A parent without operator context gives none; the child's own goes.
  {
    RZQMoManageBuild parent, child;
    RZQTestJournalledContext caller;
    child.CopyTopData(&caller.context);
    RZQMoManageBuild::Restart(parent, child, true);
    EXPECT_EQ(child.GetTopDataIn(), nullptr);
    EXPECT_EQ(caller.journal->GetUseCount(), 1);
    RZQMoManageBuild::InsertJournal(parent, child);
  }
}
