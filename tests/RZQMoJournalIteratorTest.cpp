// The depth-first walk over a journal tree: which items come, in which
// order, with which owner, and what a walk does not reach.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RZQMoJournalIterator.h"
#include "RZQTestFactory.h"
#include "RZQTestJournal.h"
#include "VGTPoint.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// One step of a walk: the item's number and type, and the number of the
// first item of its owner ("root" for the journal itself, "-" for none).
struct Step
{
  int number;
  int type;
  std::string owner;
  bool operator==(const Step& other) const
  {
    return number == other.number && type == other.type && owner == other.owner;
  }
};

std::ostream& operator<<(std::ostream& out, const Step& step)
{
  return out << step.number << "/" << step.type << " in " << step.owner;
}

std::string OwnerName(const VGTYDNJournalList* owner, const VGTYDNJournalList* root)
{
  if (!owner)
    return "-";
  if (owner == root)
    return "root";
  // A sub-list is named after its first item.
  for (int i = 1; i <= owner->GetNumberOfReports(); ++i)
    if (const VGTYDNJournalItem* item = owner->GetReport(i)->CastToReportItem())
      return "list of " + std::to_string(RZQTestItemNumber(item));
  return "a list without items";
}

// Walks to the end, then asks twice more: a finished walk answers null.
std::vector<Step> Walk(RZQMoJournalIterator& iterator, const VGTYDNJournalList* root)
{
  std::vector<Step> steps;
  VGTYDNJournalList* owner = nullptr;
  while (VGTYDNJournalItem* item = iterator.Next(owner))
    steps.push_back({RZQTestItemNumber(item), static_cast<int>(item->GetType()), OwnerName(owner, root)});
  EXPECT_EQ(owner, nullptr) << "the end gives no owner";
  EXPECT_EQ(iterator.Next(owner), nullptr);
  EXPECT_EQ(iterator.Next(), nullptr);
  return steps;
}
}  // namespace

TEST(RZQMoJournalIteratorTest, WalksEveryItemDepthFirstWithItsOwner)
{
  const struct
  {
    const char* what;
    const char* journal;
    // Where the iterator starts: "" on the journal, "item n" on that item,
    // "list of n" on the list holding item n, "null" on nothing.
    std::string start;
    std::vector<Step> expected;
  } cases[] = {
    {"an empty list", "", "", {}},
    {"a last item of type 22 comes like any other", "1 2/22", "", {{1, 21, "root"}, {2, 22, "root"}}},
    {"a last item of type 28 as well", "1 2/28", "", {{1, 21, "root"}, {2, 28, "root"}}},
    {"an item, a sub-list of two items, an item",
     "1 [2/23 3/24] 4/26",
     "",
     {{1, 21, "root"}, {2, 23, "list of 2"}, {3, 24, "list of 2"}, {4, 26, "root"}}},
    {"empty and nested sub-lists", "[] [[5/25]] 6/27 []", "", {{5, 25, "list of 5"}, {6, 27, "root"}}},
    {"inactive elements are handed out too", "1- [2]- 3", "", {{1, 21, "root"}, {2, 21, "list of 2"}, {3, 21, "root"}}},
    {"an iterator on one item hands it out once", "1 2 3", "item 2", {{2, 21, "-"}}},
    {"an iterator on a sub-list walks that list",
     "1 [2 [3]] 4",
     "list of 2",
     {{2, 21, "list of 2"}, {3, 21, "list of 3"}}},
    {"an iterator on null hands out nothing", "1", "null", {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTYDNJournalList* journal = RZQTestBuildJournal(c.journal);
    VGTYDNJournal* start = journal;
    if (c.start == "null")
      start = nullptr;
    else if (c.start.rfind("item ", 0) == 0)
      start = RZQTestFindItem(journal, std::stoi(c.start.substr(5)));
    else if (c.start.rfind("list of ", 0) == 0)
    {
      VGTYDNJournalList* owner = nullptr;
      RZQTestFindItem(journal, std::stoi(c.start.substr(8)), &owner);
      start = owner;
    }
    ASSERT_TRUE(start || c.start == "null");
    {
      RZQMoJournalIterator iterator(start);
      EXPECT_EQ(Walk(iterator, journal), c.expected);
    }
    journal->Release();
  }
}

TEST(RZQMoJournalIteratorTest, AWalkDoesNotReachReportsAppendedToAListItHasReached)
{
  // Real objects: each item reports a new point made from the point before.
  RZQTestFactory factory;
  VGTGeometry* seed = factory->CreatePoint(0, 0, 0);
  VGTListPtrVGTGeometry from;
  from.Append(seed);
  auto* journal = new VGTYDNJournalList;
  journal->ReportCreation(from, factory->CreatePoint(1, 0, 0));
  auto* later = new VGTYDNJournalList(nullptr, journal);  // not entered yet when reports come
  later->Release();

  // As a rewrite does: each item seen is replaced by a new report in its
  // owner, and the walk must not come back to what it added.
  std::vector<VGTYDNJournalList*> owners;
  {
    RZQMoJournalIterator iterator(journal);
    VGTYDNJournalList* owner = nullptr;
    while (VGTYDNJournalItem* item = iterator.Next(owner))
    {
      ASSERT_LT(owners.size(), 10u) << "the walk reaches its own reports";
      owners.push_back(owner);
      item->SetActiveMode(0);
      owner->ReportCreation(item->GetLastObjs(), factory->CreatePoint(2, 0, 0));
      if (owners.size() == 1)
        later->ReportCreation(item->GetLastObjs(), factory->CreatePoint(3, 0, 0));
    }
  }
  ASSERT_EQ(owners.size(), 2u) << "the first item and the report added to the list not entered yet";
  EXPECT_EQ(owners[0], journal);
  EXPECT_EQ(owners[1], later);

  // A later walk sees everything that is there now.
  VGTYDNJournalList::Tass(journal);
  int count = 0;
  RZQMoJournalIterator again(journal);
  while (again.Next())
    ++count;
  EXPECT_EQ(count, 2) << "the two replacements, once the replaced items are gone";
  journal->Release();
}
