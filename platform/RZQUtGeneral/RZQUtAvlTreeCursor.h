#ifndef RZQUtAvlTreeCursor_H
#define RZQUtAvlTreeCursor_H

#include "RZQUtAvlTreeNode.h"
#include "RZQUtError.h"

class RZQUtAvlTree;

// A position in an RZQUtAvlTree, in one of three states:
//   on an item of its tree          Tree() set, Node() set;
//   on its tree but on no item      Tree() set, Node() null: the end position,
//                                   after the last item;
//   on no tree at all               Tree() null, Node() null.
// A cursor is a plain value: copies are independent, and nothing tells a
// cursor that its item was removed (the containers above the tree track
// their iterators for that).
class RZQUtAvlTreeCursor
{
public:
  // A cursor on no tree.
  RZQUtAvlTreeCursor() = default;
  // A cursor on the tree, on no item (null: on no tree).
  explicit RZQUtAvlTreeCursor(RZQUtAvlTree* tree) : m_tree(tree) {}

  // Moves to the first item in order (the end position for an empty tree).
  // Raises RZQUtError 0x80000001 on a cursor on no tree.
  void ResetOnFirstItem();
  // Moves to the item that compares equal to the probe, or to the end
  // position when there is none. Raises RZQUtError 0x80000001 on a cursor on
  // no tree.
  void ResetOnItem(const void* probe);
  // Moves to the node, which must be a node of the cursor's tree or null
  // (the end position). Raises RZQUtError 0x80000001 on a cursor on no tree.
  void ResetOnNode(RZQUtAvlTreeNode* node)
  {
    if (!m_tree)
      RZQUtError::Raise(RZQUtError::NoItem, __FILE__, __LINE__);
    m_node = node;
  }

  // Moves to the next item in order; from the last item to the end position.
  // Raises RZQUtError 0x80000001 when the cursor stands on no item.
  void Increment()
  {
    if (!m_node)
      RZQUtError::Raise(RZQUtError::NoItem, __FILE__, __LINE__);
    m_node = m_node->Next();
  }

  // The item under the cursor. Raises RZQUtError 0x80000001 when the cursor
  // stands on no item.
  void* GetItem() const
  {
    if (!m_node)
      RZQUtError::Raise(RZQUtError::NoItem, __FILE__, __LINE__);
    return m_node->GetItem();
  }

  RZQUtAvlTree* Tree() const { return m_tree; }
  RZQUtAvlTreeNode* Node() const { return m_node; }
  // True at the end position, and for a cursor on no tree.
  bool IsAfterLastItem() const { return m_node == nullptr; }

private:
  friend class RZQUtAvlTree;
  RZQUtAvlTreeCursor(RZQUtAvlTree* tree, RZQUtAvlTreeNode* node) : m_tree(tree), m_node(node) {}

  RZQUtAvlTree* m_tree = nullptr;
  RZQUtAvlTreeNode* m_node = nullptr;
};

#endif
