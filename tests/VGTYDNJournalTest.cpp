// The modeler's journal: items and what they hold, infos and merges, walks
// and their limit, compaction, removal, the journal's own searches, the uses
// of journals, and the debug output the dumps write to.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestJournal.h"
#include "RZQTestModelerObjects.h"
#include "VGTCircle.h"
#include "VGTLine.h"
#include "VGTListPtrVGTYDNJournal.h"
#include "VGTMathPlane.h"
#include "VGTPlane.h"
#include "VGTPoint.h"
#include "VGTReportMergeInfo.h"
#include "VGTString.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNMemoryPool.h"
#include "VGTYDNOutput.h"

namespace
{
// Nulls and repeats go into the list as given and in the order given, which the tests on null
// entries and on one reference per mention rely on.
VGTListPtrVGTGeometry Objects(std::initializer_list<VGTGeometry*> objects)
{
  VGTListPtrVGTGeometry list;
  for (VGTGeometry* object : objects)
    list.Append(object);
  return list;
}

using Journal = RZQTestJournal;

// Real geometry of one factory: three points, a line, a circle and a plane.
class VGTYDNJournalTest : public ::testing::Test
{
protected:
  // The factory has to be declared before the geometry: members are initialised in declaration
  // order, and each initialiser below calls it.
  RZQTestFactory factory;
  VGTGeometry* a = factory->CreatePoint(0, 0, 0);
  VGTGeometry* b = factory->CreatePoint(1, 0, 0);
  VGTGeometry* c = factory->CreatePoint(0, 1, 0);
  VGTGeometry* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  VGTGeometry* circle = factory->CreateCircle(2.0, VGTMathPlane(), 0.0, 6.283185307179586);
  VGTGeometry* plane = factory->CreatePlane(VGTMathPlane());
};

// A text label, for the names of merges.
class NamedInfo : public VGTYDNJournalInfo
{
public:
  // Only the name is overridden, so a dump shows such an info under its base class's name and with
  // its number, without the text.
  NamedInfo(int number, const char* name) : VGTYDNJournalInfo(number), m_name(name) {}
  void GetName(VGTString& name) const override { name = m_name; }

private:
  VGTString m_name;
};
}  // namespace

// ---------------------------------------------------------------- items

TEST_F(VGTYDNJournalTest, ReportKeepsItsOwnCopiesOfAnyKindOfObject)
{
  Journal journal;
  VGTListPtrVGTGeometry first = Objects({circle});
  VGTListPtrVGTGeometry last = Objects({line, nullptr, plane, a, a});
  // The count is taken while `last` already names the point twice. Whatever that local list holds
  // is therefore in the baseline, and the two references found later are the item's own.
  const unsigned long before = RZQTestReferences(a);
  VGTYDNJournalItem* item = journal->Report(VGTYDNJournal::Subdivision, first, last);
  // Changing both argument lists after the report shows that the item does not refer to them: the
  // checks below still expect the circle alone as first object and five last objects without b.
  first.RemoveAll();
  last.Append(b);

  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetType(), VGTYDNJournal::Subdivision);
  EXPECT_TRUE(item->IsActive());
  EXPECT_EQ(item->GetAssociatedInfo(), nullptr);
  EXPECT_EQ(item->GetRefCount(), 1) << "the list's reference";
  EXPECT_EQ(item->GetFirstObjs(), Objects({circle}));
  EXPECT_EQ(item->GetLastObjs(), Objects({line, nullptr, plane, a, a}));
  EXPECT_EQ(item->GetLastObjs()[2], nullptr);
  // The constructed object is the first of the last objects, here the line. The deletion further
  // down has no last objects and so answers null.
  EXPECT_EQ(item->GetConstructedObject(), line);
  EXPECT_EQ(RZQTestReferences(a), before + 2) << "one reference per mention";

  VGTYDNJournalItem* deletion = journal->ReportDeletion(b);
  EXPECT_EQ(deletion->GetFirstObjs(), Objects({b}));
  EXPECT_EQ(deletion->GetLastObjs().Size(), 0);
  EXPECT_EQ(deletion->GetConstructedObject(), nullptr);
  VGTYDNJournalItem* creation = journal->ReportCreation(Objects({a, b}), circle);
  EXPECT_EQ(creation->GetType(), VGTYDNJournal::Creation);
  EXPECT_EQ(creation->GetLastObjs(), Objects({circle}));
  EXPECT_EQ(journal->GetNumberOfReports(), 3);
  EXPECT_EQ(item->CastToReportItem(), item);
  EXPECT_EQ(item->CastToReportList(), nullptr);
  EXPECT_EQ(journal->CastToReportItem(), nullptr);
  EXPECT_EQ(journal->GetType(), VGTYDNJournal::ReportList);
}

