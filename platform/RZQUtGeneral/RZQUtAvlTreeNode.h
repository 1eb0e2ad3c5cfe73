#ifndef RZQUtAvlTreeNode_H
#define RZQUtAvlTreeNode_H

// A node of an RZQUtAvlTree: it holds one item pointer, its links and the
// height of its subtree. A node stays the node of its item from insertion to
// removal (the tree rebalances by relinking nodes, never by moving items
// between them), so a cursor on a node stays on the same item while other
// items come and go.
class RZQUtAvlTreeNode
{
public:
  void* GetItem() const { return m_item; }
  RZQUtAvlTreeNode* Parent() const { return m_parent; }
  RZQUtAvlTreeNode* Left() const { return m_left; }
  RZQUtAvlTreeNode* Right() const { return m_right; }
  // Height of the subtree under the node; a leaf has height 1.
  int Height() const { return m_height; }

  // The first node of the subtree in order, or null for null.
  static RZQUtAvlTreeNode* Leftmost(RZQUtAvlTreeNode* node)
  {
    if (node)
      while (node->m_left)
        node = node->m_left;
    return node;
  }

  // The node after this one in order, or null after the last.
  RZQUtAvlTreeNode* Next() const
  {
    if (m_right)
      return Leftmost(m_right);
    const RZQUtAvlTreeNode* node = this;
    RZQUtAvlTreeNode* parent = m_parent;
    while (parent && parent->m_right == node)
    {
      node = parent;
      parent = parent->m_parent;
    }
    return parent;
  }

private:
  friend class RZQUtAvlTree;
  explicit RZQUtAvlTreeNode(void* item) : m_item(item) {}

  void* m_item;
  RZQUtAvlTreeNode* m_parent = nullptr;
  RZQUtAvlTreeNode* m_left = nullptr;
  RZQUtAvlTreeNode* m_right = nullptr;
  int m_height = 1;
};

#endif
