// The modeler's 1-based lists and raw collections.
#include <gtest/gtest.h>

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