TEST_F(VGTYDNJournalTest, OldAndDeletedObjectsFollowTheType)
{
  // Old objects are expected for a modification, a subdivision and an absorption, deleted objects
  // for a deletion alone, and neither for the other types. The bare numbers 22 and 28 show that an
  // item keeps a type value it has no special handling for.
  const struct
  {
    int type;
    bool old;
    bool deleted;
  } cases[] = {{VGTYDNJournal::Creation, false, false},     {22, false, false},
               {VGTYDNJournal::Modification, true, false}, {VGTYDNJournal::Subdivision, true, false},
               {VGTYDNJournal::Absorption, true, false},   {VGTYDNJournal::Deletion, false, true},
               {VGTYDNJournal::Keep, false, false},        {28, false, false},
               {VGTYDNJournal::ReportList, false, false}};
  Journal journal;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.type);
    VGTYDNJournalItem* item = journal->Report(VGTYDNJournal::Type(c.type), Objects({a, line}), Objects({b}));
    EXPECT_EQ(static_cast<int>(item->GetType()), c.type);
    EXPECT_EQ(item->GetOldObjects() != nullptr, c.old);
    EXPECT_EQ(item->GetDeletedObjects() != nullptr, c.deleted);
    if (c.old)
    {
      EXPECT_EQ(*item->GetOldObjects(), Objects({a, line}));
    }
    if (c.deleted)
    {
      EXPECT_EQ(*item->GetDeletedObjects(), Objects({a, line}));
    }
  }
  VGTYDNJournalItem* modification = journal->Report(VGTYDNJournal::Modification, Objects({a}), Objects({b}));
  // Which list the item hands out is decided by its present type at each question, not when it was
  // reported. The change leaves the first objects in place and merely stops them from counting as
  // old.
  modification->ChangeType(VGTYDNJournal::Creation);
  EXPECT_EQ(modification->GetOldObjects(), nullptr) << "a creation consumes nothing";
  EXPECT_EQ(modification->GetFirstObjs(), Objects({a}));
}

TEST_F(VGTYDNJournalTest, ForgetObjectsRemovesParentsAndTheirReferences)
{
  Journal journal;
  const unsigned long before = RZQTestReferences(a);
  VGTYDNJournalItem* item = journal->Report(VGTYDNJournal::Creation, Objects({a, nullptr, b, a, c}), Objects({a}));
  // The answer counts mentions, not distinct objects: a stands twice among the firsts and gives 2,
  // while the plane is not there and adds nothing.
  EXPECT_EQ(item->ForgetObjects(Objects({a, plane})), 2);
  EXPECT_EQ(item->GetFirstObjs(), Objects({nullptr, b, c}));
  EXPECT_EQ(item->GetLastObjs(), Objects({a})) << "only the first objects are forgotten";
  // The item took three references to a, two as first object and one as last. Forgetting gave back
  // two, which leaves the baseline plus one.
  EXPECT_EQ(RZQTestReferences(a), before + 1);
  // The item's own list, as the rewrites pass it.
  EXPECT_EQ(item->ForgetObjects(item->GetFirstObjs()), 3);
  // The 3 above counts the null, b and c: a null in the argument matches a null entry. The
  // argument was the very list being emptied, so the removal has to cope with its argument
  // shrinking as it works.
  EXPECT_EQ(item->GetFirstObjs().Size(), 0);
  EXPECT_EQ(item->ForgetObjects(Objects({a})), 0);
}

TEST(VGTYDNJournalLifetime, AJournalMayOutliveTheFactoryOfItsObjects)
{
  // The factory is opened and closed by hand so that it can go while the journal still names its
  // objects.
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTGeometry* point = factory->CreatePoint(1, 2, 3);
  VGTGeometry* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(0, 0, 1));
  // Read while the point is alive, so that the tag found after the closing can be compared with
  // it.
  const int tag = point->GetTag();
  auto* journal = new VGTYDNJournalList;
  journal->Report(VGTYDNJournal::Modification, Objects({point}), Objects({line}));
  VGTCloseYDNContainer(factory);

  const VGTYDNJournalItem* item = journal->GetReport(1)->CastToReportItem();
  ASSERT_TRUE(item);
  // Closing the factory ends the geometry but not the memory: the item's references keep both
  // objects allocated. They answer that they are null and still know their tags, which is all the
  // dump needs.
  EXPECT_TRUE(item->GetFirstObjs()[1]->IsNull());
  EXPECT_EQ(item->GetFirstObjs()[1]->GetTag(), tag);
  VGTYDNOutput out;
  item->Dump(out);
  // Asking the line for its tag here is possible only because the item still holds it; after the
  // journal's release neither raw pointer may be used.
  EXPECT_EQ(out.GetText(), "Modification 23 first (1) #" + std::to_string(tag) + " last (1) #" +
                               std::to_string(line->GetTag()));
  journal->Release();  // the last holder of the dead objects: LSan sees them go
}

