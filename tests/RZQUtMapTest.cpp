// Ordered maps and sets with tracked iterators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RZQTestContainers.h"
#include "RZQTestUtError.h"
#include "RZQUtMap.h"
#include "RZQUtSet.h"
#include "RZQUtVector.h"
#include "VGTListVal.h"
#include "VGTUnicodeString.h"

namespace
{
// The error raised when an iterator or cursor has no item to give or leave. The maps raise the
// same code for a cursor that is not on their own tree.
constexpr unsigned int kNoItem = 0x80000001u;

// Both uses of an iterator that must stand on an item raise.
template <class It>
void ExpectOnNoItem(It& it, const char* what)
{
  EXPECT_EQ(RZQTestUtErrorCode([&] { (void)*it; }), kNoItem) << what;
  EXPECT_EQ(RZQTestUtErrorCode([&] { ++it; }), kNoItem) << what;
}

// An invalidated iterator also left its container.
template <class It>
void ExpectInvalidated(It& it, const char* what)
{
  ExpectOnNoItem(it, what);
  // The owner is what tells an invalidated iterator from one at the end: both raise on use, but
  // the one at the end still names its container.
  EXPECT_EQ(it.GetOwner(), nullptr) << what;
}

// A map of three int keys with an iterator on each entry and one at the end.
struct ThreeEntries
{
  // The map is declared before the iterators, so it is destroyed after them. on[i] stands on key i
  // + 1, although the keys are inserted out of order.
  RZQUtMap<int, std::string> map;
  std::vector<RZQUtMap<int, std::string>::Iterator> on;
  RZQUtMap<int, std::string>::Iterator end;

  ThreeEntries()
  {
    map.Insert(2, "two");
    map.Insert(1, "one");
    map.Insert(3, "three");
    for (int key = 1; key <= 3; ++key)
      on.push_back(map.Find(key));
    // Key 4 is absent, so Find gives the end position, which a removal of items must leave valid.
    end = map.Find(4);
  }
};
}  // namespace

TEST(RZQUtMap, AnEmptyMapBeginsAtItsEnd)
{
  RZQUtMap<int, int> map;
  EXPECT_TRUE(map.Begin() == map.End());
  EXPECT_TRUE(map.Find(7) == map.End());
  EXPECT_EQ(FindMapValue(7, map), nullptr);
  EXPECT_EQ(map.Size(), 0);
  RZQUtMap<int, int>::Iterator end = map.Begin();
  ExpectOnNoItem(end, "the end position has no item");
  EXPECT_EQ(end.GetOwner(), &map);
}

TEST(RZQUtMap, IndexingInsertsTheDefaultValueOnce)
{
  RZQUtMap<int, int*> pointers;
  // Reading an absent key through the brackets inserts it, here with a null pointer. The later
  // uses of the key find that entry, so the size stays 1.
  EXPECT_EQ(pointers[5], nullptr);
  int value = 9;
  pointers[5] = &value;
  EXPECT_EQ(pointers[5], &value);
  EXPECT_EQ(pointers.Size(), 1);

  RZQUtMap<int, VGTListVal<int>> lists;
  EXPECT_EQ(lists[1].Size(), 0);
  // The brackets return a reference to the stored list, so what is appended stays in the map.
  lists[1].Append(4);
  lists[1].Append(5);
  EXPECT_EQ(lists[1].Size(), 2);
  EXPECT_EQ(*FindMapValue(1, lists), lists[1]);
}

TEST(RZQUtMap, InsertingAPresentKeyGivesTheEndAndKeepsTheValue)
{
  RZQUtMap<std::string, int> map;
  const auto first = map.Insert("a", 1);
  EXPECT_TRUE(first.second);
  EXPECT_EQ(first.first->first, "a");
  EXPECT_EQ(first.first->second, 1);
  const auto again = map.Insert("a", 2);
  // Unlike std::map, a refused insertion does not give the entry already present but the end, so a
  // caller that needs the existing value must look it up with Find.
  EXPECT_FALSE(again.second);
  EXPECT_TRUE(again.first == map.End());
  EXPECT_EQ(map["a"], 1);
  EXPECT_EQ(map.Size(), 1);
}

