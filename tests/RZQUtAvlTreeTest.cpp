// The balanced tree, its cursor and the iterator registry under the ordered
// containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "RZQTestUtError.h"
#include "RZQUtAvlTree.h"
#include "RZQUtIteratorTracker.h"

namespace
{
// Comparing instead of subtracting keeps the sign right for ints far apart, where x - y would
// overflow. Zero means equal, which the tree takes as a duplicate.
int CompareInts(const void* a, const void* b)
{
  const int x = *static_cast<const int*>(a);
  const int y = *static_cast<const int*>(b);
  return x < y ? -1 : (y < x ? 1 : 0);
}

// Checks links, order and AVL balance of the subtree; returns its height.
int CheckSubtree(const RZQUtAvlTreeNode* node, const RZQUtAvlTreeNode* parent, int& count)
{
  // An empty subtree has height 0, so a leaf must report 1 + max(0, 0) = 1.
  if (!node)
    return 0;
  // The root is checked with a null parent; further down the parent is the node the recursion came
  // from, so a link left stale by a rotation or removal shows up here.
  EXPECT_EQ(node->Parent(), parent);
  ++count;
  const int left = CheckSubtree(node->Left(), node, count);
  const int right = CheckSubtree(node->Right(), node, count);
  EXPECT_LE(std::abs(left - right), 1);
  EXPECT_EQ(node->Height(), 1 + std::max(left, right));
  return node->Height();
}

// Follows the nodes' own Next links from the first node, so these links are tested without the
// cursor class.
std::vector<int> InOrder(const RZQUtAvlTree& tree)
{
  std::vector<int> values;
  for (const RZQUtAvlTreeNode* node = tree.FirstNode(); node; node = node->Next())
    values.push_back(*static_cast<const int*>(node->GetItem()));
  return values;
}

// Compares the tree with a std::set that went through the same changes. The count taken by
// recursion catches a wrong Size, and the in-order list catches lost, extra or misplaced values.
void ExpectSound(const RZQUtAvlTree& tree, const std::set<int>& expected)
{
  int count = 0;
  CheckSubtree(tree.Root(), nullptr, count);
  EXPECT_EQ(count, tree.Size());
  EXPECT_EQ(InOrder(tree), std::vector<int>(expected.begin(), expected.end()));
}

// Collects the items given to a removal callback. The callback is a plain function pointer, so the
// collecting object travels through the untyped context argument.
struct Removed
{
  std::vector<const void*> items;
  // `context` must point to a Removed, as it is cast back without a check.
  static void Record(RZQUtAvlTreeNode* node, void* item, void* context)
  {
    EXPECT_NE(node, nullptr);
    static_cast<Removed*>(context)->items.push_back(item);
  }
};
}  // namespace

TEST(RZQUtAvlTree, StaysOrderedAndBalancedUnderRandomInsertionAndRemoval)
{
  std::vector<int> values(2000);
  // 7919 and 2000 have no common factor, so the remainders hit each of 0..1999 once. For i = 1 the
  // remainder is 1919 and the value 919.
  for (int i = 0; i < 2000; ++i)
    values[i] = (i * 7919) % 2000 - 1000;  // a permutation of -1000..999
  RZQUtAvlTree tree(&CompareInts);
  std::set<int> expected;
  // The tree stores the addresses of these elements, so `values` must not grow or be reordered
  // while the tree is in use. Only the separate pointer list is shuffled.
  for (int& value : values)
  {
    ASSERT_FALSE(tree.InsertItem(&value).IsAfterLastItem());
    expected.insert(value);
  }
  ExpectSound(tree, expected);

  std::vector<int*> order;
  for (int& value : values)
    order.push_back(&value);
  // The fixed seed repeats the same removal order on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(4);
  std::shuffle(order.begin(), order.end(), random);
  Removed removed;
  for (int i = 0; i < 1500; ++i)
  {
    RZQUtAvlTreeCursor cursor(&tree);
    // The lookup goes through the compare function and leaves the cursor at the end if nothing
    // matches. The assertion comes first because removing at the end raises.
    cursor.ResetOnItem(order[i]);
    ASSERT_FALSE(cursor.IsAfterLastItem());
    tree.RemoveItem(cursor, &Removed::Record, &removed);
    expected.erase(*order[i]);
    // A full check walks the whole tree, so it is done on every tenth removal. The last one inside
    // the loop is at i = 1490; the check after the loop covers the nine removals that follow.
    if (i % 10 == 0)
      ExpectSound(tree, expected);
  }
  ExpectSound(tree, expected);
  ASSERT_EQ(removed.items.size(), 1500u);
  EXPECT_EQ(removed.items.front(), order[0]);  // the callback gets the removed item itself
}