// ---------------------------------------------------------------- infos

TEST_F(VGTYDNJournalTest, AMergeBuiltAroundAnOldInfoKeepsItReadable)
{
  int deleted = 0;
  Journal journal;
  auto* old = new RZQTestWatchedInfo(7, deleted);
  VGTYDNJournalItem* item = journal->Report(VGTYDNJournal::Creation, Objects({a}), Objects({circle}), old);
  VGTYDNJournalItem* other = journal->Report(VGTYDNJournal::Creation, Objects({b}), Objects({line}), old);
  // A new info starts with no holder, so the two items alone make up the count.
  EXPECT_EQ(old->GetRefCount(), 2) << "shared by two items";

  // As an appended number does it: merge (old, new) and attach the merge.
  auto* merge = new VGTReportMergeInfo;
  auto* added = new RZQTestWatchedInfo(9, deleted);
  // The merge takes its hold on the old info before the item gives up its own. The count goes from
  // 2 to 3 here and back to 2 at the next call. With the calls in the other order, an info held by
  // a single item would be freed before the merge could take it.
  ASSERT_TRUE(merge->MergeInfo(item->GetAssociatedInfo(), added));
  item->SetAssociatedInfo(merge);
  EXPECT_EQ(deleted, 0);
  EXPECT_EQ(old->GetRefCount(), 2) << "the other item and the merge";
  EXPECT_EQ(merge->GetFirstInfo()->GetNumber(), 7);
  EXPECT_EQ(merge->GetSecondInfo(), added);

  other->SetAssociatedInfo(nullptr);
  EXPECT_EQ(deleted, 0) << "the merge still holds the old info";
  EXPECT_EQ(merge->GetFirstInfo()->GetNumber(), 7);
  // Setting the info an item has already changes nothing.
  item->SetAssociatedInfo(item->GetAssociatedInfo());
  // Had the setter released the current info before taking the new one, this self-assignment would
  // have freed the merge, whose one holder is the item.
  EXPECT_EQ(merge->GetRefCount(), 1);

  // Removing the item hands its reference over; releasing it frees the
  // merge and both its parts, once each.
  ASSERT_EQ(journal->RemoveReport(item), 1);
  item->Release();
  // The item goes with its last reference, then the merge it held, then the old and the added
  // info: two deletions. The other item gave up the old info earlier, so nothing else keeps it.
  EXPECT_EQ(deleted, 2);
}