TEST(RZQUtMap, KeysIterateInTheirOrder)
{
  RZQUtMap<int, int> ints;
  // The extreme values catch a comparison made by subtraction, which would overflow. The smallest
  // int is written as a difference because 2147483648 does not fit an int literal.
  const int keys[] = {1, -1, 0, -2147483647 - 1, 2147483647};
  for (int i = 0; i < 5; ++i)
    ints.Insert(keys[i], i);
  // Each value is the position at which its key was inserted: the smallest int was fourth, so it
  // carries 3.
  const std::vector<std::pair<const int, int>> expected = {
    {-2147483647 - 1, 3}, {-1, 1}, {0, 2}, {1, 0}, {2147483647, 4}};
  EXPECT_EQ(RZQTestWalk(ints), expected);

  RZQUtMap<VGTUnicodeString, double> names;
  names.Insert(VGTUnicodeString("face"), 2.0);
  names.Insert(VGTUnicodeString("edge"), 1.0);
  names.Insert(VGTUnicodeString("vertex"), 0.5);
  std::vector<std::string> order;
  for (auto it = names.Begin(); it != names.End(); ++it)
    order.push_back(it->first.CastToCharPtr());
  EXPECT_EQ(order, (std::vector<std::string>{"edge", "face", "vertex"}));
}

TEST(RZQUtMap, PointerKeysIterateInAddressOrder)
{
  // Separate allocations, whose relative order the allocator decides.
  std::vector<std::unique_ptr<double>> objects;
  for (int i = 0; i < 8; ++i)
    objects.push_back(std::make_unique<double>(i));
  RZQUtMap<double*, int> map;
  // 3 and 8 have no common factor, so the steps 0, 3, 6, 1, 4, 7, 2, 5 insert each object once and
  // out of allocation order.
  for (int i = 0; i < 8; ++i)
    map.Insert(objects[(i * 3) % 8].get(), (i * 3) % 8);
  std::vector<std::uintptr_t> expected;
  for (const auto& object : objects)
    expected.push_back(reinterpret_cast<std::uintptr_t>(object.get()));
  std::sort(expected.begin(), expected.end());
  std::vector<std::uintptr_t> walked;
  for (auto it = map.Begin(); it != map.End(); ++it)
  {
    walked.push_back(reinterpret_cast<std::uintptr_t>(it->first));
    // Each object holds its own number and was inserted with that number as value, so this shows
    // that keys and values stayed paired.
    EXPECT_EQ(*it->first, it->second);
  }
  EXPECT_EQ(walked, expected);
}

TEST(RZQUtMap, BoundsPutTheCursorOnTheFirstKeyNotLessOrGreater)
{
  RZQUtMap<int, int> map;
  for (int key : {10, 20, 30})
    map.Insert(key, key);
  struct Case
  {
    int key;
    int lower;  // 0: at the end
    int upper;
  };
  const Case cases[] = {{5, 10, 10}, {10, 10, 20}, {25, 30, 30}, {30, 30, 0}, {35, 0, 0}};
  // Reads the key through the cursor's untyped item, which is the stored pair. 0 stands for the
  // end, so 0 must not be used as a key in this test.
  auto keyAt = [](const RZQUtAvlTreeCursor& cursor) {
    return cursor.IsAfterLastItem() ? 0 : static_cast<const std::pair<const int, int>*>(cursor.GetItem())->first;
  };
  RZQUtAvlTreeCursor cursor = map.GetCursor();
  for (const Case& c : cases)
  {
    // The result is written into the cursor passed in. The same cursor serves all the cases, even
    // after an earlier one left it at the end, because the search needs only its tree.
    map.LowerBound(c.key, cursor);
    EXPECT_EQ(keyAt(cursor), c.lower) << c.key;
    map.UpperBound(c.key, cursor);
    EXPECT_EQ(keyAt(cursor), c.upper) << c.key;
  }
  // A cursor handed to the map must already be on that map's tree. One on no tree and one from
  // another map of the same type are both refused.
  RZQUtAvlTreeCursor onNoTree;
  RZQUtMap<int, int> other;
  RZQUtAvlTreeCursor onOther = other.GetCursor();
  EXPECT_EQ(RZQTestUtErrorCode([&] { map.Find(10, onNoTree); }), kNoItem);
  EXPECT_EQ(RZQTestUtErrorCode([&] { map.LowerBound(10, onOther); }), kNoItem);
}

TEST(RZQUtMap, NestedVectorValues)
{
  // Kind of support to the pieces found on it, each list in the order met.
  RZQUtMap<int, RZQUtVector<int>> pieces;
  RZQUtVector<int> first;
  first.PushBack(7);
  EXPECT_TRUE(pieces.Insert(3, first).second);
  RZQUtMap<int, RZQUtVector<int>>::Iterator it = pieces.Find(3);
  // The iterator gives access to the stored vector itself, so this changes the entry without
  // inserting it again.
  it->second.PushBack(8);
  EXPECT_EQ(it->second.Size(), 2);
  EXPECT_EQ(it->second.At(1), 8);
  EXPECT_EQ(first.Size(), 1);  // the map holds a copy
  RZQUtMap<int, RZQUtVector<int>> copy(pieces);
  EXPECT_EQ(copy.Find(3)->second.At(0), 7);
}

