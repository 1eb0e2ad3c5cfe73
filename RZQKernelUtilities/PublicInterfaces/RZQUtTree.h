#ifndef RZQUtTree_H
#define RZQUtTree_H

#include <memory>
#include <utility>

#include "RZQUtAvlTree.h"
#include "RZQUtError.h"
#include "RZQUtIteratorTracker.h"
#include "RZQUtLess.h"
#include "RZQUtTrackedIterator.h"

class RZQUtTree;

// An iterator of an ordered container (RZQUtMap, RZQUtSet): a cursor on the
// container's tree, registered with the container for as long as it has an
// owner.
//
// The container invalidates an iterator whose item it removes: the cursor
// is put on no tree and the iterator leaves the container (owner null), so
// that it may be kept, compared, copied and destroyed after the item and
// even after the container are gone. Dereferencing or advancing an
// invalidated iterator, or one at the end position, raises RZQUtError
// 0x80000001; so callers compare with End() first. An invalidated iterator
// differs from every iterator on a tree, End() included.
class RZQUtTreeIterator : public RZQUtTrackedIterator
{
public:
  // An iterator on no tree, with no owner.
  RZQUtTreeIterator() = default;
  RZQUtTreeIterator(const RZQUtTreeIterator& other) : RZQUtTrackedIterator(other), m_cursor(other.m_cursor), m_owner(other.m_owner)
  {
    Register();
  }
  RZQUtTreeIterator& operator=(const RZQUtTreeIterator& other);
  ~RZQUtTreeIterator() override { Unregister(); }

  // Equal when on the same tree and the same item (the end position has no
  // item).
  bool operator==(const RZQUtTreeIterator& other) const
  {
    return m_cursor.Tree() == other.m_cursor.Tree() && m_cursor.Node() == other.m_cursor.Node();
  }
  bool operator!=(const RZQUtTreeIterator& other) const { return !(*this == other); }

  // The item under the iterator (key, then value in a map).
  void* GetItem() const
  {
    if (!m_cursor.Node())
      RaiseNoItem();
    return m_cursor.GetItem();
  }

  // Moves to the next item in key order; from the last item to the end.
  RZQUtTreeIterator& operator++()
  {
    if (!m_cursor.Node())
      RaiseNoItem();
    m_cursor.Increment();
    return *this;
  }

  const RZQUtAvlTreeCursor& GetCursor() const { return m_cursor; }
  // The container, null once invalidated.
  RZQUtTree* GetOwner() const { return m_owner; }

protected:
  // An iterator at the cursor, registered with the owner (when given), whose
  // tree the cursor must be on.
  RZQUtTreeIterator(const RZQUtAvlTreeCursor& cursor, RZQUtTree* owner) : m_cursor(cursor), m_owner(owner)
  {
    Register();
  }

private:
  friend class RZQUtTree;

  void Detach() override { m_owner = nullptr; }
  inline void Register();
  inline void Unregister();

  // Misuse is reported at one fixed site of this header (line 182), so that
  // error reports do not move when the header is edited.
  [[noreturn]] static void RaiseNoItem()
  {
    RZQUtError::Raise(RZQUtError::NoItem, "RZQKernelUtilities/PublicInterfaces/RZQUtTree.h", 182);
  }

  RZQUtAvlTreeCursor m_cursor;
  RZQUtTree* m_owner = nullptr;
};

// The iterator of a container whose items are of type Item: dereferencing
// gives the item.
template <class Item>
class RZQUtTreeItemIterator : public RZQUtTreeIterator
{
public:
  RZQUtTreeItemIterator() = default;

  Item& operator*() const { return *static_cast<Item*>(GetItem()); }
  Item* operator->() const { return static_cast<Item*>(GetItem()); }
  RZQUtTreeItemIterator& operator++()
  {
    RZQUtTreeIterator::operator++();
    return *this;
  }

private:
  friend class RZQUtTree;
  RZQUtTreeItemIterator(const RZQUtAvlTreeCursor& cursor, RZQUtTree* owner) : RZQUtTreeIterator(cursor, owner) {}
};

// Base of the ordered containers. It owns the tree of heap items and the
// registry of the container's iterators, and keeps an end iterator for the
// container's whole life. An item is freed, and its value destroyed,
// when it leaves the container; pointer values are not followed.
//
// Invalidation: inserting never invalidates an iterator; erasing one item
// invalidates the iterators on that item and no others; RemoveAll,
// assignment and destruction invalidate every iterator on an item. An
// iterator at the end position is never invalidated while its container
// lives; the container's destruction ends it too.
class RZQUtTree
{
public:
  virtual ~RZQUtTree();

  // Removes every item.
  void RemoveAll();

  int Size() const { return m_tree.Size(); }

  // The end position, which Find and Begin give on no item.
  const RZQUtTreeIterator& End() const { return *m_end; }

  // A cursor on the container's tree, on no item: for the virtual lookups
  // and for walks by cursor. Nothing tracks it: after a removal, reset it
  // before using it again.
  RZQUtAvlTreeCursor GetCursor() const { return m_cursor; }

protected:
  RZQUtTree(RZQUtAvlTree::CompareFunction compare, RZQUtAvlTree::ItemCallback deleteItem);
  RZQUtTree(const RZQUtTree&) = delete;
  RZQUtTree& operator=(const RZQUtTree&) = delete;

