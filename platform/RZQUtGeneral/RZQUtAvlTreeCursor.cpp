/*
 * Positions a cursor through lookups in its tree, whose full definition the cursor's header cannot
 * include without a cycle.
 */
#include "RZQUtAvlTreeCursor.h"

#include "RZQUtAvlTree.h"

void RZQUtAvlTreeCursor::ResetOnFirstItem()
{
  if (!m_tree)
    RZQUtError::Raise(RZQUtError::NoItem, __FILE__, __LINE__);
  m_node = m_tree->FirstNode();
}

void RZQUtAvlTreeCursor::ResetOnItem(const void* probe)
{
  if (!m_tree)
    RZQUtError::Raise(RZQUtError::NoItem, __FILE__, __LINE__);
  m_node = m_tree->FindNode(probe);
}
