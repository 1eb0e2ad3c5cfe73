// The journal holder: which uses it takes over and gives up, and when a
// journal it held is deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RZQMoYDNJournalHolder.h"
#include "RZQTestJournal.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"

// The number of uses and the number of adds vary independently, which shows that the holder gives
// up one use per journal and not one per AddJournal(). With 2 uses and 2 adds, 2 - 1 = 1 use is
// left.
TEST(RZQMoYDNJournalHolderTest, DestroyingTheHolderGivesUpOneUseOfEachJournal)
{
  const struct
  {
    const char* what;
    int uses;   // the journal's uses when added (one of them handed to the holder)
    int added;  // how often it is added
    bool deleted;
  } cases[] = {
    {"the only use: deleted", 1, 1, true},
    {"a use besides: survives with one", 2, 1, false},
    {"added twice, held once: one use less", 2, 2, false},
    {"added twice with one use: deleted once", 1, 2, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Lives outside the journal, so it can still be read once the journal is gone.
    bool deleted = false;
    auto* journal = new RZQTestWatchedJournal(deleted);
    // A new journal starts with one use, so the loop adds uses - 1.
    for (int i = 1; i < c.uses; ++i)
      journal->AddUse();
    {
      RZQMoYDNJournalHolder holder;
      for (int i = 0; i < c.added; ++i)
        holder.AddJournal(journal);
      // A null is ignored, and a repeated journal is held once, so the number stays 1 in every
      // row.
      holder.AddJournal(nullptr);
      EXPECT_EQ(holder.GetNumberOfJournals(), 1);
      EXPECT_TRUE(holder.HoldsJournal(journal));
      EXPECT_EQ(journal->GetUseCount(), c.uses) << "adding takes no use";
    }
    EXPECT_EQ(deleted, c.deleted);
    // The journal may be touched only if it survived. The use that is left belongs to the test,
    // which has to release it.
    if (!deleted)
    {
      EXPECT_EQ(journal->GetUseCount(), c.uses - 1);
      journal->Release();
    }
  }
}

TEST(RZQMoYDNJournalHolderTest, RemovingAJournalGivesUpTheHoldersUseAndNullsThePointer)
{
  bool keptDeleted = false, lastDeleted = false, strangerDeleted = false;
  auto* kept = new RZQTestWatchedJournal(keptDeleted);
  kept->AddUse();  // the caller keeps a use of its own
  auto* last = new RZQTestWatchedJournal(lastDeleted);
  auto* stranger = new RZQTestWatchedJournal(strangerDeleted);
  {
    RZQMoYDNJournalHolder holder;
    holder.AddJournal(kept);
    holder.AddJournal(last);

    // RemoveJournal() takes the pointer by reference and sets it to null, so a separate variable
    // is passed and kept can still be used afterwards.
    VGTYDNJournalList* pointer = kept;
    holder.RemoveJournal(pointer);
    EXPECT_EQ(pointer, nullptr);
    EXPECT_FALSE(holder.HoldsJournal(kept));
    EXPECT_EQ(kept->GetUseCount(), 1) << "the holder's use is given up, the caller's stays";

    // The holder has the only use of this journal, so removing it deletes the object; last dangles
    // from here on and is not used again.
    pointer = last;
    holder.RemoveJournal(pointer);
    EXPECT_EQ(pointer, nullptr);
    EXPECT_TRUE(lastDeleted) << "no use left: nothing may leak";

    pointer = stranger;
    holder.RemoveJournal(pointer);
    EXPECT_EQ(pointer, stranger) << "not held: nothing happens";
    VGTYDNJournalList* none = nullptr;
    // A null pointer is accepted. Both added journals have been removed by now, so the number is
    // 0.
    holder.RemoveJournal(none);
    EXPECT_EQ(holder.GetNumberOfJournals(), 0);
  }
  EXPECT_EQ(kept->GetUseCount(), 1) << "destroying the holder leaves a removed journal alone";
  EXPECT_EQ(stranger->GetUseCount(), 1);
  EXPECT_FALSE(keptDeleted || strangerDeleted);
  kept->Release();
  stranger->Release();
}

TEST(RZQMoYDNJournalHolderTest, CopiesHoldTheirOwnUses)
{
  bool firstDeleted = false, secondDeleted = false;
  auto* first = new RZQTestWatchedJournal(firstDeleted);
  auto* second = new RZQTestWatchedJournal(secondDeleted);
  {
    RZQMoYDNJournalHolder holder;
    holder.AddJournal(first);
    {
      // Copying takes a further use, 1 + 1 = 2, and the end of this block gives it back.
      const RZQMoYDNJournalHolder copy(holder);
      EXPECT_TRUE(copy.HoldsJournal(first));
      EXPECT_EQ(first->GetUseCount(), 2);
    }
    EXPECT_FALSE(firstDeleted) << "the copy gave up its own use only";

    RZQMoYDNJournalHolder other;
    // The only use of the second journal goes to this holder, so the assignment below has to
    // delete it.
    other.AddJournal(second);
    other = holder;  // gives up the second journal, takes a use of the first
    EXPECT_TRUE(secondDeleted);
    EXPECT_TRUE(other.HoldsJournal(first));
    EXPECT_EQ(first->GetUseCount(), 2);
    const RZQMoYDNJournalHolder& same = other;
    // Assigning a holder to itself must neither lose a use nor add one: the count stays at 2.
    other = same;
    holder = other;  // the same journals: no use reaches 0 on the way
    EXPECT_EQ(first->GetUseCount(), 2);
    EXPECT_FALSE(firstDeleted);
  }
  // Both holders ended with the block, each giving up one use: 2 - 1 - 1 = 0.
  EXPECT_TRUE(firstDeleted);
}

TEST(RZQMoYDNJournalHolderTest, AJournalSharedWithAContextAndAParentIsFreedOnceByTheLastUser)
{
  // h: the holder goes; c: the context goes; p: the parent journal goes.
  std::string order = "chp";
  // next_permutation() reaches every order only when it starts from the sorted one; three letters
  // give 6 orders.
  std::sort(order.begin(), order.end());
  do
  {
    SCOPED_TRACE(order);
    bool deleted = false;
    auto* journal = new RZQTestWatchedJournal(deleted);
    auto* holder = new RZQMoYDNJournalHolder;
    holder->AddJournal(journal);  // the creator's use goes to the holder
    auto* context = new VGTTopData(nullptr, journal);
    auto* parent = new VGTYDNJournalList;
    ASSERT_EQ(parent->InsertJournal(journal), 1);
    // One use each for the holder, the context and the parent. The holder took over the creator's
    // use, while the other two added their own.
    EXPECT_EQ(journal->GetUseCount(), 3);
    for (char step : order)
    {
      // Checked before each step, with 3, 2 and then 1 use left, so the journal must outlive the
      // first two users in any order.
      EXPECT_FALSE(deleted);
      if (step == 'h')
        delete holder;
      else if (step == 'c')
        delete context;
      else
        parent->Release();
    }
    EXPECT_TRUE(deleted);
  } while (std::next_permutation(order.begin(), order.end()));
}
