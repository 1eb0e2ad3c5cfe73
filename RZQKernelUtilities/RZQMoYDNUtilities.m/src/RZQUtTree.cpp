/*
 * Owns an AVL tree of items and tracks the iterators on it, so that they are detached before their
 * nodes go. RemoveAll and the destructor rely on that order.
 */
#include "RZQUtTree.h"

RZQUtTree::RZQUtTree(RZQUtAvlTree::CompareFunction compare, RZQUtAvlTree::ItemCallback deleteItem)
  : m_tree(compare), m_cursor(&m_tree), m_deleteItem(deleteItem)
{
  m_end = new RZQUtTreeIterator(m_cursor, this);
}

RZQUtTree::~RZQUtTree()
{
  RemoveAll();
  delete m_end;
  // What is still registered stands at the end position: it ends with the
  // container, so that no iterator keeps the dead tree.
  for (RZQUtTrackedIterator* it = m_tracker.FirstIter(); it; it = m_tracker.FirstIter())
    Invalidate(static_cast<RZQUtTreeIterator*>(it));
}

void RZQUtTree::RemoveAll()
{
  InvalidateIteratorsOn(nullptr);
  m_tree.DeleteItems(m_deleteItem, this);
}

void RZQUtTree::Invalidate(RZQUtTreeIterator* iterator)
{
  m_tracker.RemoveIterator(iterator);
  iterator->m_cursor = RZQUtAvlTreeCursor();
  iterator->m_owner = nullptr;
}

// A null node stands for every node. Iterators at the end position have no node and stay
// registered in both cases.
void RZQUtTree::InvalidateIteratorsOn(const RZQUtAvlTreeNode* node)
{
  RZQUtTrackedIterator* next = nullptr;
  for (RZQUtTrackedIterator* it = m_tracker.FirstIter(); it; it = next)
  {
    // Read the next one first, since Invalidate takes the current iterator out of the tracker.
    next = m_tracker.NextIter(it);
    auto* iterator = static_cast<RZQUtTreeIterator*>(it);
    const RZQUtAvlTreeNode* on = iterator->m_cursor.Node();
    if (on && (on == node || !node))
      Invalidate(iterator);
  }
}