TEST(RZQUtMap, RemoveAllInvalidatesTheIteratorsOnItemsOnly)
{
  ThreeEntries f;
  f.map.RemoveAll();
  ExpectInvalidated(f.on[0], "on 1");
  ExpectInvalidated(f.on[2], "on 3");
  EXPECT_TRUE(f.end == f.map.End());
  // Although both raise when used, an invalidated iterator and the end do not compare equal, so a
  // loop that tests against End would not stop on an invalidated one.
  EXPECT_FALSE(f.on[0] == f.map.End());  // an invalidated iterator is on no tree
  EXPECT_TRUE(f.map.Begin() == f.map.End());
  f.map.Insert(4, "four");  // the map works on
  EXPECT_EQ(f.map.Find(4)->second, "four");
}

TEST(RZQUtMap, AnInvalidIteratorReportsAtTheTreeHeader)
{
  ThreeEntries f;
  f.map.RemoveAll();
  const RZQTestRaised raised = RZQTestCatchUtError([&] { (void)*f.on[1]; });
  EXPECT_EQ(raised.code, kNoItem);
  // The line number is fixed here, so an edit that moves the check inside RZQUtTree.h needs the
  // same change in this test.
  EXPECT_EQ(raised.line, 182);
  EXPECT_NE(raised.file.find("RZQUtTree.h"), std::string::npos);
}

TEST(RZQUtMap, CopiesAreIndependent)
{
  ThreeEntries f;
  RZQUtMap<int, std::string> copy(f.map);
  EXPECT_EQ(RZQTestWalk(copy), RZQTestWalk(f.map));
  // Overwrites the copied value and then empties the copy; either step would show in the source if
  // the two shared their entries.
  copy[2] = "deux";
  copy.RemoveAll();
  EXPECT_EQ(f.on[1]->second, "two");  // the source's iterators are untouched
  EXPECT_EQ(f.map.Size(), 3);
}

TEST(RZQUtMap, AssignmentReplacesTheItemsAndInvalidatesTheirIterators)
{
  ThreeEntries f;
  RZQUtMap<int, std::string> source;
  source.Insert(9, "nine");
  RZQUtMap<int, std::string>::Iterator onSource = source.Begin();
  // Assignment drops the old items, so iterators on them are invalidated, while the one at the end
  // stays valid. Iterators on the source are not touched.
  f.map = source;
  ExpectInvalidated(f.on[0], "on an item of the assigned map");
  EXPECT_TRUE(f.end == f.map.End());
  EXPECT_EQ(onSource->second, "nine");
  EXPECT_EQ(RZQTestWalk(f.map), RZQTestWalk(source));

  RZQUtMap<int, std::string>::Iterator kept = source.Begin();
  RZQUtMap<int, std::string>& alias = source;
  // Clearing the target before copying would empty the source here and invalidate `kept`; the
  // check for the same object prevents that.
  source = alias;  // to itself: nothing happens
  EXPECT_EQ(kept->second, "nine");
  EXPECT_EQ(source.Size(), 1);
}

TEST(RZQUtMap, IteratorsMayOutliveTheirMap)
{
  // Each kind of iterator is destroyed after the map: on an item, at the
  // end, invalidated before, copied from an invalidated one, and one
  // reassigned from another map. None may touch the dead map.
  auto map = std::make_unique<RZQUtMap<int, std::string>>();
  map->Insert(1, "one");
  map->Insert(2, "two");
  // The map and the iterators are held by unique_ptr so that the test decides the order of
  // destruction: the map goes first, then each iterator in turn.
  auto onItem = std::make_unique<RZQUtMap<int, std::string>::Iterator>(map->Find(1));
  auto atEnd = std::make_unique<RZQUtMap<int, std::string>::Iterator>(map->Find(3));
  auto invalidated = std::make_unique<RZQUtMap<int, std::string>::Iterator>(map->Find(2));
  RZQUtMap<int, std::string> other;
  other.Insert(5, "five");
  auto reassigned = std::make_unique<RZQUtMap<int, std::string>::Iterator>(other.Begin());
  *reassigned = map->Find(2);
  map->RemoveAll();
  map->Insert(2, "two");
  // Copying an invalidated iterator gives another one without an owner, even though key 2 is in
  // the map again; it does not find its way back to the new entry.
  auto copyOfInvalid = std::make_unique<RZQUtMap<int, std::string>::Iterator>(*invalidated);
  EXPECT_EQ(copyOfInvalid->GetOwner(), nullptr);

  map.reset();
  ExpectInvalidated(*onItem, "on an item");
  // The iterator at the end kept its owner through RemoveAll and loses it only when the map is
  // destroyed.
  ExpectInvalidated(*atEnd, "at the end");
  EXPECT_TRUE(*onItem == *atEnd);  // both on no tree now
  onItem.reset();
  atEnd.reset();
  invalidated.reset();
  copyOfInvalid.reset();
  reassigned.reset();
  // The map that `reassigned` once stood on must be unaffected by that iterator's later move and
  // destruction.
  EXPECT_EQ(other.Begin()->second, "five");
}