TEST(VGTReportMergeInfoTest, NumberNameAndDumpOfAMerge)
{
  // Without overload the first number wins unless it is 0, so 7 and 9 give 7, and 0 and 9 give 9.
  // With overload the second wins unless it is 0, so 7 and 9 give 9, and 7 and 0 fall back to 7.
  const struct
  {
    int first;
    int second;
    bool overload;
    int number;
  } cases[] = {
    {7, 9, false, 7}, {7, 9, true, 9}, {0, 9, false, 9}, {7, 0, true, 7}, {0, 0, true, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.overload);
    auto* merge = new VGTReportMergeInfo;
    EXPECT_EQ(merge->GetNumber(), 0);
    if (c.overload)
      merge->AllowOverload();
    merge->MergeInfo(new VGTYDNJournalInfo(c.first), new VGTYDNJournalInfo(c.second));
    EXPECT_EQ(merge->GetNumber(), c.number);
    EXPECT_EQ(merge->IsOverloadAllowed(), c.overload);
    merge->Release();  // held by nobody: goes with its parts
  }

  auto* merge = new VGTReportMergeInfo;
  merge->MergeInfo(new NamedInfo(0, "abc"), new VGTYDNJournalInfo(5));
  VGTString name;
  merge->GetName(name);
  EXPECT_EQ(name, VGTString("abc")) << "a number adds no text";
  // The named first part has the number 0, so the merge passes on the 5 of its second part.
  EXPECT_EQ(merge->GetNumber(), 5);
  auto* outer = new VGTReportMergeInfo;
  outer->MergeInfo(merge, new NamedInfo(0, "def"));
  // The name still holds "abc" from the inner merge. The expected "abcdef" shows that it is
  // replaced, not extended, and that nested merges join their texts from first to second.
  outer->GetName(name);
  EXPECT_EQ(name, VGTString("abcdef"));
  VGTYDNOutput out;
  outer->Dump(out);
  EXPECT_EQ(out.GetText(), "[VGTReportMergeInfo [VGTReportMergeInfo [VGTYDNJournalInfo 0 ] [VGTYDNJournalInfo 5 ] ] "
                           "[VGTYDNJournalInfo 0 ] ]");
  std::ostringstream stream;
  outer->Dump(stream);
  EXPECT_EQ(stream.str(), out.GetText());

  // A merge never holds itself.
  EXPECT_FALSE(merge->MergeInfo(merge, nullptr));
  // The outer merge holds this one already, so taking it as a part would close a loop of
  // references that no release could free.
  EXPECT_FALSE(merge->MergeInfo(nullptr, outer));
  EXPECT_TRUE(outer->Holds(merge));
  EXPECT_EQ(merge->GetNumber(), 5) << "a refused merge changes nothing";
  // Merging again replaces the parts (and an empty merge dumps its nulls).
  auto* empty = new VGTReportMergeInfo;
  VGTYDNOutput emptyOut;
  empty->Dump(emptyOut);
  EXPECT_EQ(emptyOut.GetText(), "[VGTReportMergeInfo null null ]");
  // The outer merge held the only reference to the inner one, so replacing its parts frees that
  // merge: `merge` must not be used from here on. The empty merge gets its first holder.
  EXPECT_TRUE(outer->MergeInfo(empty, nullptr));
  EXPECT_EQ(outer->GetNumber(), 0);
  outer->Release();
}

// ---------------------------------------------------------------- walks

TEST(VGTYDNJournalWalk, AWalkNeverReachesWhatWasAppendedAfterItBegan)
{
  // In these texts a number stands for an item and brackets enclose a sub-list, so this journal
  // has three top-level elements.
  Journal journal(RZQTestBuildJournal("1 [2] 3"));
  std::vector<VGTYDNJournal*> walked;
  for (VGTYDNJournal* e = journal->Next(nullptr); e; e = journal->Next(e))
  {
    // The item is appended once the walk has begun, during its first step. The limit was set by
    // the call with null, which is why the walk still ends after three elements.
    walked.push_back(e);
    if (walked.size() == 1)
      journal->Report(VGTYDNJournal::Creation, VGTListPtrVGTGeometry(), VGTListPtrVGTGeometry(),
                      new VGTYDNJournalInfo(4));
  }
  ASSERT_EQ(walked.size(), 3u) << "the sub-list is an element; item 4 is beyond the limit";
  EXPECT_EQ(walked[1], journal->GetReport(2));
  EXPECT_NE(walked[1]->CastToReportList(), nullptr);

  int count = 0;
  for (VGTYDNJournal* e = journal->Next(nullptr); e; e = journal->Next(e))
    ++count;
  EXPECT_EQ(count, 4) << "a later walk reaches item 4";

  // Removing an element already passed does not cut the walk short.
  VGTYDNJournal* first = journal->Next(nullptr);
  VGTYDNJournal* second = journal->Next(first);
  // The element removed is the one before the current position. The walk goes on from `second`,
  // the sub-list, and must still reach items 3 and 4.
  ASSERT_EQ(journal->RemoveReport(first, 1, 1), 1);
  std::vector<int> rest;
  for (VGTYDNJournal* e = journal->Next(second); e; e = journal->Next(e))
    rest.push_back(RZQTestItemNumber(e->CastToReportItem()));
  EXPECT_EQ(rest, (std::vector<int>{3, 4}));
  // An element that is not in the list ends a walk; so does an empty list.
  Journal other(RZQTestBuildJournal("9"));
  EXPECT_EQ(journal->Next(other->GetReport(1)), nullptr);
  Journal empty;
  EXPECT_EQ(empty->Next(nullptr), nullptr);
  EXPECT_EQ(journal->GetReport(0), nullptr);
  // Positions count from 1. Three elements are left after the removal, so 0 and 4 lie just outside
  // either end.
  EXPECT_EQ(journal->GetReport(4), nullptr);
}

// ---------------------------------------------------------------- compaction and removal