TEST(RZQUtAvlTree, ACursorStaysOnItsItemWhileOthersComeAndGo)
{
  // Removing a node with two children relinks its successor into its place;
  // cursors on the successor and on the other items keep their items.
  int items[] = {50, 30, 70, 20, 40, 60, 80, 65};
  // Inserted in this order the items need no rotation: 50 is the root and 65 hangs under 60. The
  // successor of 50 is 60, which is not its direct child and has a child of its own, so both 60
  // and 65 must be relinked.
  RZQUtAvlTree tree(&CompareInts);
  std::vector<RZQUtAvlTreeCursor> cursors;
  for (int& item : items)
    cursors.push_back(tree.InsertItem(&item));
  // The probe is a separate int, so 50 is found by value and not by address.
  const int probe = 50;
  RZQUtAvlTreeCursor root(&tree);
  root.ResetOnItem(&probe);
  tree.RemoveItem(root, nullptr, nullptr);
  int more[] = {10, 35, 75};
  for (int& item : more)
    tree.InsertItem(&item);
  // Starts at 1 because cursors[0] stood on the removed 50.
  for (std::size_t i = 1; i < cursors.size(); ++i)
    EXPECT_EQ(cursors[i].GetItem(), &items[i]);
  RZQUtAvlTreeCursor next = cursors[5];  // 60, then 65
  next.Increment();
  EXPECT_EQ(next.GetItem(), &items[7]);
}

TEST(RZQUtAvlTree, AnEqualItemOrANullItemIsNotTaken)
{
  int a = 1, alsoOne = 1;
  RZQUtAvlTree tree(&CompareInts);
  EXPECT_EQ(tree.InsertItem(&a).GetItem(), &a);
  // A refused insertion gives a cursor at the end that still belongs to the tree. Callers
  // recognise the refusal by IsAfterLastItem, not by a missing tree.
  const RZQUtAvlTreeCursor refused = tree.InsertItem(&alsoOne);
  EXPECT_TRUE(refused.IsAfterLastItem());
  EXPECT_EQ(refused.Tree(), &tree);
  EXPECT_TRUE(tree.InsertItem(nullptr).IsAfterLastItem());
  EXPECT_EQ(tree.Size(), 1);
  // Looking up with an equal item returns the stored one, so the refused insertion did not replace
  // it.
  EXPECT_EQ(tree.LookForItem(&alsoOne), &a);
}

