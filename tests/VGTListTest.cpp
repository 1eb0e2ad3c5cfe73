// The modeler's 1-based lists and raw collections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VGTListPtr.h"
#include "VGTRawCollint.h"
#include "YDNTkCompatCtx.h"

namespace
{
VGTRawCollint Of(std::initializer_list<int> values)
{
  VGTRawCollint list;
  for (int v : values)
    list.Append(v);
  return list;
}

// True when reading `position` raises the modeler's error.
bool ReadRaises(const VGTRawCollint& list, int position)
{
  return !YDNTkCompatCtx::Run([&] { (void)list[position]; });
}
}  // namespace

TEST(VGTList, PositionsRunFromOneToSize)
{
  const VGTRawCollint list = Of({7, 8, 9});
  EXPECT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], 7);
  EXPECT_EQ(list[3], 9);
  EXPECT_TRUE(ReadRaises(list, 0));
  EXPECT_TRUE(ReadRaises(list, 4));
  EXPECT_TRUE(ReadRaises(VGTRawCollint(), 1));
}

struct LocateCase
{
  std::initializer_list<int> values;
  int value;
  int from;
  int expected;
};

TEST(VGTList, LocateGivesThePositionOrZero)
{
  const LocateCase cases[] = {
    {{4, 5, 4}, 4, 1, 1}, {{4, 5, 4}, 4, 2, 3}, {{4, 5, 4}, 6, 1, 0}, {{}, 1, 1, 0}, {{4, 5, 4}, 4, 0, 1},
  };
  for (const LocateCase& c : cases)
    EXPECT_EQ(Of(c.values).Locate(c.value, c.from), c.expected) << c.value << " from " << c.from;
}

TEST(VGTList, RemovalsKeepTheOrderOfTheRest)
{
  VGTRawCollint list = Of({1, 2, 1, 3, 2});
  EXPECT_EQ(list.RemoveDuplicates(), 2);
  EXPECT_EQ(list, Of({1, 2, 3}));

  EXPECT_EQ(list.RemoveValue(2), 2);
  EXPECT_EQ(list, Of({1, 3}));
  EXPECT_EQ(list.RemoveValue(42), 0);
  EXPECT_EQ(list, Of({1, 3}));

  list.InsertAt(1, 0);
  list.InsertAt(list.Size() + 1, 4);
  EXPECT_EQ(list, Of({0, 1, 3, 4}));
  EXPECT_FALSE(YDNTkCompatCtx::Run([&] { list.InsertAt(6, 5); }));
  EXPECT_EQ(list, Of({0, 1, 3, 4}));

  list.RemovePosition(2);
  EXPECT_EQ(list, Of({0, 3, 4}));
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
}

TEST(VGTList, AppendingAListToItselfDoublesIt)
{
  VGTRawCollint list = Of({1, 2});
  list.Append(list);
  EXPECT_EQ(list, Of({1, 2, 1, 2}));
}

TEST(VGTList, SortReverseAndSwap)
{
  VGTRawCollint list = Of({3, 1, 2});
  list.QuickSort([](int a, int b) { return a - b; });
  EXPECT_EQ(list, Of({1, 2, 3}));
  list.Reverse();
  EXPECT_EQ(list, Of({3, 2, 1}));
  list.Swap(1, 3);
  EXPECT_EQ(list, Of({1, 2, 3}));
}

namespace
{
struct Thing
{
  int id;
};
VGTDeclareListPtr(Widget);
}  // namespace

TEST(VGTListPtr, HoldsPointersAndNullEntriesWithoutOwningThem)
{
  Thing a{1}, b{2};
  VGTListPtr<Thing> list;
  list.Append(&a);
  list.Append(nullptr);
  list.Append(&b);
  list.Append(&a);
  EXPECT_EQ(list.Locate(&b), 3);
  EXPECT_EQ(list.Locate(nullptr), 2);
  EXPECT_EQ(list.RemoveNulls(), 1);
  EXPECT_EQ(list.RemoveDuplicates(), 1);
  ASSERT_EQ(list.Size(), 2);
  EXPECT_EQ(list[1]->id, 1);
  EXPECT_EQ(list[2]->id, 2);

  VGTListPtrWidget widgets;  // a list named after a type that is only declared
  widgets.Append(nullptr);
  EXPECT_EQ(widgets.Size(), 1);
}

namespace
{
// A list of things named by the letters of the text ('.' for null); the
// things are those of `pool`, one per letter a to z.
VGTListPtr<Thing> Letters(const std::string& text, std::vector<Thing>& pool)
{
  VGTListPtr<Thing> list;
  for (char letter : text)
    list.Append(letter == '.' ? nullptr : &pool[static_cast<std::size_t>(letter - 'a')]);
  return list;
}

std::string LettersOf(const VGTListPtr<Thing>& list)
{
  std::string text;
  for (Thing* thing : list)
    text += thing ? static_cast<char>('a' + thing->id) : '.';
  return text;
}

struct IntersectionCase
{
  const char* first;
  const char* second;
  const char* common;  // in the first list's order
};
}  // namespace

TEST(VGTListPtr, IntersectionPairsEachElementOnceInTheFirstListsOrder)
{
  std::vector<Thing> pool;
  for (int i = 0; i < 26; ++i)
    pool.push_back(Thing{i});
  // Both the short lists (paired by search) and the long ones (through a
  // table, more than eight elements in the second list).
  const IntersectionCase cases[] = {
    {"", "abc", ""},
    {"abc", "", ""},
    {"abc", "cxb", "bc"},
    {"aab", "ab", "ab"},            // one a of the second list: one a in common
    {"ab", "aab", "ab"},
    {"aab", "baa", "aab"},          // duplicates count as often as both hold them
    {"a.b.", ".c.", ".."},          // nulls pair like any value
    {"abcdefghij", "jihgfedcbaz", "abcdefghij"},
    {"aaaabbbb", "abababzyxw", "aaabbb"},
    {"kkz.", "qrstuvwxyzkk.", "kkz."},
  };
  for (const IntersectionCase& c : cases)
  {
    SCOPED_TRACE(std::string(c.first) + " and " + c.second);
    const VGTListPtr<Thing> first = Letters(c.first, pool);
    const VGTListPtr<Thing> second = Letters(c.second, pool);
    VGTListPtr<Thing> common = Letters("zz", pool);
    EXPECT_EQ(first.Intersection(second, common), static_cast<int>(std::string(c.common).size()));
    EXPECT_EQ(LettersOf(common), c.common);
    // The count is the same either way round.
    VGTListPtr<Thing> reversed;
    EXPECT_EQ(second.Intersection(first, reversed), common.Size());
  }
  // The out list may be one of the two.
  VGTListPtr<Thing> list = Letters("abca", pool);
  EXPECT_EQ(list.Intersection(Letters("ca", pool), list), 2);
  EXPECT_EQ(LettersOf(list), "ac");
  VGTListPtr<Thing> other = Letters("cb", pool);
  EXPECT_EQ(Letters("abc", pool).Intersection(other, other), 2);
  EXPECT_EQ(LettersOf(other), "bc");
}