TEST(VGTYDNJournalTass, TassDropsInactiveElementsAndKeepsOrderAndNesting)
{
  // A slash gives an item's type and a trailing minus marks an item or list as inactive. In "1 [2
  // [3- 4]-] 5" the inner list is inactive, so item 4 goes with it although active itself, which
  // makes two dropped. Lists that are empty, or become so, stay as long as they are active.
  const struct
  {
    const char* before;
    const char* after;
    int dropped;  // items that go, those of dropped sub-lists included
  } cases[] = {
    {"", "", 0},
    {"1 2/23 3/26", "1 2/23 3/26", 0},
    {"1 2- 3", "1 3", 1},
    {"1- 2-", "", 2},
    {"[1- 2] 3", "[2] 3", 1},
    {"1 [2 [3- 4]-] 5", "1 [2] 5", 2},
    {"[] [1-] [[2-]]", "[] [] [[]]", 2},
    {"1/28- [2/22 3/24-] 4/27", "[2/22] 4/27", 2},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.before);
    int deleted = 0;
    VGTYDNJournalList* journal = RZQTestBuildJournal(c.before, &deleted);
    // The text is read back before compaction, so that a slip in building the journal is not taken
    // for one of the compaction.
    ASSERT_EQ(RZQTestJournalText(journal), c.before);
    VGTYDNJournalList::Tass(journal);
    EXPECT_EQ(RZQTestJournalText(journal), c.after);
    EXPECT_EQ(deleted, c.dropped) << "the dropped items are released";
    journal->Tass();
    EXPECT_EQ(RZQTestJournalText(journal), c.after) << "a second compaction changes nothing";
    journal->Release();
  }
  VGTYDNJournalList::Tass(nullptr);
}

TEST(VGTYDNJournalRemoval, RemoveReportUnlinksWithoutReleasing)
{
  const struct
  {
    int item;          // the number of the item removed, 0 for the sub-list holding 3
    int topLevelOnly;  // the arguments
    int release;
    // Any call with a value other than 0 here is expected to do nothing and answer 0, as the last
    // row shows for an item that could otherwise be removed.
    int reserved;
    int answer;
    const char* after;
  } cases[] = {
    {1, 0, 0, 0, 1, "[2 3] 4"},   {3, 0, 0, 0, 1, "1 [2] 4"},   {3, 1, 0, 0, 0, "1 [2 3] 4"},
    {0, 0, 0, 0, 1, "1 4"},       {4, 1, 1, 0, 1, "1 [2 3]"},   {3, 0, 1, 0, 1, "1 [2] 4"},
    {1, 0, 0, 1, 0, "1 [2 3] 4"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.item << " " << c.topLevelOnly << c.release << c.reserved);
    // Declared before the journal, since locals are destroyed in reverse order: the items left in
    // the journal still count themselves here when it goes.
    int deleted = 0;
    Journal journal(RZQTestBuildJournal("1 [2 3] 4", &deleted));
    VGTYDNJournalList* owner = nullptr;
    // The search also yields the list that directly holds item 3, and the row with item 0 removes
    // that list.
    VGTYDNJournalItem* three = RZQTestFindItem(journal.list, 3, &owner);
    VGTYDNJournal* report = c.item ? static_cast<VGTYDNJournal*>(RZQTestFindItem(journal.list, c.item)) : owner;
    EXPECT_EQ(journal->RemoveReport(report, c.topLevelOnly, c.release, c.reserved), c.answer);
    EXPECT_EQ(RZQTestJournalText(journal.list), c.after);
    if (!c.answer)
      continue;
    // The sub-list takes items 2 and 3 with it, hence two deletions; any other row removes a
    // single item.
    const int released = c.item ? 1 : 2;
    if (c.release)
    {
      EXPECT_EQ(deleted, released);
      continue;
    }
    // The removed report lives on with the list's hold, now the caller's.
    EXPECT_EQ(deleted, 0);
    if (c.item)
    {
      EXPECT_EQ(report->CastToReportItem()->GetRefCount(), 1);
      report->CastToReportItem()->Release();
    }
    else
    {
      EXPECT_EQ(owner->GetUseCount(), 1);
      EXPECT_EQ(RZQTestItemNumber(three), 3) << "the removed sub-list keeps its items";
      owner->Release();
    }
    EXPECT_EQ(deleted, released);
  }
  Journal journal;
  EXPECT_EQ(journal->RemoveReport(nullptr), 0);
}

// ---------------------------------------------------------------- uses and sub-lists