  // The tree's item callback of a container of Item: invalidates the
  // iterators of the context container (when given) on the node, then frees
  // the item.
  template <class Item>
  static void DeleteItem(RZQUtAvlTreeNode* node, void* item, void* context)
  {
    if (context)
      static_cast<RZQUtTree*>(context)->InvalidateIteratorsOn(node);
    delete static_cast<Item*>(item);
  }

  template <class Item>
  RZQUtTreeItemIterator<Item> MakeIterator(const RZQUtAvlTreeCursor& cursor)
  {
    return RZQUtTreeItemIterator<Item>(cursor, this);
  }

  // A registered iterator on the first item, at the end when empty.
  template <class Item>
  RZQUtTreeItemIterator<Item> FirstIterator()
  {
    RZQUtAvlTreeCursor cursor(&m_tree);
    cursor.ResetOnFirstItem();
    return MakeIterator<Item>(cursor);
  }

  // The lookups behind the containers' virtual Find, LowerBound and
  // UpperBound, for a probe item. A cursor that is not on this container's
  // tree raises RZQUtError 0x80000001.
  void FindProbe(const void* probe, RZQUtAvlTreeCursor& cursor) const
  {
    CheckOwnCursor(cursor);
    cursor.ResetOnItem(probe);
  }
  void LowerBoundProbe(const void* probe, RZQUtAvlTreeCursor& cursor) const
  {
    CheckOwnCursor(cursor);
    cursor.ResetOnNode(m_tree.LowerBound(probe));
  }
  void UpperBoundProbe(const void* probe, RZQUtAvlTreeCursor& cursor) const
  {
    CheckOwnCursor(cursor);
    cursor.ResetOnNode(m_tree.UpperBound(probe));
  }

  // Takes the heap item when no equal item is present (cursor on it);
  // otherwise frees it (cursor at the end).
  template <class Item>
  RZQUtAvlTreeCursor TakeItem(std::unique_ptr<Item> item)
  {
    const RZQUtAvlTreeCursor cursor = m_tree.InsertItem(item.get());
    if (!cursor.IsAfterLastItem())
      item.release();
    return cursor;
  }

  // TakeItem with its answer as (iterator on the item, true) or (iterator
  // at the end, false); the iterator gives the item as Access.
  template <class Access, class Item>
  std::pair<RZQUtTreeItemIterator<Access>, bool> InsertNewItem(std::unique_ptr<Item> item)
  {
    const RZQUtAvlTreeCursor cursor = TakeItem(std::move(item));
    return {MakeIterator<Access>(cursor), !cursor.IsAfterLastItem()};
  }

  // Adds a copy of every item of the source, in the source's order, walking
  // the source with one of its own iterators.
  template <class Item>
  void CopyItemsFrom(const RZQUtTree& source)
  {
    RZQUtTree& walked = const_cast<RZQUtTree&>(source);  // the walk only registers an iterator
    for (RZQUtTreeItemIterator<const Item> it = walked.FirstIterator<const Item>(); it != *walked.m_end; ++it)
      TakeItem(std::make_unique<Item>(*it));
  }

  // Assignment: all items removed, the source's compare function, a copy of
  // the source's items.
  template <class Item>
  void AssignFrom(const RZQUtTree& source)
  {
    if (&source == this)
      return;
    RemoveAll();
    m_tree.SetCompareFunction(source.m_tree.GetCompareFunction());
    CopyItemsFrom<Item>(source);
  }

  // Removes the item under the cursor, invalidating the iterators on it.
  void RemoveItemAt(const RZQUtAvlTreeCursor& cursor) { m_tree.RemoveItem(cursor, m_deleteItem, this); }

  RZQUtAvlTree m_tree;
  // On the tree, on no item: the end position, which the end iterator copies.
  RZQUtAvlTreeCursor m_cursor;
  RZQUtTreeIterator* m_end = nullptr;
  RZQUtIteratorTracker m_tracker;

private:
  friend class RZQUtTreeIterator;

  void CheckOwnCursor(const RZQUtAvlTreeCursor& cursor) const
  {
    if (cursor.Tree() != &m_tree)
      RZQUtTreeIterator::RaiseNoItem();
  }
  // Puts the iterator on no tree and out of the registry.
  void Invalidate(RZQUtTreeIterator* iterator);
  // Invalidates every registered iterator on the node; with null, every
  // registered iterator that stands on an item.
  void InvalidateIteratorsOn(const RZQUtAvlTreeNode* node);

  RZQUtAvlTree::ItemCallback m_deleteItem;
};

void RZQUtTreeIterator::Register()
{
  if (m_owner)
    m_owner->m_tracker.AddIterator(this);
}

void RZQUtTreeIterator::Unregister()
{
  if (m_owner)
    m_owner->m_tracker.RemoveIterator(this);
}

inline RZQUtTreeIterator& RZQUtTreeIterator::operator=(const RZQUtTreeIterator& other)
{
  if (&other != this)
  {
    Unregister();
    m_cursor = other.m_cursor;
    m_owner = other.m_owner;
    Register();
  }
  return *this;
}

#endif
