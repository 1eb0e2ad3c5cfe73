// The base system's hash set of pointers: each item once, walked by index
// from 0 in the order the items came in, with the hash function and the
// comparison that the table was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VGTSysSimpleHashTable.h"

namespace
{
std::string Walk(const VGTSysSimpleHashTable& table, const std::vector<int>& pool)
{
  std::string text;
  for (int i = 0; i < table.Size(); ++i)
    text += std::to_string(*static_cast<const int*>(table.Get(i)) - pool[0]);
  return text;
}

// Items equal when the ints they point to are equal.
unsigned int HashValue(const void* item) { return static_cast<unsigned int>(*static_cast<const int*>(item)); }
int CompareValues(const void* a, const void* b)
{
  return *static_cast<const int*>(a) == *static_cast<const int*>(b) ? 0 : 1;
}
}  // namespace

TEST(VGTSysSimpleHashTable, HoldsEachPointerOnceInTheOrderItCameIn)
{
  std::vector<int> pool = {0, 1, 2, 3, 4};
  VGTSysSimpleHashTable table;
  EXPECT_EQ(table.Insert(&pool[3]), 1);
  EXPECT_EQ(table.Insert(&pool[1]), 1);
  EXPECT_EQ(table.Insert(&pool[3]), 0) << "held already";
  EXPECT_EQ(table.Insert(nullptr), 0) << "null is never an item";
  EXPECT_EQ(table.Insert(&pool[4]), 1);
  EXPECT_EQ(Walk(table, pool), "314");
  EXPECT_EQ(table.Get(-1), nullptr);
  EXPECT_EQ(table.Get(3), nullptr);

  EXPECT_EQ(table.Locate(&pool[1]), &pool[1]);
  EXPECT_EQ(table.Locate(&pool[2]), nullptr);
  EXPECT_EQ(table.Locate(nullptr), nullptr);

  // A removal leaves no gap: the later items move up.
  EXPECT_EQ(table.Remove(&pool[1]), &pool[1]);
  EXPECT_EQ(table.Remove(&pool[1]), nullptr);
  EXPECT_EQ(Walk(table, pool), "34");
  EXPECT_EQ(table.Insert(&pool[1]), 1) << "a removed item comes back at the end";
  EXPECT_EQ(Walk(table, pool), "341");
  table.RemoveAll();
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.Locate(&pool[3]), nullptr);
}

TEST(VGTSysSimpleHashTable, ItemsAreTheSameWhenTheGivenComparisonSaysSo)
{
  std::vector<int> pool = {0, 7, 7, 8};
  VGTSysSimpleHashTable table(10, &HashValue, &CompareValues);
  EXPECT_EQ(table.Insert(&pool[1]), 1);
  EXPECT_EQ(table.Insert(&pool[2]), 0) << "another pointer to an equal value";
  EXPECT_EQ(table.Locate(&pool[2]), &pool[1]) << "the table's own item";
  EXPECT_EQ(table.Insert(&pool[3]), 1);
  EXPECT_EQ(table.Remove(&pool[2]), &pool[1]);
  EXPECT_EQ(table.Size(), 1);
  EXPECT_EQ(table.Get(0), &pool[3]);
}

TEST(VGTSysSimpleHashTable, ManyItemsStayFindable)
{
  std::vector<int> pool(5000);
  VGTSysSimpleHashTable table;
  for (int& item : pool)
    ASSERT_EQ(table.Insert(&item), 1);
  for (std::size_t i = 0; i < pool.size(); i += 2)
    ASSERT_EQ(table.Remove(&pool[i]), &pool[i]);
  ASSERT_EQ(table.Size(), 2500);
  for (std::size_t i = 0; i < pool.size(); ++i)
    ASSERT_EQ(table.Locate(&pool[i]) != nullptr, i % 2 == 1);
  EXPECT_EQ(table.Get(0), &pool[1]);
  EXPECT_EQ(table.Get(2499), &pool[4999]);
}