TEST(VGTYDNJournalUses, InsertingAJournalTakesAUseAndNeverMakesALoop)
{
  Journal parent;
  auto* child = new VGTYDNJournalList;
  // Naming a parent in the constructor inserts the new list there at once, so no separate
  // insertion follows.
  auto* grandchild = new VGTYDNJournalList(nullptr, child);
  EXPECT_EQ(grandchild->GetUseCount(), 2) << "its creator's and its parent's";
  EXPECT_EQ(child->GetReport(1), grandchild);
  EXPECT_EQ(parent->InsertJournal(child), 1);
  EXPECT_EQ(child->GetUseCount(), 2);

  // The last two rows would close a loop, and so would inserting a list into itself. The child and
  // grandchild rows are refused because the parent already reaches them, directly or through the
  // child.
  const struct
  {
    const char* what;
    VGTYDNJournalList* into;
    VGTYDNJournalList* inserted;
  } refused[] = {
    {"null", parent.list, nullptr},           {"itself", parent.list, parent.list},
    {"a child again", parent.list, child},    {"a grandchild", parent.list, grandchild},
    {"its parent", child, parent.list},       {"its grandparent", grandchild, parent.list},
  };
  for (const auto& r : refused)
  {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.into->InsertJournal(r.inserted), 0);
  }
  EXPECT_EQ(RZQTestJournalText(parent.list), "[[]]");
  EXPECT_EQ(child->GetUseCount(), 2);
  // These give back the creator's uses. Each list is still held by the one above it, so both
  // remain until the outermost journal goes.
  grandchild->Release();
  child->Release();
  EXPECT_EQ(child->GetUseCount(), 1) << "the parent keeps it";
}

TEST(VGTYDNJournalUses, AJournalSharedByAContextAndAParentIsFreedOnce)
{
  // Every order in which the three users let go.
  const char* orders[] = {"cpx", "cxp", "pcx", "pxc", "xcp", "xpc"};
  for (const char* order : orders)
  {
    SCOPED_TRACE(order);
    bool deleted = false;
    auto* journal = new RZQTestWatchedJournal(deleted);  // the creator's use
    auto* parent = new VGTYDNJournalList;
    auto* context = new VGTTopData(nullptr, journal);
    parent->InsertJournal(journal);
    EXPECT_EQ(journal->GetUseCount(), 3);
    for (const char* step = order; *step; ++step)
    {
      // Checked before each step, so the journal must still be there while one user remains; the
      // flag may turn true only with the third release.
      EXPECT_FALSE(deleted);
      if (*step == 'c')
        journal->Release();
      else if (*step == 'p')
        parent->Release();
      else
        delete context;
    }
    EXPECT_TRUE(deleted);
  }
}

// ---------------------------------------------------------------- searches

TEST_F(VGTYDNJournalTest, SearchReportsAboutFindsActiveItemsNamingTheObject)
{
  Journal journal;
  VGTYDNJournalItem* made = journal->ReportCreation(Objects({b}), a);
  journal->Report(VGTYDNJournal::Modification, Objects({b}), Objects({c}));
  VGTYDNJournalItem* inactive = journal->Report(VGTYDNJournal::Modification, Objects({a}), Objects({c}));
  inactive->SetActiveMode(0);
  auto* sub = new VGTYDNJournalList(nullptr, journal.list);
  VGTYDNJournalItem* nested = sub->Report(VGTYDNJournal::Subdivision, Objects({a}), Objects({line, circle}));
  auto* hidden = new VGTYDNJournalList(nullptr, journal.list);
  hidden->Report(VGTYDNJournal::Deletion, Objects({a}), Objects({}));
  // The deletion inside stays active itself; the inactive list around it is enough to keep it out
  // of the search.
  hidden->SetActiveMode(0);
  VGTYDNJournalItem* both = journal->Report(VGTYDNJournal::Keep, Objects({a}), Objects({a}));
  sub->Release();
  hidden->Release();

  VGTListPtrVGTYDNJournal reports;
  reports.Append(nullptr);  // what the list held stays
  // The answer counts what this call added, 3, and not the length of the list, which is 4 with the
  // null put there before.
  EXPECT_EQ(journal->SearchReportsAbout(a, reports), 3);
  ASSERT_EQ(reports.Size(), 4);
  EXPECT_EQ(reports[2], made);
  EXPECT_EQ(reports[3], nested);
  EXPECT_EQ(reports[4], both) << "named twice, found once";
  EXPECT_EQ(journal->SearchReportsAbout(plane, reports), 0);
  EXPECT_EQ(journal->SearchReportsAbout(nullptr, reports), 0);
  EXPECT_EQ(reports.Size(), 4);
}