TEST(RZQUtMap, ReassignedIteratorsFollowTheirNewMap)
{
  RZQUtMap<int, int> a, b;
  a.Insert(1, 10);
  b.Insert(2, 20);
  RZQUtMap<int, int>::Iterator it = a.Begin();
  // The assignment takes the iterator out of the registry of `a` and enters it in that of `b`.
  // Without the first, a.RemoveAll could invalidate it; without the second, b.RemoveAll would miss
  // it.
  it = b.Begin();
  a.RemoveAll();
  EXPECT_EQ(it->second, 20);
  b.RemoveAll();
  ExpectInvalidated(it, "on an item of the new map");
}

TEST(RZQUtSet, EraseInvalidatesExactlyTheIteratorsOnTheErasedKey)
{
  RZQUtSet<int> set;
  for (int key : {3, 1, 2})
    set.Insert(key);
  RZQUtSet<int>::Iterator one = set.Find(1);
  RZQUtSet<int>::Iterator two = set.Find(2);
  // A copy is registered in its own right, so erasing the key has to reach it as well as the
  // original.
  RZQUtSet<int>::Iterator alsoTwo = two;
  RZQUtSet<int>::Iterator three = set.Find(3);
  RZQUtSet<int>::Iterator end = set.Find(4);
  // Erase returns the number of keys removed: 1 here, and 0 when the same key is erased again
  // below.
  EXPECT_EQ(set.Erase(2), 1);
  ExpectInvalidated(two, "on the erased key");
  ExpectInvalidated(alsoTwo, "a copy on the erased key");
  EXPECT_EQ(*one, 1);
  ++one;
  EXPECT_EQ(*one, 3);  // the walk skips the erased key
  EXPECT_EQ(*three, 3);
  EXPECT_TRUE(end == set.End());
  EXPECT_EQ(set.Erase(2), 0);
  EXPECT_EQ(RZQTestWalk(set), (std::vector<int>{1, 3}));
}

TEST(RZQUtSet, EachKeyOnce)
{
  RZQUtSet<int> empty;
  EXPECT_EQ(empty.Erase(0), 0);
  EXPECT_TRUE(empty.Begin() == empty.End());

  // Both ints are 0, yet both pointers are taken: the set compares the addresses and not what they
  // point to.
  int a = 0, b = 0;
  RZQUtSet<int*> set;
  EXPECT_TRUE(set.Insert(&a).second);
  EXPECT_TRUE(set.Insert(&b).second);
  const auto again = set.Insert(&a);
  EXPECT_FALSE(again.second);
  // As in the map, a refused insertion gives the end and not the key already present.
  EXPECT_TRUE(again.first == set.End());
  EXPECT_EQ(set.Size(), 2);
  EXPECT_EQ(*set.Find(&b), &b);
  EXPECT_EQ(set.Erase(&a), 1);
  EXPECT_EQ(RZQTestWalk(set), (std::vector<int*>{&b}));
}

TEST(RZQUtSet, CopyAndAssignmentLeaveTheSourceAlone)
{
  RZQUtSet<std::string> source;
  for (const char* key : {"b", "a", "c"})
    source.Insert(key);
  RZQUtSet<std::string>::Iterator onSource = source.Find("b");
  RZQUtSet<std::string> copy(source);
  // Erasing from the copy must not invalidate the source's iterator on the same key, as each set
  // keeps its own nodes and its own registry.
  EXPECT_EQ(copy.Erase("b"), 1);
  EXPECT_EQ(*onSource, "b");
  RZQUtSet<std::string> assigned;
  assigned.Insert("z");
  RZQUtSet<std::string>::Iterator onZ = assigned.Begin();
  // The assigned set loses "z" and with it the iterator there, while `onSource` goes on standing
  // on its item.
  assigned = source;
  ExpectInvalidated(onZ, "on the replaced key");
  EXPECT_EQ(RZQTestWalk(assigned), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(*onSource, "b");
}