TEST(RZQUtAvlTree, BoundsAndLookups)
{
  int items[] = {10, 20, 30};
  RZQUtAvlTree tree(&CompareInts);
  for (int& item : items)
    tree.InsertItem(&item);
  // `lower` is the first item not less than the probe and `upper` the first one greater. They
  // differ only when the probe is present: 10 gives 10 and 20, while 15 gives 20 for both. Null
  // stands for no such item.
  struct Case
  {
    int probe;
    const int* lower;
    const int* upper;
    const int* found;
  };
  const Case cases[] = {
    {5, &items[0], &items[0], nullptr},   {10, &items[0], &items[1], &items[0]}, {15, &items[1], &items[1], nullptr},
    {30, &items[2], nullptr, &items[2]}, {31, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases)
  {
    const RZQUtAvlTreeNode* lower = tree.LowerBound(&c.probe);
    const RZQUtAvlTreeNode* upper = tree.UpperBound(&c.probe);
    EXPECT_EQ(lower ? lower->GetItem() : nullptr, c.lower) << c.probe;
    EXPECT_EQ(upper ? upper->GetItem() : nullptr, c.upper) << c.probe;
    EXPECT_EQ(tree.LookForItem(&c.probe), c.found) << c.probe;
  }
}

TEST(RZQUtAvlTree, DeleteItemsHandsEveryItemToTheCallbackOnce)
{
  int items[] = {3, 1, 2, 5, 4};
  RZQUtAvlTree tree(&CompareInts);
  for (int& item : items)
    tree.InsertItem(&item);
  Removed removed;
  tree.DeleteItems(&Removed::Record, &removed);
  EXPECT_EQ(tree.Size(), 0);
  EXPECT_EQ(tree.Root(), nullptr);
  // The order of the callbacks is left open, so both lists are sorted before they are compared. A
  // repeated or missing item still makes them differ.
  std::sort(removed.items.begin(), removed.items.end());
  std::vector<const void*> all = {&items[0], &items[1], &items[2], &items[3], &items[4]};
  std::sort(all.begin(), all.end());
  EXPECT_EQ(removed.items, all);
}

TEST(RZQUtAvlTree, ANullCompareFunctionOrdersByAddress)
{
  // The ints are never given values, because this test is about their addresses only.
  int items[3];
  RZQUtAvlTree tree(nullptr);
  tree.InsertItem(&items[2]);
  tree.InsertItem(&items[0]);
  tree.InsertItem(&items[1]);
  EXPECT_TRUE(tree.InsertItem(&items[1]).IsAfterLastItem());
  // The tree puts a function of its own in place of the null one, so callers can use the result
  // without a null check.
  EXPECT_NE(tree.GetCompareFunction(), nullptr);
  std::vector<void*> order;
  for (const RZQUtAvlTreeNode* node = tree.FirstNode(); node; node = node->Next())
    order.push_back(node->GetItem());
  // std::less is used because it gives a total order on pointers, which the plain < operator does
  // not promise.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), std::less<void*>()));
  EXPECT_EQ(order.size(), 3u);
}

TEST(RZQUtAvlTreeCursor, StandingOnNoItemRaises)
{
  int one = 1, two = 2;
  RZQUtAvlTree tree(&CompareInts);
  RZQUtAvlTree other(&CompareInts);
  tree.InsertItem(&one);
  RZQUtAvlTreeCursor onNoTree;
  RZQUtAvlTreeCursor atEnd(&tree);
  // This cursor stands on a real item, but of the wrong tree; removal has to compare the trees and
  // not just look for an item.
  RZQUtAvlTreeCursor onOther = other.InsertItem(&two);
  struct Case
  {
    const char* what;
    std::function<void()> body;
  };
  const Case cases[] = {
    {"item of a cursor on no tree", [&] { onNoTree.GetItem(); }},
    {"advance on no tree", [&] { onNoTree.Increment(); }},
    {"first item on no tree", [&] { onNoTree.ResetOnFirstItem(); }},
    {"find on no tree", [&] { onNoTree.ResetOnItem(&one); }},
    {"item at the end", [&] { atEnd.GetItem(); }},
    {"advance at the end", [&] { atEnd.Increment(); }},
    {"remove at the end", [&] { tree.RemoveItem(atEnd, nullptr, nullptr); }},
    {"remove with another tree's cursor", [&] { tree.RemoveItem(onOther, nullptr, nullptr); }},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RZQTestUtErrorCode(c.body), 0x80000001u) << c.what;
  // The failed removals changed neither tree.
  EXPECT_EQ(tree.Size(), 1);
  EXPECT_EQ(other.Size(), 1);

  RZQUtAvlTreeCursor walk(&tree);
  walk.ResetOnFirstItem();
  EXPECT_EQ(walk.GetItem(), &one);
  // Stepping off the last item is allowed and lands at the end. Only a step from the end raises,
  // as the table above shows.
  walk.Increment();
  EXPECT_TRUE(walk.IsAfterLastItem());
}

namespace
{
// Counts the Detach calls, so a test can tell an iterator dropped by a dying tracker from one that
// was removed before.
struct ProbeIterator : RZQUtTrackedIterator
{
  int detached = 0;
  void Detach() override { ++detached; }
};

int Registered(const RZQUtIteratorTracker& tracker)
{
  int count = 0;
  for (RZQUtTrackedIterator* it = tracker.FirstIter(); it; it = tracker.NextIter(it))
    ++count;
  return count;
}
}  // namespace

TEST(RZQUtIteratorTracker, RemovingDuringAWalkReachesEveryIterator)
{
  RZQUtIteratorTracker tracker;
  ProbeIterator iterators[5];
  for (ProbeIterator& it : iterators)
    tracker.AddIterator(&it);
  tracker.AddIterator(&iterators[2]);  // once only
  EXPECT_EQ(Registered(tracker), 5);
  int visited = 0;
  RZQUtTrackedIterator* next = nullptr;
  for (RZQUtTrackedIterator* it = tracker.FirstIter(); it; it = next)
  {
    // The successor is read before the removal, since an iterator that has left the tracker no
    // longer has a place in its list to continue from.
    next = tracker.NextIter(it);
    ++visited;
    // Visits 1, 3 and 5 remove their iterator, which leaves two of the five. All five are still
    // visited because the prefetched successor stays registered until its own turn.
    if (visited % 2)
      tracker.RemoveIterator(it);
  }
  EXPECT_EQ(visited, 5);
  EXPECT_EQ(Registered(tracker), 2);
  tracker.RemoveIterator(&iterators[0]);  // whatever its state, removal is safe
  tracker.RemoveIterator(nullptr);
}

TEST(RZQUtIteratorTracker, DestructionDetachesWhatIsStillRegistered)
{
  // Both iterators are declared outside the block so that they outlive the tracker and can be
  // examined after its destruction.
  ProbeIterator kept, removed;
  {
    RZQUtIteratorTracker tracker;
    tracker.AddIterator(&kept);
    tracker.AddIterator(&removed);
    tracker.RemoveIterator(&removed);
  }
  EXPECT_EQ(kept.detached, 1);
  EXPECT_FALSE(kept.IsTracked());
  EXPECT_EQ(removed.detached, 0);
}

TEST(RZQUtIteratorTracker, AnIteratorLeavesItsTrackerWhenDestroyedOrMoved)
{
  RZQUtIteratorTracker first, second;
  ProbeIterator moved;
  {
    // Its destructor at the end of the block takes it out of the first tracker. With `moved`
    // already gone to the second one, the first must then be empty.
    ProbeIterator shortLived;
    first.AddIterator(&shortLived);
    first.AddIterator(&moved);
    second.AddIterator(&moved);  // leaves the first tracker
  }
  EXPECT_EQ(Registered(first), 0);
  EXPECT_EQ(Registered(second), 1);
  second.RemoveIterator(&moved);
}