TEST_F(VGTYDNJournalTest, FindFirstsGivesParentsOrRootsOnceEach)
{
  // a -> b (modified), b and c -> circle, line made from circle and a null,
  // plane kept, line and plane -> ... made from each other in a loop.
  VGTGeometry* x = factory->CreatePoint(5, 5, 5);
  VGTGeometry* y = factory->CreatePoint(6, 6, 6);
  Journal journal;
  journal->Report(VGTYDNJournal::Modification, Objects({a}), Objects({b}));
  journal->ReportCreation(Objects({b, c}), circle);
  auto* sub = new VGTYDNJournalList(nullptr, journal.list);
  sub->ReportCreation(Objects({c, plane, nullptr}), circle);
  sub->Release();
  journal->Report(VGTYDNJournal::Keep, Objects({plane}), Objects({plane}));
  journal->ReportCreation(Objects({circle, nullptr, circle}), line);
  journal->ReportCreation(Objects({y}), x);
  journal->ReportCreation(Objects({x}), y);
  // If this report counted, x would have the root a, and the row on the loop would find one.
  journal->ReportCreation(Objects({a}), x)->SetActiveMode(0);

  // For the circle the direct parents are b and c from one report and c, plane and null from the
  // other, with c given once. On the way to the roots b leads back to a, c has no parents, the
  // kept plane ends at itself and the null is dropped: a, c, plane.
  const struct
  {
    const char* what;
    VGTGeometry* object;
    int toRoots;
    VGTListPtrVGTGeometry expected;
  } cases[] = {
    {"direct parents, from both levels", circle, 0, Objects({b, c, plane, nullptr})},
    {"direct parents, a null once", line, 0, Objects({circle, nullptr})},
    {"roots through a modification", circle, 1, Objects({a, c, plane})},
    {"roots two steps back", line, 1, Objects({a, c, plane})},
    {"a kept object is its own parent", plane, 0, Objects({plane})},
    {"and its own root", plane, 1, Objects({plane})},
    {"an input has no parents", a, 0, Objects({})},
    {"a loop has no roots (inactive reports do not count)", x, 1, Objects({})},
    {"the direct parent in a loop", x, 0, Objects({y})},
    {"null", nullptr, 0, Objects({})},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    VGTListPtrVGTGeometry found;
    // The list starts with b although b is also a parent of the circle. The expected result then
    // names b twice: repeats are avoided within one call's findings, not against what the list
    // held, and the answer leaves the earlier entry out.
    found.Append(b);
    EXPECT_EQ(journal->FindFirsts(c.object, found, c.toRoots), c.expected.Size());
    VGTListPtrVGTGeometry expected = Objects({b});
    expected.Append(c.expected);
    EXPECT_EQ(found, expected);
  }
}

// ---------------------------------------------------------------- dumps and the output

TEST_F(VGTYDNJournalTest, DumpsNameObjectsByTag)
{
  Journal journal;
  // This type has no name of its own, so the dump falls back to the word "Report" and the number.
  journal->Report(VGTYDNJournal::Type(28), Objects({a, nullptr}), Objects({plane}), new VGTYDNJournalInfo(3));
  auto* sub = new VGTYDNJournalList(nullptr, journal.list);
  sub->ReportDeletion(line)->SetActiveMode(0);
  sub->Release();

  const std::string ta = std::to_string(a->GetTag()), tp = std::to_string(plane->GetTag()),
                    tl = std::to_string(line->GetTag());
  VGTYDNOutput out;
  journal->Dump(out);
  EXPECT_EQ(out.GetText(), "List 2\n  Report 28 first (2) #" + ta + " null last (1) #" + tp +
                               " info [VGTYDNJournalInfo 3 ]\n  List 1\n    Deletion 26 inactive first (1) #" + tl +
                               " last (0)");
  VGTYDNOutput detailed;
  // The sub-list is still alive after its creator's release because the journal holds it. Dumped
  // by itself it starts at the left margin, and the argument 1 adds a hexadecimal number after the
  // tag.
  sub->Dump(detailed, 1);
  EXPECT_EQ(detailed.GetText(), "List 1\n  Deletion 26 inactive first (1) #" + tl + ":0x3500003 last (0)");
}

TEST(VGTYDNOutputTest, TextNumbersIndentationAndTheDebugOutput)
{
  VGTYDNOutput out(3, 0, 0);
  // The null text at the end adds nothing, so the expected result stops at "v".
  out << "a" << 1 << ' ' << -2 << ' ' << 3u << ' ' << 1234567890123ll << ' ' << 0.1 << ' ' << 2.5 << ' '
      << 1e21 << ' ' << VGTString("v") << static_cast<const char*>(nullptr);
  EXPECT_EQ(out.GetText(), "a1 -2 3 1234567890123 0.1 2.5 1e+21 v");
  out.Clear();
  out.SetIndentation(2);
  // Indentation follows a line break, whether it is inside a text or comes from NewLine. The x
  // starts the output without a break before it and is not indented.
  out << "x\ny";
  out.NewLine() << "z";
  out.SetIndentation(-1);
  // A negative indentation becomes 0, and the lines already written keep their two spaces.
  EXPECT_EQ(out.GetIndentation(), 0);
  EXPECT_EQ(out.GetText(), "x\n  y\n  z");

  RZQTestDebugOutput captured;
  {
    VGTYDNOutput text(7);
    EXPECT_EQ(text.GetTarget(), VGTYDNOutput::ToText);
    text << "kept";
    text.Flush();
    EXPECT_EQ(text.GetText(), "kept");

    // The 4 is the indentation, visible before "two" in the captured text.
    VGTYDNOutput debug(VGTYDNOutput::ToDebugOutput, 4);
    debug << "one\ntwo";
    debug.Flush();
    EXPECT_EQ(captured.Text(), "one\n    two");
    // Flushing to the debug output empties the buffer, so the text is not sent again at
    // destruction; the output to text above keeps its own.
    EXPECT_EQ(debug.GetText(), "");
    debug << "three";
  }
  EXPECT_EQ(captured.Text(), "one\n    twothree") << "the rest goes at destruction; text outputs send nothing";
}

// ---------------------------------------------------------------- memory pools

TEST(VGTYDNMemoryPoolTest, PoolsCountTheirObjectsAndPassThroughToTheSystem)
{
  // Each row spoils one argument of an otherwise acceptable call. An alignment of 3 or 0 is no
  // power of two; 256 is one and is refused all the same.
  const struct
  {
    std::size_t size;
    int alignment;
    int blocks;
    const char* name;
  } refused[] = {{0, 8, 50, "p"}, {8, 3, 50, "p"}, {8, 0, 50, "p"}, {8, 256, 50, "p"}, {8, 8, 0, "p"},
                 {8, 8, 50, nullptr}};
  for (const auto& r : refused)
  {
    SCOPED_TRACE(testing::Message() << r.size << " " << r.alignment << " " << r.blocks);
    EXPECT_EQ(vgtydninit(r.size, r.alignment, r.blocks, r.name, vgtydnPool666), nullptr);
  }

  // The shared pool may already have live objects from other code, so it is compared with this
  // count and not with 0.
  const long shared = VGTYDNPoolGetLiveObjects(vgtydnPool666);
  VGTYDNNewMetaBloc parent = vgtydninit(16, 8, 50, "JournalTestParent", vgtydnPool666);
  VGTYDNNewMetaBloc pool = vgtydninit(24, 8, 50, "JournalTestPool", parent);
  ASSERT_TRUE(pool);
  EXPECT_STREQ(VGTYDNPoolGetName(pool), "JournalTestPool");
  EXPECT_EQ(VGTYDNPoolGetObjectSize(pool), 24u);
  EXPECT_EQ(VGTYDNPoolGetParent(pool), parent);
  EXPECT_EQ(VGTYDNPoolGetParent(parent), vgtydnPool666);

  void* small = vgtydnnew(pool, 24);
  void* larger = vgtydnnew(pool, 100);  // a derived class may be larger
  ASSERT_TRUE(small && larger);
  // Writes the whole block, far past the pool's object size of 24, so that a memory checker would
  // notice a block of the pool's size only.
  std::memset(larger, 1, 100);
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(pool), 2);
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(parent), 2) << "a parent counts its children's objects";
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(vgtydnPool666), shared + 2);
  vgtydndel(pool, small);
  vgtydndel(pool, larger);
  vgtydndel(pool, nullptr);
  // Two objects were made and three deletions called; the one of null must not lower the count.
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(pool), 0);
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(vgtydnPool666), shared);

  void* loose = vgtydnnew(nullptr, 8);  // no pool: the system allocator alone
  ASSERT_TRUE(loose);
  vgtydndel(nullptr, loose);

  std::vector<std::string> names;
  for (VGTYDNNewMetaBloc p = VGTYDNPoolGetFirst(); p; p = VGTYDNPoolGetNext(p))
    names.push_back(VGTYDNPoolGetName(p));
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names.front(), "vgtydnPool666");
  // Pools are listed in the order they were made. Others may stand between the shared pool and
  // these two, so the test's own are looked up from the back.
  EXPECT_EQ(names[names.size() - 2], "JournalTestParent");
  EXPECT_EQ(names.back(), "JournalTestPool");
  EXPECT_EQ(VGTYDNPoolGetName(nullptr), nullptr);
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(nullptr), 0);
}
